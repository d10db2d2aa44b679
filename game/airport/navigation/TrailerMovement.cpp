#include "game/airport/navigation/TrailerMovement.h"

#include "platform/base/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Nimbo {
namespace {

constexpr float kLagSmoothing = 0.1f;

} // namespace

void TrailerMovement::OnEnable()
{
    _previousPosition = _attachPivot.position();
}

void TrailerMovement::OnLateUpdate()
{
    const Vec3 position = _attachPivot.position();
    _samples.Append(_attachPivot.forward());
    if (position != _previousPosition)
    {
        const float targetFactor = _sensitivity / (_vehicleSpeed * Time::deltaTime());
        // A frame of no length, or a vehicle of no speed, gives no lag to aim at.
        if (std::isfinite(targetFactor))
            _currentFactor = Lerp(_currentFactor, targetFactor, kLagSmoothing);
        const Vec3 sampled = _samples[std::clamp(SaturatingCast<int>(_currentFactor), 0, kSampleCount - 1)];
        transform().SetRotation(LookRotation(sampled != Vec3(0) ? sampled : _attachPivot.forward()));
    }
    transform().SetPosition(position);
    _previousPosition = position;
}

} // namespace Nimbo
