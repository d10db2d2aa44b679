#include "engine/core/SequentialInstructionListObject.h"

#include <utility>

namespace NimboEngine {

namespace {

InstructionSequence Enumerate(std::vector<InstructionPtr> instructions)
{
    for (const InstructionPtr& instruction : instructions)
        co_yield instruction;
}

} // namespace

// One execution of a sequence. Whoever calls out of the list holds a share of it, and looks at `abandoned` before
// touching the list again.
struct SequentialInstructionListObject::Run
{
    Run(InstructionSequence sequence, SequenceFactory restart)
        : sequence(std::move(sequence)), restart(std::move(restart))
    {}

    InstructionPtr TakeNext()
    {
        while (!abandoned)
        {
            const std::optional<InstructionPtr> entry = sequence.Next();
            if (!entry)
                break;
            if (*entry)
                return *entry;
        }
        return nullptr;
    }

    void FinishCurrent()
    {
        currentFinished = true;
        current->OnFinished();
    }

    InstructionSequence sequence;
    SequenceFactory restart;
    InstructionPtr current; // kept after the sequence has ended
    bool currentFinished = false;
    bool hasMore = false;
    bool abandoned = false;
};

SequentialInstructionListObject::~SequentialInstructionListObject()
{
    Cancel();
}

void SequentialInstructionListObject::Execute(InstructionSequence sequence)
{
    Start(std::move(sequence), nullptr);
}

void SequentialInstructionListObject::Execute(SequenceFactory makeSequence)
{
    Start(makeSequence(), makeSequence);
}

void SequentialInstructionListObject::Execute(std::vector<InstructionPtr> instructions)
{
    Execute([instructions = std::move(instructions)] { return Enumerate(instructions); });
}

void SequentialInstructionListObject::Cancel()
{
    if (_run)
        std::exchange(_run, nullptr)->abandoned = true;
}

bool SequentialInstructionListObject::IsRunning() const
{
    return _run && _run->hasMore;
}

bool SequentialInstructionListObject::IsStalled() const
{
    return IsRunning() && _run->current->isStalled();
}

bool SequentialInstructionListObject::IsCompleted() const
{
    return _run && _run->current && !_run->hasMore;
}

void SequentialInstructionListObject::UpdateCurrentInstruction()
{
    if (const InstructionPtr current = _run ? _run->current : nullptr)
        current->Update();
}

void SequentialInstructionListObject::EngineUpdate()
{
    if (IsRunning())
    {
        // An abandoned run may have been abandoned by the list's deletion, so the list is not touched after that: if
        // it is still there, it goes to sleep in its next tick.
        const std::shared_ptr<Run> run = _run;
        run->current->Update();
        if (run->abandoned)
            return;
        if (run->current->isFinished())
        {
            run->FinishCurrent();
            if (run->abandoned)
                return;
            BeginNext(*run);
            if (run->abandoned)
                return;
        }
    }

    // Only Start() can make it run again.
    if (!IsRunning())
        Sleep();
}

void SequentialInstructionListObject::Start(InstructionSequence sequence, SequenceFactory restart)
{
    Wake();
    // An instruction whose own finishing restarts the list is not finished a second time.
    if (IsRunning() && !_run->currentFinished)
    {
        const Handle<SequentialInstructionListObject> self(this);
        const std::shared_ptr<Run> interrupted = _run;
        interrupted->current->Finish();
        interrupted->FinishCurrent();
        if (!self)
            return;
    }
    Cancel();

    const auto run = std::make_shared<Run>(std::move(sequence), std::move(restart));
    _run = run;
    BeginNext(*run);
}

void SequentialInstructionListObject::BeginNext(Run& run)
{
    InstructionPtr next = run.TakeNext();
    if (!next && !run.abandoned && _loop && run.restart)
    {
        run.sequence = run.restart();
        next = run.TakeNext();
    }
    if (run.abandoned)
        return;

    const bool isFirst = !run.current;
    run.hasMore = next != nullptr;
    if (!next)
    {
        if (!isFirst)
            OnExecutionFinished();
        return;
    }

    run.current = next;
    run.currentFinished = false;
    if (isFirst)
        OnExecutionStarted();
    if (run.abandoned)
        return;

    next->onInstructionBegin.Add(*this, &SequentialInstructionListObject::OnMoveToNextInstruction);
    next->onInstructionProgress.Add(*this, &SequentialInstructionListObject::OnInstructionProgress);
    next->onInstructionFinished.Add(*this, &SequentialInstructionListObject::OnInstructionFinished);
    next->Begin();
}

} // namespace NimboEngine
