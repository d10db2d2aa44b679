// The real airport, played by taps on the screen.
#include "content/interface/Interface.h"
#include "content/interface/Pointers.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/Collectors.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/EventSystem.h"
#include "tests/support/AirportTest.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/Trackers.h"
#include "ui/hud/HUD.h"
#include "ui/hud/Toasts.h"
#include "ui/screens/InfoPanels.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {
namespace {

// Tests find a thing in the world, bring it into view, work out where it is on the screen and
// touch that point. The helpers are written in that order: a screen point holds only until the
// camera next moves.
class WorldTest : public AirportTest
{
protected:
    static const Desk& firstDesk() { return landside().checkIn.desks.front(); }

    // Aims half a unit above the object's origin, not at the ground it stands on. Ask again after
    // any camera move, as the point depends on the view.
    static Vec2 OnScreen(const SceneObject& object)
    {
        return interface().rig.camera.WorldToScreenPoint(object.transform().position() + kUp * 0.5f);
    }

    // The element must have a RectTransform, which is used without a check.
    static Rect RectOf(const SceneObject& element) { return element.Get<RectTransform>()->ScreenRect(); }

    // Pointers that are hidden, or that go by another name, are left out, so an empty result means
    // that nothing asks for a tap.
    static std::vector<SceneObject*> Prompts()
    {
        std::vector<SceneObject*> prompts;
        for (UI::Pointer* pointer : InPlay<UI::Pointer>())
        {
            if (pointer->shown() && pointer->name() == "Prompt")
                prompts.push_back(&pointer->object());
        }
        return prompts;
    }

    // Gives null both when there is no prompt and when it is hidden, since it searches only what
    // Prompts returns.
    static SceneObject* PromptOver(const Anchors& anchors)
    {
        for (SceneObject* prompt : Prompts())
        {
            // Compares the address of the anchor, not its position, so two prompts at the same
            // place are not mixed up.
            if (prompt->Get<UI::WorldSpaceTracker>()->anchor() == &anchors.overhead)
                return prompt;
        }
        return nullptr;
    }

    // The wait lets the view and what tracks it settle before a caller works out screen points.
    void LookAt(const SceneObject& object, float zoom = 0.9f)
    {
        interface().rig.controller.RestorePosition(object.transform().position(), zoom);
        RunFor(1500ms);
    }

    // LookAt has to come first: OnScreen measures with the camera as it then stands. The wait
    // afterwards gives the interface time to answer.
    void TapOn(const SceneObject& object)
    {
        LookAt(object);
        host().Tap(OnScreen(object));
        RunFor(500ms);
    }

