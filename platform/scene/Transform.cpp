/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix on
 * demand. The local setters mark this transform and those below it stale, and the next read of the
 * matrix recomputes it. World setters convert into the parent's space and then go through the
 * local ones.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace Nimbo {

void Transform::SetLocalPosition(const Vec3& position)
{
    // Setting an equal value leaves the matrix and version() alone, so caches stay valid.
    if (std::exchange(_localPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(_localScale, scale) != scale)
        Invalidate();
}

Quat Transform::rotation() const
{
    return parent() != nullptr ? parent()->rotation() * _localRotation : _localRotation;
}

Vec3 Transform::scale() const
{
    return parent() != nullptr ? parent()->scale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vec3& position)
{
    SetLocalPosition(parent() != nullptr ? parent()->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation)
{
    // The conjugate undoes the parent's rotation, given unit quaternions: under a parent turned 90
    // degrees, a world turn of 120 about the same axis is stored as 30.
    SetLocalRotation(parent() != nullptr ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vec3& target)
{
    SetRotation(LookRotation(target - position()));
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const
{
    const glm::mat3 axes(localToWorld());
    // A zero scale on one axis is enough to leave the matrix without an inverse.
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (worldPoint - position()) : Vec3(0);
}

const Transform* Transform::parent() const
{
    return _object.parent() != nullptr ? &_object.parent()->transform() : nullptr;
}

void Transform::Invalidate()
{
    // Everything below a stale transform is stale already.
    if (std::exchange(_stale, true))
        return;
    for (const auto& child : _object._children)
        child->_transform.Invalidate();
}

void Transform::Recompute() const
{
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    // Reading the parent's matrix refreshes it first, so a fresh transform has no stale one above
    // it. Invalidate relies on this when it stops early.
    _localToWorld = parent() != nullptr ? parent()->localToWorld() * local : local;
    _stale = false;
    ++_version;
}

} // namespace Nimbo
