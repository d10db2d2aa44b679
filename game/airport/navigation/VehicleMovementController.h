// A road vehicle: it waits for the road to be free, slows down behind others and shows its lights.
#pragma once

#include "game/airport/navigation/SplineMovementController.h"

#include <array>

namespace Nimbo {

class Animator;

class VehicleMovementController final : public SplineMovementController
{
public:
    // Any may be missing.
    using LightPair = std::array<SceneObject*, 2>;

    struct Settings
    {
        MoverSettings mover;
        bool respectOtherVehicles = true;
        Animator* animator = nullptr;
        // Drives the follower's own path at the follower's own speed.
        bool moveOnStart = false;
        float delayOnStart = 0;
        LightPair rearLights{};
        LightPair leftIndicators{};
        LightPair rightIndicators{};
    };

    VehicleMovementController() = default;
    explicit VehicleMovementController(const Settings& settings)
        : SplineMovementController(settings.mover), _vehicle(settings)
    {}

    // Along the follower's path, once nobody has reserved its first waypoint.
    void StartMoving();
    // For the follower's waypoint event: halves the speed while another mover also holds the next waypoint.
    void Check(int waypoint);

    void SetEngineState(bool on);
    void TurnLightsOff();
    void AnimateStop(bool on);
    void AnimateTurnLeft() { Blink(_vehicle.leftIndicators); }
    void AnimateTurnRight() { Blink(_vehicle.rightIndicators); }

private:
    void OnStart() override;
    void OnDisable() override;

    Task StartWhenFree();
    void Blink(LightPair lights);
    const WaypointTrafficController* respectedTraffic() const;

    Settings _vehicle;
};

using PassengerVehicleController = VehicleMovementController;

template <class T>
class SpawnerDelegate;
template <class T>
class SpawnerConnector;
using VehicleSpawner = SpawnerDelegate<VehicleMovementController>;
using VehicleSpawnerConnector = SpawnerConnector<VehicleMovementController>;

} // namespace Nimbo