    // The child must exist, as the result is dereferenced, but it may be inactive. That is how
    // tests ask whether a window is closed.
    static SceneObject& Overlay(std::string_view name) { return *interface().overlayCanvas.object().FindChild(name); }
};

TEST_F(WorldTest, FollowingThePromptsAloneTurnsAircraftRoundAtEveryAirport)
{
    // The index sets both the airport and the zoom: 0, 1 and 2 give zooms of 0, 0.5 and 1.
    for (int index = 0; index < 3; ++index)
    {
        SCOPED_TRACE(index);
        StartAt(index);
        int departures = 0;
        int taps = 0;
        // The handler counts into a local of this round, so the round has to quit the game before
        // that local goes away.
        airside().tower.controller.events().onTaxiToRunway.Add(*this, [&] { ++departures; });
        // From the widest view at the first, and with most prompts at the edge of the screen at the last.
        interface().rig.controller.ZoomTo(static_cast<float>(index) / 2, 7);

        for (int second = 0; second < 420 && departures < 2; ++second)
        {
            // The prompts are listed before the second passes, so the one tapped has had that
            // second to finish appearing.
            const std::vector<SceneObject*> prompts = Prompts();
            RunFor(1s);
            if (prompts.empty())
                continue;
            const Rect bubble = RectOf(*prompts.front()->FindChild("Bubble"));
            EXPECT_GE(bubble.width(), 44);
            host().Tap(bubble.center());
            ++taps;
        }
        EXPECT_EQ(departures, 2) << "after " << taps << " taps";
        Quit();
        // Without this the next round would find the save of the airport just played.
        std::filesystem::remove(savePath());
    }
}

TEST_F(WorldTest, ATapOnAnEmptySpotCallsTheNextBus)
{
    Start();
    HireEveryone();
    const Spot& spot = landside().forecourt.spots.front();
    const TransporterHandlingSpot& bay = *spot.controller.handlingSpot();
    LookAt(spot.root);
    // Waits for a bus to come and then to go. An idle bay alone could simply be one that no bus
    // has reached yet.
    ASSERT_TRUE(RunUntil([&] { return !bay.isIdle(); }, 60s));
    ASSERT_TRUE(RunUntil([&] { return bay.isIdle(); }, 3min));

    host().Tap(OnScreen(spot.root));
    // Kept short, so that a bus at the bay can be put down to the tap and not to the usual wait
    // for the next one.
    RunFor(200ms);
    EXPECT_FALSE(bay.isIdle());
}

TEST_F(WorldTest, OneTapServesTheQueueThatIsThereAndADragServesNobody)
{
    Start();
    const Desk& desk = firstDesk();
    int served = 0;
    desk.controller.events().onGoToGate.Add(*this, [&] { ++served; });
    LookAt(desk.root);
    // The length is taken once, before the wait, and is the number that the tap must serve: those
    // who join later don't count.
    const int queued = desk.controller.queueSize();
    ASSERT_TRUE(RunUntil([&] { return desk.controller.queue()->readyToPull() == queued; }, 60s));
    RunFor(500ms);
    ASSERT_NE(PromptOver(desk.anchors), nullptr);

    // The drag begins on the desk itself, so it must be told from a tap by its movement and not by
    // where it started.
    host().Drag(OnScreen(desk.root), OnScreen(desk.root) + Vec2(90, 0));
    RunFor(2s);
    EXPECT_EQ(served, 0);

    // TapOn centres the desk again, since the drag may have moved the view.
    TapOn(desk.root);
    EXPECT_EQ(PromptOver(desk.anchors), nullptr);
    ASSERT_TRUE(RunUntil([] { return !InPlay<UI::CurrencyToast>().empty(); }, 10s));
    // The prompt comes back when newcomers wait in their turn. By then the tap must have served
    // exactly those queued before, neither fewer nor any newcomer.
    ASSERT_TRUE(RunUntil([&] { return PromptOver(desk.anchors) != nullptr; }, 60s));
    EXPECT_EQ(served, queued);
}

TEST_F(WorldTest, PromptsWaitingAtTheSameEdgeKeepApartAndEachAnswersATap)
{
    Start();
    // Judges by where the subject is, not the bubble: the bubbles are on the screen, waiting at
    // its edge for subjects beyond it.
    const auto offScreen = [] {
        std::vector<SceneObject*> prompts;
        for (SceneObject* prompt : Prompts())
        {
            const SceneObject& subject = *prompt->Get<UI::WorldSpaceTracker>()->anchor();
            const Vec2 point = interface().rig.camera.WorldToScreenPoint(subject.transform().position());
            if (!Rect{{0, 0}, {540, 960}}.Contains(point))
                prompts.push_back(prompt);
        }
        return prompts;
    };
    // The door, the fuel truck and the baggage cart wait for a tap beside the aircraft, far above the terminal.
    ASSERT_TRUE(RunUntil([] { return Prompts().size() >= 4; }, 3min));
    // Measured anew at each call, because the bubbles move with the view and with their
    // neighbours.
    const auto bubbleOf = [](const SceneObject* prompt) { return RectOf(*prompt->FindChild("Bubble")); };
    const struct
    {
        const SceneObject& place;
        float zoom;
    } views[] = {
        {firstDesk().root, 0.9f},
        {firstDesk().root, 1},
        {landside().forecourt.spots.back().root, 0.5f},
        {landside().forecourt.spots.back().root, 0.6f},
        {landside().forecourt.spots.back().root, 0.9f},
    };
    std::vector<SceneObject*> prompts;
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.place.name() + " at " + std::to_string(view.zoom));
        LookAt(view.place, view.zoom);
        prompts = offScreen();
        // With fewer than two there would be no pair to compare, and the checks below would prove
        // nothing.
        ASSERT_GE(prompts.size(), 2U);
        for (std::size_t first = 0; first < prompts.size(); ++first)
        {
            const Rect one = bubbleOf(prompts[first]);
            // The raycast may hit a part of the prompt, so the loop climbs to the prompt itself.
            // It ends at null if something else lies on top.
            const SceneObject* hit = EventSystem::Raycast(one.center()).object.get();
            while (hit != nullptr && hit != prompts[first])
                hit = hit->parent();
            EXPECT_EQ(hit, prompts[first]) << first;
            // Starting after the first compares each pair once and no bubble with itself.
            for (std::size_t second = first + 1; second < prompts.size(); ++second)
            {
                const Rect other = bubbleOf(prompts[second]);
                // Apart on one axis is enough, and touching counts as apart: a bubble that ends at
                // x = 60 and one that begins at 60 pass.
                EXPECT_TRUE(one.max.x <= other.min.x || other.max.x <= one.min.x || one.max.y <= other.min.y ||
                            other.max.y <= one.min.y)
                    << first << " and " << second;
            }
        }
    }

    // One at a time, and each tap takes only its own prompt away.
    for (std::size_t tapped = 0; tapped < prompts.size(); ++tapped)
    {
        host().Tap(bubbleOf(prompts[tapped]).center());
        RunFor(500ms);
        const std::vector<SceneObject*> left = Prompts();
        // With three prompts, after the tap on number 1 the numbers 0 and 1 must be gone and 2
        // must still be listed once. A tap that reached a neighbour would show up here.
        for (std::size_t index = 0; index < prompts.size(); ++index)
            EXPECT_EQ(std::ranges::count(left, prompts[index]), index > tapped ? 1 : 0) << tapped << ", " << index;
    }
}

