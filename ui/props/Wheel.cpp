/*
 * Compares the wheel's world position from one late update to the next, and turns the step between
 * them into steering and roll on top of the vehicle's rotation. The stored position is cleared on
 * enabling, so a move made while disabled is not taken for driving.
 */
#include "ui/props/Wheel.h"

#include "platform/base/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::UI {
namespace {

// Shorter steps have no direction to speak of: they are rounding errors.
constexpr float kShortestStep = 1e-3f;

} // namespace

void Wheel::OnWake()
{
    if (const auto* renderer = object().GetInChildren<MeshRenderer>(); renderer != nullptr && renderer->mesh())
        _size = renderer->mesh()->bounds().extents().y;
}

void Wheel::OnLateUpdate()
{
    const Vec3 position = transform().position();
    // Stores the new position and takes the old one in a single step. When none is stored, the
    // step is zero and the wheel is left as it is.
    const Vec3 step = position - std::exchange(_previousPosition, position).value_or(position);
    const float distance = glm::length(step);
    if (distance < kShortestStep || Time::deltaTime() <= 0)
        return;

    const Quat vehicle = _vehicleTransform.rotation();
    const Vec3 localStep = glm::inverse(vehicle) * step;
    // Folding the heading into -90 to 90 degrees lets a wheel that is carried backwards steer as
    // it would forwards: a heading of 170 becomes -10, not a turn clamped at the maximum.
    const float angle = std::remainder(glm::degrees(std::atan2(localStep.x, localStep.z)), 180.0f);
    if (_settings.roll)
        _rolled = std::fmod(_rolled + std::copysign(distance / Time::deltaTime() * _size, localStep.z), 360.0f);
    transform().SetRotation(vehicle * Euler(_rolled, std::clamp(angle, -_settings.maxAngle, _settings.maxAngle), 0));
}

} // namespace Nimbo::UI
