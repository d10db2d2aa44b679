/*
 * Moves whole units of people through nodes and links and checks counts, order and timing tick by
 * tick. Accumulators store units, a timed one holds each unit back for its own wait, a resistor
 * serves one at a time, and a semaphore needs permits. Chains carry units from node to node, and a
 * splitter and a join do so over several lanes. A chain with nothing to move sleeps until a
 * watched node reports a change, so several tests compare sleeping with constant asking. The two
 * long random runs check that no unit is lost, made or left behind.
 */
#include "tests/engine/EngineTest.h"
#include "tests/support/DeskNetwork.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace NimboEngine {
namespace {

using UnitFlowTest = EngineTest;

TEST_F(UnitFlowTest, FractionsGatherUntilTheyMakeAUnit)
{
    ResourceAccumulator buffer(1, kPeople);
    UnitAccumulator store(5, kPeople);
    ResourceAccumulatorWrapper wrapper(store, kPeople);
    buffer.onFlowProcessed.Add(journal.Noting("unit"));

    std::vector<int> fills;
    // Each step adds 0.3 to the buffer and 0.6 to the store's wrapper. The store gains units at
    // 1.2 and 2.4, in steps two and four, the buffer at 1.2 in step four; the pairs in the list
    // are the fills after each step.
    for (int step = 0; step < 4; ++step)
    {
        buffer.Process(resource(0.3), kPush);
        wrapper.Process(resource(0.6), kPush);
        fills.insert(fills.end(), {buffer.fill(), store.fill()});
    }
    EXPECT_THAT(fills, ElementsAre(0, 0, 0, 1, 0, 1, 1, 2));
    EXPECT_THAT(journal.Take(), ElementsAre("unit"));
    // The buffer has capacity 1 and is full, so it has no room for more in any length of time.
    EXPECT_EQ(buffer.GetProcessAmountInTime(Engine::kTickLength, kPush), resource::zero);
    // Two of five places are taken; the fraction held by the wrapper does not count in the store.
    EXPECT_EQ(store.Process(9, kPush), 3);
}

TEST_F(UnitFlowTest, AHallReleasesOneUnitAtATimeAndTheMostOverdueFirst)
{
    TimedUnitAccumulator hall(9, kPeople, [](TimedUnitAccumulator&, UnitId id) { return id == 1 ? 3.0f : 1.0f; });
    hall.onUnitReadyToPull.Add([this](UnitId id) { journal.Note(fmt::format("ready {}", id)); });
    hall.onAveragePullTimer.Add([this](float mean) { journal.Note(fmt::format("mean {}", mean)); });
    hall.Process(2, kPush);
    Tick(1, 0.5f);
    EXPECT_EQ(hall.GetAmountAvailable(kPull), 0);
    Tick(7, 0.5f);
    // Unit 2 is ready at 1 s and unit 1 at 3 s. The mean is the time ready units have been
    // overdue, and it is reported when its whole part changes: at 2 s unit 2 is 1 s over, and at 4
    // s the two are 3 s and 1 s over, a mean of 2.
    EXPECT_THAT(journal.Take(), ElementsAre("ready 2", "mean 1", "ready 1", "mean 2"));
    EXPECT_EQ(hall.readyToPull(), 2);
    // Two units are ready, but the hall offers one at a time to whoever asks. An explicit pull of
    // 2 still moves both.
    EXPECT_EQ(hall.GetAmountAvailable(kPull), 1);

    hall.onUnitProcessed.Add([this](UnitId id) { journal.Note(fmt::format("out {}", id)); });
    hall.Process(2, kPull);
    EXPECT_THAT(journal.Take(), ElementsAre("out 2", "out 1"));
}

// Units that came in at different times, with waits of their own, an overdue one among them.
TEST_F(UnitFlowTest, AHallKeepsEachUnitWithItsOwnTimeAsUnitsComeAndGo)
{
    const std::map<UnitId, float> waits{{1, 2.0f}, {2, 0.5f}, {3, 0.0f}, {4, -1.0f}, {5, 0.25f}};
    TimedUnitAccumulator hall(9, kPeople, [&](TimedUnitAccumulator&, UnitId id) { return waits.at(id); });
    hall.onUnitReadyToPull.Add([this](UnitId id) { journal.Note(fmt::format("ready {}", id)); });
    hall.Process(4, kPush);

    Tick(1, 0.5f);
    EXPECT_THAT(journal.Take(), ElementsAre("ready 2", "ready 3", "ready 4"));
    EXPECT_EQ(hall.readyToPull(), 3);
    // After 0.5 s units 2, 3 and 4 are overdue by 0, 0.5 and 1.5, in sum 2. A negative wait means
    // the unit came in late already. At 2 s the four are over by 0, 1.5, 2 and 3, which gives the
    // 6.5 and the largest timer of 3 below.
    EXPECT_FLOAT_EQ(hall.averagePullTimer(), 2.0f / 3);
    Tick(3, 0.5f);
    EXPECT_THAT(journal.Take(), ElementsAre("ready 1"));
    EXPECT_FLOAT_EQ(hall.averagePullTimer(), 6.5f / 4);
    EXPECT_EQ(hall.maxTimer(), 3);

    hall.onUnitProcessed.Add([this](UnitId id, DataDirection) { journal.Note(fmt::format("moved {}", id)); });
    // The pull takes unit 4, the most overdue. Unit 5 enters at 2 s with a wait of 0.25, so at 2.5
    // s the ready ones are over by 0.5, 2, 2.5 and 0.25, in sum 5.25, and leave in the order 3, 2,
    // 1, 5.
    hall.Process(1, kPull);
    hall.Process(1, kPush);
    Tick(1, 0.5f);
    EXPECT_THAT(journal.Take(), ElementsAre("moved 4", "moved 5", "ready 5"));
    EXPECT_EQ(hall.readyToPull(), 4);
    EXPECT_FLOAT_EQ(hall.averagePullTimer(), 5.25f / 4);
    hall.Process(4, kPull);
    EXPECT_THAT(journal.Take(), ElementsAre("moved 3", "moved 2", "moved 1", "moved 5"));
    EXPECT_EQ(hall.maxTimer(), 0);
}

TEST_F(UnitFlowTest, AHallSurvivesListenersThatMoveUnitsAndReportsBeingEmptiedBehindItsBack)
{
    TimedUnitAccumulator hall(99, kPeople, [](TimedUnitAccumulator&, UnitId) { return 0.0f; });
    hall.SetName("Hall");
    // Adds units while the hall is going through its timers. The new ones wait for the next tick
    // although their wait is 0: 3 units add 10 each, giving 33, where a pass that took them in as
    // well would run on towards 99.
    hall.onUnitReadyToPull.Add([&] { hall.Process(10, kPush); });
    hall.Process(3, kPush);
    Tick();
    EXPECT_EQ(hall.fill(), 33);
    EXPECT_THAT(log.Take(LogLevel::Error), IsEmpty());

    // Empties the fill but not the timers. The next push then finds one unit in the depot and more
    // timers than that, which the hall reports along with its name.
    hall.ResetFill();
    hall.Process(1, kPush);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("Timers desynchronized with depot! Hall"));
}

