/*
 * Plays the long run of the game: research, quests, boosters, absences, prestige and the move to
 * the next airport, often across a restart to show what the save keeps. Absences and time travels
 * run as simulations that end in the welcome-back state, with their income still outside the bank,
 * so a test has to skip the welcome before it plays on. The helpers look up the live objects on
 * each call, and tests call them anew after the scene has been replaced.
 */
#include "content/progression/Progression.h"

#include "content/airports/scenery/Scenery.h"
#include "content/interface/Interface.h"
#include "engine/core/Engine.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/config/GlobalConfig.h"
#include "game/config/SectionConfigs.h"
#include "game/core/LifecycleManager.h"
#include "game/core/NimboGame.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/GameSimulator.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "game/progression/QuestSet.h"
#include "game/progression/QuestSubjects.h"
#include "game/progression/TechnologyController.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/AirportTest.h"

namespace Nimbo::Content {
namespace {

using enum QuestActivity;
using State = LifecycleManager::State;
using testing::ElementsAre;
using testing::Not;

class ProgressionTest : public AirportTest
{
protected:
    // Needs a finished simulation. Without one the result is a null pointer, as it is after a
    // prestige.
    static const SimulationResult& offline() { return *core().simulator.GetSimulationResult(); }
    static Power& checkInPower() { return *landside().checkIn.desks[0].controller.GetAttribute<Power>(); }
    static double fuelPrice() { return airside().fuelStation.controller.config().profit().value(); }

    // The kind defaults to an ordinary booster. Research has to ask for a technology, because only
    // that can be started.
    template <class Kind = AttributeBooster>
    static Kind& booster(std::string_view name)
    {
        return *Handle(assets().boosters.Find<Kind>(name));
    }

    static double Counter(QuestSubject subject, QuestActivity activity)
    {
        // A counter that does not exist yet is created by the lookup, so asking for one that was
        // never touched is no error.
        return quests().factory().GetOrCreateData(subject, activity).exactValue();
    }

    static int BuildingSitesLeft()
    {
        return static_cast<int>(std::ranges::count_if(airport().scenery.buildingSites, &SceneObject::activeSelf));
    }

    void FinishSimulation()
    {
        // Compares by the order of the states, so one that comes after the welcome also counts as
        // finished. A timeout here ends only this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntil([] { return core().lifecycle.state() >= State::WelcomeBack; }, 20s));
    }

    // Leaves the income uncollected.
    static void SkipWelcome() { core().lifecycle.OnWelcomeScreenDone(); }

    void CompleteAndClaimFirstQuest()
    {
        // Level 3 is what the first quest asks for. The assertion below stops the helper if that
        // ever changes.
        UpgradeTo(checkInPower(), 3);
        const std::shared_ptr<Quest> first = quests().GetQuest(0);
        ASSERT_TRUE(first->isComplete());
        quests().RemoveQuest(*first, quests());
    }

