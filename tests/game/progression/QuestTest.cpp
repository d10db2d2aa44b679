/*
 * Runs quests from definition to pay-out. Rows become a QuestSet, from which a factory and a
 * controller fill a list; events sent through the connector or straight to the controller then
 * raise counters until a quest is complete and can be claimed. During a simulated absence the live
 * counters stand still, and the scaled SimulationResult is fed to them at its end. The
 * controller's own events are recorded as text in one list, so that tests can check their order.
 */
#include "game/progression/QuestController.h"
#include "game/progression/QuestSet.h"
#include "game/progression/QuestSubjects.h"
#include "game/progression/SimulationResult.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

using enum QuestActivity;
using Subject = QuestSubject;
using testing::ElementsAre;
using testing::HasSubstr;

class QuestTest : public TuningTest
{
protected:
    struct Row
    {
        std::string_view activity, subject, target;
    };

    QuestSet& MakeSet(std::initializer_list<Row> rows)
    {
        std::string list;
        // The target is spliced in as raw JSON, so it may be a whole object, and doubled braces
        // stand for single ones. The description repeats the subject, which lets recorded events
        // show which quest was added. Rewards are 2 at level 1 and 3 at level 2.
        for (const Row& row : rows)
            list += FormatText(R"({0}{{"activity": "{1}", "subject": "{2}", "description": "{2}", "target": {3},
                                     "reward": {{"base": 2, "add": 1}}}})",
                               list.empty() ? "" : ",", row.activity, row.subject, row.target);
        return MakeConfig<QuestSet>("[" + list + "]");
    }

    QuestController& StartQuests(QuestSet& set)
    {
        auto& quests = AddObject().Add<QuestController>(connector, AddObject().Add<QuestFactory>(set));
        quests.events().onQuestCompleted.Add([this] { events.emplace_back("completed"); });
        quests.events().onQuestRemoved.Add([this](const IReward& paid) { events.push_back(paid.reward().ToString()); });
        quests.events().onQuestAdded.Add([this](Quest& quest) { events.push_back(quest.description()); });
        quests.events().onNoActionNeeded.Add([this] { events.emplace_back("idle"); });
        // The quests that fill the list at the start leave no entry in events; only later
        // replacements do.
        Step(3);
        return quests;
    }

    QuestConnector connector;
    std::vector<std::string> events;
};

TEST_F(QuestTest, EveryDefinitionIsOfferedAtEveryLevelButItsLastEvenWhenHashesAreEqual)
{
    // A target of 2 has only one high bit, which the product of the hash drops.
    constexpr std::string_view kTarget = R"({"base": 1, "add": 1, "maxLevel": 3})";
    QuestSet& set = MakeSet({{"Handled", "Tower", R"({"base": 25, "add": 25, "maxLevel": 3})"},
                             {"Unlocked", "SecuritySection", kTarget},
                             {"Unlocked", "AircraftStand", kTarget}});
    std::vector<std::pair<Subject, std::int32_t>> secondRound;
    std::vector<Subject> firstRound;
    // Each definition has maxLevel 3 and is offered at levels 1 and 2, so the loop sees six quests
    // before the set runs out. Level and hash are read before OnQuestCompleted, which moves the
    // definition on.
    while (QuestDefinition* next = set.GetNextQuest())
    {
        if (next->level() == 1)
            firstRound.push_back(next->subject());
        else
            secondRound.emplace_back(next->subject(), next->GetHashCode());
        set.OnQuestCompleted(*next);
    }
    EXPECT_THAT(firstRound, ElementsAre(Subject::Tower, Subject::SecuritySection, Subject::AircraftStand));
    // Two definitions share the hash 0, and neither may be skipped as already offered; they come
    // in the order of their rows.
    EXPECT_THAT(secondRound, ElementsAre(std::pair(Subject::SecuritySection, 0), std::pair(Subject::AircraftStand, 0),
                                         std::pair(Subject::Tower, 2042298368)));
}

TEST_F(QuestTest, AClaimPaysAndPutsTheNextQuestInTheSamePlace)
{
    constexpr std::string_view kTarget = R"({"base": 1000, "add": 1000})";
    QuestController& quests = StartQuests(MakeSet({{"Handled", "Tower", kTarget},
                                                   {"CurrencyEarned", "None", kTarget},
                                                   {"Collect", "Baggage", kTarget},
                                                   {"LevelUpSpeed", "FuelTruck", R"({"base": 1, "add": 1})"}}));
    // Holding the pointer keeps the quest alive after its removal, so it can be passed in a second
    // time below.
    const std::shared_ptr<Quest> coins = quests.GetQuest(1);
    connector.OnEconomyEvent(quests, 250);
    // Only coins count towards this quest, so progress stays at 250 / 1000.
    connector.OnEconomyEvent(quests, {5000, CurrencyType::SuperCash});
    EXPECT_EQ(coins->progress(), 0.25f);
    connector.OnEconomyEvent(quests, 750);
    // A coin beyond the goal must not report completion again.
    connector.OnEconomyEvent(quests, 1);

    // Levels count from 1, so the replacement is complete from the start.
    quests.RemoveQuest(*coins, quests);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("completed", "2", "FuelTruck"));
    // The quest has left the list, so this claim is logged and pays nothing.
    quests.RemoveQuest(*coins, quests);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("Quest None is not on the list while removing!"));

    quests.RemoveQuest(*quests.GetQuest(1), quests);
    // After the first claim "idle" was not raised, as the finished FuelTruck quest was still
    // waiting to be claimed.
    EXPECT_EQ(events.back(), "idle");
    EXPECT_EQ(quests.GetQuest(1)->reward(), currency(3, CurrencyType::ResearchPoints));
}

