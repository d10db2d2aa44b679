/*
 * Follows passengers from the bus or train through check-in, security and boarding in running
 * airports, and checks their queues, their walks and what they pay. LivingLandsideTest can set up
 * a busy airport and keep a tally of payments, which the collectors' events fill once
 * CountPayments has subscribed. The moment of that call therefore decides what is counted: made
 * late, it shows what is still earned by then. Where the way something moves matters, a test steps
 * frame by frame and compares positions with those of the frame before.
 */
#include "content/airports/AirportSite.h"
#include "engine/core/Engine.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/navigation/TerminalAgentQueue.h"
#include "game/airport/navigation/TrainController.h"
#include "game/airport/navigation/VehicleControllerDelegate.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/DutyFree.h"
#include "game/airport/terminal/ExitSections.h"
#include "game/airport/terminal/Happiness.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/GlobalConfig.h"
#include "game/config/ResourceKind.h"
#include "game/core/GameSettings.h"
#include "game/economy/Collectors.h"
#include "game/model/GameData.h"
#include "tests/support/AirportTest.h"

#include <map>

namespace Nimbo::Content {
namespace {

class LivingLandsideTest : public AirportTest
{
protected:
    void StartBusy(int airportIndex)
    {
        StartAt(airportIndex);
        BuyEveryPlace();
        HireEveryone();
        MaxOutThroughput();
        // The levels run 5, 4, 3, 2, 1 and then start again at 5, so the gates do not all handle
        // the same class.
        int level = 0;
        for (const GateParts& gate : airside().gates)
            UpgradeTo(gate.controller.config().level(), 5 - level++ % 5);
    }

    // Counts the passengers for whom each of the landside's collectors pays.
    void CountPayments()
    {
        const auto count = [this](ProfitCollector& collector) {
            // Creates the entry at 0, so that a collector which never pays is still in the map and
            // can fail a test. References into a std::map stay valid as entries are added, which
            // the handler relies on.
            int& paid = payments[collector.name()];
            // Adds 1 for a payment above zero, whatever its amount.
            collector.onCurrencyCollected.Add(*this, [&paid](Component&, currency coins) { paid += coins > 0; });
        };
        count(landside().checkIn.collector);
        count(landside().security.collector);
        for (const auto& store : landside().dutyFree.stores)
            count(store.collector);
        count(landside().boarding.collector);
        count(landside().arrivals.collector);
    }

    // Needs an aircraft on the gate's stand, since it reads the seats from the passengers that
    // aircraft is to take.
    static int SeatsAt(int gate)
    {
        const auto aircraft = airside().gates.at(gate).stand.stand().subject();
        return aircraft->GetProperty(ResourceKind::Passenger)->targetValue();
    }

