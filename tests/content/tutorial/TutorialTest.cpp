// The tutorial, followed by taps on its hand, by players who do not do as they are told.
#include "content/interface/Interface.h"
#include "content/monetisation/Monetisation.h"
#include "content/progression/Progression.h"
#include "content/tutorial/Guide.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/config/SectionConfigs.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/Bank.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuickCollectibles.h"
#include "game/progression/TechnologyController.h"
#include "tests/support/AirportTest.h"
#include "tools/player/Pupil.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/MainCanvas.h"

#include <random>

namespace Nimbo::Content {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Plays the tutorial through the scripted player, whose Follow and FinishLesson do the tapping.
// Helpers that use ASSERT macros must return void, and a fatal failure inside one leaves that
// helper only, not the test that called it.
class TutorialTest : public AirportTest
{
protected:
    // Cleared in the constructor, so it already holds when a test body calls Start.
    TutorialTest() { skipTutorial = false; }

    static const Guide& guide() { return GetParts<TutorialParts>().guide; }
    static std::string lesson() { return Pupil::lesson(); }
    static bool isSilent() { return !guide().cardRect() && !guide().fingertip(); }
    static currency gatePrice() { return landside().boarding.controller.GetControllerUnlockCost(1); }
    static void SpendEverything() { assets().bank.Spend(assets().bank.coins()); }

    void AwaitPlay()
    {
        ASSERT_TRUE(RunUntil([] { return core().lifecycle.state() == LifecycleManager::State::Play; }, 10s));
        RunFor(0.5s);
    }

    // The wait for the second gate's price is left to the scripted player.
    void FinishLesson()
    {
        // The whole price is added whatever the balance, so neither lesson has to wait for
        // earnings.
        if (lesson() == "Save up" || lesson() == "Unlock")
            assets().bank.Add(gatePrice());
        pupil.FinishLesson(6min);
    }

    // With an empty name, to the end.
    void FollowUntil(std::string_view name)
    {
        // An empty lesson name means that the tutorial is over. A named lesson that was missed
        // therefore fails below and does not loop for ever, while an empty target ends the loop
        // before that check can fail.
        while (lesson() != name)
        {
            ASSERT_NE(lesson(), "") << "never came to " << name;
            FinishLesson();
        }
        RunFor(0.5s);
    }

