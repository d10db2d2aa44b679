/*
 * Drives handling vehicles along spline paths at their handler's speed, with paths between
 * facility and stand looked up by the two indices. A vehicle with trailers enables them before it
 * moves and disables them again after arrival, but not in the same frame. OnArrived therefore just
 * notes the frame, and OnUpdate does the switching off later.
 */
#include "game/airport/navigation/HandlerMovers.h"

#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/navigation/TrailerMovement.h"
#include "platform/base/Time.h"

namespace Nimbo {

void HandlerSplineController::SetPath(const PathPtr& path)
{
    Move(_handler.speed(), {path});
}

void PropertyHandlerMovementController::MoveToAircraftStand(const PropertyHandler& /*vehicle*/,
                                                            const AircraftStand& stand)
{
    // A handler that belongs to no facility has no path to look up, so the vehicle stays where it
    // is.
    if (const HandlingFacilityController* facility = _handler.facility())
        Move(_handler.handler().speed(), facility->GetPathToAircraftStand(_handler.index(), stand.index()));
}

void PropertyHandlerMovementController::MoveToFacility(const PropertyHandler& /*vehicle*/, const AircraftStand& stand)
{
    if (const HandlingFacilityController* facility = _handler.facility())
        Move(_handler.handler().speed(), facility->GetPathFromAircraftStand(_handler.index(), stand.index()));
}

void TrailerHandlerAgent::AddTrailer(TrailerMovement& trailer)
{
    _trailers.push_back(&trailer);
    // A trailer coupled during a drive follows at once; one coupled at rest stays disabled until
    // the next Move.
    trailer.SetEnabled(isMoving());
}

void TrailerHandlerAgent::Move(float speed, const PathChain& paths)
{
    // First, so that they know where the hitch was if the vehicle is put on its path.
    SetTrailersFollowing(true);
    PropertyHandlerMovementController::Move(speed, paths);
    // The move may leave the vehicle at rest, for which the trailers need not stay enabled.
    if (!isMoving())
        SetTrailersFollowing(false);
}

void TrailerHandlerAgent::OnWake()
{
    PropertyHandlerMovementController::OnWake();
    onMoveEnd.Add(*this, &TrailerHandlerAgent::OnArrived);
}

void TrailerHandlerAgent::OnDisable()
{
    PropertyHandlerMovementController::OnDisable();
    // A disabled vehicle no longer pulls anything, so its trailers stop following at once, without
    // the wait that follows an arrival.
    SetTrailersFollowing(false);
}

void TrailerHandlerAgent::OnSpeedChanged(float speed)
{
    for (TrailerMovement* trailer : _trailers)
        trailer->SetVehicleSpeed(speed);
}

void TrailerHandlerAgent::OnUpdate()
{
    // An arrival in frame 100 is passed over for the rest of that frame and handled by the first
    // update after it, when the trailers have had their last step.
    if (!_arrivedInFrame || *_arrivedInFrame == Time::frameCount())
        return;
    _arrivedInFrame.reset();
    // Unless it has been sent on meanwhile.
    if (!isMoving())
        SetTrailersFollowing(false);
}

void TrailerHandlerAgent::OnArrived(SplineMovementController& /*self*/)
{
    // The follower arrives in its update, and the trailers have yet to take this frame's step.
    _arrivedInFrame = Time::frameCount();
}

void TrailerHandlerAgent::SetTrailersFollowing(bool following)
{
    for (TrailerMovement* trailer : _trailers)
        trailer->SetEnabled(following);
}

} // namespace Nimbo
