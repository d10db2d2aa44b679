/*
 * Takes passengers off and onto the aircraft at the gate's one stand. GetInstructions looks for a
 * demand and yields a movement of the means together with the result of Unboard or Board. Each of
 * those two joins a transfer at the aircraft door to one at the terminal through the means' own
 * processor, and Report passes the events of the door transfer on to the means.
 */
#include "game/airport/airside/AircraftBoardingGate.h"

#include "engine/core/BasicInstructions.h"
#include "game/airport/airside/BoardingHandler.h"
#include "game/config/ResourceKind.h"

#include <cstdlib>

namespace Nimbo {
namespace {

// The means passes people straight through, so each one is both loaded at the source and unloaded at the target.
void Report(PropertyTransferInstruction& transfer, BoardingHandler& means, Handle<Endpoint> source,
            Handle<Endpoint> target)
{
    Property& passengers = transfer.property();
    transfer.onInstructionBegin.Add(
        means, [&means, &passengers, source, target] { means.OnResourceTransferStart(*source, *target, passengers); });
    transfer.onPropertyTransferProgress.Add(means, [&means, source, target](Instruction&, Property& moved, int change) {
        // The means gets a head count without a sign, so a change of -3 is reported as 3 people.
        means.OnResourceTransfer(*source, *target, moved, std::abs(change));
    });
    transfer.onInstructionFinished.Add(means, [&means, &passengers, source, target] {
        means.OnResourceTransferComplete(*source, *target, passengers);
    });
}

} // namespace

bool AircraftBoardingGate::IsPossibleTargetForHandling(const Place& stand) const
{
    return &stand == _aircraftStand.get() && AircraftHandlingFacility::IsPossibleTargetForHandling(stand);
}

bool AircraftBoardingGate::IsHandlerEligibleForSubject(const IPropertyHandler& handler, const Place& stand) const
{
    // The cast to a reference throws std::bad_cast for a handler of another kind, so this gate
    // must be given only boarding handlers.
    return dynamic_cast<const BoardingHandler&>(handler).CanHandleAircraft(*stand.subject());
}

InstructionPtr AircraftBoardingGate::GetHandlerMovementInstruction(Endpoint& from, Endpoint& to,
                                                                   IPropertyHandler& handler)
{
    auto& means = dynamic_cast<BoardingHandler&>(handler);
    return std::make_shared<ObjectMoveInstruction>(&from, &to, means, means.GetMovingDistance(from, to));
}

// The means stays at the aircraft from unboarding until boarding is over.
InstructionSequence AircraftBoardingGate::GetInstructions(Places candidates, IPropertyHandler& handler)
{
    std::span<const Handle<Place>> remaining = candidates;
    const std::optional<Visit> visit = FindDemand(remaining);
    // Without a demand the sequence ends before the handler is reported as started, so there is no
    // finish to report either.
    if (!visit)
        co_return;

    auto& means = dynamic_cast<BoardingHandler&>(handler);
    OnPropertyHandlerStarted(*visit->place, visit->demand, means);
    // A pull demand moves the means out to the aircraft first and leaves it there. A push demand
    // therefore begins with boarding and moves the means back to the gate last. The code after a
    // co_yield runs only when the sequence is resumed, so the finish is reported after the last
    // instruction has been handed out.
    if (visit->demand.dataDirection == DataDirection::Pull)
    {
        co_yield GetHandlerMovementInstruction(*this, *visit->place, means);
        co_yield Unboard(means, visit->demand.target);
    }
    else
    {
        co_yield Board(means, visit->demand.target);
        co_yield GetHandlerMovementInstruction(*visit->place, *this, means);
    }
    OnPropertyHandlerFinished(*visit->place, visit->demand, means);
}

InstructionPtr AircraftBoardingGate::Unboard(BoardingHandler& means, int passengers)
{
    IPropertyProcessor& walk = means.GetUnboardingProcessor();
    // The gate's power is given to the door here, while Board creates its door without one.
    const auto door = std::make_shared<PropertyProcessor>(SharePassengers(), _handlerPower);
    const auto getOff = std::make_shared<PropertyTransferInstruction>(door, DataDirection::Pull, walk, passengers);
    Report(*getOff, means, _aircraftStand, this);
    getOff->onStallDetected.Add(means, &BoardingHandler::OnUnboardingStalled);

    // Both transfers are made for the same number of passengers, since whoever leaves the aircraft
    // through the walk must also come out of it into the terminal.
    const auto enterTerminal = std::make_shared<ResourceTransferInstruction>(walk, AcquireResources(), passengers);
    return std::make_shared<InstructionWrapper>(getOff, enterTerminal);
}

InstructionPtr AircraftBoardingGate::Board(BoardingHandler& means, int seats)
{
    IPropertyProcessor& walk = means.GetPropertyProcessor();
    const auto leaveTerminal = std::make_shared<ResourceTransferInstruction>(AcquireResources(), walk, seats);

    const auto door = std::make_shared<PropertyProcessor>(SharePassengers());
    const auto getOn = std::make_shared<PropertyTransferInstruction>(door, DataDirection::Push, walk, seats);
    Report(*getOn, means, this, _aircraftStand);
    getOn->onStallDetected.Add(means, &BoardingHandler::OnBoardingStalled);

    // As in Unboard, the transfer that fills the walk comes first and the one that empties it
    // second.
    return std::make_shared<InstructionWrapper>(leaveTerminal, getOn);
}

std::shared_ptr<Property> AircraftBoardingGate::SharePassengers() const
{
    const std::shared_ptr<Subject>& aircraft = _aircraftStand->handledCarrier();
    // This pointer refers to the property but shares ownership of the aircraft, so the aircraft
    // stays alive for as long as a door holds it. The stand must have an aircraft when this is
    // called.
    return {aircraft, aircraft->GetProperty(ResourceKind::Passenger)};
}

} // namespace Nimbo
