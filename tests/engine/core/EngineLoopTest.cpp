/*
 * Checks how the engine turns frames into ticks and in which order its objects run. Objects
 * register themselves when they are constructed and are ticked in the order of their slots, so the
 * order of declarations in a test is part of the test. Most tests give the objects callbacks that
 * write to the journal, tick by hand and compare the entries. The last two go further and check
 * what remains when a simulation or a whole runtime is replaced.
 */
#include "engine/core/EngineObject.h"
#include "engine/util/Timer.h"
#include "platform/base/RandomSource.h"
#include "platform/scene/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <optional>

namespace NimboEngine {
namespace {

// Stands for any engine object: it is ticked from its construction to its destruction and hands
// each tick to the callback.
struct Probe final : EngineObject
{
    explicit Probe(std::function<void()> onTick) : onTick(std::move(onTick)) {}
    void OnEngineUpdate() override { onTick(); }

    std::function<void()> onTick;
};

// Sleeps after each of its ticks.
struct Sleeper final : EngineObject
{
    explicit Sleeper(std::function<void()> onTick) : onTick(std::move(onTick)) {}
    void OnEngineUpdate() override
    {
        onTick();
        Sleep();
    }
    using EngineObject::Sleep;
    using EngineObject::Wake;

    std::function<void()> onTick;
};

TEST_F(EngineTest, AFrameIsCutIntoShortTicksThatAddUpToItsScaledTime)
{
    constexpr float h = Engine::kTickLength;
    const struct
    {
        float frame;
        float timeScale;
        // The expected lengths, full ticks first and the remainder last. With h at 1/30, a frame
        // of 0.05 is cut into 1/30 and 1/60, and a frame of 1/60 at scale 10 becomes five ticks of
        // 1/30. A scale of zero or less gives none.
        std::vector<float> ticks;
    } cases[] = {
        {kFrame, 1, {kFrame}}, {0.05f, 1, {h, kFrame}}, {kFrame, 10, {h, h, h, h, h}},
        {0.1f, 1, {h, h, h}},  {kFrame, 0, {}},         {kFrame, -1, {}},
    };
    std::vector<float> ticks;
    const Probe probe([&] { ticks.push_back(Engine::deltaTime()); });
    for (const auto& test : cases)
    {
        ticks.clear();
        Engine::SetTimeScale(test.timeScale);
        Engine::instance().DispatchFrame(test.frame);
        EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(1e-7f), test.ticks)) << test.frame;
    }
}

TEST_F(EngineTest, ANewObjectTakesTheSlotThatWasFreedLast)
{
    Probe a(journal.Noting("a"));
    auto b = std::make_unique<Probe>(journal.Noting("b"));
    const Probe c(journal.Noting("c"));
    // The slots freed are 0 and then 1, so d takes 1, e takes 0, and f, finding none free, gets a
    // new one at the end. Read by slot, that is e, d, c, f.
    a.Destroy();
    b.reset();
    const Probe d(journal.Noting("d"));
    const Probe e(journal.Noting("e"));
    const Probe f(journal.Noting("f"));
    Tick();
    EXPECT_THAT(journal.Take(), ElementsAre("e", "d", "c", "f"));
}

TEST_F(EngineTest, ChangesDuringATickWaitForItsEndButADeletedObjectIsNeverTouched)
{
    std::optional<Probe> born;
    std::optional<Probe> destroyed;
    std::optional<Probe> deleted;
    Probe meddler([&] {
        born.emplace(journal.Noting("born"));
        const Probe shortLived(journal.Noting("short-lived"));
        destroyed->Destroy();
        deleted.reset();
        meddler.Destroy();
    });
    // Both are constructed after the meddler and so sit in later slots. In the first tick their
    // turn is still to come when the meddler interferes, and only the one that was merely
    // destroyed still gets it.
    destroyed.emplace(journal.Noting("destroyed"));
    deleted.emplace(journal.Noting("deleted"));

    Tick();
    EXPECT_THAT(journal.Take(), ElementsAre("destroyed"));
    Tick();
    EXPECT_THAT(journal.Take(), ElementsAre("born"));
    EXPECT_EQ(Engine::instance().instanceCount(), 1);
}