TEST_F(WorldTest, HiringTakesEveryPromptAway)
{
    Start();
    ASSERT_TRUE(RunUntil([] { return PromptOver(airside().gates.front().doorAnchors) != nullptr; }, 120s));
    // Makes sure that there are prompts to take away, or the check after hiring would pass on an
    // airport that had none.
    ASSERT_GE(Prompts().size(), 3U);

    HireEveryone();
    Step(2);
    // RunUntil is meant to fail: a whole minute has to pass without a single prompt, not just the
    // moment after hiring.
    EXPECT_FALSE(RunUntil([] { return !Prompts().empty(); }, 60s));
}

TEST_F(WorldTest, ADeskOpensItsPageOnALongPressAndOnceItIsStaffed)
{
    Start();
    // Looks the page up anew at each call, as it may not exist before it is first opened, and the
    // restart replaces the interface.
    const auto isPageUp = [] {
        const SceneObject* page = interface().mainCanvas.object().FindChild("CheckInPage");
        return page != nullptr && page->activeInHierarchy();
    };
    TapOn(firstDesk().root);
    EXPECT_FALSE(isPageUp());

    // Press and Release are apart so that the finger rests for a second. The same touch as a quick
    // tap has just left the page closed.
    host().Press(OnScreen(firstDesk().root));
    RunFor(1s);
    host().Release();
    EXPECT_TRUE(isPageUp());

    HireEveryone();
    // The desk is fetched again through firstDesk afterwards, since references from before the
    // restart no longer hold.
    Restart();
    TapOn(firstDesk().root);
    EXPECT_TRUE(isPageUp());
}

TEST_F(WorldTest, AMarkerChargesThePriceThatItShowsAndOnlyOnce)
{
    Start();
    auto& security = landside().security.controller;
    SceneObject& window = Overlay("UnlockWindow");
    // Reads the button's place without asking whether the window is open, so it can also tap where
    // the button was after the window has closed.
    const auto confirm = [&] { host().Tap(RectOf(*window.FindChild("Unlock")).center()); };

    TapOn(landside().checkIn.marker.root);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_TRUE(Overlay("Notice").activeSelf()) << "check-in has to wait for security";
    EXPECT_TRUE(IsShown("SecurityPage/Unlock"));
    Tap("SectionSheet/close");
    RunFor(500ms);

    TapOn(landside().security.marker.root);
    ASSERT_TRUE(window.activeSelf());
    // The price is read before the purchase, since it is the price on show that must be charged.
    const currency price = window.Get<UI::UnlockStandPanel>()->price();
    ASSERT_LT(coins(), price.value());
    // There are too few coins, so this tap must leave the one open lane as it is.
    confirm();
    EXPECT_EQ(security.activeControllerCount(), 1);

    // A hundred times the price, so that a lack of coins can't be what stops a second purchase.
    assets().bank.Add(price * 100);
    const double before = coins();
    Step(2);
    confirm();
    // The second tap comes with no step in between. The count may rise only from 1 to 2, and the
    // coins may fall by one price.
    confirm();
    EXPECT_EQ(security.activeControllerCount(), 2);
    EXPECT_EQ(before - coins(), price.value());
    EXPECT_FALSE(window.activeSelf());
}

