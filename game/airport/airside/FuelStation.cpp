/*
 * Builds the fuel station and its tankers, and makes a loaded tanker wait for the passengers to
 * get off. The wait is an instruction that follows the aircraft's passenger property.
 */
#include "game/airport/airside/FuelStation.h"

namespace Nimbo {

float PropertyDepleteInstruction::progress() const
{
    // A push means that boarding has begun, so the wait ends even with passengers aboard. Before
    // that, a property at 0.25 gives a progress of 0.75.
    if (_property->lastDirection() == DataDirection::Push || _property->isDepleted())
        return 1;
    return 1 - _property->progress();
}

FuelStation::FuelStation(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks)
    : AircraftHandlingFacility(adapter, callbacks)
{
    SetResourceProcessor(std::make_shared<FuelProcessor>());
}

InstructionPtr FuelStation::GetHandlerPostLoadInstruction(Place& stand, IPropertyHandler&)
{
    const std::shared_ptr<Aircraft> aircraft = stand.subject();
    const Property* passengers = aircraft->GetProperty(ResourceKind::Passenger);
    if (passengers == nullptr)
        return nullptr;
    // Points at the property but shares ownership of the aircraft, which keeps both alive during
    // the wait.
    return std::make_shared<PropertyDepleteInstruction>(std::shared_ptr<const Property>(aircraft, passengers));
}

std::unique_ptr<AircraftHandlingFacility> FuelStationController::CreateInstance(HandlingFacilityEventAdapter& adapter,
                                                                                const ICallbacks& callbacks)
{
    return std::make_unique<FuelStation>(adapter, callbacks);
}

std::unique_ptr<AircraftPropertyHandler> TankerController::CreateHandler(PropertyHandlerInstructionAdapter& adapter)
{
    return std::make_unique<Tanker>(ConfiguredAttributes(), adapter);
}

} // namespace Nimbo
