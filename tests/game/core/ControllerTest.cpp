/*
 * Checks the order in which controllers come to life, how they find each other and how clients
 * connect to modules. The controllers below write down their callbacks or depend on one another,
 * and the tests step single frames to see what has happened by then. Most scenes are built under
 * an inactive airport object, so nothing wakes before all parts are in place. The airport also
 * carries the resolver that the static lookups use.
 */
#include "game/core/ConnectorClient.h"

#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Appends each callback to story, so one string comparison checks both the order and the absence
// of repeats.
class Apron : public ControllerBase
{
public:
    // While false, the controller is configured but Initialize is held back.
    bool isReady = true;
    std::string story;

protected:
    void OnDependenciesResolved() override { story += "resolved "; }
    void OnCreated() override { story += "created "; }
    void OnControllerEnable() override { story += "enabled "; }
    void OnConfigure() override { story += "configured "; }
    bool IsReadyToInitialize() const override { return isReady; }
    void Initialize() override { story += "initialized "; }
};

// Becomes ready only after its Apron has been initialized, which makes a chain of two controllers.
// With no Apron resolved it stays unready.
class Gate final : public ControllerBase
{
public:
    Resolve<Apron> apron{*this};
    ResolveMany<Apron> aprons{*this};

private:
    bool IsReadyToInitialize() const override { return apron && apron->initialized(); }
    void Initialize() override {}
};

// Being no controller, it is not registered by itself; a lookup finds it beside a registered
// component or by searching further.
class Lamp final : public Component
{};

class ControllerTest : public RuntimeTest
{
protected:
    // Declared before resolver, which is added to it during construction.
    SceneObject& airport = AddInactiveObject();
    DependencyResolver& resolver = airport.Add<DependencyResolver>();
};

// A second enable repeats configuring and initialising but not resolving and creating.
TEST_F(ControllerTest, EachEnableConfiguresAndThenInitialisesInFramesOfTheirOwn)
{
    auto& apron = AddObject().Add<Apron>();
    EXPECT_EQ(std::exchange(apron.story, ""), "resolved created enabled ");
    for (int round = 0; round < 2; ++round)
    {
        Step();
        EXPECT_EQ(apron.story, "configured ");
        Step();
        EXPECT_EQ(apron.story, "configured initialized ");
        apron.SetControllerActive(false);
        apron.SetControllerActive(true);
        apron.story.clear();
        // Still true from the round before, although Initialize has not run for this enable yet.
        // The flag says that it ran once, not that the current round is complete.
        EXPECT_TRUE(apron.initialized());
    }
}

