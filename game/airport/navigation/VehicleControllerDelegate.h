// Shows the transporters of one spot as vehicles that drive in and out.
#pragma once

#include "engine/core/Capabilities.h"
#include "game/airport/navigation/VehicleMovementController.h"

namespace Nimbo {

class VehicleControllerDelegate final : public Component
{
public:
    // The chains are the spot's arrivalPath and leavePath.
    VehicleControllerDelegate(VehicleSpawnerConnector& spawner, PathChain arrivalPath, PathChain leavePath)
        : _spawner(&spawner), _arrivalPath(std::move(arrivalPath)), _leavePath(std::move(leavePath))
    {}

    // For the camera, which is to lock onto that vehicle.
    Event<SceneObject&> onFocusRequested;

    VehicleMovementController* vehicle() const { return _vehicle.get(); }
    // Whoever takes the vehicle switches it off when done with it.
    VehicleMovementController* ReleaseVehicle() { return std::exchange(_vehicle, nullptr).get(); }
    // Where the vehicles of later arrivals come from.
    void SetSpawner(VehicleSpawnerConnector& spawner) { _spawner = &spawner; }

    // Handlers of the spot's events.
    void OnArrive(const ISpeedAttribute& transporter);
    void OnLeave(const ISpeedAttribute& transporter);
    void OnLeft();

    void FocusOnTransporter() const;

private:
    VehicleSpawnerConnector* _spawner;
    PathChain _arrivalPath;
    PathChain _leavePath;
    Handle<VehicleMovementController> _vehicle;
};

} // namespace Nimbo