// Woken by an object in an earlier slot it runs in the same tick, by a later one in the next: as if it had run and
// found nothing to do.
TEST_F(EngineTest, ASleepingObjectIsPassedOverUntilItIsWokenAndThenRunsWhereItsSlotComes)
{
    Sleeper* sleeper = nullptr;
    bool wakeEarly = false;
    bool wakeLate = false;
    const Probe early([&] {
        journal.Note("early");
        if (std::exchange(wakeEarly, false))
            sleeper->Wake();
    });
    Sleeper middle(journal.Noting("sleeper"));
    sleeper = &middle;
    const Probe late([&] {
        journal.Note("late");
        if (std::exchange(wakeLate, false))
            sleeper->Wake();
    });

    const struct
    {
        bool early;
        bool late;
        bool outside;
        // The third row wakes the sleeper when its slot has already passed, so it runs in the
        // fourth. The fifth row wakes it from the earlier slot and it runs in that very tick. In
        // the sixth it is woken between ticks and runs in the next one.
        std::vector<std::string> ticked;
    } ticks[] = {
        {false, false, false, {"early", "sleeper", "late"}}, // a new object is awake
        {false, false, false, {"early", "late"}},
        {false, true, false, {"early", "late"}},
        {false, false, false, {"early", "sleeper", "late"}},
        {true, false, false, {"early", "sleeper", "late"}},
        {false, false, true, {"early", "sleeper", "late"}},
        {false, false, false, {"early", "late"}},
    };
    for (const auto& tick : ticks)
    {
        wakeEarly = tick.early;
        wakeLate = tick.late;
        if (tick.outside)
            middle.Wake();
        Tick();
        EXPECT_EQ(journal.Take(), tick.ticked) << &tick - ticks;
    }
}

TEST_F(EngineTest, SleepersAcrossManySlotsKeepTheOrderOfThoseAwakeAndANewcomerInAFreedSlotIsAwake)
{
    constexpr int kCount = 150;
    std::vector<int> ticked;
    std::vector<std::unique_ptr<EngineObject>> objects;
    for (int i = 0; i < kCount; ++i)
    {
        // The objects are made in the order of i with no slot free in between, so the number noted
        // is also the slot.
        const auto note = [&ticked, i] { ticked.push_back(i); };
        if (i % 3 == 0)
            objects.push_back(std::make_unique<Sleeper>(note));
        else
            objects.push_back(std::make_unique<Probe>(note));
    }
    Tick();
    EXPECT_EQ(ticked.size(), std::size_t{kCount});
    EXPECT_TRUE(std::ranges::is_sorted(ticked));

    ticked.clear();
    Tick();
    std::vector<int> awake;
    for (int i = 0; i < kCount; ++i)
    {
        if (i % 3 != 0)
            awake.push_back(i);
    }
    EXPECT_EQ(ticked, awake);

    // The slot of the last one that sleeps, in the third word of slots.
    objects[kCount - 3].reset();
    const Sleeper newcomer([&ticked] { ticked.push_back(-1); });
    ticked.clear();
    Tick();
    // The newcomer takes the freed slot 147 and must therefore run just before 148, not after all
    // the others. It is noted at all only if it did not inherit the sleep of the object before it.
    awake.insert(std::ranges::find(awake, kCount - 2), -1);
    EXPECT_EQ(ticked, awake);
}