TEST_F(QuestTest, ALevelCounterNeverFallsAndAWrongWireIsReported)
{
    QuestController& quests = StartQuests(MakeSet({{"LevelUpPower", "CheckInStand", R"({"base": 9, "add": 1})"}}));
    SceneObject& desk = AddObject("Desk");
    auto& unknown = desk.Add<MonoInvoker>();
    // The error names the object and the component type, so that the wrongly wired object can be
    // found in the scene.
    EXPECT_THAT([&] { RecognizeSubject(&unknown); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("object Desk of type MonoInvoker")));

    // The definition sits beside the component on the same object, which is enough for the same
    // component to be recognised from here on.
    desk.Add<QuestSubjectDefinition>(Subject::CheckInStand);
    quests.OnAbsoluteEvent(LevelUpPower, &unknown, 5);
    // Absolute events carry a level, not an increase: the counter keeps the highest one seen, so 2
    // after 5 changes nothing.
    quests.OnAbsoluteEvent(LevelUpPower, &unknown, 2);
    EXPECT_EQ(quests.GetQuest(0)->progressDisplay(), "5 / 9");
    quests.OnAbsoluteEvent(LevelUpPower, &unknown, 24);
    EXPECT_EQ(quests.GetQuest(0)->progressDisplay(), "9 / 9") << "a finished quest shows nothing beyond its goal";

    quests.object().Destroy();
    Step();
    // With its controller destroyed, the connector must have nobody left to call.
    connector.OnEconomyEvent(unknown, 1);
}

TEST_F(QuestTest, AnAbsenceIsScaledByItsAircraftAndFedToTheCounters)
{
    struct Case
    {
        float multiplier, incomeMultiplier;
        int aircraft;
        // Super cash follows whole aircraft while the aircraft counter rounds: in the first case 6
        // * 7 / 3 * 2 = 28, but 3 * 2.5 = 7.5 is counted as 8. With no aircraft, as in the second
        // case, the sample is taken as it is, without even the income multiplier.
        double sampleCoins, coins, superCash, coinCounter, aircraftCounter;
    };
    const Case cases[] = {
        // With 2.5 times the sample, 3 aircraft stand for 7; the income technology doubles the money but not the
        // counters.
        {2.5f, 2, 3, 4e10, 4e10 * 5, 28, 1e11, 8},
        {2.5f, 2, 0, 4e10, 4e10, 6, 4e10, 0},
        // 100 s away at 10 times the speed is 10 s of play, sampled for 3 s. 10/3 in single precision is a little below
        // it, so the money is floored to 2999 while the counter takes the product in single precision, 3000.
        {10.0f / 3.0f, 1, 1, 900, 2999, 18, 3000, 3},
        // 2 hours sampled for 3 s: the counter takes the whole of a large income.
        {240, 1, 1, 3e9, 7.2e11, 1440, 7.2e11, 240},
    };
    for (const Case& expected : cases)
    {
        SCOPED_TRACE(expected.multiplier);
        // Counters accumulate, so each case gets a controller and a factory of its own.
        QuestController& quests = StartQuests(MakeSet({}));
        SimulationResult result({}, {}, expected.multiplier, expected.incomeMultiplier);
        quests.OnSimulationBegin(&result);
        quests.OnEconomyEvent(quests, expected.sampleCoins);
        result.OnInterceptCoins(expected.sampleCoins);
        result.OnInterceptSuperCash({6, CurrencyType::SuperCash});
        result.OnIncrementalEvent(Subject::Tower, Handled, expected.aircraft);
        result.OnIncrementalEvent(Subject::FuelTruck, Unlocked, 1);
        const auto counter = [&](Subject subject, QuestActivity activity) {
            return quests.factory().GetOrCreateData(subject, activity).exactValue();
        };
        // Income earned during the simulation must not reach the counter yet, or it would be
        // counted again with the result.
        EXPECT_EQ(counter(Subject::None, CurrencyEarned), 0);

        result.OnSimulationFinished();
        quests.OnSimulationResult(result);
        EXPECT_EQ(result.coins().value(), expected.coins);
        EXPECT_EQ(result.superCash().value(), expected.superCash);
        EXPECT_EQ(counter(Subject::None, CurrencyEarned), expected.coinCounter);
        EXPECT_EQ(counter(Subject::Tower, Handled), expected.aircraftCounter);
        // An unlock happens once however long the absence, so unlike handled aircraft it is not
        // multiplied.
        EXPECT_EQ(counter(Subject::FuelTruck, Unlocked), 1);
    }
}

TEST_F(QuestTest, AnAbsenceAtTheLimitOfMoneyScalesToTheLargestAmount)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    QuestController& quests = StartQuests(MakeSet({}));
    // The counter is full before the absence begins, so adding the scaled income to it must not
    // overflow to infinity.
    quests.OnEconomyEvent(quests, kMax);
    SimulationResult result({}, {}, 240, 2);
    quests.OnSimulationBegin(&result);
    quests.OnEconomyEvent(quests, kMax);
    result.OnInterceptCoins(kMax);
    // The sample alone already exceeds the range of a double, before any multiplier is applied.
    result.OnInterceptCoins(kMax);
    result.OnInterceptSuperCash({kMax, CurrencyType::SuperCash});
    // Without an aircraft the sample would not be scaled, and the multipliers of 240 and 2 would
    // go untested.
    result.OnIncrementalEvent(Subject::Tower, Handled, 3);

    result.OnSimulationFinished();
    quests.OnSimulationResult(result);
    EXPECT_EQ(result.coins().value(), kMax);
    EXPECT_EQ(result.superCash().value(), kMax);
    EXPECT_EQ(quests.factory().GetOrCreateData(Subject::None, CurrencyEarned).exactValue(), kMax);
}

} // namespace
} // namespace Nimbo
