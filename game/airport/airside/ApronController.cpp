/*
 * Translates the instructions of the stands into events for the tower and the gates, and sets up
 * the apron and the airport. A stand reports each instruction to the adapter, which tells its kind
 * by dynamic cast and raises the matching event; the apron's listeners pass it to the gate with
 * the stand's index. Setup goes in steps: the apron is built from the baggage and fuel facilities,
 * the adapter is then wired to the tower, and AirportController finally links apron and tower.
 */
#include "game/airport/airside/ApronController.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftInstructions.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/airside/TowerController.h"

namespace Nimbo {

// Landing, ready and done go to both the tower and the apron, which informs the gate. The other
// events wired here go to the tower alone.
void ApronInstructionAdapter::OnInitialize(TowerController& tower)
{
    onAircraftLand.Add(tower, &TowerController::Land);
    onAircraftLand.Add(_apron, &ApronController::OnAircraftLanding);
    onAircraftGoToGate.Add(tower, &TowerController::TaxiToStand);
    onAircraftReadyToHandle.Add(_apron, &ApronController::OnAircraftReadyToHandle);
    onAircraftReadyToHandle.Add(tower, &TowerController::OnAircraftReadyToHandle);
    onAircraftHandlingDone.Add(_apron, &ApronController::OnAircraftHandlingDone);
    onAircraftHandlingDone.Add(tower, &TowerController::OnAircraftHandlingDone);
    onAircraftTaxiToRunway.Add(tower, &TowerController::TaxiToRunway);
    onAircraftRadyToTakeOff.Add(tower, &TowerController::OnReadyToTakeOff);
    onAircraftTakeOff.Add(tower, &TowerController::TakeOff);
    onAircraftOperationsFinished.Add(tower, &TowerController::OnAircraftOperationsFinished);
    // A stand added before this wiring is not announced to the tower by this event.
    // AirportController::Initialize makes up for it with OnNumberOfStandsChanged.
    onAircraftStandAdded.Add(tower, &TowerController::OnStandAdded);
}

void ApronInstructionAdapter::OnStandAdded(AircraftStand& stand)
{
    onAircraftStandAdded.Raise(_apron.apron(), stand);
}

void ApronInstructionAdapter::OnMoveToNextInstruction(Instruction& instruction)
{
    // Landing has to be tested before the plain move, because a landing can also be a move
    // instruction and would otherwise be announced as a taxi.
    if (const auto* landing = dynamic_cast<AircraftLandInstruction*>(&instruction))
    {
        onAircraftLand.Raise(landing->aircraft(), landing->stand());
    }
    else if (const auto* takeOff = dynamic_cast<AircraftTakeoffInstruction*>(&instruction))
    {
        onAircraftTakeOff.Raise(takeOff->aircraft());
    }
    else if (const auto* taxi = dynamic_cast<AircraftMoveInstruction*>(&instruction);
             taxi != nullptr && taxi->toStand())
    {
        onAircraftGoToGate.Raise(taxi->aircraft(), taxi->stand());
    }
    else if (taxi != nullptr)
    {
        // The variable from the condition above is still in scope here: a move that does not lead
        // to the stand leads to the runway.
        onAircraftTaxiToRunway.Raise(taxi->aircraft(), taxi->stand());
        // The stand counts as done once the aircraft starts to leave it, not when its servicing
        // ends.
        onAircraftStandDone.Raise(_apron.GetStand(taxi->stand().index()), taxi->aircraft());
    }
}

void ApronInstructionAdapter::OnInstructionFinished(Instruction& instruction)
{
    // This instruction knows only its stand, so the aircraft is read from there and must still be
    // the stand's subject.
    if (const auto* handling = dynamic_cast<AircraftPropertiesHandleInstruction*>(&instruction))
        onAircraftHandlingDone.Raise(*handling->stand().subject(), handling->stand());

    const auto* taxi = dynamic_cast<AircraftMoveInstruction*>(&instruction);
    // Landings are moves too, but their end announces nothing: the taxi that follows raises its
    // own event as it begins. Waits and servicing also stop here.
    if (taxi == nullptr || dynamic_cast<const AircraftLandInstruction*>(taxi) != nullptr)
        return;
    if (taxi->toStand())
        onAircraftReadyToHandle.Raise(taxi->aircraft(), taxi->stand());
    else
        onAircraftRadyToTakeOff.Raise(taxi->aircraft());
}

void ApronInstructionAdapter::OnAllInstructionsCompleted(Subject* subject)
{
    // Nothing is raised unless the subject really is an aircraft.
    if (auto* aircraft = Util::Cast<Aircraft>(subject))
        onAircraftOperationsFinished.Raise(*aircraft);
}

ApronController::ApronController() : tower(*this), baggageSorting(*this), fuelStation(*this) {}

void ApronController::AddGate(AircraftGateController& gate)
{
    // The index is set before the gate joins the list, so it equals the gate's position: the third
    // gate gets 2. GetAircraftGate relies on this.
    gate.SetIndex(aircraftStandsCount());
    _aircraftGates.emplace_back(&gate);
}

bool ApronController::IsReadyToInitialize() const
{
    // Initialize reads both facilities unchecked, so it may run only once this holds.
    return baggageSorting && baggageSorting->initialized() && fuelStation && fuelStation->initialized();
}

void ApronController::Initialize()
{
    _apron = std::make_unique<Apron>(_eventAdapter, baggageSorting->facility(), fuelStation->facility());
}

void ApronController::OnInitialized()
{
    _eventAdapter.OnInitialize(*tower);
}

std::vector<AircraftGateController*> ApronController::GetActiveGates() const
{
    std::vector<AircraftGateController*> gates;
    for (const Handle<AircraftGateController>& gate : _aircraftGates)
    {
        // Gates that are gone or not yet set up are left out, so a position in the result is not a
        // gate index.
        if (gate && gate->initialized())
            gates.push_back(gate.get());
    }
    return gates;
}

AircraftGateController& ApronController::GetAircraftGate(int index) const
{
    // Throws std::out_of_range for an index outside the list. The gate itself must still exist,
    // since the handle is dereferenced at once.
    return *_aircraftGates.at(static_cast<std::size_t>(index));
}

AircraftStandController& ApronController::GetStand(int index) const
{
    return GetAircraftGate(index).stand();
}

void ApronController::SetStandSelectionCallback(const StandSelectedCallback& callback)
{
    for (const AircraftGateController* gate : GetActiveGates())
    {
        AircraftStandController& stand = gate->stand();
        // A callback is offered only to idle stands, while an empty one is set on the stands of
        // all active gates, so a stand that became busy during the selection is cleared too. The
        // initialized test guards the access to the stand.
        if (!callback || (stand.initialized() && stand.stand().isIdle()))
            stand.SetHandlingSelectionCallback(callback);
    }
}

void ApronController::OnAircraftLanding(Aircraft& aircraft, AircraftStand& stand)
{
    // Works because a stand carries the same index as its gate. The two listeners below depend on
    // it as well.
    GetAircraftGate(stand.index()).OnAircraftIncoming(aircraft);
}

void ApronController::OnAircraftReadyToHandle(Aircraft& aircraft, AircraftStand& stand)
{
    GetAircraftGate(stand.index()).OnAircraftReadyToHandle(aircraft);
}

void ApronController::OnAircraftHandlingDone(Aircraft& aircraft, AircraftStand& stand)
{
    GetAircraftGate(stand.index()).OnAircraftHandlingDone(aircraft);
}

Airport::Airport(Apron& apron) : _apron(&apron)
{
    Log::Info("Airport object created, let's go!");
}

Tower& AirportController::tower() const
{
    return _tower.tower();
}

bool AirportController::IsReadyToInitialize() const
{
    return _apron.initialized() && _tower.initialized();
}

void AirportController::Initialize()
{
    Apron& apron = _apron.apron();
    // The airport is made anew from the apron, so any earlier one held here is destroyed.
    _airport.emplace(apron);
    // From here on isInService can be true for the stands, as it asks the apron for its tower.
    // Both directions are linked before the tower is told to count its stands.
    apron.SetTower(tower());
    tower().SetApron(apron);

    // Stands that joined the apron earlier come into service only now.
    tower().OnNumberOfStandsChanged();
}

} // namespace Nimbo