// An empty hall is not ticked, and a unit wakes it. Pushed from an earlier slot, the unit's first tick is the one in
// which it came, as it was when every hall ran every tick.
TEST_F(UnitFlowTest, AnEmptyHallWakesForItsNextUnitWhereverThatComesFrom)
{
    struct Pusher final : EngineObject
    {
        void OnEngineUpdate() override
        {
            // The exchange clears the order as it is read, so a request pushes one unit once.
            if (hall != nullptr && std::exchange(units, 0) > 0)
                hall->Process(1, kPush);
        }
        TimedUnitAccumulator* hall = nullptr;
        int units = 0;
    };

    // Objects are ticked in the order they are created, so this one runs ahead of the hall in a
    // tick and the one named after runs behind it.
    Pusher before;
    TimedUnitAccumulator hall(9, kPeople, [](TimedUnitAccumulator&, UnitId) { return 0.5f; });
    Pusher after;
    before.hall = after.hall = &hall;
    hall.onUnitReadyToPull.Add([this](UnitId) { journal.Note("ready"); });
    hall.onAveragePullTimer.Add([this](float mean) { journal.Note(fmt::format("mean {}", mean)); });

    const struct
    {
        const char* from;
        // A unit waits 0.5 s, one tick here. Pushed ahead of the hall's turn or between ticks, it
        // is ready after the hall's next update. Pushed behind that turn, it has to wait for the
        // following tick, hence 2.
        int ticksUntilReady;
    } cases[] = {{"before", 1}, {"after", 2}, {"outside", 1}};
    for (const auto& test : cases)
    {
        // Idle ticks first, so that the hall is asleep when the unit comes.
        Tick(3, 0.5f);
        const std::string from = test.from;
        if (from == "before")
            before.units = 1;
        else if (from == "after")
            after.units = 1;
        else
            hall.Process(1, kPush);
        Tick(test.ticksUntilReady - 1, 0.5f);
        EXPECT_THAT(journal.Take(), IsEmpty()) << from;
        Tick(1, 0.5f);
        EXPECT_THAT(journal.Take(), ElementsAre("ready")) << from;
        EXPECT_EQ(hall.readyToPull(), 1) << from;
        Tick(3, 0.5f);
        EXPECT_THAT(journal.Take(), ElementsAre("mean 1")) << from;
        // Three ticks past the ready one leave the unit 1.5 s over, and the whole part has changed
        // just once, to 1.
        EXPECT_FLOAT_EQ(hall.averagePullTimer(), 1.5f) << from;

        EXPECT_EQ(hall.Process(1, kPull), 1) << from;
        Tick(1, 0.5f);
        EXPECT_EQ(hall.readyToPull(), 0) << from;
        EXPECT_EQ(hall.averagePullTimer(), 0) << from;
    }
}

