/*
 * Runs an aircraft's whole visit as a coroutine of instructions: landing, taxi in, servicing, taxi
 * out and take-off, with a wait for permission before each of the last two. Begin and finish
 * actions ask the tower to move the aircraft's state on, and that same state decides which
 * vehicles may serve the stand and when a wait ends. Each instruction's start, progress and finish
 * is relayed to the adapter. The adapter and the apron's tower must both be set before an aircraft
 * is given, since the steps use them unchecked.
 */
#include "game/airport/airside/AircraftStand.h"

#include "game/airport/airside/AircraftInstructions.h"
#include "game/airport/airside/Apron.h"
#include "game/airport/airside/Tower.h"
#include "game/config/ResourceKind.h"

namespace Nimbo {

AircraftStand::AircraftStand(int index, Apron& apron) : _index(index), _apron(&apron) {}

bool AircraftStand::isInService() const
{
    // The apron is tested before its tower is read. The tower arrives last, when the airport links
    // it to the apron.
    return _instructionAdapter && _apron && _apron->tower();
}

bool AircraftStand::isHandingSubject() const
{
    return !isIdle() && aircraft()->state() == AircraftState::Handling;
}

DateTime AircraftStand::aircraftRadarTime() const
{
    // A stand without an aircraft gets the latest possible time, so it comes last in any ascending
    // order.
    return aircraft() != nullptr ? aircraft()->radarTime() : DateTime::FromTicks(DateTime::kMaxTicks);
}

bool AircraftStand::CanHandleProperty(ResourceType kind) const
{
    // The null test must come first, because the rest reads the aircraft.
    if (aircraft() == nullptr || aircraft()->state() != AircraftState::Handling ||
        !SubjectHandler::CanHandleProperty(kind))
        return false;

    // Fuel and baggage may be fetched at once. It is the fuel station that holds a tanker back for the passengers.
    if (kind != ResourceKind::Passenger)
        return true;

    // Getting off waits for nothing, however few are on board: the tanker waits for them.
    const std::optional<PropertyDemand> demand = aircraft()->GetDemand(kind);
    // No demand at all counts as not unboarding, so the answer then rests on whether the aircraft
    // is ready for boarding.
    const bool isUnboarding = demand && demand->dataDirection == DataDirection::Pull;
    return isUnboarding || aircraft()->IsReadyForBoarding();
}

// The aircraft is taken by value, so the coroutine holds its own share for as long as the sequence
// lives.
InstructionSequence AircraftStand::GetInstructions(std::shared_ptr<Aircraft> aircraft)
{
    using enum AircraftState;
    const Handle<Tower> tower = _apron->tower();
    const Action nextState(*this, &AircraftStand::MoveToNextSubjectState);

    co_yield std::make_shared<AircraftLandInstruction>(aircraft, *this, tower->GetLandingPathLength(_index))
        ->WithBeginAction(nextState);
    co_yield std::make_shared<AircraftMoveInstruction>(aircraft, *this, tower->GetTaxiToStandPathLength(_index), true)
        ->WithBeginAction(nextState)
        ->WithFinishAction(nextState);

    // Code between two yields runs when the sequence is resumed, so this is raised after the taxi
    // in was handed out and before the servicing instruction is made.
    onAircraftOnStand.Raise();
    co_yield std::make_shared<AircraftPropertiesHandleInstruction>(*this)->WithFinishAction(nextState);

    // No finish action here: the wait ends through the change of state itself, and another step
    // would move the aircraft on twice.
    co_yield WaitForPermission(WaitForTaxiToRunway, TaxiToRunway);
    co_yield std::make_shared<AircraftMoveInstruction>(aircraft, *this, tower->GetTaxiToRunwayPathLength(_index), false)
        ->WithFinishAction(nextState);

    co_yield WaitForPermission(WaitForTakeOff, TakingOff);
    co_yield std::make_shared<AircraftTakeoffInstruction>(aircraft, tower->GetTakeoffPathLength());
}

InstructionPtr AircraftStand::WaitForPermission(AircraftState waiting, AircraftState permitted)
{
    // A listener may have given the permission already, the moment it heard of the wait.
    const auto askTheTower = [this, waiting] {
        // Without this test an aircraft that already has its permission would be moved again, and
        // could pass the very state that the wait looks for.
        if (aircraft()->state() == waiting)
            MoveToNextSubjectState();
    };
    return std::make_shared<CompletionInstruction>([this, permitted] { return aircraft()->state() == permitted; })
        ->WithBeginAction(*this, askTheTower);
}

void AircraftStand::MoveToNextSubjectState()
{
    _apron->tower()->MoveToNextState(*subject());
}

void AircraftStand::OnMoveToNextInstruction(Instruction& instruction)
{
    SubjectHandler::OnMoveToNextInstruction(instruction);
    _instructionAdapter->OnMoveToNextInstruction(instruction);
}

void AircraftStand::OnInstructionProgress(Instruction& instruction, float progress)
{
    _instructionAdapter->OnInstructionProgress(instruction, progress);
}

void AircraftStand::OnInstructionFinished(Instruction& instruction)
{
    _instructionAdapter->OnInstructionFinished(instruction);
}

void AircraftStand::OnExecutionFinished()
{
    // Taken before the base class finishes, so the adapter is told of the aircraft that left,
    // still alive, whatever becomes of subject() in between.
    const std::shared_ptr<Aircraft> departed = subject();
    SubjectHandler::OnExecutionFinished();
    _instructionAdapter->OnAllInstructionsCompleted(departed.get());
}

} // namespace Nimbo
