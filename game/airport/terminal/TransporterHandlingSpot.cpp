/*
 * Takes one transporter after another from the generator and runs each through a sequence: wait
 * for a turn, drive in, let the passengers out, drive out. When a sequence ends, the spot asks the
 * generator again, so the cycle keeps itself going until it is paused or nothing is waiting. The
 * engine's callbacks are passed on to the adapter, which turns them into events. An express
 * transporter skips the generator and may push out one that has already emptied.
 */
#include "game/airport/terminal/TransporterHandlingSpot.h"

#include "engine/core/BasicInstructions.h"
#include "game/config/ChildConfigs.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Nimbo {

namespace {

// The destination tells the two directions apart. A drive in ends at a spot, while a drive out has
// a null destination, so the cast gives null and drivingOut is raised. Instructions that are not
// moves raise nothing.
void RaiseForMove(Instruction& instruction, const TransporterEvent& drivingIn, const TransporterEvent& drivingOut)
{
    if (const auto* move = dynamic_cast<ObjectMoveInstruction*>(&instruction))
    {
        const bool toSpot = move->destination<TransporterHandlingSpot>() != nullptr;
        (toSpot ? drivingIn : drivingOut).Raise(move->GetMovingObject<PassengerTransporter>());
    }
}

// Every instruction of every spot reports its progress on every tick. The exit is a final class, which a comparison of
// types recognises much more cheaply than a cast that searches the classes that an instruction derives from.
bool IsExit(const Instruction& instruction)
{
    // A class derived from the exit would have another type, and would not be recognised.
    static_assert(std::is_final_v<PassengerExitInstruction>);
    return typeid(instruction) == typeid(PassengerExitInstruction);
}

} // namespace

// The start of a move raises arrive or leave, and its end raises arrived or left, so a full visit
// gives arrive, arrived, leave, left.
void PassengerProviderInstructionAdapter::OnMoveToNextInstruction(Instruction& instruction) const
{
    RaiseForMove(instruction, onTransportArrive, onTransportLeave);
}

void PassengerProviderInstructionAdapter::OnInstructionFinished(Instruction& instruction) const
{
    RaiseForMove(instruction, onTransportArrived, onTransportLeft);
}

void PassengerProviderInstructionAdapter::OnInstructionProgress(Instruction& instruction) const
{
    if (IsExit(instruction))
    {
        // The fraction of the fill belongs to the passenger who is on the way out. At 12.25 on
        // board the fraction is 0.25, so that passenger is 0.75 of the way. A whole number gives
        // 1, not 0.
        const double onBoard = static_cast<PassengerExitInstruction&>(instruction).property().fill().doubleValue();
        onPassengerExitProgress.Raise(static_cast<float>(1 - (onBoard - std::floor(onBoard))));
    }
}

void PassengerProviderInstructionAdapter::OnPropertyTransferProgress(Instruction& instruction, Property& property,
                                                                     int change) const
{
    // Passengers who leave lower the property, so a change of -1 is reported as 1 who stepped out.
    if (IsExit(instruction))
        onPassengerExitEvent.Raise(property, -change);
}

void PassengerProviderInstructionAdapter::OnAttributeUpgraded(ExposedAttribute& attribute) const
{
    if (dynamic_cast<Power*>(&attribute) != nullptr)
        onPowerUpgraded.Raise(_transporterSpot, attribute);
    else if (dynamic_cast<Capacity*>(&attribute) != nullptr)
        onCapacityUpgraded.Raise(_transporterSpot, attribute);
    else if (dynamic_cast<Speed*>(&attribute) != nullptr)
        onSpeedUpgraded.Raise(_transporterSpot, attribute);
}

TransporterHandlingSpot::TransporterHandlingSpot(const PassengerTransporterConfig& config,
                                                 TransporterGenerator& generator,
                                                 const PassengerProviderInstructionAdapter& adapter,
                                                 DistanceCallback distanceCallback)
    : _config(config), _generator(generator), _instructionAdapter(adapter),
      _distanceCallback(std::move(distanceCallback))
{
    // The spot keeps references to the configuration, the generator and the adapter, so all three
    // must outlive it.
    generator.onNewSubjectWaiting.Add(*this, &TransporterHandlingSpot::OnTransporterReady);
}

double TransporterHandlingSpot::power() const
{
    return _config.power().value();
}

