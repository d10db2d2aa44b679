// Shapes that rays can hit. They follow their objects at once, so there is nothing to synchronise after a move.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <limits>
#include <optional>
#include <vector>

namespace Nimbo {

class Collider : public Component
{
public:
    // In the world.
    Bounds bounds() const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    // How far along the ray it enters the shape. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray) const;

    // Off for a collider that only marks out an area.
    bool blocksRays() const { return _blocksRays; }
    void SetBlocksRays(bool blocks) { _blocksRays = blocks; }

private:
    // The same three in the object's own space, where the ray's direction need not be a unit vector.
    virtual Bounds localBounds() const = 0;
    virtual Vec3 ClosestLocalPoint(const Vec3& point) const = 0;
    virtual std::optional<float> RaycastLocal(const Ray& ray) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    bool _blocksRays = true;
};

class BoxCollider : public Collider
{
public:
    explicit BoxCollider(const Bounds& box) : _box(box) {}
    BoxCollider(const Vec3& center, const Vec3& size) : _box(Bounds::Around(center, size)) {}

private:
    Bounds localBounds() const override { return _box; }
    Vec3 ClosestLocalPoint(const Vec3& point) const override { return _box.ClosestPoint(point); }
    std::optional<float> RaycastLocal(const Ray& ray) const override;

    Bounds _box;
};

class SphereCollider : public Collider
{
public:
    SphereCollider(const Vec3& center, float radius) : _center(center), _radius(radius) {}

private:
    Bounds localBounds() const override { return Bounds::Around(_center, Vec3(2 * _radius)); }
    Vec3 ClosestLocalPoint(const Vec3& point) const override { return MoveTowards(_center, point, _radius); }
    std::optional<float> RaycastLocal(const Ray& ray) const override;

    Vec3 _center;
    float _radius;
};

struct RaycastHit
{
    Handle<Collider> collider;
    float distance = 0;
    Vec3 point{};
};

// The service that knows the enabled colliders.
class Physics
{
public:
    // The nearest hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::max()) const;

private:
    friend class Collider;

    std::vector<Collider*> _colliders;
};

} // namespace Nimbo
