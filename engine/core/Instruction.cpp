/*
 * Runs an instruction's begin, update and finish: the subclass hooks for begin and update come
 * before the listeners, which are reached through virtual dispatch methods that a subclass can
 * override.
 */
#include "engine/core/Instruction.h"

#include "platform/base/TypeName.h"

namespace NimboEngine {

Instruction::Instruction()
{
    _stallDetector.stalledCallback.Add(*this, &Instruction::OnStallChanged);
}

void Instruction::Begin()
{
    OnBegin();
    DispatchInstructionBegin(*this);
}

void Instruction::Update()
{
    // The hook runs first so that the progress read next includes this tick's work; the stall
    // detector and the listeners then get the same value.
    OnUpdate();
    const float reached = progress();
    _stallDetector.OnProgress(reached);
    DispatchInstructionProgress(*this, reached);
}

void Instruction::OnFinished()
{
    DispatchInstructionFinished(*this);
    ResetCallbacks();
}

void Instruction::ResetCallbacks()
{
    onInstructionBegin.RemoveAll();
    onInstructionProgress.RemoveAll();
    onInstructionFinished.RemoveAll();
}

std::string Instruction::ToString() const
{
    return TypeName(*this);
}

void Instruction::DispatchInstructionBegin(Instruction& instruction)
{
    onInstructionBegin.Raise(instruction);
}

void Instruction::DispatchInstructionProgress(Instruction& instruction, float progress)
{
    onInstructionProgress.Raise(instruction, progress);
}

void Instruction::DispatchInstructionFinished(Instruction& instruction)
{
    onInstructionFinished.Raise(instruction);
}

void Instruction::OnStallChanged(bool stalled)
{
    // The end of a stall is not reported to the listeners.
    if (stalled)
        onStallDetected.Raise(*this);
}

} // namespace NimboEngine