float TransporterHandlingSpot::speed() const
{
    return _config.speed().floatValue();
}

int TransporterHandlingSpot::capacity() const
{
    return _config.capacity().intValue();
}

void TransporterHandlingSpot::Resume()
{
    // The flag must be cleared first, because OnTransporterReady returns while it is set. The call
    // is needed because a transporter announced during the pause was ignored then.
    _paused = false;
    OnTransporterReady();
}

void TransporterHandlingSpot::StartExpressProcessing(std::shared_ptr<PassengerTransporter> transporter)
{
    if (!canStartExpressProcessing())
        throw std::logic_error("Can't start express processing because the handler is not done yet");
    if (!isIdle())
    {
        // This copy of the pointer keeps the transporter alive through Cancel, for the event
        // below. The cancelled sequence never reaches its own TakeSubject, so the generator gets
        // its transporter back here.
        const std::shared_ptr<PassengerTransporter> displaced = subject();
        _generator.TakeSubject(displaced);
        Cancel();
        _instructionAdapter.onTransportLeft.Raise(*displaced);
    }
    // Set before processing starts, so that a handler set off by StartProcessing already sees the
    // right kind of visit.
    _isExpress = true;
    StartProcessing(std::move(transporter));
}

// A coroutine, whose body advances only as instructions are asked for. The transporter is taken by
// value so that it stays alive in the coroutine between them.
InstructionSequence TransporterHandlingSpot::GetInstructions(std::shared_ptr<PassengerTransporter> transporter)
{
    // The turn comes before the drive, so a transporter that has to wait has not yet raised
    // onTransportArrive.
    co_yield WaitForTurn();
    co_yield Drive(transporter, nullptr, this);
    co_yield std::make_shared<PassengerExitInstruction>(transporter, *_passengerOutput);
    co_yield Drive(transporter, this, nullptr);
    // An express transporter is not the generator's, and is refused.
    _generator.TakeSubject(transporter);
}

InstructionPtr TransporterHandlingSpot::WaitForTurn()
{
    // Without callbacks the condition holds at once and the spot depends on nobody's turn. With
    // them, OnSpotReady announces the spot as the wait begins, and CanSpotBegin decides when it
    // ends.
    const auto turn =
        std::make_shared<CompletionInstruction>([this] { return !_callbacks || _callbacks->CanSpotBegin(*this); });
    return turn->WithBeginAction(*this, [this] {
        if (_callbacks)
            _callbacks->OnSpotReady(*this);
    });
}

InstructionPtr TransporterHandlingSpot::Drive(std::shared_ptr<PassengerTransporter> transporter, Endpoint* from,
                                              Endpoint* destination)
{
    return std::make_shared<ObjectMoveInstruction>(from, destination, std::move(transporter),
                                                   _distanceCallback(destination));
}

void TransporterHandlingSpot::OnTransporterReady()
{
    // The generator's event, Resume and the end of a visit all lead here, so each condition is
    // checked anew. An event that comes during a visit is not lost, since OnExecutionFinished asks
    // again.
    if (_paused || !isIdle() || !_generator.isSubjectAvailable())
        return;
    _isExpress = false;
    StartProcessing(_generator.CreateSubject());
}

void TransporterHandlingSpot::OnMoveToNextInstruction(Instruction& instruction)
{
    SubjectHandler::OnMoveToNextInstruction(instruction);
    _instructionAdapter.OnMoveToNextInstruction(instruction);
}

void TransporterHandlingSpot::OnInstructionProgress(Instruction& instruction, float /*progress*/)
{
    // The instruction's own progress is dropped, because the adapter works out the share of a
    // single passenger from the fill.
    _instructionAdapter.OnInstructionProgress(instruction);
}

void TransporterHandlingSpot::OnPropertyTransferProgress(PropertyTransferInstruction& instruction, Property& property,
                                                         int change)
{
    _instructionAdapter.OnPropertyTransferProgress(instruction, property, change);
}

void TransporterHandlingSpot::OnInstructionFinished(Instruction& instruction)
{
    _instructionAdapter.OnInstructionFinished(instruction);
}

void TransporterHandlingSpot::OnExecutionFinished()
{
    // The base finishes first, because OnTransporterReady starts nothing unless the spot is idle.
    SubjectHandler::OnExecutionFinished();
    OnTransporterReady();
}

} // namespace Nimbo
