// Where a scene object is: relative to its parent, and from that in the world.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Nimbo {

class SceneObject;

class Transform
{
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return _object; }

    const Vec3& localPosition() const { return _localPosition; }
    const Quat& localRotation() const { return _localRotation; }
    const Vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    // Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void LookAt(const Vec3& target);

    const Mat4& localToWorld() const
    {
        if (_stale)
            Recompute();
        return _localToWorld;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(localToWorld() * Vec4(localPoint, 1)); }
    // The origin when the object is scaled to nothing.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // Differs from its last value whenever localToWorld() may have changed since: for caches.
    std::uint32_t version() const
    {
        localToWorld();
        return _version;
    }

private:
    friend class SceneObject;

    const Transform* parent() const;
    void Invalidate();
    void Recompute() const;

    SceneObject& _object;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;
};

} // namespace Nimbo
