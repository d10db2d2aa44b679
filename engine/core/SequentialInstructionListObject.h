// An engine object that runs instructions one after the other, finishing at most one per tick.
#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/Instruction.h"

#include <functional>
#include <memory>
#include <vector>

namespace NimboEngine {

// A hook, a listener or the sequence itself may restart, cancel or delete the list: the old sequence then goes no
// further, and its coroutine lives until it has given control back.
class SequentialInstructionListObject : public EngineObject, public ICompletable
{
public:
    using SequenceFactory = std::function<InstructionSequence()>;

    ~SequentialInstructionListObject() override;

    // Force-finishes the instruction in progress, then begins the first of the new ones at once.
    void Execute(InstructionSequence sequence);

    // The same. Only these two can be started over, so only they loop.
    void Execute(SequenceFactory makeSequence);
    void Execute(std::vector<InstructionPtr> instructions);

    // Stops at once and tells nobody.
    void Cancel();

    void SetLoop(bool loop) { _loop = loop; }

    bool IsRunning() const;
    bool IsStalled() const;

    // A sequence that was not empty has run to its end.
    bool IsCompleted() const override;

    void UpdateCurrentInstruction();

    // Sleeps while nothing runs.
    void EngineUpdate() final;

protected:
    void OnEngineUpdate() final {}

    virtual void OnExecutionStarted() {}
    virtual void OnMoveToNextInstruction(Instruction&) {}
    virtual void OnInstructionProgress(Instruction&, float /*progress*/) {}
    virtual void OnInstructionFinished(Instruction&) {}
    virtual void OnExecutionFinished() {}

private:
    struct Run;

    void Start(InstructionSequence sequence, SequenceFactory restart);
    void BeginNext(Run& run);

    std::shared_ptr<Run> _run;
    bool _loop = false;
};

} // namespace NimboEngine