    std::map<std::string, int> payments;
};

class EveryLandsideTest : public LivingLandsideTest, public testing::WithParamInterface<int>
{};

INSTANTIATE_TEST_SUITE_P(Airports, EveryLandsideTest, testing::Range(0, 3));

TEST_P(EveryLandsideTest, PassengersStandInLineUntilTheDeskIsTapped)
{
    StartAt(GetParam());
    CountPayments();
    RunFor(30s);
    const Desk& desk = landside().checkIn.desks.front();
    // With nobody tapping, the line must have filled up to the desk's present size. The plan may
    // hold more places than that, so the last passenger is looked for at queueSize - 1 and not at
    // the plan's last place.
    ASSERT_EQ(desk.queue.TakenPositionsCount(), desk.controller.queueSize());
    EXPECT_LT(glm::distance(desk.queue.GetHeadAgent()->transform().position(), desk.plan.queue.front()), 0.1f);
    EXPECT_LT(glm::distance(desk.queue.GetLastAgent()->transform().position(),
                            desk.plan.queue.at(desk.controller.queueSize() - 1)),
              0.1f);
    const TerminalAgent& first = *desk.queue.GetHeadAgent();
    EXPECT_NE(first.bag(), nullptr);
    // The way into the airport leads towards greater z, so nobody may have a z beyond the desk's.
    for (const TerminalAgent* figure : InPlay<TerminalAgent>())
        EXPECT_LT(figure->transform().position().z, desk.plan.pose.position.z) << "has strolled past the check-in";

    // Serves one passenger, as a tap would. The same figure must then head the line at security
    // without its bag, having paid at check-in and nowhere else.
    desk.controller.Proceed();
    RunFor(20s);
    EXPECT_EQ(payments["Check-in"], 1);
    EXPECT_EQ(payments["Security"], 0);
    EXPECT_EQ(landside().security.desks.front().queue.GetHeadAgent(), &first);
    EXPECT_EQ(first.bag(), nullptr);
}

TEST_P(EveryLandsideTest, PeopleWalkAllTheWayAndComeAndGoOnlyByVehicle)
{
    StartBusy(GetParam());
    const AirportPlan& plan = airport().plan;
    for (const Spot& spot : landside().forecourt.spots)
    {
        // The moment at which a passenger leaves the vehicle; by then it must stand at its stop. A
        // spot with a train has no need of its buses, so the train is asked first.
        spot.controller.events().onPassengerExitEvent.Add(*this, [&spot] {
            const Transform& vehicle =
                spot.train != nullptr ? spot.train->transform() : spot.buses->vehicle()->transform();
            EXPECT_LT(glm::distance(vehicle.position(), spot.plan.stop.position), 0.1f);
        });
    }
    // The places where a figure may come or go: far enough beyond the pier to be at an aircraft,
    // at the exit point of the forecourt, or on the platform of a spot.
    const auto isAtVehicle = [&plan](Vec3 point) {
        const auto& spots = plan.forecourt.spots;
        return point.z > plan.terminal.pier.north + 5 || glm::distance(point, plan.forecourt.exitPoint) < 1 ||
               std::ranges::any_of(spots, [point](const SpotPlan& spot) { return spot.platform.Contains(point); });
    };

    // Holds the last position of the figures that are in use. One that is missing here has just
    // appeared.
    std::map<const SceneObject*, Vec3> seen;
    for (const TerminalAgent* figure : InPlay<TerminalAgent>())
        seen[&figure->object()] = figure->transform().position();
    float longestStep = 0;
    int gone = 0;
    // Stops at the first failure, which would otherwise be reported again for frame after frame.
    for (int frame = 0; frame < 120 * 60 && !HasFailure(); ++frame)
    {
        Step();
        for (const SceneObject& figure : landside().crowd.children())
        {
            const Vec3 now = figure.transform().position();
            const auto before = seen.find(&figure);
            if (!figure.activeSelf())
            {
                // Erasing tells whether the figure was still in use a frame ago, so a departure is
                // counted once, however long the figure then stays inactive.
                const bool hasVanished = seen.erase(&figure) > 0;
                gone += hasVanished;
                EXPECT_TRUE(!hasVanished || isAtVehicle(now)) << "vanished at " << now.x << ", " << now.z;
                continue;
            }
            // A figure that boards can be back out of the pool, at another vehicle, within the frame.
            if (before == seen.end() || (isAtVehicle(before->second) && glm::distance(before->second, now) > 3))
                EXPECT_TRUE(isAtVehicle(now)) << "appeared at " << now.x << ", " << now.z;
            else
                longestStep = std::max(longestStep, glm::distance(before->second, now));
            // Only up to the pier's northern edge must feet stay on the ground; beyond it, the
            // ways into the aircraft climb.
            EXPECT_TRUE(now.z > plan.terminal.pier.north || std::abs(now.y) < 0.05f) << "floats at " << now.y;
            seen[&figure] = now;
        }
    }
    // Shows that enough people left for the checks above to mean something.
    EXPECT_GT(gone, 50);
    EXPECT_LT(longestStep, 0.3f);
}

TEST_P(EveryLandsideTest, EverySectionStillEarnsAfterAFastHourAndNothingPilesUp)
{
    StartBusy(GetParam());
    Engine::SetTimeScale(400);
    RunFor(8s);
    // Subscribed only after 8 x 400 = 3200 seconds of the airport's time. Each section then has
    // the last 400 seconds in which to show that it still earns.
    CountPayments();
    int shuttles = 0;
    landside().arrivals.exit.section()->onTransporterFull.Add(*this, [&shuttles] { ++shuttles; });
    RunFor(1s);

    EXPECT_THAT(payments, testing::Each(testing::Pair(testing::_, testing::Gt(0))));
    EXPECT_GT(shuttles, 1);
    // Figures and bags are reused, so their totals level off. A total that goes on growing means
    // that some are never given back.
    EXPECT_LT(figuresMade(), 800);
    EXPECT_LT(bagsMade(), 400);
}

TEST_F(LivingLandsideTest, ABusBacksOutIntoAGapAndNoneIsLeftBehind)
{
    StartAt(2);
    BuyEveryPlace();
    HireEveryone();
    MaxOutThroughput();
    Engine::SetTimeScale(4);
    const Forecourt& forecourt = landside().forecourt;
    // Three circles cover a bus.
    const auto touch = [](const Transform& a, const Transform& b) {
        // The circles sit at -2.5, 0 and 2.5 m along each bus. Two buses touch when any two
        // centres are closer than 2.4 m, which gives each circle a radius of 1.2 m and covers 2 x
        // (2.5 + 1.2) = 7.4 m of length.
        float gap = std::numeric_limits<float>::max();
        for (const float alongA : {-2.5f, 0.0f, 2.5f})
        {
            for (const float alongB : {-2.5f, 0.0f, 2.5f})
                gap = std::min(gap, glm::distance(a.ToWorld({0, 0, alongA}), b.ToWorld({0, 0, alongB})));
        }
        return gap < 2.4f;
    };

    std::map<const VehicleMovementController*, Vec3> before;
    int backing = 0, touching = 0;
    for (int frame = 0; frame < 40 * 60; ++frame)
    {
        Step();
        const auto buses = forecourt.controller.object().GetAllInChildren<VehicleMovementController>();
        // More than three buses to a spot would mean that some have been left behind.
        ASSERT_LE(buses.size(), 3 * forecourt.spots.size());
        for (const VehicleMovementController* bus : buses)
        {
            const Transform& at = bus->transform();
            // The exchange stores the new position and returns the old one, which gives the
            // movement since the last frame. Its part along the forward direction must be at least
            // 1 cm backwards to count; standing buses and those well east of the forecourt are
            // passed over.
            if (glm::dot(at.position() - std::exchange(before[bus], at.position()), at.forward()) > -0.01f ||
                !bus->isMoving() || at.position().x > forecourt.plan.floor.east + 10)
                continue;
            ++backing;
            touching +=
                std::ranges::any_of(buses, [&](auto* other) { return other != bus && touch(at, other->transform()); });
        }
    }
    // Unless buses were often seen backing out, finding none that touch would prove nothing.
    EXPECT_GT(backing, 100);
    EXPECT_EQ(touching, 0);
}

TEST_F(LivingLandsideTest, ANewAirportsFirstBusCarriesTheScriptedLoad)
{
    // It comes and goes behind the loading screen.
    Launch();
    assets().settings.SetLegalAgreement(true);
    // Names the function instead of calling it, so each check below searches anew; the spots exist
    // only after the airport has loaded.
    const auto spots = InPlay<TransporterHandlingSpotController>;
    ASSERT_TRUE(RunUntil([&] { return !spots().empty() && spots().front()->initialized(); }, 30s));
    const TransporterHandlingSpot& bay = *spots().front()->handlingSpot();
    // A bay that is no longer idle has a bus as its subject, which the last line needs.
    ASSERT_TRUE(RunUntil([&] { return !bay.isIdle(); }, 30s));

    // The first airport's forecourt names 14 as the first load.
    EXPECT_EQ(bay.subject()->passengers().targetValue(), 14);
}

TEST_P(EveryLandsideTest, OnlyTheExpressLooksLikeOne)
{
    StartAt(GetParam());
    const Spot& spot = landside().forecourt.spots.front();
    HireEveryone();
    Engine::SetTimeScale(10);
    PassengerTransporterConfig& ordinary = spot.controller.config();
    std::vector<bool> looksExpress;
    // Notes the look at each arrival. A missing "Express" child counts as an ordinary look.
    spot.controller.events().onTransportArrived.Add(*this, [&] {
        const SceneObject* express = spot.root.FindChild("Express");
        looksExpress.push_back(express != nullptr && express->activeSelf());
    });

    TransporterHandlingSpot& bay = *spot.controller.handlingSpot();
    ASSERT_TRUE(RunUntil([&] { return !looksExpress.empty() && bay.canStartExpressProcessing(); }, 20s));
    // Has the ordinary speed and power, so the bus differs in its look and not in its pace.
    bay.StartExpressProcessing(std::make_shared<PassengerTransporter>(2, ordinary.speed(), ordinary.power()));
    // The third arrival matters as much as the second: it shows that the express look is taken off
    // again.
    ASSERT_TRUE(RunUntil([&] { return looksExpress.size() == 3; }, 30s));
    EXPECT_THAT(looksExpress, testing::ElementsAre(false, true, false));
}

TEST_F(LivingLandsideTest, BoardingPerformanceCountsTheWalksToTheHallAndIntoTheAircraft)
{
    // A desk lets 0.7 a second through, less the walks at 3 m/s. The first airport's layout measures 28.4 m to the
    // hall, then 26.8 m up the stairs or 29.6 m along the jet bridge: (60 - 55.2 / 3) x 0.7 = 29.12 and (60 - 58.0 / 3)
    // x 0.7 = 28.46 a minute.
    Start();
    const auto& boarding = landside().boarding;
    EXPECT_NEAR(boarding.controller.GetPerformance(), 29.12, 0.01);
    UpgradeTo(airside().gates.front().controller.config().level());
    EXPECT_NEAR(boarding.controller.GetPerformance(), 28.46, 0.01);
}

TEST_F(LivingLandsideTest, ABoardingDeskAdmitsOnlyAsManyAsItsAircraftHasSeats)
{
    Start();
    // Check-in and security are staffed but boarding is not, so passengers keep coming and the
    // line at the gate stays put.
    landside().checkIn.desks.front().automation.EnableAutomation();
    landside().security.desks.front().automation.EnableAutomation();
    const Desk& desk = landside().boarding.desks.front();
    UpgradeTo(desk.controller.config().queueSize());
    Engine::SetTimeScale(10);
    RunFor(30s);

    // If the line were shorter than the number of seats, its own length would be the limit and the
    // test would show nothing.
    ASSERT_LT(SeatsAt(0), desk.controller.queueSize());
    EXPECT_EQ(desk.queue.TakenPositionsCount(), SeatsAt(0));
    // Those for whom there is no seat must wait in the section and not be lost.
    EXPECT_GT(landside().boarding.controller.section()->fill(), 0);
}

TEST_F(LivingLandsideTest, NobodyIsSentToALaterAircraftWhileAnEarlierOneHasRoom)
{
    StartBusy(0);
    const std::vector<Desk>& desks = landside().boarding.desks;
    // The return type is spelled out because a lambda would otherwise return a copy instead of the
    // stand itself.
    const auto stand = [](int gate) -> AircraftStand& { return airside().gates.at(gate).stand.stand(); };
    // Stays at 0 until an aircraft is ready at the gate, so a gate without one never counts as a
    // better choice.
    std::vector<int> seatsLeft(desks.size());
    int contests = 0;
    for (int gate = 0; gate < std::ssize(desks); ++gate)
    {
        airside().gates[gate].controller.onAircraftReadyToHandle.Add(*this,
                                                                     [&, gate] { seatsLeft[gate] = SeatsAt(gate); });
        // Called for each passenger sent to this desk. The desk's own count drops first, and then
        // every other desk with at least two free places and two seats left is a contest, which
        // this desk's aircraft must win by having come no later.
        desks[gate].controller.events().onGoToQueue.Add(*this, [&, gate] {
            --seatsLeft[gate];
            for (int other = 0; other < std::ssize(desks); ++other)
            {
                // The last place may have come free since the choice was made.
                const PassengerQueue& queue = *desks[other].controller.queue();
                if (other == gate || queue.fill() + 2 > queue.capacity() || seatsLeft[other] < 2)
                    continue;
                ++contests;
                EXPECT_LE(stand(gate).aircraftRadarTime(), stand(other).aircraftRadarTime());
            }
        });
    }
    Engine::SetTimeScale(50);
    RunFor(15s);
    // Without real contests the comparison above would never run and the test would pass empty.
    EXPECT_GT(contests, 10);
}

TEST_F(LivingLandsideTest, HiredStaffAndTheCountOfBusesSurviveARestart)
{
    Start();
    landside().checkIn.desks.front().automation.EnableAutomation();
    RunFor(60s);
    Restart();
    // The count of buses belongs to the saved street state, so it must be back as soon as the
    // airport has restarted.
    EXPECT_GT(assets().data.streetState.GetChildState(0).factoryState.count, 1);

    CountPayments();
    RunFor(60s);
    // Nobody taps after the restart, so check-in can only earn through its hired staff, while
    // security, where nobody was hired, earns nothing.
    EXPECT_GT(payments["Check-in"], 0);
    EXPECT_EQ(payments["Security"], 0);
}

TEST_F(LivingLandsideTest, ShoppersCheerTheAirportUp)
{
    StartBusy(0);
    // Taken once the airport is busy, so the rise has to come from the run that follows and not
    // from the upgrades.
    const float before = landside().happiness.happiness();
    EXPECT_TRUE(RunUntil([&] { return landside().happiness.happiness() > before; }, 90s));
}

} // namespace
} // namespace Nimbo::Content
