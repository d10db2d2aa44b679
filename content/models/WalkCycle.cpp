/*
 * Drives the limbs from movement alone: each late update compares the position with the last one,
 * eases an effort between standing and striding, and advances a phase by the distance covered.
 */
#include "content/models/WalkCycle.h"

#include "platform/base/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace Nimbo::Content {
namespace {

constexpr float kMetresPerCycle = 1.7f;
// Faster legs than this only flicker.
constexpr float kMaxCyclesPerSecond = 3.5f;
// Below this a figure is only being jostled.
constexpr float kMinSpeed = 0.2f;
constexpr float kEffortPerSecond = 6;
constexpr float kSwingRadians = 0.7f;
constexpr float kBobHeight = 0.07f;

} // namespace

void WalkCycle::OnEnable()
{
    // Forgets the old position, so that a figure moved while disabled does not take the jump for a
    // step.
    _lastPosition.reset();
}

void WalkCycle::OnLateUpdate()
{
    const float deltaTime = Time::deltaTime();
    const Vec3 position = transform().position();
    const float distance = glm::distance(position, _lastPosition.value_or(position));
    _lastPosition = position;

    const bool walking = distance > kMinSpeed * deltaTime;
    if (!walking && _effort == 0)
        return;

    _effort = Clamp01(_effort + (walking ? 1.0f : -1.0f) * kEffortPerSecond * deltaTime);
    // The cap holds above 5.95 metres per second (3.5 cycles of 1.7 metres), where the legs fall
    // behind the ground.
    const float cycles = std::min(distance / kMetresPerCycle, kMaxCyclesPerSecond * deltaTime);
    _phase = std::fmod(_phase + 2 * kPi * cycles, 2 * kPi);
    _body.SetSwing(_effort * kSwingRadians * std::sin(_phase));
    _body.transform().SetLocalPosition({0, _effort * kBobHeight * std::abs(std::cos(_phase)), 0});
}

} // namespace Nimbo::Content
