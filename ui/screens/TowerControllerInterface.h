// Connects the tower to what the player sees of its aircraft: their engines and doors, the prompt to taxi out, and the
// HUD's status button.
#pragma once

#include "game/airport/airside/Aircraft.h"
#include "game/core/DependencyResolver.h"

namespace Nimbo {
class TowerController;
}

namespace Nimbo::UI {

class CameraController;

class TowerControllerInterface final : public Component, public Dependent
{
public:
    explicit TowerControllerInterface(TowerController& tower);

    // With the aircraft that matters most, or null.
    Event<AircraftInfo*> onAircraftStatus;

    // For the tower's events of the same names.
    void OnAircraftReadyToHandle(AircraftInfo& info);
    void OnAircraftHandlingDone(AircraftInfo& info);
    void OnTaxiToRunway(AircraftController& model);
    void OnReadyToTakeOff(AircraftInfo& info);
    void OnTakeOff(AircraftController& model);

    void DispatchAircraftStatusChange() const;
    void SetAircraftDoorOpen(const Aircraft& aircraft, bool open) const;
    // Locks the camera on the first aircraft that has begun to land, waiting for one if need be.
    void FollowAircraft() { StartTask(Follow()); }

private:
    using Trigger = void (TowerController::*)(AircraftInfo&);

    void OnWake() override { DependencyResolver::ResolveDependencies(*this); }
    void OpenManualPointer(AircraftInfo& info, Trigger trigger) const;
    Task Follow();

    TowerController& _tower;
    Resolve<CameraController> _camera;
};

} // namespace Nimbo::UI
