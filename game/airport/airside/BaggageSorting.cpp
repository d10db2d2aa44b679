/*
 * Gives the carts an endless source of baggage, and separately counts the bags dropped off at
 * check-in, which feed nothing but the reported fill.
 */
#include "game/airport/airside/BaggageSorting.h"

namespace Nimbo {

BaggageSorting::BaggageSorting(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks)
    : AircraftHandlingFacility(adapter, callbacks)
{
    SetResourceProcessor(std::make_shared<InfiniteResource>(ResourceKind::Baggage, *this));
}

void BaggageSorting::OnPassengerCheckedIn()
{
    // One bag for each passenger. The push comes first so that listeners hear the new total.
    _baggageDropOff.PushResources(resource::one);
    eventAdapter()->OnFillChanged(fill());
}

std::unique_ptr<AircraftHandlingFacility>
BaggageSortingController::CreateInstance(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks)
{
    return std::make_unique<BaggageSorting>(adapter, callbacks);
}

std::unique_ptr<AircraftPropertyHandler>
BaggageCartController::CreateHandler(PropertyHandlerInstructionAdapter& adapter)
{
    return std::make_unique<BaggageCart>(ConfiguredAttributes(), adapter);
}

} // namespace Nimbo
