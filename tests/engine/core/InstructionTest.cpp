/*
 * Checks the list that runs instructions one after another: when steps begin, finish and stall,
 * and what happens when a list is restarted, cancelled or deleted, even from inside its own
 * sequence. A recording list writes each of its callbacks to the journal, so the tests compare
 * whole orders of events. Execute begins the first step at once, and later steps follow from
 * ticks, mostly of one second each so that the waits are easy to count.
 */
#include "engine/core/BasicInstructions.h"
#include "engine/core/SequentialInstructionListObject.h"
#include "tests/engine/EngineTest.h"

namespace NimboEngine {
namespace {

struct RecordingList final : SequentialInstructionListObject
{
    explicit RecordingList(Journal& journal) : journal(journal) {}

    void OnExecutionStarted() override { journal.Note("start"); }
    void OnMoveToNextInstruction(Instruction& step) override { journal.Note("begin " + step.ToString()); }
    void OnInstructionFinished(Instruction& step) override { journal.Note("finish " + step.ToString()); }
    void OnExecutionFinished() override
    {
        journal.Note("end");
        // Raised after the note, so whatever a listener starts is written behind the end of the
        // old sequence.
        onEnd.Raise();
    }

    Journal& journal;
    Event<> onEnd;
};

class InstructionTest : public EngineTest
{
protected:
    InstructionPtr Wait(float seconds, std::string name)
    {
        return std::make_shared<TimerInstruction>(speed, seconds, std::move(name));
    }

    // Yields "a", does something, and yields "b".
    InstructionSequence Around(std::function<void()> between)
    {
        co_yield Wait(1, "a");
        // Runs when the list asks for the step after a, so the callback acts while the list is in
        // the middle of moving on. The function is taken by value because the coroutine needs it
        // after the caller has returned.
        between();
        co_yield Wait(1, "b");
    }

    Rate speed{1};
    // Held by pointer so that a test can delete the list or build it again in a later slot.
    std::unique_ptr<RecordingList> list = std::make_unique<RecordingList>(journal);
};

TEST_F(InstructionTest, EachStepBeginsWhenTheLastFinishesAndTakesAtLeastATick)
{
    list->Execute({Wait(2, "a")->WithBeginAction(journal.Noting("action")), nullptr, Wait(0, "b")});
    EXPECT_THAT(journal.Take(), ElementsAre("start", "action", "begin a"));
    Tick(2, 1);
    // The empty pointer is skipped. The wait of zero seconds begins in the tick that finishes a,
    // but it is not finished before the next one.
    EXPECT_THAT(journal.Take(), ElementsAre("finish a", "begin b"));
    EXPECT_FALSE(list->IsCompleted());
    Tick(5, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("finish b", "end"));
    EXPECT_TRUE(list->IsCompleted());
}

// A list without a running step is not ticked, and a new sequence must get it ticked again at once.
TEST_F(InstructionTest, AFinishedListRunsANewSequenceFromTheNextTickOrFromTheSameOneWhenStartedEarlierInIt)
{
    list->Execute({Wait(1, "a")});
    Tick(1, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "finish a", "end"));
    Tick(3, 1);

    list->Execute({Wait(2, "b")});
    Tick(1, 1);
    EXPECT_FALSE(list->IsCompleted());
    Tick(1, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin b", "finish b", "end"));

    // The starter's slot comes before the list's.
    list.reset();
    struct Starter final : EngineObject
    {
        void OnEngineUpdate() override
        {
            if (start)
                std::exchange(start, nullptr)();
        }
        std::function<void()> start;
    } starter;
    // The starter has taken the slot that the old list gave up, so the new list lands behind it.
    // The two ticks that follow leave it idle before it is given work.
    list = std::make_unique<RecordingList>(journal);
    Tick(2, 1);
    starter.start = [&] { list->Execute({Wait(1, "c")}); };
    Tick(1, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin c", "finish c", "end"));
}

TEST_F(InstructionTest, EmptyAndCancelledSequencesSayNothing)
{
    // Two empty pointers make a sequence without steps, for which not even the start is announced.
    list->Execute(std::vector<InstructionPtr>(2));
    EXPECT_FALSE(list->IsRunning() || list->IsCompleted());
    list->Execute({Wait(1, "a")});
    list->Cancel();
    Tick(2, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a"));
    EXPECT_FALSE(list->IsRunning() || list->IsCompleted());
}

TEST_F(InstructionTest, ANewSequenceForceFinishesTheRunningStep)
{
    const InstructionPtr interrupted = Wait(2, "a");
    list->Execute({interrupted, Wait(1, "never")});
    Tick(1, 1);
    journal.Take();
    list->Execute({Wait(1, "b")});
    EXPECT_TRUE(interrupted->isFinished());
    // The running step is reported as finished before the new sequence starts, and the step that
    // was waiting behind it never begins.
    EXPECT_THAT(journal.Take(), ElementsAre("finish a", "start", "begin b"));
}

TEST_F(InstructionTest, AListCanBeRestartedFromInsideItself)
{
    const auto restart = [this] { list->Execute({Wait(9, "new")}); };

    list->Execute(Around(restart));
    Tick(2, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "finish a", "start", "begin new"));

    // Cancel drops the running step silently. Calling Execute straight away would force it to
    // finish and add an entry to the journal.
    list->Cancel();
    list->Execute({Wait(1, "a")->WithFinishAction(restart), Wait(1, "never")});
    Tick(2, 1);
    // The finish action runs before the list reports the step, so the new sequence has already
    // begun when the old step is noted as finished. The step behind it must not begin any more.
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "start", "begin new", "finish a"));

