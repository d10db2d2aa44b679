// An instruction is one step that takes time: it is begun, updated once a tick and finished at a progress of 1.
#pragma once

#include "engine/core/Capabilities.h"
#include "engine/util/StallDetector.h"
#include "platform/base/Event.h"
#include "platform/base/Generator.h"

#include <memory>
#include <string>

namespace NimboEngine {

using InstructionPtr = std::shared_ptr<Instruction>;

// A coroutine that yields instructions. The code after a co_yield runs when that instruction has finished, so it
// decides on the state of that moment. Null entries are skipped. g++ 12 destroys lambda temporaries inside a
// co_yield expression twice, so an instruction with listeners or a condition is best made by a function of its own.
using InstructionSequence = Generator<InstructionPtr>;

class Instruction : public IProgressAttribute, public Trackable, public std::enable_shared_from_this<Instruction>
{
public:
    // The argument is this instruction, or the child of a wrapper.
    Event<Instruction&> onInstructionBegin;
    Event<Instruction&, float> onInstructionProgress;
    Event<Instruction&> onInstructionFinished;
    Event<Instruction&> onStallDetected;

    Instruction();
    Instruction(const Instruction&) = delete;
    Instruction& operator=(const Instruction&) = delete;

    void Begin();
    void Update();

    // Jumps to the end, where the kind of instruction can.
    virtual void Finish() {}

    // Tells the finished listeners, then forgets the listeners.
    virtual void OnFinished();

    // Stall listeners stay.
    virtual void ResetCallbacks();

    bool isFinished() const { return progress() == 1.0f; }
    virtual bool isStalled() const { return _stallDetector.isStalled(); }

    virtual std::string ToString() const;

    // Each takes what Event::Add takes, and answers the instruction so that calls can be chained.
    InstructionPtr WithBeginAction(auto&&... listener) { return With(onInstructionBegin, listener...); }
    InstructionPtr WithProgressAction(auto&&... listener) { return With(onInstructionProgress, listener...); }
    InstructionPtr WithFinishAction(auto&&... listener) { return With(onInstructionFinished, listener...); }
    InstructionPtr WithStallAction(auto&&... listener) { return With(onStallDetected, listener...); }

protected:
    virtual void OnBegin() {}
    virtual void OnUpdate() {}

    virtual void DispatchInstructionBegin(Instruction& instruction);
    virtual void DispatchInstructionProgress(Instruction& instruction, float progress);
    virtual void DispatchInstructionFinished(Instruction& instruction);

    template <class Self = Instruction>
    std::shared_ptr<Self> With(auto& event, auto&... listener)
    {
        event.Add(listener...);
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    void OnStallChanged(bool stalled);

    StallDetector _stallDetector;
};

} // namespace NimboEngine
