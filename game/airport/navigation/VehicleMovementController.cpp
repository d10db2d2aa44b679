/*
 * Adds traffic rules, lights and an engine animation to the spline movement. StartMoving launches
 * a task that waits until the first waypoint is free and then calls Move; on the way, Check adapts
 * the speed to the count at the next waypoint. The follower's start and end events drive the
 * animator. Follower, animator, traffic controller and single lights can each be absent, and the
 * code tests for that before use.
 */
#include "game/airport/navigation/VehicleMovementController.h"

#include "game/airport/navigation/WaypointTrafficController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplineFollower.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

constexpr int kBlinkToggles = 6;
constexpr float kBlinkInterval = 0.5f;

void Show(const VehicleMovementController::LightPair& lights, bool on)
{
    for (SceneObject* light : lights)
    {
        if (light != nullptr)
            light->SetActive(on);
    }
}

// Waits before each toggle: on at 0.5, 1.5 and 2.5 seconds, off at 1, 2 and 3. The even number of
// toggles leaves the lights off. The pair is taken by value, so the task keeps its own copy across
// the waits.
Task BlinkThrice(VehicleMovementController::LightPair lights)
{
    for (int toggle = 0; toggle < kBlinkToggles; ++toggle)
    {
        co_await Seconds(kBlinkInterval);
        Show(lights, toggle % 2 == 0);
    }
}

} // namespace

void VehicleMovementController::OnStart()
{
    TurnLightsOff();
    if (follower() == nullptr)
        return;
    follower()->onMoveStart.Add(*this, &VehicleMovementController::SetEngineState, true);
    // Asks isMoving() instead of passing false, so the animator follows the mover's own state.
    follower()->onMoveEnd.Add(*this, [this] { SetEngineState(isMoving()); });
    SetEngineState(isMoving());
    if (_vehicle.moveOnStart)
        StartMoving();
}

void VehicleMovementController::OnDisable()
{
    SplineMovementController::OnDisable();
    // Keeps a light that was on at this moment from still being lit when the vehicle is used
    // again.
    TurnLightsOff();
}

void VehicleMovementController::StartMoving()
{
    // StartWhenFree uses the follower and its path unchecked and relies on this test.
    if (follower() != nullptr && follower()->path())
        StartTask(StartWhenFree());
}

Task VehicleMovementController::StartWhenFree()
{
    const PathChain paths{follower()->path()};
    const Vec3 start = paths.front()->GetWaypoint(paths.front()->startIndex());
    // Asked again each frame, so the wait also ends when there is no longer a traffic controller
    // to respect.
    while (respectedTraffic() != nullptr && !respectedTraffic()->IsWaypointFree(start))
        co_await NextFrame();

    // From the first move on, the follower's speed includes the time scale.
    Move(speed() > 0 ? speed() : follower()->speed(), paths);
    // The delay comes on top of the wait for a free road, not during it.
    if (_vehicle.delayOnStart > 0)
        follower()->Pause(_vehicle.delayOnStart);
}

void VehicleMovementController::Check(int waypoint)
{
    const WaypointTrafficController* traffic = respectedTraffic();
    const SplinePath* path = follower() != nullptr ? follower()->path().get() : nullptr;
    // After a switch of paths, the waypoint is one of the path that was left.
    if (traffic == nullptr || path == nullptr || waypoint != follower()->lastWaypoint() ||
        IsLastWaypoint(*path, waypoint))
        return;

    // The count includes this vehicle, so 1 means a free road and 2 means company. The test for
    // the last waypoint above keeps the index within the path.
    if (traffic->GetAgentCount(path->GetWaypoint(waypoint + path->step())) > 1)
        follower()->ChangeSpeed(follower()->currentSpeed() / 2);
    else
        follower()->RestoreSpeed();
}

void VehicleMovementController::SetEngineState(bool on)
{
    if (_vehicle.animator != nullptr)
        _vehicle.animator->SetBool("isMoving", on);
}

void VehicleMovementController::TurnLightsOff()
{
    for (const LightPair& lights : {_vehicle.rearLights, _vehicle.leftIndicators, _vehicle.rightIndicators})
        Show(lights, false);
}

void VehicleMovementController::AnimateStop(bool on)
{
    Show(_vehicle.rearLights, on);
}

void VehicleMovementController::Blink(LightPair lights)
{
    if (object().activeInHierarchy())
        StartTask(BlinkThrice(lights));
}

// Null both when traffic is ignored and when there is no controller, so callers need a single
// test.
const WaypointTrafficController* VehicleMovementController::respectedTraffic() const
{
    return _vehicle.respectOtherVehicles ? trafficController() : nullptr;
}

} // namespace Nimbo