TEST_F(WorldTest, TheUnlockWindowNamesWhatEachMarkerSells)
{
    Start();
    SceneObject& window = Overlay("UnlockWindow");
    const struct
    {
        const SceneObject& marker;
        std::string_view count;
    } cases[] = {
        {landside().forecourt.marker.root, "Bus stops unlocked: "},
        {landside().security.marker.root, "Security lanes unlocked: 1/"},
        {landside().boarding.marker.root, "Gates unlocked: "},
        {airside().fuelStation.marker, "Tankers unlocked: "},
        {airside().baggageSorting.marker, "Baggage carts unlocked: "},
    };
    // All the markers share one window, so text left over from the marker before would show up as
    // a wrong count.
    for (const auto& [marker, count] : cases)
    {
        TapOn(marker);
        ASSERT_TRUE(window.activeSelf()) << count;
        std::string text;
        // The labels are joined with spaces, so the test need not know which of them carries the
        // count.
        for (const Label* label : window.GetAllInChildren<Label>())
            text += label->text() + " ";
        EXPECT_THAT(text, testing::HasSubstr(count));
        // Closed by hand, so that an open window in the next round can only come from the next
        // tap.
        window.Get<UI::UnlockStandPanel>()->Close();
    }
}

// The railway station's page shows trains, whatever the street's page shows.
TEST_F(WorldTest, NothingOnTheRailwayStationsPageIsABus)
{
    StartAt(1);
    // Makes sure that this airport's forecourt really has trains. Otherwise the test would be
    // looking at the wrong kind of page.
    ASSERT_NE(landside().forecourt.spots.front().train, nullptr);
    interface().connectors.sections.OpenPanelWithContext(landside().forecourt.controller);
    RunFor(1s);
    SceneObject& page = *Runtime::current().scenes().FindObjectNamed("StationPage");
    // Both tabs are opened in turn, since pictures on one say nothing about those on the other.
    for (const char* tab : {"Tab.Section", "Section.Station.Stands"})
    {
        Tap(std::string("StationPage/") + tab);
        RunFor(1s);
        for (const Image* image : page.GetAllInChildren<Image>())
            EXPECT_NE(image->sprite().name(), "bus") << image->object().name() << " on " << tab;
    }
}

TEST_F(WorldTest, ABusyAirportIsNotBuriedUnderToasts)
{
    Start();
    BuyEveryPlace();
    HireEveryone();
    MaxOutThroughput();
    RunFor(60s);

    std::size_t most = 0;
    // The condition also records the highest number seen. It ends the run early only above 20
    // toasts, so the expected result is that the full 20 seconds pass.
    EXPECT_FALSE(RunUntil([&] { return (most = std::max(most, InPlay<UI::CurrencyToast>().size())) > 20; }, 20s));
    // Keeps the limit honest: an airport that showed no toasts at all would also have stayed under
    // 20.
    EXPECT_GE(most, 3U);
}

TEST_F(WorldTest, TheCameraCanFollowTheLastPassengerToJoinAHall)
{
    Start();
    QueuedAgentContainer& figures = landside().checkIn.figures;
    const auto& helper = firstDesk().root.Add<UI::AgentFocusHelper>(figures);
    ASSERT_TRUE(RunUntil([&] { return figures.GetLastAgent() != nullptr; }, 60s));
    // A handle, not a plain pointer, because the passenger may be gone after the run. That is
    // checked before it is used.
    const Handle<TerminalAgent> last = figures.GetLastAgent();

    helper.LockOnLastAgent();
    RunFor(3s);
    ASSERT_TRUE(last);
    const UI::CameraController& camera = interface().rig.controller;
    EXPECT_EQ(camera.state(), UI::CameraController::State::FOLLOW);
    // Only the distance along the ground counts. The height at which the camera looks is left out.
    const Vec3 offset = camera.currentLookAt() - last->transform().position();
    EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 0.5f);
}

TEST_F(WorldTest, ANewPlaceShakesTheViewForAMomentAndPutsItBackWhereItWas)
{
    Start();
    assets().bank.AddCoins(1e9);
    TapOn(landside().security.marker.root);
    const Transform& rig = interface().rig.camera.transform();
    // The camera must have come to rest first, or its own travel would be taken for the shake.
    ASSERT_EQ(interface().rig.controller.state(), UI::CameraController::State::IDLE);
    const Vec3 resting = rig.position();
    const int desks = landside().security.controller.activeControllerCount();

    host().Tap(RectOf(*Overlay("UnlockWindow").FindChild("Unlock")).center());
    ASSERT_EQ(landside().security.controller.activeControllerCount(), desks + 1);
    float farthest = 0;
    // The distance is read before each step, so the sway of twenty frames is covered and the
    // widest one kept.
    for (int frame = 0; frame < 20; ++frame, Step())
        farthest = std::max(farthest, glm::distance(rig.position(), resting));
    EXPECT_GT(farthest, 0.05f);
    RunFor(1s);
    // Compared exactly: a view that came back only nearly would drift a little with each place
    // bought.
    EXPECT_EQ(rig.position(), resting);
}