    list->Cancel();
    list->onEnd.Add(restart);
    list->Execute({Wait(1, "a")});
    Tick(2, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "finish a", "end", "start", "begin new"));
    EXPECT_TRUE(list->IsRunning());
}

TEST_F(InstructionTest, AListCanBeDeletedByItsOwnSequence)
{
    list->Execute(Around([this] { list.reset(); }));
    Tick(3, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "finish a"));
}

TEST_F(InstructionTest, ALoopStartsOverWithoutEnding)
{
    list->SetLoop(true);
    // A function is passed rather than a sequence, because a coroutine that has run to its end
    // cannot be run again and each round needs a fresh one.
    list->Execute([this] { return Around([] {}); });
    Tick(2, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "finish a", "begin b", "finish b", "begin a"));
}

TEST_F(InstructionTest, ATimerFollowsItsSpeedAndStallsAfterTenStillTicks)
{
    const auto timer = std::make_shared<TimerInstruction>(speed, 10.0f);
    list->Execute({timer->WithStallAction(journal.Noting("stall"))});
    journal.Take();
    Tick(2, 1);
    speed.value = 0;
    // Eight still ticks are below the limit of ten, and the five that follow pass it. The stall is
    // noted once although the timer stays still after that.
    Tick(8, 1);
    EXPECT_FALSE(list->IsStalled());
    Tick(5, 1);
    EXPECT_TRUE(list->IsStalled());
    EXPECT_THAT(journal.Take(), ElementsAre("stall"));

    timer->ChangeSpeed(std::make_shared<Rate>(4));
    Tick(1, 1);
    EXPECT_FALSE(list->IsStalled());
    // Two seconds at speed 1 and one at speed 4 make 6 of the 10 seconds. The still ticks neither
    // add to the progress nor reset it.
    EXPECT_FLOAT_EQ(timer->progress(), 0.6f);
}

TEST_F(InstructionTest, AStepThatNeverGetsGoingStallsAtOnceUnlessItIsAWait)
{
    speed.value = 0;
    list->Execute({Wait(1, "a")});
    // A single tick is enough for a timer that has not moved at all, whereas one that was under
    // way gets ten. The completion below waits for a condition and may stand still for as long as
    // it likes.
    Tick();
    EXPECT_TRUE(list->IsStalled());

    list->Execute({std::make_shared<CompletionInstruction>([] { return false; })});
    Tick(20);
    EXPECT_TRUE(list->IsRunning() && !list->IsStalled());
}

TEST_F(InstructionTest, AWrapperRunsItsChildrenSideBySideAndRelaysThem)
{
    const auto wrapper = std::make_shared<InstructionWrapper>(Wait(1, "a"), Wait(2, "b"));
    list->Execute({wrapper});
    Tick(1, 1);
    // The mean of its children: after a second the first is done and the second is half way, so (1
    // + 0.5) / 2 gives 0.75.
    EXPECT_EQ(wrapper->progress(), 0.75f);
    EXPECT_THAT(journal.Take(), ElementsAre("start", "begin a", "begin b", "begin InstructionWrapper", "finish a"));
    Tick(1, 1);
    EXPECT_THAT(journal.Take(), ElementsAre("finish b", "finish InstructionWrapper", "end"));
}

} // namespace
} // namespace NimboEngine
