/*
 * Tests how the fuel station and the baggage sorting choose, prompt, buy and restore their
 * vehicles. Each test sets the fixture's members before Open, which reads them while building the
 * scene, and then acts through the controllers. An unstaffed vehicle is sent by hand with Proceed,
 * while a hired one sets off by itself. Order of events is checked through the journal that Note
 * fills.
 */
#include "tests/game/airport/airside/AirsideTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AircraftState;
using namespace ResourceKind;

TEST_F(AirsideTest, AVehicleServesTheAircraftThatWasAnnouncedFirst)
{
    // Gate 0 is first in the apron's order, but by now it has its second aircraft and gate 1 still its first.
    scripted = {MakeAircraft({.passengers = {}, .baggage = {}, .fuel = {}})};
    openGates = 2;
    Open();
    // With only the tower staffed, the empty scripted aircraft can leave gate 0 while the loaded
    // one at gate 1 stays unserved.
    Hire(*tower);
    ASSERT_TRUE(RunUntilDepartures(1) && RunUntilState(0, Handling));

    PropertyHandlerController& cart = baggage->GetHandler(0);
    cart.Proceed();
    EXPECT_EQ(cart.handler().currentStand(), &gates[1].stand());
}

TEST_F(AirsideTest, WhenOneTankerIsSentTheOthersPromptIsWithdrawn)
{
    Open();
    fuel->GetAttribute<CountAttribute>()->Upgrade();
    for (int index = 0; index < 2; ++index)
    {
        fuel->GetHandler(index).events().onJobAvailable.Bind(Note("prompt " + std::to_string(index)));
        fuel->GetHandler(index).events().onJobUnavailable.Bind(Note("withdrawn " + std::to_string(index)));
    }
    ASSERT_TRUE(RunUntilState(0, Handling));
    // The default 5 units of fuel fit into one tanker, so sending the second leaves no job for the
    // first, whose own Proceed then does nothing.
    fuel->GetHandler(1).Proceed();
    fuel->GetHandler(0).Proceed();
    EXPECT_THAT(journal, ElementsAre("prompt 0", "prompt 1", "withdrawn 0"));
    EXPECT_TRUE(fuel->GetHandler(0).handler().IsHandlerIdle());
}

TEST_F(AirsideTest, VehiclesAreBoughtOneByOneAtTheMarker)
{
    initialVehicles = 0;
    Open();
    fuel->events().onHandlerNeeded.Bind(Note("needed"));
    ASSERT_TRUE(RunUntilState(0, Handling));
    EXPECT_THAT(journal, ElementsAre("needed"));
    EXPECT_EQ(fuel->GetPerformance(), 0);
    // The marker stands where the next vehicle will be parked, at the start of lane Out0, and
    // moves on to Out1 after the purchase.
    EXPECT_EQ(fuelMarker->transform().position(), Vec3(0, 0, 5));

    CountAttribute& count = *fuel->GetAttribute<CountAttribute>();
    count.Upgrade();
    fuel->GetHandler(0).events().onJobAvailable.Bind(Note("prompt"));
    Step(5);
    EXPECT_THAT(journal, ElementsAre("needed", "prompt"));
    EXPECT_NEAR(fuel->GetPerformance(), 31.58, 0.005);
    EXPECT_EQ(fuelMarker->transform().position(), Vec3(1, 0, 5));

    // The count went from 0 to 1 above; these calls take it to the maximum of 2 and then change
    // nothing.
    count.Upgrade();
    count.Upgrade();
    EXPECT_EQ(fuel->activeHandlersCount(), 2) << "an upgrade at the maximum buys nothing";
    EXPECT_EQ(fuel->GetHandler(1).transform().position(), Vec3(1, 0, 5));
    EXPECT_EQ(fuel->GetHandler(0).automationCost(), 100);
    EXPECT_EQ(fuel->GetHandler(1).automationCost(), 200);
    EXPECT_FALSE(fuelMarker->activeSelf());
}

