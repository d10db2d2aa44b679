// Hangs a trailer on a hitch, and turns it the way the hitch pointed a little earlier.
#pragma once

#include "game/core/LoopingArray.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbo {

// The trailer's origin is its towing eye. Trailers move in the order in which they were enabled, so build the front one
// first. The hitch's heading is sampled every frame, and a moving trailer takes the one of about sensitivity / (speed x
// frame time) frames ago, at most 29; a trailer at rest keeps its heading.
class TrailerMovement final : public Component
{
public:
    // `sensitivity` is the distance in metres by which the turn lags: about that from the eye to the rear axle.
    explicit TrailerMovement(const Transform& attachPivot, float sensitivity = 0.5f)
        : _attachPivot(attachPivot), _sensitivity(sensitivity)
    {}

    // In game time.
    void SetVehicleSpeed(float speed) { _vehicleSpeed = speed; }

private:
    static constexpr int kSampleCount = 30;

    void OnEnable() override;
    void OnLateUpdate() override;

    const Transform& _attachPivot;
    float _sensitivity;
    float _vehicleSpeed = 1;
    LoopingArray<Vec3> _samples{kSampleCount};
    Vec3 _previousPosition{0};
    // Frames ago, eased towards the lag that the speed asks for.
    float _currentFactor = 0;
};

} // namespace Nimbo
