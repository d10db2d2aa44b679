/*
 * Plays the booster, research, quest and prestige windows by taps on the running game, then
 * compares the bank, the model and the text on screen. A test starts the airport, puts balances or
 * levels straight into the model, notes the balance it expects, and goes on by widget name.
 * Expected balances have to be worked out before the tap that spends, because a price can change
 * with the level. Many steps are tapped twice, to show that the second tap neither pays again nor
 * sets off the step that follows.
 */
#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/economy/Bank.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "tests/support/AirportTest.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/ProgressBars.h"
#include "ui/screens/PrestigeScreens.h"
#include "ui/screens/QuestsPanel.h"
#include "ui/screens/TechnologyScreens.h"

namespace Nimbo::Content {
namespace {

using testing::HasSubstr;

class ProgressWindowsTest : public AirportTest
{
protected:
    // Gives an empty string when no panel is current, so a test can compare with "" to state that
    // every window has closed.
    static std::string OpenWindow()
    {
        const UI::Panel* panel = UI::MainCanvas::currentPanel();
        return panel != nullptr ? panel->name() : "";
    }

    template <class Item>
    static Item& Row(std::string_view window, int index)
    {
        // The cast is to a reference, so a row of another type throws std::bad_cast here instead
        // of being read as the wrong class. Callers that need no more than the scene object ask
        // for the base RecyclerItem.
        return dynamic_cast<Item&>(*Handle(Find(window).GetInChildren<UI::RecyclerLayout>()->GetElementAt(index)));
    }

    // At a finger's pace, so that the window has redrawn before the second tap.
    void DoubleTap(const Component& widget)
    {
        // The position is taken once, before the first tap. That tap may move, hide or replace the
        // widget, so the second goes to the same spot and meets whatever is there by then.
        const Vec2 position = CenterOf(widget);
        host().Tap(position);
        RunFor(0.15s);
        host().Tap(position);
        RunFor(0.6s);
    }

    void DoubleTap(std::string_view path) { DoubleTap(*Find(path).Get<Button>()); }

    void TapOn(const Component& widget)
    {
        host().Tap(CenterOf(widget));
        RunFor(0.6s);
    }