TEST_F(WorldTest, TheHudStepsAsideWhileAnAbsenceIsCaughtUpOnAndIsBackToWelcomeThePlayer)
{
    Start();
    HireEveryone();
    const SceneObject& hud = interface().hud.root.object();
    ASSERT_TRUE(hud.activeSelf());

    host().Minimise(2h);
    bool shownWhileSimulating = false;
    bool simulated = false;
    // The condition watches at each check of the run, because the simulation is a passing state
    // that is over once the welcome appears.
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool simulating = core().lifecycle.state() == LifecycleManager::State::Simulation;
            simulated |= simulating;
            shownWhileSimulating |= simulating && hud.activeSelf();
            return core().lifecycle.state() == LifecycleManager::State::WelcomeBack;
        },
        30s));
    // Without this the next check would pass even if the simulation had never been seen.
    EXPECT_TRUE(simulated);
    EXPECT_FALSE(shownWhileSimulating);
    EXPECT_TRUE(hud.activeSelf());
}

// Where the ground shows at a point of the screen.
Vec3 GroundUnder(const Camera& camera, Vec2 screenPoint)
{
    // The ground is the plane y = 0. From a height of 20 with a downward direction of -0.5 the ray
    // meets it at 20 / 0.5 = 40. The ray must not run level, as there is then no crossing.
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    return ray.At(-ray.origin.y / ray.direction.y);
}

// Whether a tap at the point would reach the element or something on it.
bool Reaches(Vec2 point, const SceneObject& element)
{
    // The topmost hit may be a child of the element, so its parents are searched too. A point
    // where nothing is hit gives null and counts as not reached.
    const SceneObject* hit = EventSystem::Raycast(point).object.get();
    while (hit != nullptr && hit != &element)
        hit = hit->parent();
    return hit != nullptr;
}

TEST_F(WorldTest, AnIndicatorUnderTheHudWaitsOutOfSightAndOutOfReachUntilTheViewMovesItClear)
{
    Start();
    SceneObject& anchor = core().scene.AddObject("Subject");
    SceneObject& indicator = interface().worldCanvas.object().AddChild("Indicator");
    // The indicator has no size of its own. Its body is what can be seen covering the HUD and what
    // can be tapped.
    MakeElement(indicator, Anchoring::Sized(0, 0));
    indicator.Add<UI::WorldSpaceTracker>().SetAnchor(&anchor);
    const SceneObject& body = AddButton(indicator, "Body", Anchoring::Sized(120, 60), {.fill = Theme::kWhite}).object();
    const Rect screen{Vec2(0), Vec2(Runtime::Service<Screen>().size())};
    const auto shown = [&] { return indicator.GetOrAdd<CanvasGroup>().alpha() > 0; };
    // At whatever of it is on the screen.
    const auto reached = [&] {
        // The body's box is cut to the screen before its middle is taken. One from x = -30 to 30
        // is cut to 0 to 30 and tapped at 15, not at the very edge.
        const Rect rect = RectOf(body);
        return Reaches((glm::max(rect.min, screen.min) + glm::min(rect.max, screen.max)) / 2.0f, body);
    };

    const struct
    {
        const char* where;
        Vec2 point;
        bool visible;
    } kCases[] = {
        {"under the coin counter", interface().hud.counters[0].button.rectTransform().ScreenRect().center(), false},
        {"in the middle of the view", screen.center(), true},
        {"under the menu", interface().hud.menuBar.Get<RectTransform>()->ScreenRect().center(), false},
        {"half off the left edge", {0, screen.height() / 2}, false},
    };
    // The order matters at the end: the last place leaves the subject at the left edge, and the
    // drag after the loop brings it into the open from there.
    for (const auto& place : kCases)
    {
        anchor.transform().SetPosition(GroundUnder(interface().rig.camera, place.point));
        // Gives the tracker time to follow the subject before it is asked what shows.
        Step(2);
        EXPECT_EQ(shown(), place.visible) << place.where;
        EXPECT_EQ(reached(), place.visible) << place.where;
    }

    // The ground follows the finger to the right, and the indicator with it. Over the fields, where no prompt is.
    host().Drag({150, 250}, {300, 250});
    RunFor(2s);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(reached());
}

