/*
 * Turns the run of a vehicle's instructions into named events for the scene. The handler forwards
 * its execution hooks to the adapter, which sorts each instruction into drive, load or unload, and
 * its end into depot or aircraft, and raises the matching event. The adapter remembers the last
 * instruction it sorted, so ticks and unit transfers need not repeat the casts. The handler also
 * keeps its current stand, which decides where toasts for work at an aircraft appear.
 */
#include "game/airport/airside/AircraftPropertyHandler.h"

#include "engine/core/BasicInstructions.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"

namespace Nimbo {
namespace {

// An end that is not a handling facility is treated as the aircraft's side throughout this
// adapter.
bool IsDepot(const Endpoint& end)
{
    return end.As<AircraftHandlingFacility>() != nullptr;
}

} // namespace

void PropertyHandlerInstructionAdapter::OnAttributeUpgraded(ExposedAttribute& attribute)
{
    // The first type that matches decides the event, and an attribute of another type raises none.
    if (dynamic_cast<Power*>(&attribute) != nullptr)
        onPowerUpgraded.Raise(_handlerController, attribute);
    else if (dynamic_cast<Capacity*>(&attribute) != nullptr)
        onCapacityUpgraded.Raise(_handlerController, attribute);
    else if (dynamic_cast<Speed*>(&attribute) != nullptr)
        onSpeedUpgraded.Raise(_handlerController, attribute);
}

void PropertyHandlerInstructionAdapter::OnMoveToNextInstruction(Instruction& instruction)
{
    if (const auto* drive = dynamic_cast<ObjectMoveInstruction*>(&instruction))
    {
        auto& vehicle = drive->GetMovingObject<PropertyHandler>();
        // A drive that does not end at a stand must run from a stand to a facility. Handle throws
        // on null, so a drive between two facilities would fail here.
        if (auto* stand = drive->destination<AircraftStand>())
            onMoveToGate.Raise(vehicle, *stand);
        else
            onMoveToDepot.Raise(vehicle, *Handle(drive->from<AircraftStand>()),
                                *Handle(drive->destination<AircraftHandlingFacility>()));
    }
    else if (const auto* load = dynamic_cast<HandlerSourceLoadInstruction*>(&instruction))
    {
        OnHandlerLoadInstructionStarted(load->GetSource(), load->property());
    }
    else if (const auto* unload = dynamic_cast<HandlerTargetUnloadInstruction*>(&instruction))
    {
        OnHandlerUnloadInstructionStarted(unload->GetTarget(), unload->property());
    }
}

void PropertyHandlerInstructionAdapter::OnInstructionProgress(Instruction& instruction, float)
{
    // This runs on every tick of every vehicle, and the cast is the dear part: it is made once for each instruction.
    if (!onPropertyProgress.hasListeners())
        return;
    if (_progressing.get() != &instruction)
    {
        _progressing = &instruction;
        // A failed cast is remembered as null too, so a drive costs one cast and after that only
        // pointer tests.
        _progressingTransfer = dynamic_cast<PropertyTransferInstruction*>(&instruction);
    }
    if (_progressingTransfer != nullptr)
        onPropertyProgress.Raise(_progressingTransfer->property());
}

void PropertyHandlerInstructionAdapter::OnInstructionFinished(Instruction& instruction)
{
    // Instructions of other kinds, such as the wait for a movement permit, finish without an
    // event.
    if (dynamic_cast<ObjectMoveInstruction*>(&instruction) != nullptr)
        onMovementComplete.Raise(_handlerController);
    else if (const auto* load = dynamic_cast<HandlerSourceLoadInstruction*>(&instruction))
        OnHandlerLoadInstructionFinished(load->GetSource(), load->property());
    else if (const auto* unload = dynamic_cast<HandlerTargetUnloadInstruction*>(&instruction))
        OnHandlerUnloadInstructionFinished(unload->GetTarget(), unload->property());
}

// Sorts an instruction once and answers from the cache while the same one keeps asking. The
// reference points to that single entry, so its content changes as soon as another instruction is
// sorted.
const PropertyHandlerInstructionAdapter::Transfer&
PropertyHandlerInstructionAdapter::TransferOf(Instruction& instruction)
{
    if (_transfer.instruction.get() == &instruction)
        return _transfer;
    // Cleared first, so an instruction that is neither load nor unload gets the default kind and
    // not that of the one before.
    _transfer = {.instruction = &instruction};
    if (const auto* load = dynamic_cast<HandlerSourceLoadInstruction*>(&instruction))
        _transfer = {&instruction, Transfer::Kind::Load, IsDepot(load->GetSource())};
    else if (const auto* unload = dynamic_cast<HandlerTargetUnloadInstruction*>(&instruction))
        _transfer = {&instruction, Transfer::Kind::Unload, IsDepot(unload->GetTarget())};
    return _transfer;
}

void PropertyHandlerInstructionAdapter::OnPropertyNextTarget(Instruction& instruction, Property& property, int next)
{
    // Two tests pick one of four events: load or unload, then depot or aircraft.
    const Transfer& transfer = TransferOf(instruction);
    if (transfer.kind == Transfer::Kind::Load)
        (transfer.depot ? onBeginNextPropertyLoadFromDepot : onBeginNextPropertyLoadFromAircraft).Raise(property, next);
    else if (transfer.kind == Transfer::Kind::Unload)
        (transfer.depot ? onBeginNextPropertyUnloadToDepot : onBeginNextPropertyUnloadToAircraft).Raise(property, next);
}

// Raises up to three events for one change, in this order: the one for the kind and end of the
// transfer, the toast, and the general change.
void PropertyHandlerInstructionAdapter::OnPropertyTransferProgress(Instruction& instruction, Property& property,
                                                                   int change)
{
    const Transfer& transfer = TransferOf(instruction);
    // Unloading arrives as a negative change, and the sign is turned for the unload events. A
    // change of -3 is reported as 3 units unloaded, while onPropertyChanged still gets -3.
    if (transfer.kind == Transfer::Kind::Load)
        OnHandlerLoaded(transfer.depot, property, change);
    else if (transfer.kind == Transfer::Kind::Unload)
        OnHandlerUnloaded(transfer.depot, property, -change);
    onPropertyChanged.Raise(property, change);
}

void PropertyHandlerInstructionAdapter::OnHandlerLoadInstructionStarted(const Endpoint& source, Property& property)
{
    (IsDepot(source) ? onPropertyLoadFromDepotStarted : onPropertyLoadFromAircraftStarted).Raise(property);
}

void PropertyHandlerInstructionAdapter::OnHandlerUnloadInstructionStarted(const Endpoint& target, Property& property)
{
    (IsDepot(target) ? onPropertyUnloadToDepotStarted : onPropertyUnloadToAircraftStarted).Raise(property);
}

// Takes the end directly instead of the cached transfer, and raises the load event and the toast
// but not onPropertyChanged.
void PropertyHandlerInstructionAdapter::OnHandlerLoadedInstruction(const Endpoint& source, Property& property,
                                                                   int units)
{
    OnHandlerLoaded(IsDepot(source), property, units);
}

void PropertyHandlerInstructionAdapter::OnHandlerUnloadedInstruction(const Endpoint& target, Property& property,
                                                                     int units)
{
    OnHandlerUnloaded(IsDepot(target), property, units);
}

void PropertyHandlerInstructionAdapter::OnHandlerLoaded(bool fromDepot, Property& property, int units)
{
    (fromDepot ? onPropertyLoadedFromDepot : onPropertyLoadedFromAircraft).Raise(property, units);
    // The toast belongs to the vehicle when it loads at a depot, and to the stand when it loads
    // from an aircraft.
    onToast.Raise(fromDepot ? &_handlerController : ControllerOfCurrentStand());
}

void PropertyHandlerInstructionAdapter::OnHandlerUnloaded(bool toDepot, Property& property, int units)
{
    (toDepot ? onPropertyUnloadedToDepot : onPropertyUnloadedToAircraft).Raise(property, units);
    // Unloading at a depot puts the toast on the facility, unlike loading there, which puts it on
    // the vehicle.
    onToast.Raise(toDepot ? _handlerController.facility() : ControllerOfCurrentStand());
}

void PropertyHandlerInstructionAdapter::OnHandlerLoadInstructionFinished(const Endpoint& source, Property& property)
{
    // Only work at an aircraft has a completion event; a load at a depot ends without one, and so
    // does an unload there.
    if (!IsDepot(source))
        onPropertyLoadFromAircraftComplete.Raise(property);
}

void PropertyHandlerInstructionAdapter::OnHandlerUnloadInstructionFinished(const Endpoint& target, Property& property)
{
    if (!IsDepot(target))
        onPropertyUnloadToAircraftComplete.Raise(property);
}

// The result is null while the vehicle has no current stand, so listeners of onToast must accept a
// null target.
Component* PropertyHandlerInstructionAdapter::ControllerOfCurrentStand() const
{
    const AircraftStand* stand = _handlerController.handler().currentStand();
    return stand != nullptr ? &_handlerController.GetStand(stand->index()) : nullptr;
}

// The base is built before the members, so the capacity is read before the attributes link is
// moved away.
AircraftPropertyHandler::AircraftPropertyHandler(ResourceType kind, Link<const IPropertyHandlerAttributes> attributes,
                                                 PropertyHandlerInstructionAdapter& adapter)
    : PropertyHandler(attributes->capacity(), kind), _attributes(std::move(attributes)), _instructionAdapter(adapter)
{}

void AircraftPropertyHandler::OnHandlingTargetChanged(IPropertyCarrierHandler* target)
{
    // A null target, or one that is not a stand, clears the current stand.
    _currentStand = dynamic_cast<AircraftStand*>(target);
}

void AircraftPropertyHandler::OnExecutionStarted()
{
    // The base class deals with the start before the scene hears of it. OnMoveToNextInstruction
    // keeps the same order, and OnExecutionFinished reverses it.
    PropertyHandler::OnExecutionStarted();
    _instructionAdapter.onHandlingStart.Raise();
}

void AircraftPropertyHandler::OnMoveToNextInstruction(Instruction& instruction)
{
    PropertyHandler::OnMoveToNextInstruction(instruction);
    _instructionAdapter.OnMoveToNextInstruction(instruction);
}

void AircraftPropertyHandler::OnInstructionProgress(Instruction& instruction, float progress)
{
    _instructionAdapter.OnInstructionProgress(instruction, progress);
}

void AircraftPropertyHandler::OnInstructionFinished(Instruction& instruction)
{
    _instructionAdapter.OnInstructionFinished(instruction);
}

void AircraftPropertyHandler::OnExecutionFinished()
{
    // The scene first, because the facility may answer with the next job.
    _instructionAdapter.OnAllInstructionsCompleted(nullptr);
    PropertyHandler::OnExecutionFinished();
}

void AircraftPropertyHandler::OnPropertyNextTarget(PropertyTransferInstruction& transfer, Property& property, int next)
{
    // The transfer also serves as the key of the adapter's cache, so the same object must be
    // passed on for the whole transfer.
    _instructionAdapter.OnPropertyNextTarget(transfer, property, next);
}

void AircraftPropertyHandler::OnPropertyTransferProgress(PropertyTransferInstruction& transfer, Property& property,
                                                         int change)
{
    // The change is passed on with its sign, from which the adapter works out the units for unload
    // events.
    _instructionAdapter.OnPropertyTransferProgress(transfer, property, change);
}

} // namespace Nimbo