    void EarnEveryStar()
    {
        while (!prestige().isMaxPrestige())
        {
            // FinishLoading has to follow each upgrade before isMaxPrestige is asked again, so
            // that the loop does not go on in the middle of a load.
            prestige().Upgrade();
            FinishLoading();
        }
    }
};

TEST_F(ProgressWindowsTest, ABoosterIsPaidForLevelByLevelAndNoFurther)
{
    Start();
    auto& booster = *assets().boosters.Find<AttributeBooster>("FuelSpeed");
    // Stops two levels short of the top. The first tap below buys one level, and of the three that
    // follow one buys the last and two must be refused.
    while (booster.level() < booster.maxLevel() - 2)
        booster.OnUpgrade();
    bank().AddSuperCash(1000);
    GetParts<Interface>().connectors.booster.OpenPanelWithContext(booster);
    RunFor(0.5s);
    EXPECT_THAT(TextOf("BoosterWindow/Effect"), HasSubstr("30% <style=\"paramValue\">+10.0%"));

    Tap("BoosterWindow/UpgradeBooster");
    // Read after the first purchase, when upgradePrice is the price of the last level. The
    // expected balance therefore allows for exactly one more payment.
    const currency left = bank().superCash() - booster.upgradePrice();
    Tap("BoosterWindow/UpgradeBooster", 3);

    EXPECT_EQ(booster.level(), booster.maxLevel());
    EXPECT_EQ(bank().superCash(), left);
    EXPECT_TRUE(IsShown("BoosterWindow/Booster.MaxLevel"));
    // Two steps of 10% on top of 30% give 50%, and the text must now end there, with no further
    // step on offer.
    EXPECT_THAT(TextOf("BoosterWindow/Effect"), testing::EndsWith(" 50%"));
}

TEST_F(ProgressWindowsTest, TheBoosterListTimesOnlyWhatIsRunning)
{
    Start();
    assets().boosters.Find<TimedBooster>("DoubleIncome")->OnUpgrade();
    Tap("Menu.Boosters");
    const auto hasTimer = [](int index) {
        return Row<UI::RecyclerItem>("BoosterListWindow", index).object().FindChild("Timer")->activeSelf();
    };
    EXPECT_TRUE(hasTimer(0));
    EXPECT_FALSE(hasTimer(1));

    // Moving the clock ends the booster, and the second of running afterwards lets the open list
    // redraw its row.
    clock.Advance(2h);
    RunFor(1s);
    EXPECT_FALSE(hasTimer(0));
}

TEST_F(ProgressWindowsTest, DoubleTapsThroughAResearchPayForEachStepOnce)
{
    Start();
    bank().AddResearchPoints(100);
    bank().AddSuperCash(100);
    const Technology& tech = research().GetTechnology(0);
    // One upgrade price is taken off in advance. The balance is compared at the very end, so it
    // covers all three double taps.
    const currency points = bank().researchPoints() - tech.upgradePrice();
    const currency cash = bank().superCash();
    Tap("Menu.Research");

    DoubleTap("StartResearch");
    EXPECT_TRUE(tech.IsResearchInProgress());
    // The rush is paid in super cash, so an unchanged balance shows that the second tap on the
    // start button did not go on to buy it.
    EXPECT_EQ(bank().superCash(), cash);
    EXPECT_TRUE(IsShown("Menu.Research/Timer"));

    const currency rush = Find("FinishResearch").Get<UI::CurrencyButton>()->amount();
    DoubleTap("FinishResearch");
    EXPECT_EQ(bank().superCash(), cash - rush);
    EXPECT_TRUE(IsShown("Menu.Research/Badge"));

    DoubleTap("Technology.Claim");
    EXPECT_EQ(tech.level(), 1);
    EXPECT_FALSE(research().isResearchPending());
    EXPECT_EQ(bank().researchPoints(), points);
    EXPECT_FALSE(IsShown("Menu.Research/Badge"));
    EXPECT_FALSE(IsShown("Menu.Research/Timer"));
}

TEST_F(ProgressWindowsTest, ResearchThatCannotStartSaysWhyAndTakesNothing)
{
    Start();
    bank().AddResearchPoints(100);
    Tap("Menu.Research");
    Tap("StartResearch");
    // Read once the first research has been started and paid for, so both refusals below are
    // measured against a balance that must stay still.
    const currency points = bank().researchPoints();

    for (const auto& [index, reason] : {std::pair(1, "busy"), std::pair(4, "first")})
    {
        TapOn(Row<UI::TechnologyListItem>("ResearchWindow", index).button());
        Tap("StartResearch");
        EXPECT_THAT(TextOf("ResearchWindow/Details"), HasSubstr(reason));
        EXPECT_EQ(bank().researchPoints(), points);
    }
}

TEST_F(ProgressWindowsTest, AfterARestartTheWindowOpensOnTheResearchUnderWay)
{
    Start();
    const int last = research().technologiesCount() - 1;
    // The research is started on the model and not by a tap, so after the restart the selected row
    // can come only from the saved state. The last row also lies furthest from the default choice.
    research().GetTechnology(last).parent()->OnUpgrade();
    research().StartResearch(research().GetTechnology(last));
    Restart();

    Tap("Menu.Research");
    RunFor(1s);
    EXPECT_TRUE(Row<UI::RecyclerItem>("ResearchWindow", last).object().FindChild("Selected")->activeSelf());
    EXPECT_TRUE(IsShown("FinishResearch"));

    RunFor(61s);
    EXPECT_TRUE(IsShown("Technology.Claim"));
}

TEST_F(ProgressWindowsTest, AQuestIsClaimedOnceAndGivesWayToTheNext)
{
    Start();
    EXPECT_FALSE(IsShown("Menu.Quests/Badge"));
    // Shared ownership keeps the claimed quest alive after the controller lets it go. Its address
    // cannot be reused, so the pointer comparison below really tells the old quest from the new.
    const std::shared_ptr<Quest> quest = quests().GetQuest(0);
    UpgradeTo(*landside().checkIn.desks[0].controller.GetAttribute<Power>(), 5);
    ASSERT_TRUE(quest->isComplete());
    EXPECT_TRUE(IsShown("Menu.Quests/Badge"));
    const currency points = bank().researchPoints() + quest->reward();
    Tap("Menu.Quests");

    // The same row object is read again after the claim, which shows that it has been filled with
    // the next quest.
    const auto& row = Row<UI::QuestListItem>("QuestsWindow", 0);
    EXPECT_FALSE(row.goToButton().object().activeSelf());
    DoubleTap(row.button());
    RunFor(3s);

    EXPECT_EQ(bank().researchPoints(), points);
    EXPECT_EQ(OpenWindow(), "QuestsWindow");
    EXPECT_NE(quests().GetQuest(0), quest);
    EXPECT_EQ(row.descriptionText().text(), quests().GetQuest(0)->translatedDescription());
    EXPECT_FALSE(IsShown("Menu.Quests/Badge"));
}

TEST_F(ProgressWindowsTest, ClosingTheWindowDuringAClaimLeavesNoRowBehind)
{
    Start();
    Tap("Menu.Quests");
    while (quests().activeQuestCount() > 0)
        quests().RemoveQuest(*quests().GetQuest(0), quests());
    // Two steps are enough for the window to notice the removals but not to finish with the rows,
    // so the dismissal falls in the middle of that work.
    Step(2);
    UI::MainCanvas::currentPanel()->DismissImmediately();

    Tap("Menu.Quests");
    EXPECT_THAT(Find("QuestsWindow").GetAllInChildren<UI::QuestListItem>(), testing::IsEmpty());
    EXPECT_TRUE(IsShown("QuestsWindow/Empty"));
}

TEST_F(ProgressWindowsTest, GoToLeavesTheQuestsForTheSubject)
{
    Start();
    Tap("Menu.Quests");
    int visits = 0;
    quests().events().onGoToSection.Add(*this, [&] { ++visits; });
    Tap("QuestRow/Quest.GoTo");
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(OpenWindow(), "");

    for (const auto& [subject, window] :
         {std::pair(QuestSubject::Technology, "ResearchWindow"), std::pair(QuestSubject::Prestige, "AirportsWindow")})
    {
        // Drops quests until one with the wanted subject comes first, since the tap below goes to
        // the first row found.
        while (quests().GetQuest(0)->subject() != subject)
            quests().RemoveQuest(*quests().GetQuest(0), quests());
        GetParts<Interface>().connectors.quests.OpenPanel();
        RunFor(0.5s);
        Tap("QuestRow/Quest.GoTo");
        ASSERT_EQ(OpenWindow(), window);
        EXPECT_EQ(Find(window).FindChild("Hand") != nullptr, subject == QuestSubject::Prestige);
        Tap(std::string(window) + "/close");
    }
}

TEST_F(ProgressWindowsTest, TheStarsLeadToOnePrestige)
{
    Start();
    EXPECT_FALSE(IsShown("PrestigeStars/Badge"));
    // A thousand times the price, so the balance still holds plenty after one star and a shortage
    // is not what stops the second tap.
    bank().Add(prestige().upgradePrice() * 1000);
    Step(2);
    EXPECT_TRUE(IsShown("PrestigeStars/Badge"));
    Tap("PrestigeStars");
    Tap("Airport.NextStar");
    // The second star's milestone triples the income.
    EXPECT_THAT(TextOf("PrestigeWindow/Change"), testing::ContainsRegex("x1.*x3"));

    Tap("BuyPrestige", 2);
    FinishLoading();
    EXPECT_EQ(prestige().currentPrestige(), 2);
    EXPECT_EQ(Find("PrestigeStars").GetInChildren<UI::StarProgressBar>()->value(), 2);
    EXPECT_FALSE(IsShown("PrestigeStars/Badge"));
}

TEST_F(ProgressWindowsTest, OnlyFiveStarsPutTheNextAirportOnSale)
{
    Start();
    // Looks at every airport's row by index, so AirportsWindow has to be there whenever this is
    // called.
    const auto forSale = [] {
        std::vector<int> rows;
        for (int i = 0; i < assets().airports.airportCount(); ++i)
        {
            if (Row<UI::AirportListItem>("AirportsWindow", i).buyButton().object().activeSelf())
                rows.push_back(i);
        }
        return rows;
    };
    Tap("PrestigeStars");
    EXPECT_THAT(forSale(), testing::IsEmpty());

    EarnEveryStar();
    bank().Add(assets().airports.nextAirportPrice() * 1e6);
    Tap("PrestigeStars");
    Tap("Airport.AllStars");
    EXPECT_EQ(OpenWindow(), "MaxPrestigeWindow");
    Tap("Prestige.Max.Airports");
    // Row 1 follows the current airport 0. However much money there is, the airports beyond it
    // stay off sale.
    EXPECT_THAT(forSale(), testing::ElementsAre(1));

    DoubleTap(Row<UI::AirportListItem>("AirportsWindow", 1).buyButton());
    FinishLoading();
    // A second purchase would have led past index 1. The stars start again from 1 in the new
    // airport.
    EXPECT_EQ(core().airportIndex, 1);
    EXPECT_EQ(prestige().currentPrestige(), 1);
}

TEST_F(ProgressWindowsTest, AnAirportThatIsComingSoonIsNeverSold)
{
    // Indices count from 0, so row 3 is the next airport and row 1 one already completed. All
    // stars are earned first, so missing stars cannot be what hides the buy button.
    StartAt(2);
    EarnEveryStar();
    Tap("PrestigeStars");
    EXPECT_FALSE(Row<UI::AirportListItem>("AirportsWindow", 3).buyButton().object().activeSelf());
    EXPECT_TRUE(Row<UI::AirportListItem>("AirportsWindow", 1).completedView().activeSelf());
}

} // namespace
} // namespace Nimbo::Content