TEST_F(UnitFlowTest, AUnitMovesOneLinkPerTickAndWaitsAtANodeThatIsGone)
{
    UnitAccumulator a(kPeople);
    UnitAccumulator b(1, kPeople);
    std::optional<UnitAccumulator> c(kPeople);
    const UnitFlowChain chain(a, b, *c);
    a.Process(3, kPush);
    Tick();
    // The link at the far end is worked first. Otherwise a unit put into b would be carried on to
    // c in the same tick, and the fills would be 2, 0, 1. It also frees b in the next tick in time
    // for a's next unit.
    EXPECT_THAT((std::array{a.fill(), b.fill(), c->fill()}), ElementsAre(2, 1, 0));
    Tick();
    EXPECT_THAT((std::array{a.fill(), b.fill(), c->fill()}), ElementsAre(1, 1, 1));
    // The chain does not own its nodes. With c gone, the unit in b stays there and blocks the one
    // in a, but neither is lost.
    c.reset();
    Tick();
    EXPECT_EQ(a.fill() + b.fill(), 2);
}

TEST_F(UnitFlowTest, AResistorServesOneUnitAndIsBlockedUntilThatIsTaken)
{
    FixedResistor desk(2);
    desk.onFlowStarted.Add(journal.Noting("started"));
    desk.onFlowCompleted.Add(journal.Noting("completed"));
    // Serves one unit and leaves it in the desk. While serving nothing can be pulled, and once
    // done nothing can be pushed until the unit is taken. Completion is reported on the pull, not
    // at the end of the service, so the journal shows just the start.
    const auto serve = [&] {
        EXPECT_EQ(desk.Process(1, kPush), 1);
        EXPECT_EQ(desk.Process(1, kPull), 0);
        EXPECT_EQ(TicksUntil([&] { return desk.GetAmountAvailable(kPull) == 1; }), 15);
        EXPECT_EQ(desk.Process(1, kPush), 0);
        EXPECT_THAT(journal.Take(), ElementsAre("started"));
    };

    serve();
    EXPECT_EQ(desk.Process(1, kPull), 1);
    EXPECT_THAT(journal.Take(), ElementsAre("completed"));

    serve();
    // The direct output takes fractions: half a unit does not free the desk, the second half
    // completes it.
    desk.GetDirectOutput()->Process(0.5, kPull);
    EXPECT_THAT(journal.Take(), IsEmpty());
    desk.GetDirectOutput()->Process(0.5, kPull);
    EXPECT_THAT(journal.Take(), ElementsAre("completed"));
}

