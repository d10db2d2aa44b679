// Steers and rolls a wheel by the way it is being carried along.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Nimbo::UI {

// Its object is the wheel, with the axle along X.
class Wheel final : public Component
{
public:
    struct Settings
    {
        float maxAngle = 45; // 0 for a wheel that does not steer.
        bool roll = true;
    };

    explicit Wheel(const Transform& vehicleTransform) : _vehicleTransform(vehicleTransform) {}
    Wheel(const Transform& vehicleTransform, Settings settings)
        : _vehicleTransform(vehicleTransform), _settings(settings)
    {}

private:
    void OnWake() override;
    void OnEnable() override { _previousPosition.reset(); }
    void OnLateUpdate() override;

    const Transform& _vehicleTransform;
    Settings _settings;
    std::optional<Vec3> _previousPosition;
    float _size = 0;
    float _rolled = 0;
};

} // namespace Nimbo::UI
