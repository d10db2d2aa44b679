/*
 * Moves passenger figures and their bags through street, check-in hall, queue and exit on a small
 * walkable floor, and compares positions and distances with values worked out by hand. The
 * sections are linked as a chain, and a figure is handed on when one section is told that a unit
 * leaves and the next that it arrives, so those calls come in pairs and in that order. StepOut,
 * EnterHall and JoinQueue build on each other to bring a unit to a given point of the chain. The
 * last cases cover luggage belts and the baggage trailer.
 */
#include "engine/core/Engine.h"
#include "game/airport/ISectionChild.h"
#include "game/airport/navigation/BaggageTrailer.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/TerminalAgentQueue.h"
#include "game/config/GlobalConfig.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/Navigation.h"
#include "tests/game/airport/navigation/Templates.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes anything with a transform behind a pointer, so figures and bags share it. It allows 2 cm,
// which means a figure has to have arrived and not merely be close.
MATCHER_P(StandsAt, point, "")
{
    return glm::distance(arg->transform().position(), point) < 0.02f;
}

struct FirstDesk final : ISectionChild
{
    int index() const override { return 0; }
    void SetIndex(int) override {}
    ControllerBase* GetParent() const override { return nullptr; }
};

// A kerb, and over a gap that a link bridges, a hall with one desk and the exit. Passengers walk 2 m a second.
class FigureTest : public TuningTest
{
protected:
    FigureTest()
    {
        // The floors end at x = -2 and begin again at x = 2, so the link at z = 8 is the only way
        // across. Walks from street to hall therefore make a detour.
        NavMeshBuilder floors;
        floors.AddFloor({-7, 0, 0}, {10, 20});
        floors.AddFloor({17, 0, 0}, {30, 20});
        floors.AddLink({-3, 0, 8}, {3, 0, 8});
        AddObject().Add<NavMeshSurface>(floors.Bake());

        bagSpawner.SetEnabled(true);
        checkIn.SetPreviousSection(&street);
        checkIn.AddStand(queue);
        exit.SetPreviousSection(&checkIn);
    }

    TerminalAgent* StepOut(std::int64_t unit)
    {
        // The figure has to leave the transporter first; the next call then ties it to the unit
        // number under which it can be looked up.
        street.OnPassengerExitFromTransporter({-9, 0, 0});
        street.OnGoToSectionHall(section, unit);
        return street.GetAgent(unit);
    }

    TerminalAgent* EnterHall(std::int64_t unit)
    {
        // Puts the figure on the centre of the street section, so that later distances start from
        // a known point and not from wherever its walk had got to.
        StepOut(unit)->transform().SetPosition({-3, 0, 0});
        street.OnExitFromSectionHall(section, unit);
        checkIn.OnGoToSectionHall(section, unit);
        return checkIn.GetAgent(unit);
    }

    TerminalAgent* JoinQueue(std::int64_t unit)
    {
        TerminalAgent* agent = EnterHall(unit);
        checkIn.OnExitFromSectionHall(section, unit);
        checkIn.OnGoToQueue(section, desk, unit);
        return agent;
    }

    LuggageBelt& AddBelt(bool disposeAfterMove)
    {
        return AddObject().Add<LuggageBelt>(
            LuggageBelt::Settings{MakePath("Belt", {{0, 1, 0}, {4, 1, 0}}), 2, 1, disposeAfterMove});
    }

    // Members are built in declaration order: the config before the figure template that uses it,
    // and the spawner assets before the street that takes them.
    GlobalConfig& config = MakeConfig<GlobalConfig>(R"({"passengerSpeed": 2, "offlineIncomeTime": 1, "landingSpeed": 1,
        "happinessBonus": 0, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})");
    BagSpawnerConnector& bags = runtime.MakeAsset<BagSpawnerConnector>();
    BagSpawner& bagSpawner = AddObject().Add<BagSpawner>(bags, BagTemplate());
    TerminalAgentSpawnerConnector& figures = runtime.MakeAsset<TerminalAgentSpawnerConnector>();
    TerminalAgentSpawner& figureSpawner = AddObject().Add<TerminalAgentSpawner>(figures, FigureTemplate(config));

    Component& section = AddObject().Add<Component>();
    FirstDesk desk;
    // A size of zero leaves one possible spot in the section, its centre, so the tests can expect
    // exact positions. The same goes for the check-in hall.
    StreetSectionContainer& street =
        AddObject().Add<StreetSectionContainer>(Bounds::Around({-3, 0, 0}, Vec3(0)), figures, &bags);
    CheckInContainer& checkIn = AddObject().Add<CheckInContainer>(Bounds::Around({9, 0, 0}, Vec3(0)));
    // The head of the queue comes first, and the line stretches from there towards smaller z.
    CheckInQueue& queue = AddObject().Add<CheckInQueue>(std::vector<Vec3>{{20, 0, 2}, {20, 0, 1}, {20, 0, 0}});
    TerminalExitContainer& exit = AddObject().Add<TerminalExitContainer>(Vec3(30, 0, 0));
};

