#include "game/airport/navigation/HandlerMovers.h"

#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/navigation/TrailerMovement.h"

namespace Nimbo {

void HandlerSplineController::SetPath(const PathPtr& path)
{
    Move(_handler.speed(), {path});
}

void PropertyHandlerMovementController::MoveToAircraftStand(const PropertyHandler& /*vehicle*/,
                                                            const AircraftStand& stand)
{
    if (const HandlingFacilityController* facility = _handler.facility())
        Move(_handler.handler().speed(), facility->GetPathToAircraftStand(_handler.index(), stand.index()));
}

void PropertyHandlerMovementController::MoveToFacility(const PropertyHandler& /*vehicle*/, const AircraftStand& stand)
{
    if (const HandlingFacilityController* facility = _handler.facility())
        Move(_handler.handler().speed(), facility->GetPathFromAircraftStand(_handler.index(), stand.index()));
}

void TrailerHandlerAgent::OnSpeedChanged(float speed)
{
    for (TrailerMovement* trailer : _trailers)
        trailer->SetVehicleSpeed(speed);
}

} // namespace Nimbo
