/*
 * Builds rotations from angles or directions, takes them apart again, and moves points and boxes.
 * EulerAngles undoes the exact multiplication order in Euler, so the two must change together.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Nimbo {

Quat Euler(float pitch, float yaw, float roll)
{
    return Yaw(yaw) * glm::angleAxis(glm::radians(pitch), kRight) * glm::angleAxis(glm::radians(roll), kForward);
}

Quat Yaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Vec3 EulerAngles(const Quat& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is the turned forward axis, whose y is minus the sine of the pitch.
    // Rounding may push it past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Pointing straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (std::abs(axes[2].y) > 0.99999f)
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward`, so another is chosen. Looking straight up or down, this keeps
    // X pointing right.
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -z.y * kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(const Vec3& vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float step)
{
    const float distance = glm::distance(current, target);
    // The zero test prevents a division by zero when `step` is negative.
    return distance <= step || distance == 0 ? target : Lerp(current, target, step / distance);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 middle(matrix * Vec4(center(), 1));
    const Vec3 half = extents();
    // Absolute values add up each axis's largest reach: a cube of half size 1 turned 45 degrees
    // about Y reaches 0.71 + 0.71 = 1.41 along X.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

} // namespace Nimbo