// The gate is listed before the apron it waits for, and the list has an empty entry, which must
// not block the report. Enabling the gate again initialises it anew, but the list does not report
// twice.
TEST_F(ControllerTest, TheListReportsOnceWhenTheLastControllerHasBecomeReady)
{
    auto& gate = airport.AddChild("Gate").Add<Gate>();
    auto& apron = airport.AddChild("Apron").Add<Apron>();
    apron.isReady = false;
    int reports = 0;
    airport.Add<InitializationList>(std::vector<ControllerBase*>{&gate, nullptr, &apron})
        .onInitializationComplete.Add([&] { ++reports; });
    airport.SetActive(true);
    bool gateIsOpen = false;
    gate.RunWhenInitialized([&] { gateIsOpen = true; });

    Step(10);
    EXPECT_FALSE(gateIsOpen);
    EXPECT_EQ(reports, 0);
    apron.isReady = true;
    Step(3);
    EXPECT_TRUE(gateIsOpen);

    gate.SetControllerActive(false);
    gate.SetControllerActive(true);
    Step(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(ControllerTest, ResolvingFillsOnlyWhatIsEmpty)
{
    auto& first = airport.AddChild("First").Add<Apron>();
    auto& second = airport.AddChild("Second").Add<Apron>();
    auto& gate = airport.AddChild("Gate").Add<Gate>();
    // Set by hand before the airport wakes, so resolving leaves it alone; otherwise the gate might
    // get the first apron. The list is empty and is filled with both, in the order they were
    // added.
    gate.apron = &second;
    airport.SetActive(true);
    EXPECT_EQ(gate.apron.get(), &second);
    EXPECT_THAT(gate.aprons, ElementsAre(&first, &second));
}

TEST_F(ControllerTest, ALookupPrefersNeighboursOfRegisteredComponentsAndForgetsTheDestroyed)
{
    auto& farLamp = airport.AddChild("Far").Add<Lamp>();
    auto& nearLamp = airport.AddChild("Near").Add<Apron>().object().Add<Lamp>();
    // The resolver is still asleep under the inactive airport, so nothing can be found yet.
    EXPECT_EQ(DependencyResolver::Find<Lamp>(), nullptr);
    airport.SetActive(true);
    // Only the lamp that shares its object with an Apron is reported, although the far one is
    // active too and was added first.
    EXPECT_THAT(DependencyResolver::FindMany<Lamp>(), ElementsAre(&nearLamp));

    nearLamp.Destroy();
    // Destruction takes effect with the frame. After it the search has to go on to the far lamp.
    Step();
    EXPECT_EQ(DependencyResolver::Find<Lamp>(), &farLamp);
    farLamp.object().SetActive(false);
    EXPECT_EQ(DependencyResolver::Find<Lamp>(), &farLamp) << "once found, it is remembered";

    auto& dispatch = runtime.MakeAsset<BoolDispatch>();
    resolver.Provide(dispatch);
    // An asset handed over with Provide is also found under its base type.
    EXPECT_EQ(DependencyResolver::Find<Connector>(), &dispatch);
}

// Once its object is inactive the lamp is no longer found, unlike a lamp of the resolver's own
// scene, which is remembered.
TEST_F(ControllerTest, AnotherScenesComponentIsFoundButNotRemembered)
{
    airport.SetActive(true);
    runtime.scenes().Register("Other", [](Scene& scene) { scene.AddObject("Beacon").Add<Lamp>(); });
    runtime.scenes().LoadAsync("Other", LoadMode::Additive);
    Step();

    auto* lamp = DependencyResolver::Find<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("Denied dependency provide for Beacon on different scene"));
    lamp->object().SetActive(false);
    EXPECT_THAT(DependencyResolver::FindMany<Lamp>(), IsEmpty());
}

TEST_F(ControllerTest, ANewerResolverReplacesTheOlder)
{
    airport.SetActive(true);
    // The handle turns false when the resolver is destroyed, so it shows that the older one was
    // removed and not just ignored.
    const Handle older(&resolver);
    AddObject().Add<DependencyResolver>();
    Step();
    EXPECT_FALSE(older);
    auto& lamp = AddObject().Add<Lamp>();
    EXPECT_EQ(DependencyResolver::Find<Lamp>(), &lamp);
}

class Counter final : public Module
{
public:
    void OnReset() override { ++resets; }
    void OnInitialize() override {}

    int resets = 0;
    int clients = 0;
};

class CounterClient final : public ConnectorClient<Counter>
{
public:
    using ConnectorClient::ConnectorClient;

private:
    void OnConnect(Counter& counter) override { ++counter.clients; }
    void OnDisconnect(Counter& counter) override { --counter.clients; }
};

using ConnectorTest = RuntimeTest;

// Loading and the first SetEnabled(true) count one reset between them; going off and on again adds
// the second.
TEST_F(ConnectorTest, AModuleResetsWhenLoadedAndWhenSwitchedBackOn)
{
    auto& counter = runtime.MakeAsset<Counter>();
    counter.SetEnabled(true);
    EXPECT_EQ(counter.resets, 1);
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    EXPECT_EQ(counter.resets, 2);
}

// Deactivating the object keeps the connection. Only its destruction, complete after a frame,
// calls OnDisconnect.
TEST_F(ConnectorTest, AClientStaysConnectedUntilItIsDestroyed)
{
    auto& counter = runtime.MakeAsset<Counter>();
    SceneObject& client = AddObject().Add<CounterClient>(counter).object();
    client.SetActive(false);
    EXPECT_EQ(counter.clients, 1);
    client.Destroy();
    Step();
    EXPECT_EQ(counter.clients, 0);
}

// Forget removes a callback only if it is the current provider, so a late Forget from the older
// one does nothing. The callbacks are named because the same object has to go to Provide and to
// Forget. Without a provider, Invoke returns 0.
TEST_F(ConnectorTest, AReplacedProviderCannotTakeItsSuccessorAway)
{
    FuncConector<int> connector;
    const Callback<int()> older = [] { return 1; };
    const Callback<int()> newer = [] { return 2; };
    connector.Provide(older);
    connector.Provide(newer);
    connector.Forget(older);
    EXPECT_EQ(connector.Invoke(), 2);
    connector.Forget(newer);
    EXPECT_EQ(connector.Invoke(), 0);
}

} // namespace
} // namespace Nimbo