    // What an hour earns in normal play, hurried along by the time scale, which changes only the ticks in a frame.
    double PlayAnHour()
    {
        constexpr float kSpeed = 100;
        const double before = coins();
        Engine::SetTimeScale(kSpeed);
        // At a hundredfold speed an hour takes 3600 / 100 = 36 seconds of running. The scale is
        // put back before the coins are compared, so that later steps run at normal speed.
        RunFor(3600s / kSpeed);
        Engine::SetTimeScale(1);
        return coins() - before;
    }
};

TEST_F(ProgressionTest, AResearchFinishesWhileTheGameIsClosedAndThenActsOnTheAirport)
{
    Start();
    const double power = checkInPower().value();
    research().StartResearch(booster<Technology>("SelfCheckIn"));
    // Twenty seconds away are too short for the research, and the further minute below is enough.
    Restart(20s);
    EXPECT_TRUE(research().currentTechnology()->IsResearchInProgress());

    Restart(1min);
    // A finished research waits to be claimed and does not act on the airport by itself.
    ASSERT_TRUE(research().currentTechnology()->IsWaitingForAction());
    research().ClaimResearch();
    // The restart after the claim shows that both the free laboratory and the new power come from
    // the save.
    Restart();
    EXPECT_EQ(research().currentTechnology(), nullptr);
    // Its first level adds a tenth to the desk's 0.2 a second.
    EXPECT_DOUBLE_EQ(power, 0.2);
    EXPECT_NEAR(checkInPower().value(), 0.22, 1e-9);
    EXPECT_EQ(Counter(QuestSubject::Technology, QuestActivity::Level), 1);
}

TEST_F(ProgressionTest, AClaimedQuestPaysIsReplacedAndStaysClaimed)
{
    Start();
    const std::shared_ptr<Quest> first = quests().GetQuest(0);
    CompleteAndClaimFirstQuest();
    // The claimed quest has been replaced at once, so the number of active quests is unchanged.
    EXPECT_EQ(quests().activeQuestCount(), QuestController::QUEST_COUNT);
    BuyEveryPlace();
    HireEveryone();
    // Restoring opens the places and hires the staff again, so both counters are noted before it
    // and must be the same afterwards.
    const double hired = Counter(QuestSubject::FuelTruck, EmployeeHired);
    const double opened = Counter(QuestSubject::CheckInStand, Unlocked);

    Restart();
    // The balance equals one reward exactly. The shared pointer keeps the old quest readable after
    // the restart.
    EXPECT_EQ(assets().bank.researchPoints(), first->reward());
    for (const auto& quest : quests().quests())
        EXPECT_NE(quest->descriptionKey(), first->descriptionKey());
    EXPECT_EQ(Counter(QuestSubject::FuelTruck, EmployeeHired), hired) << "restoring is not hiring";
    EXPECT_EQ(Counter(QuestSubject::CheckInStand, Unlocked), opened);
}

// A quest cannot be skipped, so one that is out of reach would block its place for good.
TEST_F(ProgressionTest, EveryQuestCanBeFinishedAtTheFirstAirportAndEveryCounterHasAQuest)
{
    Start();
    BuyEveryPlace();
    HireEveryone();
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        for (ExposedAttribute* attribute : holder->GetAttributes())
        {
            // What has no price is not for sale.
            if (holder != &prestige() && attribute->upgradeCost() > 0)
                UpgradeTo(*attribute);
        }
    }
    for (AttributeBooster* upgradable : assets().boosters.All<AttributeBooster>())
    {
        while (upgradable->canUpgrade())
            upgradable->OnUpgrade();
    }
    // A hundred simulated hours fill the counters that depend on the airport's traffic.
    core().simulator.FastForward(100h);
    FinishSimulation();
    while (!prestige().isMaxPrestige())
    {
        prestige().Upgrade();
        FinishLoading();
    }
    // A counter without a quest would be collected and saved for nothing, so each one found must
    // have a definition.
    for (const auto& counter : assets().data.questsState.questData)
        EXPECT_NE(quests().factory().GetDefinition(counter->activity(), counter->subject()), nullptr)
            << counter->ToString();