TEST_F(WorldTest, APromptWhoseSubjectIsUnderTheHudWaitsBesideItInEveryWindowShape)
{
    Start();
    SceneObject& subject = core().scene.AddObject("Subject");
    UI::PointerOpener& opener = AddPrompt(subject, &subject, interface().worldCanvas, Sprite("passenger"));
    opener.Open();
    const SceneObject& prompt = opener.GetInstance()->object();
    const SceneObject& bubble = *prompt.FindChild("Bubble");
    // The bubble and the hand on it.
    const auto drawn = [&] {
        // Begins with the bubble and widens the box to take in each picture, as the hand may reach
        // beyond the bubble.
        Rect box = RectOf(bubble);
        for (const Image* image : bubble.GetAllInChildren<Image>())
            box = {glm::min(box.min, image->rectTransform().ScreenRect().min),
                   glm::max(box.max, image->rectTransform().ScreenRect().max)};
        return box;
    };

    for (const glm::ivec2 size : {glm::ivec2(540, 960), {450, 1000}, {768, 1024}, {1280, 720}})
    {
        Runtime::Service<Screen>().SetDisplay({.size = size});
        Step(2);
        const Rect screen{Vec2(0), Vec2(size)};
        const std::vector<Button*> buttons = interface().hudCanvas.object().GetAllInChildren<Button>();
        // An empty or nearly empty list would let the loops below pass without having tested
        // anything.
        ASSERT_GE(buttons.size(), 10U);
        for (const Button* button : buttons)
        {
            SCOPED_TRACE(fmt::format("under {} at {}x{}", button->name(), size.x, size.y));
            // The subject is put on the ground right behind the middle of a button, so a prompt
            // drawn straight over it would cover that button.
            subject.transform().SetPosition(GroundUnder(interface().rig.camera, RectOf(button->object()).center()));
            Step(2);
            const Rect box = drawn();
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
            for (const Button* other : buttons)
            {
                const Rect place = RectOf(other->object());
                // Two boxes overlap when they do so on both axes. The comparison is strict, so a
                // prompt may touch a button's edge.
                EXPECT_FALSE(glm::all(glm::lessThan(place.min, box.max)) && glm::all(glm::lessThan(box.min, place.max)))
                    << "over " << other->name();
            }
            EXPECT_TRUE(Reaches(RectOf(bubble).center(), prompt));
        }
    }
}

TEST_F(WorldTest, EveryWindowShapeShowsTheInterfaceNoSmallerThanANarrowPhoneDoes)
{
    Start();
    // Each scale is the smaller of width / 1080 and height / 1728. For 768x1024 these are 0.711
    // and 0.593, so the height decides. For 450x1000 and 1280x720 the smaller one is 0.417 both
    // times.
    const struct
    {
        glm::ivec2 size;
        float pixelsPerUnit;
    } kShapes[] = {
        {{540, 960}, 0.5f},
        // As wide as the canvas allows.
        {{450, 1000}, 450.0f / 1080},
        {{768, 1024}, 1024.0f / 1728},
        // A wide window scales with its height, as much as a narrow phone does with its width.
        {{1280, 720}, 720.0f / 1728},
    };
    for (const auto& shape : kShapes)
    {
        Runtime::Service<Screen>().SetDisplay({.size = shape.size});
        Step(2);
        for (const Canvas* canvas : {&interface().mainCanvas, &interface().hudCanvas})
            EXPECT_FLOAT_EQ(canvas->scaleFactor(), shape.pixelsPerUnit) << shape.size.x << "x" << shape.size.y;
    }
}

TEST_F(WorldTest, TurningThePhoneGivesTheHudTheScaleOfTheWindows)
{
    Start();
    Canvas& hud = interface().hudCanvas;
    // Sets the HUD to a scale that is plainly wrong, so that the two being equal at the end shows
    // that turning the phone set it again.
    hud.SetScaleFactor(interface().mainCanvas.scaleFactor() / 2);
    Step();

    Runtime::Service<Input>().SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(hud.scaleFactor(), interface().mainCanvas.scaleFactor());
}

} // namespace
} // namespace Nimbo::Content
