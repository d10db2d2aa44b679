/*
 * Drives scene objects through activation, frames, loading and destruction and checks the order in
 * which their hooks run. Probes write into one diary string, and comparing it shows an extra or
 * misplaced hook as well as a missing one. TakeDiary empties it between phases, so that the next
 * comparison covers only what came since. Work done from inside a hook, such as switching,
 * destroying or adding objects, goes through a probe's during map. The last test builds its own
 * runtimes and does without the fixture.
 */
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/Threads.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/RuntimeTest.h"

#include <future>

namespace Nimbo {
namespace {

class SceneTest : public RuntimeTest
{
protected:
    std::string TakeDiary() { return std::exchange(diary, ""); }

    std::string diary;
};

TEST_F(SceneTest, ComponentsWakeByRankAndOneDisabledByAnEarlierWakerGetsNoEnable)
{
    SceneObject& root = AddInactiveObject();
    Probe& late = root.Add<Probe>(diary, "late");
    // The lower rank makes this probe wake first although it sits on the child, so it switches
    // late off before late has woken.
    root.AddChild("Child").Add<Probe>(diary, "early", -90).during["enable"] = [&] { late.SetEnabled(false); };
    SceneObject& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    hidden.Add<Probe>(diary, "hidden");
    EXPECT_EQ(diary, "");

    root.SetActive(true);
    // late still wakes, as its object is active, but its enable has to wait until it is enabled
    // below. Nothing comes from the hidden probe, whose own object is off.
    EXPECT_EQ(TakeDiary(), "early.wake early.enable late.wake");
    late.SetEnabled(true);
    Step();
    EXPECT_EQ(TakeDiary(), "late.enable early.start late.start early.update late.update early.late late.late");
}

// The refresh that a hook starts is done before the one under way goes on, and neither loses a component to the other:
// the second time round too, when the lists of the first are used again.
TEST_F(SceneTest, AHookThatSwitchesOtherObjectsOnOrOffDoesNotDisturbTheRefreshUnderWay)
{
    SceneObject& root = AddInactiveObject();
    SceneObject& other = AddInactiveObject();
    other.Add<Probe>(diary, "b");
    SceneObject& third = AddObject();
    third.Add<Probe>(diary, "d");
    Probe& first = root.Add<Probe>(diary, "a", -10);
    root.AddChild("Child").Add<Probe>(diary, "c", 10);
    // Runs in the middle of the root's refresh: c has the higher rank and is still to be woken
    // when b and d are switched.
    first.during["enable"] = [&] {
        other.SetActive(true);
        third.SetActive(false);
    };
    first.during["disable"] = [&] {
        other.SetActive(false);
        third.SetActive(true);
    };
    TakeDiary();

    root.SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.wake a.enable b.wake b.enable d.disable c.wake c.enable");
    root.SetActive(false);
    // d gets an enable without another wake, since a component wakes only once.
    EXPECT_EQ(TakeDiary(), "a.disable b.disable d.enable c.disable");
    root.SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.enable b.enable d.disable c.enable");
}

TEST_F(SceneTest, AComponentThatIsSwitchedOffAndOnUpdatesOnceAFrameAndStartsOnce)
{
    SceneObject& object = AddObject();
    object.Add<Probe>(diary, "a");
    Step();
    TakeDiary();

    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Off and on again between two frames must not list the probe twice, or it would update twice.
    // Its start came in the first Step and does not return.
    EXPECT_EQ(TakeDiary(), "a.disable a.enable a.update a.late");
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "a.disable a.enable a.update a.late");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndDisablesEverythingFirst)
{
    SceneObject& parent = AddObject();
    const Handle<Probe> a = &parent.Add<Probe>(diary, "a");
    const Handle<Probe> b = &parent.AddChild("Child").Add<Probe>(diary, "b");
    Step();
    TakeDiary();
    b->object().SetActive(false);
    EXPECT_EQ(runtime.scenes().CountComponents(), 2);
    b->object().SetActive(true);
    Step();
    TakeDiary();

    a->during["update"] = [&] {
        // Asks for the end of b three times over, through itself, its object and its parent, and
        // for the parent's twice. Each probe still gets one disable and one destroy, and both
        // finish the frame first, late update included.
        b->Destroy();
        b->object().Destroy();
        parent.Destroy();
        parent.Destroy();
    };
    // a comes later in the order and must still be alive while b gets its last hook.
    b->during["destroy"] = [&] { EXPECT_TRUE(a); };
    Step();
    EXPECT_EQ(diary, "a.update b.update a.late b.late b.disable a.disable b.destroy a.destroy");
    EXPECT_FALSE(a || b);
    EXPECT_EQ(runtime.scenes().CountObjects(), 0);
    EXPECT_EQ(runtime.scenes().CountComponents(), 0);
}

TEST_F(SceneTest, AChildIsFreedBeforeItsParentWhicheverWasDestroyedFirst)
{
    // Reports from its destructor, because a destroy hook runs while the component still exists
    // and cannot show when it is freed.
    struct Tombstone : Component
    {
        explicit Tombstone(std::function<void()> freed) : freed(std::move(freed)) {}
        ~Tombstone() override { freed(); }
        std::function<void()> freed;
    };
    SceneObject& parent = AddObject();
    SceneObject& child = parent.AddChild("Between").AddChild("Child");
    parent.Add<Tombstone>([this] { diary += "parent "; });
    child.Add<Tombstone>([this] { diary += "child "; });

    child.Destroy();
    parent.Destroy();
    Step();
    EXPECT_EQ(diary, "child parent ");
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn)
{
    AddObject().Add<Probe>(diary, "a").during["update"] = [] { throw std::runtime_error("Broken"); };
    AddObject().Add<Probe>(diary, "b");
    Step();
    // a still gets its late update in the frame where its update threw. Only the end is compared,
    // as the hooks of waking and starting come before it.
    EXPECT_THAT(diary, testing::EndsWith("a.update b.update a.late b.late"));
    EXPECT_THAT(log.Take(LogLevel::Exception), testing::ElementsAre("Broken"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenMoved)
{
    SceneObject& cart = AddObject();
    SceneObject& bag = cart.AddChild("Bag", {0, 0, 2});
    // Taken before the cart moves: the bag's version has to change although nothing is set on the
    // bag itself.
    const std::uint32_t version = bag.transform().version();
    cart.transform().SetPosition({10, 0, 0});
    cart.transform().SetRotation(Yaw(90));
    cart.transform().SetLocalScale(Vec3(2));
    // The bag's 2 m forward are doubled by the scale and turned onto x: 10 + 4 = 14.
    EXPECT_LT(glm::distance(bag.transform().position(), Vec3(14, 0, 0)), 1e-4f);
    EXPECT_NE(bag.transform().version(), version);

    bag.SetParent(nullptr, Keep::World);
    // Keeping the world place keeps the turn and the scale too, so one unit forward is two along
    // x: 14 + 2 = 16.
    EXPECT_LT(glm::distance(bag.transform().ToWorld(kForward), Vec3(16, 0, 0)), 1e-4f);
    bag.SetAsFirstSibling();
    // The detached bag is a root object like the cart and now stands before it.
    EXPECT_EQ(cart.siblingIndex(), 1);
    EXPECT_THROW(cart.SetParent(&cart.AddChild("Wheel")), std::logic_error);
}

TEST_F(SceneTest, ACopyOfAPlacedObjectIsBuiltAfreshAndWiredBeforeItWakes)
{
    const Template<Probe> lamp("Lamp", [this](SceneObject& root) {
        // The wake has to wait until the whole builder has run: the bulb is added after the probe,
        // yet it is counted here, and the position is set as well.
        root.Add<Probe>(diary, "lamp").during["wake"] = [&root] {
            EXPECT_EQ(root.childCount(), 1);
            EXPECT_EQ(root.transform().position(), kUp);
        };
        root.AddChild("Bulb");
    });
    Probe& first = lamp.Instantiate({.position = kUp});
    // A copy of the object's present state would have two children and fail the count in the wake
    // hook, so the builder has to run again.
    first.object().AddChild("Moth");

    Probe& copy = Template<Probe>::OfPlaced(first).Instantiate({.position = kUp});
    EXPECT_NE(&copy, &first);
    EXPECT_EQ(diary, "lamp.wake lamp.enable lamp.wake lamp.enable");
}

TEST_F(SceneTest, ScenesLoadBesideOrInsteadOfEachOtherAndKeptObjectsSurvive)
{
    SceneManager& scenes = runtime.scenes();
    scenes.Register("Airport", [this](Scene& scene) {
        // Adds an object to a scene that is being taken down, which must not upset the loading of
        // the next one.
        scene.AddObject("Tower").Add<Probe>(diary, "tower").during["destroy"] = [&scene] { scene.AddObject("Dust"); };
        scene.AddObject("Root").Add<Probe>(diary, "root", -99);
    });
    const Handle<SceneObject> plain = &AddObject();
    const Handle<SceneObject> kept = &AddObject("Kept");
    scenes.KeepAlive(*kept);

    const Operation loading = scenes.LoadAsync("Airport", LoadMode::Additive);
    EXPECT_FALSE(loading.IsOver());
    Step();
    ASSERT_TRUE(loading.IsOver());
    // root wakes first through its rank of -99, although the tower was added before it.
    EXPECT_THAT(TakeDiary(), testing::StartsWith("root.wake root.enable tower.wake"));
    EXPECT_EQ(scenes.Find("Airport")->buildIndex(), 1);
    EXPECT_EQ(scenes.active().name(), "Test");

    scenes.LoadAsync("Airport", LoadMode::Single);
    Step();
    // Disabling goes by rank, while the tower, added first, is destroyed first. The old scene is
    // done with before anything in the new one wakes.
    EXPECT_THAT(diary, testing::StartsWith("root.disable tower.disable tower.destroy root.destroy root.wake"));
    EXPECT_FALSE(plain);
    EXPECT_EQ(scenes.FindObjectNamed("Kept"), kept.get());
    EXPECT_EQ(scenes.active().name(), "Airport");
    // Two probes and not four: those of the first Airport are gone.
    EXPECT_EQ(scenes.FindAll<Probe>().size(), 2u);
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltStopsTheGame)
{
    runtime.scenes().Register("Broken", [](Scene&) { throw FatalError("Paths do not meet."); });
    runtime.scenes().LoadAsync("Broken", LoadMode::Additive);
    // An ordinary exception from a hook is logged and the frame goes on, but this one has to come
    // out of Step.
    EXPECT_THROW(Step(), FatalError);
}

TEST_F(SceneTest, PauseAndQuitReachDisabledComponentsButNotInactiveOnes)
{
    // Only the component is switched off here and its object stays active, so it still hears of
    // pause and quit.
    AddObject().Add<Probe>(diary, "a").SetEnabled(false);
    AddObject().Add<Probe>(diary, "b").object().SetActive(false);
    TakeDiary();
    runtime.NotifyPause(true);
    runtime.NotifyPause(false);
    runtime.NotifyQuit();
    EXPECT_EQ(diary, "a.pause a.resume a.quit");
}

TEST_F(SceneTest, ALongFrameIsCapped)
{
    Step(1, 30);
    EXPECT_EQ(Time::deltaTime(), Runtime::kMaxDeltaTime);
}

TEST_F(SceneTest, ABackgroundJobCanWaitForTheMainThread)
{
    std::thread::id job;
    std::thread::id posted;
    const Operation operation = runtime.RunInBackground([&, mainThread = runtime.mainThread()] {
        job = std::this_thread::get_id();
        // Shared by the job and the posted action: the job may wake and return while set_value is
        // still finishing, and the promise must outlive both.
        const auto done = std::make_shared<std::promise<void>>();
        mainThread.Post([&posted, done] {
            posted = std::this_thread::get_id();
            done->set_value();
        });
        // Blocks the job until the main thread runs the posted action, which happens during the
        // Step below.
        done->get_future().wait();
    });
    Step();
    EXPECT_TRUE(operation.IsOver());
    EXPECT_EQ(posted, std::this_thread::get_id());
    EXPECT_NE(job, posted);
}

TEST(RuntimeLifeTest, ASecondGameInheritsNothingFromTheFirst)
{
    struct Score
    {
        int points = 0;
    };
    struct Rules : Asset
    {
        void OnEnable() override { ++Runtime::Service<Score>().points; }
    };

    const FakeClock clock;
    Handle<Rules> rules;
    for (int game = 0; game < 2; ++game)
    {
        // Empty in the first round. In the second it refers to an asset that went with its runtime
        // and must read as gone.
        EXPECT_FALSE(rules);
        Runtime runtime(clock, {});
        rules = &runtime.MakeAsset<Rules>();
        runtime.Step(0.1f);
        // One asset a game adds one point, so a score carried over from the first game would be at
        // 2.
        EXPECT_EQ(Runtime::Service<Score>().points, 1);
        EXPECT_EQ(Time::frameCount(), 1);
    }
}

} // namespace
} // namespace Nimbo