TEST_F(UnitFlowTest, ASemaphorePassesOneUnitPerPermitUntilItIsDisabled)
{
    UnitAccumulator before(kPeople);
    UnitAccumulator after(4, kPeople);
    UnitFlowSemaphore permit(1);
    permit.SetNextNode(after, true);
    const UnitFlowChain chain(before, permit);
    before.Process(9, kPush);
    Tick(10);
    EXPECT_EQ(after.fill(), 0);

    permit.Increment();
    // Two permits in a row with no unit between them let a single unit through, so they do not
    // pile up here.
    permit.Increment();
    Tick(10);
    EXPECT_EQ(after.fill(), 1);

    // Disabled, the semaphore no longer asks for permits. Units run on until the end is full at 4,
    // and 5 of the 9 stay behind.
    permit.SetEnabled(false);
    Tick(10);
    EXPECT_EQ(after.fill(), 4);
    EXPECT_EQ(before.fill(), 5);
}

// Counts the questions put to a node, and tells of its changes only if allowed to and its node does.
struct CountedNode final : IUnitProcessor
{
    CountedNode(IUnitProcessor& node, bool tells) : node(&node), tells(tells) {}
    int Process(int amount, DataDirection direction) override { return node->Process(amount, direction); }
    int GetAmountAvailable(DataDirection direction) const override
    {
        ++asked;
        return node->GetAmountAvailable(direction);
    }
    // The answer says whether changes will be reported. When tells is false the inner node is not
    // asked to watch at all, so a chain gets no signal and has to keep asking.
    bool Watch(IUnitNodeWatcher& watcher) override { return tells && node->Watch(watcher); }

    IUnitProcessor* node;
    bool tells;
    mutable int asked = 0;
};

TEST_F(UnitFlowTest, AChainWithNothingToMoveAsksAgainOnlyOnceANodeTellsOfAChange)
{
    enum class Middle
    {
        None,
        Semaphore,            // which moves units on to the end by itself
        SemaphoreLinkedLater, // given its next node once the chain watches it, as a boarding desk's lock is
        Desk,
    };
    // The last field is 1 where the chain can sleep after a first look. It is 6, one question per
    // tick, as soon as one node on the way cannot report, because a change there would go
    // unnoticed.
    const struct
    {
        const char* name;
        bool firstTells;
        Middle middle;
        bool lastTells;
        int asksInSixIdleTicks;
    } cases[] = {
        {"every node tells", true, Middle::None, true, 1},
        {"the first cannot tell", false, Middle::None, true, 6},
        {"through a semaphore", true, Middle::Semaphore, true, 1},
        {"through a semaphore whose next node cannot tell", true, Middle::Semaphore, false, 6},
        {"through a semaphore linked later", true, Middle::SemaphoreLinkedLater, true, 1},
        {"through a semaphore linked later to a node that cannot tell", true, Middle::SemaphoreLinkedLater, false, 6},
        {"through a desk", true, Middle::Desk, true, 1},
    };
    for (const auto& test : cases)
    {
        UnitAccumulator first(kPeople);
        UnitAccumulator last(1, kPeople);
        CountedNode counted(first, test.firstTells);
        UnwatchedNode unwatchedLast(last);
        // The cast gives the two branches, which are different classes, a common type to refer to.
        IUnitProcessor& end = test.lastTells ? static_cast<IUnitProcessor&>(last) : unwatchedLast;
        UnitFlowSemaphore permit(1);
        permit.SetEnabled(false);
        FixedResistor desk(2);
        // Declared after the nodes, so it is destroyed before them, and optional because its nodes
        // and its place in the order depend on the case.
        std::optional<UnitFlowChain> chain;
        if (test.middle == Middle::Semaphore)
        {
            permit.SetNextNode(end, true);
            chain.emplace(counted, permit);
        }
        else if (test.middle == Middle::SemaphoreLinkedLater)
        {
            chain.emplace(counted, permit);
            permit.SetNextNode(end, true);
        }
        else if (test.middle == Middle::Desk)
        {
            chain.emplace(counted, desk, end);
        }
        else
        {
            chain.emplace(counted, end);
        }

        Tick(6);
        EXPECT_EQ(counted.asked, test.asksInSixIdleTicks) << test.name;

        // Each unit waits for room at the end, which a pull and then a larger capacity make.
        first.Process(3, kPush);
        // Thirty ticks leave room for the desk, which needs 15 for a unit. Three units went in and
        // one is pulled out, so with capacity 2 at the end the line finishes with 0 and 2.
        Tick(30);
        EXPECT_EQ(last.fill(), 1) << test.name;
        EXPECT_EQ(last.Process(1, kPull), 1) << test.name;
        Tick(30);
        EXPECT_EQ(last.fill(), 1) << test.name;
        last.SetCapacity(2);
        Tick(30);
        EXPECT_THAT((std::array{first.fill(), last.fill()}), ElementsAre(0, 2)) << test.name;
    }
}