TEST_F(FigureTest, AFigureWalksTheDistanceThatItsHallIsToldAndThenStrolls)
{
    const TerminalAgent* agent = EnterHall(1);
    // 8 m up to the link, 6 m across it, then 10 m down to the hall, the long side of a 6 by 8
    // triangle. At 2 m a second, 5.5 s is 11 m, halfway over the link, and 12.1 s covers all 24 m.
    EXPECT_NEAR(checkIn.GetHallDistance(1), 8 + 6 + 10, 0.05f);
    EXPECT_NEAR(checkIn.GetDistanceBetweenSections(), 8 + 6 + 10, 0.05f);
    RunFor(5500ms);
    EXPECT_NEAR(agent->transform().position().x, 0, 0.1f);
    RunFor(6600ms);
    EXPECT_THAT(agent, StandsAt(Vec3(9, 0, 0)));

    checkIn.OnPresentInSectionHall(section, 1);
    RunFor(1500ms);
    EXPECT_NEAR(glm::distance(agent->transform().position(), Vec3(9, 0, 0)), 0.5f, 0.05f);
}

TEST_F(FigureTest, WhenTimeRacesFiguresAreThereAtOnceButWalksStillTakeTime)
{
    Engine::SetTimeScale(25);
    EXPECT_THAT(EnterHall(1), StandsAt(Vec3(9, 0, 0)));
    // The figure is put in place at once, so the distance is the straight line from -3 to 9 and
    // not the 24 m on foot.
    EXPECT_NEAR(checkIn.GetHallDistance(1), 12, 0.01f);
    EXPECT_THAT(JoinQueue(2), StandsAt(Vec3(20, 0, 2)));
    EXPECT_NEAR(checkIn.GetDistanceToGate(desk, 2), std::hypot(11, 2), 0.01f);
}

TEST_F(FigureTest, WalkersKeepPaceWithASpeedUp)
{
    const TerminalAgent* agent = StepOut(1);
    Engine::SetTimeScale(2);
    // The figure set out at the old pace and must take up the new one on the way: 2 m x 2 in one
    // second brings it from -9 to -5.
    config.DispatchPassengerSpeedChanged();
    RunFor(1s);
    EXPECT_THAT(agent, StandsAt(Vec3(-5, 0, 0)));
}

TEST_F(FigureTest, AQueueFormsALineSharesItsLastPlaceAndMovesUp)
{
    std::vector<TerminalAgent*> line;
    for (int unit = 1; unit <= 5; ++unit)
        line.push_back(JoinQueue(unit));
    RunFor(25s);
    const auto at = [&](int place) { return StandsAt(queue.GetWaypointAt(place)); };
    // Five figures share three places, so the third, fourth and fifth all stand on the last one.
    EXPECT_THAT(line, ElementsAre(at(0), at(1), at(2), at(2), at(2)));
    for (const TerminalAgent* agent : line)
        EXPECT_NEAR(agent->transform().forward().z, 1, 1e-3f);

    std::vector<const TerminalAgent*> announced;
    queue.onQueueMoved.Add(*this, [&] { announced.push_back(nullptr); });
    queue.onQueueExit.Add(*this, [&](TerminalAgent& agent) { announced.push_back(&agent); });
    queue.onQueueHead.Add(*this, [&](TerminalAgent& agent) { announced.push_back(&agent); });
    checkIn.OnInQueue(section, desk, 2);
    checkIn.OnExitFromGate(section, desk, 1);
    RunFor(1s);
    // The null entry stands for onQueueMoved, which comes before the leaving figure and the new
    // head are announced.
    EXPECT_THAT(announced, ElementsAre(nullptr, line[0], line[1]));
    // line[0] has left the queue but stays where it is, since no later section has collected it
    // yet.
    EXPECT_THAT(line, ElementsAre(at(0), at(0), at(1), at(2), at(2)));
    EXPECT_EQ(checkIn.Exit(), line[0]);
}

TEST_F(FigureTest, FiguresPassStraightThroughASectionWhoseFirstDeskIsLocked)
{
    // An inactive queue object is what makes the desk count as locked.
    queue.object().SetActive(false);
    checkIn.SetNextSection(&exit);
    EnterHall(1);
    checkIn.OnExitFromSectionHall(section, 1);
    EXPECT_EQ(exit.registeredCount(), 1);
    EXPECT_EQ(checkIn.GetLastAgent(), nullptr);
}

TEST_F(FigureTest, AFigureThatLeavesMidLinkIsReusedWithoutItsOldBagOrWalk)
{
    for (int unit = 1; unit <= 3; ++unit)
    {
        TerminalAgent* agent = JoinQueue(unit);
        EXPECT_NE(agent->bag(), nullptr);
        EXPECT_NE(agent->handLuggage(), nullptr);
        // The same halfway point of the link as in the first case. A reused figure that kept its
        // old walk or link state would miss it in the second or third round.
        RunFor(5500ms);
        EXPECT_NEAR(agent->transform().position().x, 0, 0.1f);
        checkIn.OnExitFromGate(section, desk, unit);
        exit.OnGoToSectionHall(section, unit);
        exit.OnExitFromSectionHall(section, unit);
    }
    EXPECT_EQ(figureSpawner.instanceCount(), 1);
    EXPECT_EQ(bagSpawner.instanceCount(), 1);
    // Without new bags, the reused figure would still show one if the old had not been taken from
    // it.
    bagSpawner.SetEnabled(false);
    EXPECT_EQ(StepOut(4)->bag(), nullptr);
}

