/*
 * Turns points between world, viewport, screen and clip space using the object's position and
 * rotation. HalfExtentsAt feeds both the point conversions and ViewProjection, so picking and
 * drawing agree. Enabling appends the camera to the list in RenderScene, which Main scans from the
 * back.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <ranges>

namespace Nimbo {
namespace {

Vec2 ScreenSize()
{
    return Runtime::Service<Screen>().size();
}

} // namespace

Camera* Camera::Main()
{
    for (Camera* camera : Runtime::Service<RenderScene>().cameras | std::views::reverse)
    {
        if (camera->_settings.layer == RenderLayer::World)
            return camera;
    }
    return nullptr;
}

float Camera::aspect() const
{
    return Runtime::Service<Screen>().aspect();
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const
{
    const Vec3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    const Vec2 half = HalfExtentsAt(seen.z, aspect());
    // With orthographicSize 10 and aspect 2, a point seen at (10, 5) gives 10 / 40 + 0.5 = 0.75
    // and 5 / 20 + 0.5 = 0.75. A perspective camera has zero extents at z = 0, hence the guard.
    return {half.y != 0 ? Vec2(seen) / (2.0f * half) + 0.5f : Vec2(0), seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const
{
    return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const
{
    const Vec2 offset = (2.0f * Vec2(point) / ScreenSize() - 1.0f) * HalfExtentsAt(point.z, aspect());
    return transform().position() + transform().rotation() * Vec3(offset, point.z);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const
{
    const Vec3 origin = ScreenToWorldPoint({point, _settings.nearClip});
    if (orthographic())
        return {origin, transform().forward()};
    // Perspective rays spread out, so the direction comes from the same pixel on both clip planes.
    return {origin, Normalized(ScreenToWorldPoint({point, _settings.farClip}) - origin)};
}

Mat4 Camera::ViewProjection(float aspect) const
{
    // The translation applies first, then the inverse rotation; the object's scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
    const Vec2 half = HalfExtentsAt(_settings.nearClip, aspect);
    const auto projection = orthographic() ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return projection(-half.x, half.x, -half.y, half.y, _settings.nearClip, _settings.farClip) * view;
}

Vec2 Camera::HalfExtentsAt(float distance, float aspect) const
{
    // An orthographic view ignores the distance.
    const float height =
        orthographic() ? _settings.orthographicSize : distance * std::tan(glm::radians(_settings.fieldOfView) / 2);
    return {height * aspect, height};
}

void Camera::OnEnable()
{
    Runtime::Service<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Runtime::Service<RenderScene>().cameras, this);
}

} // namespace Nimbo