// A permit without its next node has unlimited room, so the node going away is a change the line must hear of.
TEST_F(UnitFlowTest, AChainWakesWhenThePermitsNextNodeIsGone)
{
    UnitAccumulator first(kPeople);
    first.Process(3, kPush);
    UnitFlowSemaphore permit(1);
    // Disabled, so what holds the line is the full next node alone and not a lack of permits.
    permit.SetEnabled(false);
    auto last = std::make_unique<UnitAccumulator>(1, kPeople);
    last->Process(1, kPush);
    // With false the semaphore does not hand units on by itself; they gather in it and can be
    // counted by asking for the amount to pull.
    permit.SetNextNode(*last, false);
    UnitFlowChain chain(first, permit);
    Tick(3);
    EXPECT_THAT((std::array{first.fill(), permit.GetAmountAvailable(kPull)}), ElementsAre(3, 0));

    last.reset();
    Tick(3);
    EXPECT_THAT((std::array{first.fill(), permit.GetAmountAvailable(kPull)}), ElementsAre(0, 3));
}

// What every node holds, as far as it shows.
std::vector<int> Snapshot(const DeskNetwork& network)
{
    std::vector<int> state{network.entrance.fill(), network.hall.fill(), network.hall.readyToPull(),
                           network.exit.fill()};
    for (const DeskNetwork::Desk& desk : network.desks)
    {
        state.insert(state.end(), {desk.queue.fill(), desk.queue.readyToPull(), desk.permit.counter(),
                                   desk.permit.GetAmountAvailable(kPull), desk.gate.isIdle() ? 0 : 1});
    }
    return state;
}