TEST_F(FigureTest, AnArrivalStillOnTheStairsWalksOnFromTheirFoot)
{
    TerminalAgent& agent = *figures.GetInstance(Vec3(24, 0, 9));
    agent.WalkAlong(MakePath("Stairs", {{24, 3, 30}, {24, 0, 8}}));
    RunFor(1s);
    EXPECT_GT(agent.transform().position().z, 27);
    checkIn.WaitForExit(agent);
    exit.OnGoToSectionHall(section, 1);
    // Counted from the foot of the stairs at (24, 0, 8): 6 across and 8 along make 10. The 5.1 s
    // below are enough for that but not for the 20 m of stairs still ahead, so the rest of the
    // stairs is skipped.
    EXPECT_NEAR(exit.GetHallDistance(1), 10, 0.01f);
    RunFor(5100ms);
    EXPECT_THAT(&agent, StandsAt(Vec3(30, 0, 0)));
}

TEST_F(FigureTest, AUnitWithoutAFigureWalksNoDistance)
{
    // No figure exists for unit 1, yet each call must get through and the distances must be 0.
    // Three errors are logged along the way.
    checkIn.OnGoToSectionHall(section, 1);
    EXPECT_EQ(checkIn.GetHallDistance(1), 0);
    checkIn.OnPresentInSectionHall(section, 1);
    checkIn.OnExitFromSectionHall(section, 1);
    checkIn.OnGoToQueue(section, desk, 1);
    EXPECT_EQ(checkIn.GetDistanceToGate(desk, 1), 0);
    checkIn.OnInQueue(section, desk, 1);
    checkIn.OnExitFromGate(section, desk, 1);
    checkIn.SetPreviousSection(nullptr);
    EXPECT_EQ(checkIn.GetDistanceBetweenSections(), 0);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr("no passenger is registered"),
                                                       HasSubstr("no agent is present"), HasSubstr("No agent found")));
}

TEST_F(FigureTest, ADeskBeltCarriesBagsAwayAndDropsThoseItHasNoRoomFor)
{
    LuggageBelt& belt = AddBelt(true);
    std::vector<SceneObject*> checked;
    // Remembers the bags before they are handed over, so that they can be followed on the belt.
    for (int unit = 1; unit <= 3; ++unit)
        checked.push_back(StepOut(unit)->bag());
    for (int unit = 1; unit <= 3; ++unit)
        belt.HandleAgentBag(*street.GetAgent(unit));
    // The belt has room for two, so the third bag is hidden at once.
    EXPECT_FALSE(checked[2]->activeSelf());

    Engine::SetTimeScale(2);
    // At double time the bag covers 2 m in this second, half of the 4 m belt. The next 1.1 s take
    // it past the end, where it is disposed of.
    RunFor(1s);
    EXPECT_THAT(checked[0], StandsAt(Vec3(2, 1, 0)));
    RunFor(1100ms);
    EXPECT_FALSE(checked[0]->activeSelf());
}

TEST_F(FigureTest, ACartsBeltHandsOverItsOldestBagAndLeaksNone)
{
    LuggageBelt& belt = AddBelt(false);
    belt.PullBag(bags);
    for (int i = 0; i < 5; ++i)
    {
        RunFor(1s);
        belt.PullBag(bags);
        belt.PullBag(bags);
        // The oldest bag has travelled for 1 s and is 1 m from the far end at x = 4, so a pulled
        // bag runs from the end of the path towards its start.
        ASSERT_THAT(belt.TakeBag(), StandsAt(Vec3(3, 1, 0)));
        Bags::Hide(belt.TakeBag());
    }
    // Eleven pulls with only three instances show that bags are reused.
    EXPECT_EQ(bagSpawner.instanceCount(), 3);
}

TEST_F(FigureTest, ATrailerCountsMoreBagsThanItShows)
{
    SceneObject& slot = AddObject();
    auto& trailer = AddObject().Add<BaggageTrailer>(std::vector{&slot});
    SceneObject& shown = *bags.GetInstance();
    EXPECT_TRUE(trailer.Put(shown));
    // The only slot is taken, so this bag is counted but not shown.
    EXPECT_FALSE(trailer.Put(*bags.GetInstance()));
    // Surplus bags leave first and come out as null, just as an empty trailer answers, so null
    // alone does not mean empty.
    EXPECT_EQ(trailer.Take(), nullptr);
    EXPECT_EQ(trailer.Take(), &shown);
    EXPECT_EQ(trailer.Take(), nullptr);
    // Taking from an empty trailer must not push the count below zero.
    EXPECT_EQ(trailer.fill(), 0);
}

} // namespace
} // namespace Nimbo