TEST_F(AirsideTest, AVehicleWaitsUntilTheCrossingIsClearEachWay)
{
    Open();
    PropertyHandlerController& cart = baggage->GetHandler(0);
    cart.events().onMoveToGate.Bind(Note("out"));
    cart.events().onMoveToDepot.Bind(Note("back"));
    // These must equal the lane ends set in FacilityParts. Reporting an approach that no vehicle
    // makes keeps both crossings occupied.
    const Vec3 wayOut(3, 0, 5);
    const Vec3 wayBack(4, 0, 6);
    traffic->OnWaypointApproach(wayOut);
    traffic->OnWaypointApproach(wayBack);
    Hire(cart);
    RunFor(30s);
    EXPECT_THAT(journal, IsEmpty());

    traffic->OnWaypointLeft(wayOut);
    // Long enough for the 2 s drives and the service, so the missing "back" shows the cart waiting
    // at the second crossing.
    RunFor(30s);
    EXPECT_THAT(journal, ElementsAre("out"));
    traffic->OnWaypointLeft(wayBack);
    Step();
    EXPECT_THAT(journal, ElementsAre("out", "back"));
}

TEST_F(AirsideTest, ACapacityUpgradeSavesATrip)
{
    // At a capacity of 10 this would take two trips, and nobody is hired to start the second. The
    // state is reached only if the upgrade to 15 counts for the trip already begun.
    pool = {MakeAircraft({.passengers = {}, .baggage = {}, .fuel = {0, 15}})};
    Open();
    ASSERT_TRUE(RunUntilState(0, Handling));
    fuel->GetHandler(0).Proceed();
    RunFor(2s);
    fuel->GetHandler(0).GetAttribute<Capacity>()->Upgrade();
    EXPECT_TRUE(RunUntilState(0, WaitForTaxiToRunway));
}

TEST_F(AirsideTest, TheBaggageClaimNeverFillsUpAndTheSortingCountsOnlyCheckedBags)
{
    Open();
    HireEveryone();
    baggage->OnPassengerCheckedIn();
    baggage->facility().AcquireResources()->Process(Property::MaxCapacity, DataDirection::Push);
    EXPECT_TRUE(RunUntilDepartures(2));
    // The 1 is the single check-in above; neither the huge push nor two turnarounds alter it.
    EXPECT_EQ(baggage->facility().fill(), 1);
}

TEST_F(AirsideTest, TheDepotReportsHowFarTheUnitUnderWayHasCome)
{
    Open();
    std::vector<float> reported;
    fuel->events().onResourceLoadFromDepotProgress.Bind([&](float progress) { reported.push_back(progress); });
    // The running totals are 2.5, 3 and 3.25. A unit just completed is reported as 1, not 0.
    for (const double amount : {2.5, 0.5, 0.25})
        fuel->facility().AcquireResources()->Process(amount, DataDirection::Pull);
    EXPECT_THAT(reported, ElementsAre(0.5f, 1.0f, 0.25f));
}

TEST_F(AirsideTest, LevelsAndStaffSurviveARestart)
{
    pool = {MakeAircraft({}), MakeAircraft({.aircraftClass = "International"})};
    openGates = 2;
    Open();
    tower->GetAttribute<Speed>()->Upgrade();
    // Three upgrades, from level 1 to 4, turn gate 1 International, while gate 0 stays Local.
    for (int level = 1; level < 4; ++level)
        gates[1].controller->GetAttribute<Level>()->Upgrade();
    fuel->GetAttribute<CountAttribute>()->Upgrade();
    Step(5);
    // Only the second tanker is upgraded, to 15, so the check after the restart shows that
    // capacities are saved per vehicle.
    fuel->GetHandler(1).GetAttribute<Capacity>()->Upgrade();
    HireEveryone();
    EXPECT_EQ(fuel->GetHandler(0).handler().capacity(), 10);

    Restart();
    EXPECT_EQ(tower->tower().speed(), 20);
    EXPECT_EQ(gates[0].stand().aircraftClass(), AirportClass::Local);
    EXPECT_EQ(gates[1].stand().aircraftClass(), AirportClass::International);
    EXPECT_EQ(fuel->GetHandler(0).handler().GetCarryProperty().targetValue(), 10);
    EXPECT_EQ(fuel->GetHandler(1).handler().GetCarryProperty().targetValue(), 15);
    // Nobody is hired again after the restart, so both take-offs depend on the restored staff.
    EXPECT_TRUE(RunUntilState(0, TakingOff));
    EXPECT_TRUE(RunUntilState(1, TakingOff));
}

} // namespace
} // namespace Nimbo