// The same play on two networks: a sleeping chain must miss nothing that one which asks every tick would move.
TEST_F(UnitFlowTest, SleepingChainsMoveEveryUnitThatChainsAskingEveryTickWould)
{
    constexpr int kDesks = 6;
    // Two generators with one seed, one per network. A shared one would deal the draws out between
    // them and send their units on different walks.
    RandomSource sleepingWalks(99);
    RandomSource askingWalks(99);
    DeskNetwork sleeping(1, kDesks, sleepingWalks, DeskNetwork::Chains::Sleeping);
    DeskNetwork asking(1, kDesks, askingWalks, DeskNetwork::Chains::AskingEveryTick);
    // Random values are drawn in the captures, before this is called, so both networks get the
    // same action. Drawing inside the action would give each its own number.
    const auto both = [&](const auto& action) {
        action(sleeping);
        action(asking);
    };

    RandomSource random(7);
    int left = 0;
    for (int tick = 0; tick < 20'000; ++tick)
    {
        const auto desk = static_cast<std::size_t>(random.Range(0, kDesks));
        if (random.Chance(0.1f))
            both([units = random.Range(1, 6)](DeskNetwork& network) { network.entrance.Process(units, kPush); });
        if (random.Chance(0.3f))
            both([desk](DeskNetwork& network) { network.desks[desk].permit.Increment(); });
        if (random.Chance(0.01f))
        {
            both([desk, on = random.Chance(0.5f)](DeskNetwork& network) { network.desks[desk].permit.SetEnabled(on); });
        }
        if (random.Chance(0.01f))
            both([desk, rate = random.Range(0.1f, 60.0f)](DeskNetwork& network) {
                network.desks[desk].gate.rate = rate;
            });
        if (random.Chance(0.002f))
        {
            both([desk](DeskNetwork& network) {
                TimedUnitAccumulator& queue = network.desks[desk].queue;
                queue.SetCapacity(queue.capacity() + 1);
            });
        }
        // The exit stays shut for the last third of each 3000 ticks, so lines back up and chains
        // fall asleep blocked, then have to wake.
        if (tick % 3000 < 2000)
        {
            const int units = random.Range(0, 3);
            left += sleeping.exit.Process(units, kPull);
            asking.exit.Process(units, kPull);
        }
        Tick(1, random.Range(0.001f, Engine::kTickLength));
        // Comparing after each tick, not at the end, catches a unit that moves late and later
        // catches up.
        ASSERT_EQ(Snapshot(sleeping), Snapshot(asking)) << "in tick " << tick;
    }
    // Makes sure the run really moved units; two networks at a standstill would also be equal.
    EXPECT_GT(left, 1000);
}

class SplitterTest : public EngineTest
{
protected:
    SplitterTest()
    {
        for (UnitAccumulator& lane : lanes)
            splitter.AppendChain({&lane});
    }

    // What the three lanes, the fallback and the input hold after one more tick.
    std::array<int, 5> Offer(int units)
    {
        input.Process(units, kPush);
        Tick();
        return {lanes[0].fill(), lanes[1].fill(), lanes[2].fill(), fallback.fill(), input.fill()};
    }

    UnitAccumulator input{kPeople};
    UnitAccumulator lanes[3] = {{5, kPeople}, {3, kPeople}, {1, kPeople}};
    UnitAccumulator fallback{1, kPeople};
    // Created after the nodes it serves and destroyed before them. It takes at most 3 chains, so a
    // fourth AppendChain returns null.
    ParallelUnitFlowSplitter splitter{input, MostRoomFirst, 3};
};

TEST_F(SplitterTest, ThePreferredChainIsServedFirstAndKeepsItsPlaceInATie)
{
    EXPECT_EQ(splitter.AppendChain({&fallback}), nullptr);
    Offer(1);
    Offer(1);
    // The rooms go from 5, 3, 1 to 3, 3, 1 after two units. On the tie the lane that was served
    // last keeps the front, so lane 0 gets a third. At 2, 3, 1 lane 1 moves ahead, and at the next
    // tie of 2 and 2 it is lane 1 that stays in front.
    EXPECT_THAT(Offer(1), ElementsAre(3, 0, 0, 0, 0));
    EXPECT_THAT(Offer(1), ElementsAre(3, 1, 0, 0, 0));
    EXPECT_THAT(Offer(1), ElementsAre(3, 2, 0, 0, 0));
}

TEST_F(SplitterTest, EachChainGetsOneUnitAndTheFallbackTheNext)
{
    splitter.SetFallback({&fallback});
    // Five units meet three lanes and a fallback that take one each per tick, so one is left in
    // the input.
    EXPECT_THAT(Offer(5), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(SplitterTest, TheSwitchPutsTheFallbackFirstAndMaxModeGivesAllToOneChain)
{
    splitter.SetFallback({&fallback});
    splitter.SetFallbackSwitch([] { return true; });
    splitter.SetPullMode(ParallelUnitFlowSplitter::PullMode::Max);
    EXPECT_THAT(Offer(1), ElementsAre(0, 0, 0, 1, 0));
    // The fallback still comes first but is full at 1. In Max mode the lane with the most room
    // then takes as much as it can, here all 4 in one tick.
    EXPECT_THAT(Offer(4), ElementsAre(4, 0, 0, 1, 0));
}

TEST_F(SplitterTest, AJoinTakesFromTheFirstOutputsWhileThereIsRoom)
{
    UnitAccumulator output(2, kPeople);
    const ParallelUnitFlowJoin join(splitter, output);
    // Each lane receives a unit, and the join moves units on within the same tick. Its output has
    // 2 places, so lanes 0 and 1 are emptied and lane 2 keeps its unit.
    EXPECT_THAT(Offer(3), ElementsAre(0, 0, 1, 0, 0));
    EXPECT_TRUE(output.isFull());
}

TEST_F(UnitFlowTest, AJoinWithoutOutputsLetsItsFallbackThrough)
{
    UnitAccumulator hall(kPeople);
    UnitAccumulator output(kPeople);
    ParallelUnitFlowSplitter noDesks(hall, MostRoomFirst, 3);
    ParallelUnitFlowJoin join(noDesks, output);
    // With no chain there are no outputs to join, so units come straight from the hall, one per
    // tick: 2 of the 5 after two ticks.
    join.SetFallback(hall);
    hall.Process(5, kPush);
    Tick(2);
    EXPECT_EQ(output.fill(), 2);
}

TEST_F(UnitFlowTest, ANetworkNeitherLosesNorMakesAUnitWhateverThePlayerDoes)
{
    DeskNetwork network(1);
    std::set<UnitId> inHall;
    network.hall.onUnitProcessed.Add([&](UnitId id, DataDirection direction) {
        // An id may enter only if it is not in the hall and leave only if it is, so a doubled or
        // invented unit fails at once.
        EXPECT_TRUE(direction == kPush ? inHall.insert(id).second : inHall.erase(id) == 1);
    });

    RandomSource random(2024);
    int entered = 0;
    int left = 0;
    for (int tick = 0; tick < 30'000; ++tick)
    {
        DeskNetwork::Desk& desk = network.desks[random.Range(0, DeskNetwork::kDesks)];
        // Adds what the entrance accepted, not what was offered, since a full entrance may turn
        // units away.
        if (random.Chance(0.1f))
            entered += network.entrance.Process(random.Range(1, 6), kPush);
        if (random.Chance(0.5f))
            desk.permit.Increment();
        if (random.Chance(0.01f))
            desk.permit.SetEnabled(random.Chance(0.5f));
        if (random.Chance(0.01f))
            desk.gate.rate = random.Range(0.1f, 60.0f);
        if (random.Chance(0.001f))
            desk.queue.SetCapacity(desk.queue.capacity() + 1);

        // The exit is shut for a third of the time, so that everything backs up.
        if (tick % 6000 < 4000)
            left += network.exit.Process(random.Range(0, 3), kPull);
        Tick(1, random.Range(0.001f, Engine::kTickLength));
        // Whatever came in has either left or is somewhere in the network, and this must hold
        // after each tick. The assertion stops at the first tick that breaks it.
        ASSERT_EQ(entered, left + network.population()) << "in tick " << tick;
    }

    // With the permits switched off nothing has to be called forward, so the remaining units can
    // run out by themselves.
    for (DeskNetwork::Desk& desk : network.desks)
        desk.permit.SetEnabled(false);
    // The condition does work as well: each check pulls up to 50 units from the exit and adds them
    // to left before comparing.
    TicksUntil([&] { return (left += network.exit.Process(50, kPull)) == entered; });
    EXPECT_GT(entered, 5000);
    EXPECT_EQ(left, entered);
    EXPECT_THAT(inHall, IsEmpty());
}

} // namespace
} // namespace NimboEngine
