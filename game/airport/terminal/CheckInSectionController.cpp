/*
 * Links the check-in to the apron's baggage sorting: the section hands over its count of active
 * desks, and each desk then reports its completed passengers; without an apron or sorting, both
 * links are left out.
 */
#include "game/airport/terminal/CheckInSectionController.h"

#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/terminal/GatewayController.h"

namespace Nimbo {

CheckInSectionController::CheckInSectionController(TerminalSectionConfig& config,
                                                   TerminalSectionController& previousSection)
    : GatewaySectionController(config, &previousSection), apron(*this)
{}

bool CheckInSectionController::IsStandDependencyRequired() const
{
    // With 3 desks and 3 lanes the answer is true, with 3 desks and 4 lanes it is false, and
    // without a security section it is false.
    return security && security->activeControllerCount() == activeControllerCount();
}

void CheckInSectionController::OnSectionCreated(TerminalSection& /*section*/)
{
    if (apron && apron->baggageSorting)
        apron->baggageSorting->SetCheckIn({*this, &CheckInSectionController::activeControllerCount});
}

void CheckInSectionController::OnGateInitialized(GatewayController& desk)
{
    // The desk must have its gate by now, because output() is null until then.
    if (apron && apron->baggageSorting)
        desk.output()->onFlowCompleted.Add(*apron->baggageSorting, &BaggageSortingController::OnPassengerCheckedIn);
}

} // namespace Nimbo
