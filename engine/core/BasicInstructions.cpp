/*
 * Implements the timer, move and side-by-side instructions, and the form of the waiting one that
 * takes an ICompletable. Completion shows through progress: a timer reaches 1 when its counter
 * hits zero, a wrapper when all its children have.
 */
#include "engine/core/BasicInstructions.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace NimboEngine {

CompletionInstruction::CompletionInstruction(Link<const ICompletable> completable)
    : _completable([completable] { return completable->IsCompleted(); })
{}

TimerInstruction::TimerInstruction(Link<const ISpeedAttribute> speed, float startValue, std::string description)
    : _attribute(std::move(speed)), _startValue(startValue), _counter(startValue), _description(std::move(description))
{}

void TimerInstruction::OnUpdate()
{
    // The floor of exactly 0 matters, because progress() compares the counter with 0. From 10 at
    // speed 4, a tick of 0.5 s leaves 8, a progress of 0.2.
    _counter = std::max(_counter - Engine::deltaTime() * _attribute->speed(), 0.0f);
}

std::string TimerInstruction::ToString() const
{
    return _description.empty() ? Instruction::ToString() : _description;
}

ObjectMoveInstruction::ObjectMoveInstruction(Endpoint* from, Endpoint* destination, Link<ISpeedAttribute> movingObject,
                                             float distance)
    : TimerInstruction(movingObject, distance), _movingObject(std::move(movingObject)), _from(from),
      _destination(destination)
{}

void InstructionWrapper::RelayChildEvents()
{
    for (const InstructionPtr& child : _instructions)
    {
        child->onInstructionBegin.Add(*this, &InstructionWrapper::DispatchInstructionBegin);
        child->onInstructionProgress.Add(*this, &InstructionWrapper::DispatchInstructionProgress);
        child->onInstructionFinished.Add(*this, &InstructionWrapper::DispatchInstructionFinished);
    }
}

float InstructionWrapper::progress() const
{
    float sum = 0;
    for (const InstructionPtr& child : _instructions)
        sum += child->progress();
    // Children weigh the same however long they last: 1 and 0.5 give 0.75. The constructor demands
    // a first child, so the size is never 0.
    return sum / static_cast<float>(_instructions.size());
}

void InstructionWrapper::ResetCallbacks()
{
    Instruction::ResetCallbacks();
    for (const InstructionPtr& child : _instructions)
        child->ResetCallbacks();
}

void InstructionWrapper::OnBegin()
{
    for (const InstructionPtr& child : _instructions)
        child->Begin();
}

void InstructionWrapper::OnUpdate()
{
    for (const InstructionPtr& child : _instructions)
    {
        // Without this skip, a child that ends early would get OnFinished again on every tick
        // until the last one is done.
        if (child->isFinished())
            continue;
        child->Update();
        if (child->isFinished())
            child->OnFinished();
    }
}

} // namespace NimboEngine
