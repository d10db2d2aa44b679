/*
 * Runs a simulated airport and checks how the tower assigns aircraft to stands, releases them and
 * prices their turnaround. Fields such as openGates, pool and scripted are set before Open, which
 * starts the airport; Step, RunFor and RunUntilState then advance time, and the checks read gates,
 * tower, journal or log. The reward case needs no airport and steps a bare Aircraft through its
 * states.
 */
#include "game/airport/navigation/AircraftController.h"
#include "tests/game/airport/airside/AirsideTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using enum AircraftState;

// Dereferences each entry, so a route that held a null path would crash here and not pass as a
// shorter list of names.
std::vector<std::string> NamesOf(const PathChain& route)
{
    std::vector<std::string> names;
    for (const PathPtr& path : route)
        names.push_back(path->name());
    return names;
}

TEST_F(AirsideTest, TheBonusFadesBetweenTheTargetTimeAndTwiceThatAndIsFixedAtTaxiOut)
{
    const AircraftConfig& config = *MakeAircraft({.targetTime = 100});
    // The full reward of 151 includes a bonus of 50, which drains by half a coin a second past the
    // target: 150 s leaves 25, so 101 + 25 = 126. At 101 s the sum is 150.5 and 150 is expected,
    // so the half coin is dropped.
    const std::pair<float, int> rewardAfter[] = {{0, 151}, {100, 151}, {101, 150}, {150, 126}, {200, 101}, {900, 101}};
    for (const auto& [seconds, reward] : rewardAfter)
    {
        Aircraft aircraft(config, nullptr);
        Engine::instance().DispatchUpdate(seconds);
        while (aircraft.state() != TaxiToRunway)
            aircraft.OnMoveToNextState();
        // Time that passes once taxi-out has begun must not cost anything, not even ten times the
        // target.
        Engine::instance().DispatchUpdate(1000);
        EXPECT_EQ(aircraft.reward().value(), reward) << "after " << seconds << " s";
    }
}

TEST_F(AirsideTest, AircraftTakeTheFirstIdleStandAndWaitOnTheRadarForOne)
{
    openGates = 2;
    Open();
    Step();
    EXPECT_FALSE(gates[0].stand().isIdle());
    // Arrivals are spaced out: the second stand is still empty after 4 s and taken by 5 s.
    RunFor(4s);
    EXPECT_TRUE(gates[1].stand().isIdle());
    RunFor(1s);
    EXPECT_FALSE(gates[1].stand().isIdle());

    RunFor(60s);
    EXPECT_EQ(tower->GetImportantAircraftInfo()->aircraft.get(), &aircraftAt(0));
    EXPECT_TRUE(tower->tower().radar().isSubjectAvailable());

    // A third aircraft is already waiting on the radar, so the new stand fills within 0.2 s,
    // without another arrival interval.
    Unlock(2);
    RunFor(0.2s);
    EXPECT_FALSE(gates[2].stand().isIdle());
    EXPECT_EQ(tower->tower().GetPerformanceDisplay(), "11.20/min");
}

TEST_F(AirsideTest, AStandIsNotGivenAnAircraftBeforeItsDeskHasOpened)
{
    Open();
    gates[1].desk->object().SetActive(false);
    Unlock(1);
    RunFor(30s);
    EXPECT_TRUE(gates[1].stand().isIdle());

    gates[1].desk->object().SetActive(true);
    EXPECT_TRUE(RunUntilState(1, Handling));
}

TEST_F(AirsideTest, HiringTheTowerReleasesEveryWaitingAircraft)
{
    openGates = 2;
    Open();
    HireGroundStaff();
    ASSERT_TRUE(RunUntilState(0, WaitForTaxiToRunway) && RunUntilState(1, WaitForTaxiToRunway));
    int released = 0;
    tower->events().onTaxiToRunwayProceed.Bind([&] { ++released; });
    Hire(*tower);
    // No time runs between Hire and this check, so both releases have to happen inside Hire.
    EXPECT_EQ(released, 2);
    EXPECT_TRUE(RunUntilDepartures(2));
}

