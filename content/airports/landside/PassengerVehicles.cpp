/*
 * Puts a spline follower and a movement controller on a vehicle's root, and hands the controller
 * the model's brake lights and indicators. The follower's events then drive the controller.
 */
#include "content/airports/landside/PassengerVehicles.h"

#include "content/airports/Fittings.h"
#include "game/airport/navigation/VehicleMovementController.h"
#include "platform/animation/SplineFollower.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {

VehicleMovementController& MakeDrive(SceneObject& root, const VehicleModel& model)
{
    AddWheels(model);
    const VehicleLights& lights = model.lights;
    auto& follower = root.Add<SplineFollower>();
    auto& mover = root.Add<VehicleMovementController>(VehicleMovementController::Settings{
        .mover = {.mergeMultiplePaths = true},
        .rearLights = {&lights.leftBrake, &lights.rightBrake},
        .leftIndicators = {&lights.leftRearIndicator, &lights.leftFrontIndicator},
        .rightIndicators = {&lights.rightRearIndicator, &lights.rightFrontIndicator}});
    // One method serves both events: the bound flag is false when a move starts and true when it
    // ends. Swapping the two would show a stop at the start of each drive.
    follower.onMoveStart.Bind(mover, &VehicleMovementController::AnimateStop, false);
    follower.onMoveEnd.Bind(mover, &VehicleMovementController::AnimateStop, true);
    return mover;
}

} // namespace Nimbo::Content