TEST_F(EngineTest, OnlyAnObjectInASlotCanSleep)
{
    std::optional<Sleeper> born;
    const Probe maker([&] {
        if (!born)
        {
            born.emplace(journal.Noting("born"));
            // The object was made during this tick and has no slot yet, so the call must do
            // nothing. If it took effect, the second tick would pass the object over and the
            // journal would stay empty.
            born->Sleep();
        }
    });
    Tick();
    Tick();
    EXPECT_THAT(journal.Take(), ElementsAre("born"));

    born->Destroy();
    // Waking an object that has lost its slot must not bring it back or wake another one in its
    // place.
    born->Wake();
    Tick();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(EngineTest, AnObjectDestroyedAndThenDeletedInOneTickIsNotTouchedAgain)
{
    std::optional<Probe> later;
    const Probe meddler([&] {
        if (later)
        {
            later->Destroy();
            later.reset();
        }
    });
    later.emplace(journal.Noting("later"));
    Tick(2);
    EXPECT_THAT(journal.Take(), IsEmpty());
    // Only the meddler is left. The object went through Destroy and its destructor in the same
    // tick but may be taken off the count only once.
    EXPECT_EQ(Engine::instance().instanceCount(), 1);
}

TEST_F(EngineTest, AnObjectThatThrowsStopsNeitherTheOthersNorTheClock)
{
    const Probe broken([] { throw std::runtime_error("broken"); });
    const Timer timer(2);
    const DateTime start = Engine::time().now();
    Tick(3, 1);
    EXPECT_EQ(log.Take(LogLevel::Exception).size(), 3u);
    // The timer sits in the slot after the one that throws, and it still gets its three ticks of a
    // second each: 2 minus 3 leaves -1.
    EXPECT_EQ(timer.secondsLeft(), -1);
    EXPECT_EQ(Engine::time().now() - start, TimeSpan(3s));
}

TEST_F(EngineTest, AnIdThatIsTakenIsDrawnAgain)
{
    const auto makeWithTheSameDraw = [this](std::optional<Probe>& probe, const char* name) {
        // Seeding again before each construction makes the first id drawn the same every time, so
        // the second and third object run into one that is taken.
        GameRandom() = RandomSource(7);
        probe.emplace(journal.Noting(name));
    };
    std::optional<Probe> probes[3];
    makeWithTheSameDraw(probes[0], "a");
    // Both are made within one tick, so b is still waiting for its slot when c draws its id. Ids
    // of waiting objects have to count as taken too.
    Probe maker([&] {
        makeWithTheSameDraw(probes[1], "b");
        makeWithTheSameDraw(probes[2], "c");
        maker.Destroy();
    });
    Tick(2);
    EXPECT_THAT(journal.Take(), ElementsAre("a", "a", "b", "c"));
}

TEST_F(EngineTest, TheSimulationLivesAndDiesWithTheObjectThatRunsIt)
{
    SceneObject& root = AddObject();
    ASSERT_TRUE(Engine::Start(root));
    // One simulation is running already, so a second object is turned away.
    EXPECT_FALSE(Engine::Start(AddObject()));
    Engine::SetTimeScale(10);
    const Timer old(100);
    RunFor(1s);
    EXPECT_NEAR(old.elapsedSeconds(), 10, 0.01);

    root.SetActive(false);
    RunFor(1s);
    EXPECT_NEAR(old.elapsedSeconds(), 10, 0.01);

    Engine::onTimeScaleChanged().Add(*this, journal.Noting("time scale"));
    root.Destroy();
    Step();
    // The new simulation starts at scale 1 again, and the listener hears of the change from 10
    // exactly once. The old timer belonged to the first simulation and stays at 10 seconds.
    ASSERT_TRUE(Engine::Start(AddObject()));
    const Timer fresh(100);
    RunFor(1s);
    EXPECT_NEAR(old.elapsedSeconds(), 10, 0.01);
    EXPECT_NEAR(fresh.elapsedSeconds(), 1, 0.01);
    EXPECT_THAT(journal.Take(), ElementsAre("time scale"));
}

TEST(Engine, NothingOfOneGameReachesTheNext)
{
    const FakeClock clock;
    std::optional<Runtime> game(std::in_place, clock, Runtime::Options{});
    auto survivor = std::make_unique<Timer>(5.0f);
    Engine::SetTimeScale(400);
    game.reset();

    // The same seed gives the newcomer the survivor's id.
    game.emplace(clock, Runtime::Options{});
    const Timer newcomer(5);
    ASSERT_EQ(newcomer.instanceId(), survivor->instanceId());
    // Deleting an object of the finished game must not remove the one that has the same id in this
    // game. Had the scale of 400 been kept, the frame would have taken 4 seconds off the timer,
    // not 0.01.
    survivor.reset();
    Engine::instance().DispatchFrame(0.01f);
    EXPECT_FLOAT_EQ(newcomer.secondsLeft(), 4.99f);
}

} // namespace
} // namespace NimboEngine
