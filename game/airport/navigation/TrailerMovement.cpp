#include "game/airport/navigation/TrailerMovement.h"

#include "engine/core/Engine.h"
#include "platform/base/Time.h"
#include "platform/scene/Transform.h"

namespace Nimbo {
namespace {

constexpr float kLagSmoothing = 0.1f;
constexpr float kRestDistance = 1e-4f;

} // namespace

void TrailerMovement::OnEnable()
{
    _previousPosition = _attachPivot.position();
    _facing = _attachPivot.forward();
    // It has stood like this for as long as anyone remembers.
    for (int i = 0; i < kSampleCount; ++i)
        _samples.Append(_facing);
}

void TrailerMovement::OnLateUpdate()
{
    const Vec3 position = _attachPivot.position();
    // Frames at rest are not sampled, or a trailer that stopped in a bend would snap straight on starting.
    if (glm::distance(position, _previousPosition) > kRestDistance)
    {
        _samples.Append(_attachPivot.forward());
        const float stride = _vehicleSpeed * Engine::timeScale() * Time::deltaTime();
        const float longestLag = kSampleCount - 1;
        const float targetFactor = stride > 0 ? std::min(_sensitivity / stride, longestLag) : longestLag;
        _currentFactor = Lerp(_currentFactor, targetFactor, kLagSmoothing);

        const int newer = std::min(SaturatingCast<int>(_currentFactor), kSampleCount - 2);
        _facing = Lerp(_samples[newer], _samples[newer + 1], _currentFactor - static_cast<float>(newer));
        _previousPosition = position;
    }
    transform().SetRotation(LookRotation(_facing));
    transform().SetPosition(position);
}

} // namespace Nimbo
