// Vectors, rotations, boxes and colours. Space is left-handed: X right, Y up, Z forward, in metres. Angles are degrees.
#pragma once

#include "platform/base/Numbers.h"

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Nimbo {

// GLM's types are uninitialised by default: always write `Vec3 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);
inline const Quat kNoRotation(1, 0, 0, 0);

// Rolls about Z, then pitches about X (nose down), then yaws about Y (to the right).
Quat Euler(float pitch, float yaw, float roll);
Quat Yaw(float degrees);
// The (pitch, yaw, roll) that Euler turns into this rotation, each from -180 to 180.
Vec3 EulerAngles(const Quat& rotation);
// The rotation that turns +Z to `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float step);

struct Ray
{
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect
{
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds
{
    Vec3 min{};
    Vec3 max{};

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    void Include(const Vec3& point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

// sRGB with straight alpha, each channel from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1 and brighter above; alpha is kept.
    constexpr Color Shaded(float factor) const
    {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Nimbo
