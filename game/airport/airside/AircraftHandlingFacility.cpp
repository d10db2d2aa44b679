/*
 * Ties a facility's work to the apron, the roads and the scene. An arrival on the apron either
 * asks for a vehicle or sends the existing ones looking for a job. Distances and permits come from
 * the callbacks, while finished transfers go to the event adapter, which finds the controller of
 * the vehicle concerned. Without an adapter the transfer hooks do nothing.
 */
#include "game/airport/airside/AircraftHandlingFacility.h"

#include "engine/core/BasicInstructions.h"
#include "game/airport/airside/AircraftPropertyHandler.h"
#include "game/airport/airside/Apron.h"
#include "game/airport/airside/HandlingFacilityController.h"

namespace Nimbo {

AircraftHandlingFacility::AircraftHandlingFacility(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks)
    : _eventAdapter(&adapter), _callbacks(&callbacks)
{
    onPropertyHandlerIdle.Add(adapter, &HandlingFacilityEventAdapter::OnHandlerIdle);
    onWaitingForJob.Add(adapter, &HandlingFacilityEventAdapter::OnHandlerWaitingForJob);
    onJobAssigned.Add(adapter, &HandlingFacilityEventAdapter::OnHandlerJobAssigned);
}

void AircraftHandlingFacility::SetProcessingHub(Hub& hub)
{
    HandlingFacility::SetProcessingHub(hub);
    // The cast is to a reference, so a hub of another type throws std::bad_cast.
    dynamic_cast<Apron&>(hub).onAircraftArrivedToStand.Add(*this, &AircraftHandlingFacility::OnAircraftArrived);
    // Aircraft that reached a stand before the subscription raise no event here, so a first search
    // is made at once.
    FindJobForHandlers();
}

void AircraftHandlingFacility::OnAircraftArrived(AircraftStand& stand)
{
    // With no vehicle a search could not find one to send, so the need is announced instead, but
    // only for a stand this facility could serve.
    if (handlerCount() == 0 && IsPossibleTargetForHandling(stand))
        onPropertyHandlerNeeded.Raise(stand);
    else
        FindJobForHandlers();
}

std::weak_ordering AircraftHandlingFacility::CompareSubjectHandlers(const Place& left, const Place& right) const
{
    // Radar times 10 and 25 compare as less, so the first aircraft is served first. Both places
    // must hold an aircraft, as neither subject is tested for null.
    return left.subject()->radarTime() <=> right.subject()->radarTime();
}

InstructionPtr AircraftHandlingFacility::GetHandlerMovementPermitInstruction(Endpoint& from, Endpoint& to,
                                                                             IPropertyHandler& handler)
{
    const auto& vehicle = dynamic_cast<AircraftPropertyHandler&>(handler);
    // The permit is asked for inside the callback, not when the instruction is made. The vehicle
    // is captured by reference and must outlive the instruction.
    return std::make_shared<CompletionInstruction>([this, &vehicle, from = Handle(&from), to = Handle(&to)] {
        return _callbacks->GetMovementPermit(vehicle, *from, *to);
    });
}

InstructionPtr AircraftHandlingFacility::GetHandlerMovementInstruction(Endpoint& from, Endpoint& to,
                                                                       IPropertyHandler& handler)
{
    auto& vehicle = dynamic_cast<AircraftPropertyHandler&>(handler);
    // Unlike the permit, the distance is measured once, as the instruction is made.
    return std::make_shared<ObjectMoveInstruction>(&from, &to, vehicle, _callbacks->GetDistance(vehicle, from, to));
}

void AircraftHandlingFacility::OnResourcesProcessed(resource moved, DataDirection direction)
{
    if (_eventAdapter != nullptr)
        _eventAdapter->OnResourcesProcessed(moved, direction);
}

void AircraftHandlingFacility::OnResourceLoadedFromDepot(IPropertyHandler& handler, Property&, int units)
{
    if (_eventAdapter == nullptr)
        return;
    _eventAdapter->onPropertyLoadFromDepot.Raise(_eventAdapter->ControllerOf(handler), units);
    // Only the two depot hooks report the fill; transfers at an aircraft do not.
    _eventAdapter->OnFillChanged(fill());
}

void AircraftHandlingFacility::OnResourceUnloadedToTarget(Place&, IPropertyHandler& handler, Property&, int units)
{
    if (_eventAdapter != nullptr)
        _eventAdapter->onPropertyUnloadToAircraft.Raise(_eventAdapter->ControllerOf(handler), units);
}

void AircraftHandlingFacility::OnResourceLoadedFromTarget(Place&, IPropertyHandler& handler, Property&, int units)
{
    if (_eventAdapter != nullptr)
        _eventAdapter->onPropertyLoadFromAircraft.Raise(_eventAdapter->ControllerOf(handler), units);
}

void AircraftHandlingFacility::OnResourceUnloadedToDepot(IPropertyHandler& handler, Property&, int units)
{
    if (_eventAdapter == nullptr)
        return;
    _eventAdapter->onPropertyUnloadToDepot.Raise(_eventAdapter->ControllerOf(handler), units);
    _eventAdapter->OnFillChanged(fill());
}

} // namespace Nimbo
