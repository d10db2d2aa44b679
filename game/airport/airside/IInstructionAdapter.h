// Hears the steps of a place's or a vehicle's instruction list, and turns them into the scene's events.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Handle.h"

namespace Nimbo {

class IInstructionAdapter : public Trackable
{
public:
    // These two come after the instruction's own begin and finish actions.
    virtual void OnMoveToNextInstruction(Instruction& instruction) = 0;
    virtual void OnInstructionFinished(Instruction& instruction) = 0;

    virtual void OnInstructionProgress(Instruction&, float /*progress*/) {}
    // With the subject when the list was a place's.
    virtual void OnAllInstructionsCompleted(Subject* /*subject*/) {}
};

} // namespace Nimbo