TEST_F(AirsideTest, ASpeedUpgradeHurriesATaxiButNotALanding)
{
    Open();
    Speed& speed = *tower->GetAttribute<Speed>();
    ASSERT_TRUE(RunUntilState(0, Landing));
    const AircraftController& model = *tower->GetAircraftInfo()->aircraftController;
    // Falls during the landing, whose speed stays at 50. The second upgrade falls during the taxi
    // and reaches an aircraft that is already rolling.
    speed.Upgrade();
    EXPECT_EQ(model.speed(), 50);

    ASSERT_TRUE(RunUntilState(0, TaxiToStand));
    speed.Upgrade();
    EXPECT_EQ(model.speed(), 30);
    RunFor(0.7s);
    EXPECT_EQ(aircraftAt(0).state(), Handling);
}

TEST_F(AirsideTest, TheScriptedAircraftComeOnceEvenAcrossARestart)
{
    scripted = {MakeAircraft({.name = "First"}), MakeAircraft({.name = "Second"})};
    const auto noteArrivals = [this] {
        tower->events().onAircraftGone.Bind(
            [this](AircraftInfo& info) { journal.push_back(info.aircraft->modelName()); });
    };
    Open();
    HireEveryone();
    noteArrivals();
    // Bind adds a listener, so the journal entry above is still made. Pausing at the first
    // departure keeps the second scripted aircraft for after the restart.
    tower->events().onAircraftGone.Bind(*tower, &TowerController::Pause);
    ASSERT_TRUE(RunUntilDepartures(1));

    Restart();
    // Listeners must be bound again after Restart, whereas hired staff and the departure count
    // carry over: 3 means two more departures.
    noteArrivals();
    ASSERT_TRUE(RunUntilDepartures(3));
    EXPECT_THAT(journal, ElementsAre("First", "Second", "Wren"));
}

TEST_F(AirsideTest, AStandThatNoAircraftFitsIsReportedOnce)
{
    pool = {MakeAircraft({.aircraftClass = "Business"})};
    Open();
    RunFor(30s);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("Tower has no aircraft that fits the stand"));
    EXPECT_TRUE(gates[0].stand().isIdle());
}

TEST_F(AirsideTest, OnlyIdleStandsCanBeSelected)
{
    openGates = 2;
    Open();
    Step();
    std::vector<int> selected;
    const auto tapBoth = [this] {
        apron->GetStand(0).OnClick();
        apron->GetStand(1).OnClick();
    };
    apron->SetStandSelectionCallback([&](Apron*, AircraftStand& stand) { selected.push_back(stand.index()); });
    tapBoth();
    apron->SetStandSelectionCallback(nullptr);
    // A tap that still got through without a callback would add a second 1 to the list.
    tapBoth();
    EXPECT_THAT(selected, ElementsAre(1));
    EXPECT_FALSE(apron->GetStand(1).IsSelectionModeEnabled());
}

TEST_F(AirsideTest, RoutesAreJoinedInOrderAndLeaveAbsentPathsOut)
{
    Open();
    const TerminalPaths& paths = tower->paths();
    EXPECT_THAT(NamesOf(paths.GetIncomingPathToStand(*apron, 0)), ElementsAre("TaxiIn", "Entry"));
    EXPECT_THAT(NamesOf(paths.GetOutgoingPathFromStand(*apron, 0)), ElementsAre("Exit", "TaxiOut"));
    EXPECT_THAT(paths.GetOutgoingPathFromStand(*apron, kGates), testing::IsEmpty());
    EXPECT_THAT(NamesOf(fuel->GetPathToAircraftStand(1, 0)), ElementsAre("Out1", "RoadOut", "ToWing"));
    // The cart's route has no third leg here and just ends earlier than the tanker's.
    EXPECT_THAT(NamesOf(baggage->GetPathToAircraftStand(0, 0)), ElementsAre("Out0", "RoadOut"));
    EXPECT_THAT(NamesOf(fuel->GetPathFromAircraftStand(0, 0)), ElementsAre("RoadBack", "In0"));
}

} // namespace
} // namespace Nimbo