    Pupil pupil{*this};
};

TEST_F(TutorialTest, ItResumesAfterARestartAtEveryStepAndThenStaysOver)
{
    Start();
    AwaitPlay();
    std::vector<std::string> met;
    for (std::string current = lesson(); !current.empty(); current = lesson())
    {
        SCOPED_TRACE(current);
        // A lesson that came round again could keep this loop from ending, so a repeat stops the
        // test.
        ASSERT_THAT(met, Not(Contains(current)));
        met.push_back(current);
        // The restart comes before any part of the lesson is done, so the same lesson must be
        // showing afterwards.
        Restart();
        AwaitPlay();
        ASSERT_EQ(lesson(), current);
        FinishLesson();
    }
    // A superset, so other lessons may come in between; these must all have been met, in any
    // order.
    EXPECT_THAT(met, IsSupersetOf({"Check-in", "Upgrade", "Send-off", "Hire", "Quests", "Research", "Unlock"}));

    Restart();
    RunFor(15s);
    EXPECT_EQ(lesson(), "");
    EXPECT_TRUE(isSilent());
}

TEST_F(TutorialTest, APlayerWhoReadsEveryCardSendsTheFirstTwoAircraftOffInTime)
{
    Start();
    AwaitPlay();
    // The handler holds a share of the list, so the list lives as long as the handler does, even
    // past the end of the test body.
    const auto secondsLeft = std::make_shared<std::vector<double>>();
    airside().tower.controller.events().onTaxiToRunway.Add([secondsLeft](AircraftController&, Aircraft& aircraft) {
        secondsLeft->push_back(aircraft.GetTimeLeft().totalSeconds());
    });
    pupil.readingTime = 4s;

    // The loop ends at two aircraft or after ten minutes of game time. The size check after it
    // tells the two apart before either entry is read.
    const DateTime deadline = DateTime::Now() + 10min;
    while (secondsLeft->size() < 2 && DateTime::Now() < deadline)
        pupil.Follow();
    ASSERT_EQ(secondsLeft->size(), 2U);
    EXPECT_GE(secondsLeft->at(0), 0) << "the first aircraft was late";
    EXPECT_GE(secondsLeft->at(1), 0) << "the second aircraft was late";
}

TEST_F(TutorialTest, ItLeadsOutOfEveryWrongWindow)
{
    Start();
    AwaitPlay();
    FollowUntil("Upgrade");
    for (const char* button : {"Menu.Quests", "Menu.Research", "Menu.Boosters", "Menu.Shop", "settings", "Happiness"})
    {
        SCOPED_TRACE(button);
        Tap(button);
        // A window that the lesson does not need turns the hand to closing it, and one followed
        // tap must then lead back to the lesson's first step.
        EXPECT_EQ(guide().term(), "Tutorial.Close");
        pupil.Follow();
        EXPECT_EQ(guide().term(), "Tutorial.Upgrade.Open");
    }
}

TEST_F(TutorialTest, ClosingAPageDuringTheFirstLessonsBringsBackTheOpeningView)
{
    Start();
    AwaitPlay();
    const UI::CameraController& camera = GetParts<Interface>().rig.controller;
    // Position and zoom are copied at the start of play, before following the lessons can move the
    // camera.
    const Vec3 opening = camera.currentLookAt();
    const float zoom = camera.zoom();
    FollowUntil("Upgrade");
    pupil.FinishLesson(6min);
    // Without this, a camera that had never moved would pass the checks on its return.
    ASSERT_GT(glm::distance(camera.currentLookAt(), opening), 1) << "the page looks at the desks";

    ASSERT_EQ(guide().term(), "Tutorial.Close");
    pupil.Follow();
    RunFor(3s);
    EXPECT_LT(glm::distance(camera.currentLookAt(), opening), 0.05f);
    EXPECT_NEAR(camera.zoom(), zoom, 0.01f);
}

TEST_F(TutorialTest, TapsAndDragsAllOverTheScreenCannotWedgeIt)
{
    Start();
    AwaitPlay();
    // A fixed seed gives the same sequence of numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The fractions run from 0 to 0.99 and from 0 to 0.91. On a canvas of 1000 by 2000, remainders
    // of 50 and 46 give the point (500, 920).
    const auto anywhere = [&] {
        // Below the counters, which lead to the shop's and the store's own dialogs.
        return GetParts<Interface>().hudCanvas.pixelRect().size() * Vec2(random() % 100, random() % 92) / 100.0f;
    };
    while (!lesson().empty())
    {
        for (int i = 0; i < 8; ++i)
        {
            if (const UI::Panel* window = UI::MainCanvas::currentPanel(); window && window->name() == "ShopWindow")
                break;
            const Vec2 point = anywhere();
            // Every fourth action is a drag, so a full round has six taps and two drags.
            i % 4 == 3 ? host().Drag(point, anywhere()) : host().Tap(point);
            RunFor(0.3s);
        }
        // The random taps may themselves have ended the last lesson, so this is asked again before
        // finishing one.
        if (!lesson().empty())
            FinishLesson();
    }
}

TEST_F(TutorialTest, ItWaitsWhileTheMoneyHasGoneOnSomethingElse)
{
    Start();
    AwaitPlay();
    for (const char* purchase : {"Upgrade", "Hire"})
    {
        SCOPED_TRACE(purchase);
        FollowUntil(purchase);
        SpendEverything();
        // Two frames pass before the guide is read, so that it can take in the empty balance.
        Step(2);
        EXPECT_EQ(guide().term(), "Tutorial.Earn");
    }

    FollowUntil("Research");
    Tap("QuestsWindow/close");
    // Promised money is settled before the spending, so that it cannot arrive afterwards and make
    // the research affordable.
    assets().bank.SettlePromises();
    assets().bank.Spend(assets().bank.researchPoints());
    // With a locked technology chosen, far down the list.
    Tap("Menu.Research");
    const Rect tree = Find("ResearchWindow/Tree").Get<RectTransform>()->ScreenRect();
    // The drag covers the full height of the tree, which scrolls the list well away from where it
    // opened. The second that follows lets it come to rest before the tap.
    host().Drag(tree.center(), tree.center() + Vec2(0, tree.height()));
    RunFor(1s);
    host().Tap(tree.center());
    RunFor(0.2s);
    EXPECT_NE(guide().term(), "Tutorial.Research");

    FollowUntil("Unlock");
    SpendEverything();
    Step(2);
    EXPECT_FALSE(guide().cardRect());
    // Runs to the end because FinishLesson adds the gate's price again, which makes up for the
    // money just spent.
    FollowUntil("");
}

TEST_F(TutorialTest, WhatWasDoneEarlyIsNotAskedFor)
{
    Start();
    AwaitPlay();
    // From here to StartResearch, the places, staff, upgrade and research that the lessons teach
    // are all obtained without the guide.
    BuyEveryPlace();
    HireEveryone();
    landside().boarding.controller.config().profit().Upgrade();
    TechnologyController& lab = GetParts<ProgressionParts>().technologies;
    lab.StartResearch(lab.GetTechnology(1));

    std::vector<std::string> asked;
    pupil.beforeTap = [&](const std::string& term) { asked.push_back(term); };
    FollowUntil("");
    // None of the terms allowed here asks for an upgrade, a hire or a piece of research, so a tap
    // on such a step fails the test.
    EXPECT_THAT(asked, Each(testing::AnyOf("Tutorial.Welcome", testing::StartsWith("Tutorial.Quests"), "Tutorial.Close",
                                           "Tutorial.OnYourOwn", "Tutorial.Farewell")));
}

TEST_F(TutorialTest, OffersAndRequestsWaitUntilTheBasicsAreLearnt)
{
    const auto offersShow = [] { return GetParts<Interface>().hud.rightRail.GetOrAdd<CanvasGroup>().alpha() > 0; };
    const auto bagShows = [] { return GetParts<MonetisationParts>().lostBag.shownCollectible() != nullptr; };
    Start();
    AwaitPlay();
    FollowUntil("Quests");
    // An absence of ten minutes is what brings up the welcome window awaited next, and the guide
    // must stay silent while that window is open.
    Restart(10min);
    ASSERT_TRUE(RunUntil([] { return UI::MainCanvas::currentPanel() != nullptr; }, 20s));
    RunFor(1s);
    EXPECT_TRUE(isSilent());
    Tap("WelcomeBackWindow/WelcomeBack.Collect");
    // RunUntil returning false means that no offer, bag or window showed in the whole 70 seconds.
    // The same wait succeeds for the bag after "Save up", so the time is long enough for one to
    // appear.
    EXPECT_FALSE(
        RunUntil([&] { return offersShow() || bagShows() || UI::MainCanvas::currentPanel() != nullptr; }, 70s));

    FollowUntil("Save up");
    EXPECT_TRUE(offersShow());
    EXPECT_TRUE(RunUntil(bagShows, 70s));
}

TEST_F(TutorialTest, ItNeverComesAfterAPrestigeOrAtALaterAirport)
{
    StartAt(1);
    RunFor(5s);
    EXPECT_TRUE(isSilent());
    Quit();

    // Emptied after Quit, so that nothing saved on leaving remains and the next Start begins a new
    // game at the first airport.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    Start();
    AwaitPlay();
    // Shows that the tutorial does run here, so the silence after the prestige cannot come from
    // its being off all along.
    EXPECT_FALSE(isSilent());
    GetParts<ProgressionParts>().prestige.Upgrade();
    FinishLoading();
    RunFor(5s);
    EXPECT_EQ(GetParts<ProgressionParts>().prestige.currentPrestige(), 2);
    EXPECT_TRUE(isSilent());
}

} // namespace
} // namespace Nimbo::Content