    // Lost bags take the player's taps.
    quests().factory().GetOrCreateData(QuestSubject::Baggage, Collect).Set(100);
    // Claiming takes the quest out of first place, so index 0 is always the next one. The loop
    // ends when no new quest moves up.
    while (quests().activeQuestCount() > 0)
    {
        const std::shared_ptr<Quest> quest = quests().GetQuest(0);
        EXPECT_TRUE(quest->isComplete()) << quest->description() << ": " << quest->progressDisplay();
        // A leftover key or an open brace means that a text is missing or a placeholder was not
        // filled in.
        EXPECT_THAT(quest->translatedDescription(), Not(testing::ContainsRegex("Quest\\.|\\{")));
        quests().RemoveQuest(*quest, quests());
    }
}

TEST_F(ProgressionTest, EveryBoosterAndTechnologyHasItsTextsAndActsOnSomething)
{
    Start();
    BuyEveryPlace();
    // Takes a snapshot of two global values and of every value and price in play. Comparing two
    // snapshots shows that something changed, not what it was.
    const auto everyValue = [] {
        std::vector<double> values{assets().global.passengerSpeed(), assets().global.offlineIncomeTime().totalHours()};
        for (const AttributesHolder* holder : InPlay<AttributesHolder>())
        {
            for (const ExposedAttribute* attribute : holder->GetAttributes())
                values.insert(values.end(), {attribute->value(), attribute->upgradeCost().value()});
        }
        return values;
    };
    for (AttributeBooster* upgradable : assets().boosters.All<AttributeBooster>())
    {
        EXPECT_THAT(upgradable->GetTitle() + upgradable->GetDescription(),
                    Not(testing::ContainsRegex("Booster\\.|Technology\\.|\\{|-0%")));
        // Taken anew for each booster, since the upgrades stay in force and add up.
        const std::vector<double> before = everyValue();
        upgradable->OnUpgrade();
        // For these two only the texts are checked and not their effect.
        if (upgradable->name() != "Laboratory" && upgradable != &assets().progression.offlineIncomeTechnology)
        {
            EXPECT_NE(everyValue(), before) << upgradable->name();
        }
    }
}

TEST_F(ProgressionTest, AGoToLeadsToWhereThereIsSomethingToDo)
{
    Start();
    const auto& lanes = landside().security.desks;
    // The second lane is the first that is still closed, so unlocking leads there, while a power
    // upgrade leads to the lane already open.
    EXPECT_EQ(FindQuestController(QuestSubject::SecurityStand, Unlocked), &lanes[1].controller);
    EXPECT_EQ(FindQuestController(QuestSubject::SecurityStand, LevelUpPower), &lanes[0].controller);
    EXPECT_EQ(FindQuestController(QuestSubject::FuelStation, QuestActivity::Level), &airside().fuelStation.controller);

    BuyEveryPlace();
    // With staff at the first lane, hiring has to lead on to the second.
    lanes[0].automation.EnableAutomation();
    EXPECT_EQ(FindQuestController(QuestSubject::SecurityStand, EmployeeHired), &lanes[1].controller);
    // Nothing is left to unlock, so the search falls back to the first lane.
    EXPECT_EQ(FindQuestController(QuestSubject::SecurityStand, Unlocked), &lanes[0].controller);
}

TEST_F(ProgressionTest, AnAbsenceIsOfferedUpToItsCapAndATimeTravelInFull)
{
    Start();
    HireEveryone();
    const TimeSpan cap = core().simulator.maxSimulatedTime();
    // Away for exactly the cap, which gives the income that the longer spans below are measured
    // against.
    Restart(cap);
    const double atTheCap = offline().coins().value();
    EXPECT_EQ(core().lifecycle.state(), State::WelcomeBack);
    EXPECT_GT(Counter(QuestSubject::Tower, Handled), 10);
    SkipWelcome();

    booster("NightShift").OnUpgrade();
    host().Minimise(cap + 100h);
    // Read once the absence has begun and compared after the simulation, to show that the run
    // itself pays nothing into the bank.
    const double balance = coins();
    FinishSimulation();
    // The simulated time stops at the cap, while the time away is reported in full.
    EXPECT_EQ(offline().simulatedTime(), cap);
    EXPECT_GE(offline().awayTime(), cap + 100h);
    // The night shift's first level pays a tenth more for the same span.
    EXPECT_NEAR(offline().coins().value() / atTheCap, 1.1, 0.3);
    EXPECT_EQ(coins(), balance) << "only the welcome-back window pays";
    EXPECT_EQ(Engine::timeScale(), 1);
    SkipWelcome();

    // The second waits for the first, and both are offered together.
    core().simulator.FastForward(cap + cap);
    core().simulator.FastForward(cap + cap);
    core().game.RefreshTimeScale(); // As when a speed-up ends.
    FinishSimulation();
    // Two trips of two caps each make four, and the night shift still adds its tenth: 4 * 1.1 =
    // 4.4 times the first income, give or take 1.2.
    EXPECT_NEAR(offline().coins().value() / atTheCap, 4 * 1.1, 1.2);
    SkipWelcome();

    // Nine seconds do not count as an absence, so play simply goes on.
    host().Minimise(9s);
    EXPECT_EQ(core().lifecycle.state(), State::Play);
}

TEST_F(ProgressionTest, AnHourAwayEarnsAboutAsMuchAsAnHourOfPlay)
{
    Start();
    // The second round builds on the airport of the first, so the ratio is checked for a small
    // airport and then for a grown one.
    for (const bool grown : {false, true})
    {
        if (grown)
        {
            BuyEveryPlace();
            MaxOutThroughput();
            for (const GateParts& gate : airside().gates)
                UpgradeTo(*gate.controller.GetAttribute<Nimbo::Level>());
        }
        HireEveryone();
        Restart(1h);
        const double offered = offline().coins().value();
        SkipWelcome();
        // The offered income must be between 0.75 and 1.25 times what the same airport earns in an
        // hour of play.
        const double ratio = offered / PlayAnHour();
        EXPECT_NEAR(ratio, 1, 0.25) << (grown ? "grown" : "small");
    }
}

TEST_F(ProgressionTest, NoTapGetsThroughWhileTimeIsSkipped)
{
    Start();
    int taps = 0;
    // The button fills the main canvas, so a tap could hardly miss it. No count then means that
    // the tap was held back.
    Button& button = AddButton(GetParts<Interface>().mainCanvas.object(), "Button", Anchoring::Fill(), {});
    button.onClick.Add([&] { ++taps; });
    core().simulator.FastForward(1h);
    Step();
    host().Tap({200, 400});
    EXPECT_EQ(taps, 0);

    FinishSimulation();
    // Moved to the end of its siblings to lie above what the welcome has opened. The same tap now
    // counts, which shows that the position was right all along.
    button.object().SetAsLastSibling();
    Step();
    host().Tap({200, 400});
    EXPECT_EQ(taps, 1);
}

TEST_F(ProgressionTest, ARunWhoseSceneGoesAwayLeavesTheBankAlone)
{
    Start();
    core().simulator.FastForward(1h);
    // Replaces the scene while the simulation is still under way.
    core().StartOver();
    FinishLoading();
    if (core().lifecycle.state() == State::WelcomeBack)
        SkipWelcome();
    const double before = coins();
    // An ordinary payment has to arrive exactly. A leftover of the abandoned run would change the
    // sum or leave the time scale raised.
    assets().bank.AddCoins(5);
    EXPECT_EQ(coins(), before + 5);
    EXPECT_EQ(Engine::timeScale(), 1);
}

TEST_F(ProgressionTest, APrestigeClearsTheAirportAndTheCoinsAndKeepsTheRest)
{
    StartAt(1);
    // The city's fuel pays 40,000 a unit; the second prestige triples every profit, and the city starts with 300,000.
    ASSERT_EQ(fuelPrice(), 40'000);
    EXPECT_EQ(BuildingSitesLeft(), 4);
    CompleteAndClaimFirstQuest();
    booster("FuelPower").OnUpgrade();
    research().StartResearch(booster<Technology>("Marketing"));
    assets().bank.AddSuperCash(7);
    BuyEveryPlace();
    HireEveryone();
    Restart();

    std::vector<bool> affordable;
    // Records each change in whether the prestige can be paid for: true once its price has been
    // added, false after it has been spent.
    assets().progression.prestigeConnector.onDispatch.Add(prestige(), [&](bool now) { affordable.push_back(now); });
    assets().bank.Add(prestige().upgradePrice());
    // This coin and the promised 5000 belong to the old airport. The new one has to start with
    // exactly 300,000, so neither may be carried over.
    assets().bank.AddCoins(1);
    assets().bank.Promise(prestige(), 5000);
    ASSERT_TRUE(assets().bank.Spend(prestige().upgradePrice()));
    prestige().Upgrade();
    EXPECT_THAT(affordable, ElementsAre(true, false));
    FinishLoading();
    EXPECT_EQ(core().simulator.GetSimulationResult(), nullptr) << "a prestige is no absence";

    // The same checks run twice, first on the live game and then on what the save brings back.
    for (const bool restart : {false, true})
    {
        if (restart)
            Restart();
        EXPECT_EQ(core().airportIndex, 1);
        EXPECT_EQ(prestige().currentPrestige(), 2);
        // The fuel price of 40,000 tripled. The upgraded fuel booster is kept, but it does not
        // show in this price.
        EXPECT_EQ(fuelPrice(), 120'000);
        // Each prestige finishes one building site, so three of the four are left.
        EXPECT_EQ(BuildingSitesLeft(), 3);
        EXPECT_EQ(coins(), 300'000);
        EXPECT_EQ(checkInPower().level(), 1);
        EXPECT_FALSE(landside().checkIn.desks[0].controller.isAutomationEnabled());
        EXPECT_EQ(airside().fuelStation.controller.activeHandlersCount(), 1);

        EXPECT_EQ(assets().bank.superCash(), 7);
        EXPECT_GT(assets().bank.researchPoints(), 0);
        EXPECT_EQ(booster("FuelPower").level(), 1);
        EXPECT_TRUE(research().isResearchPending());
        EXPECT_EQ(Counter(QuestSubject::Prestige, QuestActivity::Level), 2);
        // The claimed quest asked for less, so level 2 in its definition shows that progress
        // through the quests outlives a prestige.
        EXPECT_EQ(quests().factory().GetDefinition(LevelUpPower, QuestSubject::CheckInStand)->level(), 2);
    }
}

TEST_F(ProgressionTest, TheNextAirportAlsoClearsThePrestigeAndTheQuestsAndTheLastIsNeverLeft)
{
    StartAt(1);
    CompleteAndClaimFirstQuest();
    while (!prestige().isMaxPrestige())
    {
        prestige().Upgrade();
        FinishLoading();
    }
    EXPECT_EQ(BuildingSitesLeft(), 0);
    UpgradeTo(checkInPower(), 2);
    // At the highest prestige a further upgrade must do nothing. The desk's level 2 in the saved
    // state shows that the airport was not cleared.
    prestige().Upgrade();
    EXPECT_EQ(assets().data.checkinState.GetChildState(0).power.level, 2);

    prestige().SwitchToNextAirport();
    FinishLoading();
    for (const bool restart : {false, true})
    {
        if (restart)
            Restart();
        EXPECT_EQ(core().airportIndex, 2);
        EXPECT_EQ(prestige().currentAirportIndex(), 2);
        EXPECT_EQ(prestige().incomeMultiplier(), 1);
        // The coins come from the new airport's own defaults, whatever was left at the old one.
        EXPECT_EQ(assets().bank.coins(), assets().airports.currentBankDefaults().coins());
        EXPECT_GT(assets().bank.researchPoints(), 0);
        EXPECT_EQ(checkInPower().level(), 1);
        // The quests begin again: the first one has its starting level of 1 out of the 3 it asks
        // for.
        EXPECT_EQ(quests().GetQuest(0)->progressDisplay(), "1 / 3");
        EXPECT_EQ(Counter(QuestSubject::Prestige, QuestActivity::Level), 1);
    }

    UpgradeTo(checkInPower(), 2);
    // There is no airport after this one, so the call must change nothing. The desk raised to
    // level 2 just before would be back at 1 if the airport had been cleared.
    prestige().SwitchToNextAirport();
    Restart();
    EXPECT_EQ(core().airportIndex, 2);
    EXPECT_EQ(checkInPower().level(), 2);
}

} // namespace
} // namespace Nimbo::Content
