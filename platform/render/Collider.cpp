/*
 * Casts rays against the enabled colliders, which add and remove themselves in the list that
 * Physics holds as plain pointers. Physics::Raycast asks each blocking collider, which moves the
 * ray into its own space and leaves the intersection to its shape. Positions along the ray survive
 * that move, so the shape's answer needs no conversion back.
 */
#include "platform/render/Collider.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace Nimbo {

Bounds Collider::bounds() const
{
    return localBounds().Transformed(transform().localToWorld());
}

Vec3 Collider::ClosestPoint(const Vec3& point) const
{
    // Callers compare the answer with the point, so one inside must not go through the rounding of a round trip.
    const Vec3 local = transform().ToLocal(point);
    const Vec3 closest = ClosestLocalPoint(local);
    return closest == local ? point : transform().ToWorld(closest);
}

std::optional<float> Collider::Raycast(const Ray& ray) const
{
    const Mat4& toWorld = transform().localToWorld();
    // An object scaled flat, say by (1, 0, 1), has a determinant of 0 and no inverse, so it counts
    // as a miss.
    if (!std::isnormal(glm::determinant(glm::mat3(toWorld))))
        return std::nullopt;
    const Mat4 toLocal = glm::affineInverse(toWorld);
    // The direction is deliberately not normalised. At scale 2 a unit direction becomes 0.5 long,
    // so a face 5 local units ahead gives 5 / 0.5 = 10, the distance in the world.
    return RaycastLocal({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)});
}

void Collider::OnEnable()
{
    Runtime::Service<Physics>()._colliders.push_back(this);
}

void Collider::OnDisable()
{
    std::erase(Runtime::Service<Physics>()._colliders, this);
}

std::optional<float> BoxCollider::RaycastLocal(const Ray& ray) const
{
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float toMin = _box.min[axis] - ray.origin[axis];
        const float toMax = _box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0)
        {
            // Each axis narrows the stretch in which the ray is between both faces. From x = -5 at
            // speed 2, a box from -1 to 1 gives 2 and 3. The inner min and max handle negative
            // speeds.
            enter = std::max(enter, std::min(toMin / speed, toMax / speed));
            leave = std::min(leave, std::max(toMin / speed, toMax / speed));
        }
        else if (toMin > 0 || toMax < 0)
        {
            // A ray parallel to these faces and outside them can never enter.
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::RaycastLocal(const Ray& ray) const
{
    const float speedSquared = glm::dot(ray.direction, ray.direction);
    const float nearest = glm::dot(_center - ray.origin, ray.direction) / speedSquared;
    const Vec3 miss = ray.At(nearest) - _center;
    // With radius 5, a miss of 3 and speed 2, this is (25 - 9) / 4 = 4, so the ray enters 2 before
    // its nearest point.
    const float halfChordSquared = (_radius * _radius - glm::dot(miss, miss)) / speedSquared;
    if (halfChordSquared < 0)
        return std::nullopt;
    const float enter = nearest - std::sqrt(halfChordSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const
{
    std::optional<RaycastHit> nearest;
    for (Collider* collider : _colliders)
    {
        const std::optional<float> distance = collider->blocksRays() ? collider->Raycast(ray) : std::nullopt;
        // The limit shrinks with each hit, and on a tie the collider enabled first wins.
        if (distance && *distance < maxDistance)
        {
            maxDistance = *distance;
            nearest = {collider, *distance, ray.At(*distance)};
        }
    }
    return nearest;
}

} // namespace Nimbo
