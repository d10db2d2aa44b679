/*
 * Attaches the visible side of a turnaround, such as trailers, bags, tankers and walking figures,
 * to an airside that runs by its own rules, and checks that the two agree. Most tests open the
 * airside, take a handler or gate from it, bind its events to the component under test and then
 * hire staff, which sets the work going. Time then runs until a departure or another condition is
 * met. The events are the link between the simulation and what is shown, so they have to be bound
 * before the work starts.
 */
#include "engine/core/Engine.h"
#include "game/airport/navigation/BaggageContainer.h"
#include "game/airport/navigation/BaggageTrailer.h"
#include "game/airport/navigation/GateContainer.h"
#include "game/airport/navigation/HandlerMovers.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/TrailerMovement.h"
#include "game/config/ChildConfigs.h"
#include "game/config/GlobalConfig.h"
#include "tests/game/airport/airside/AirsideTest.h"
#include "tests/game/airport/navigation/Templates.h"

namespace Nimbo {
namespace {

using testing::Each;
using testing::ElementsAre;

class TurnaroundVisualsTest : public AirsideTest
{
protected:
    LuggageBelt& AddBelt()
    {
        // A path of 1 m keeps the ride of a bag on the belt short.
        return AddObject().Add<LuggageBelt>(LuggageBelt::Settings{MakePath("Belt", {{0, 0, 0}, {1, 0, 0}})});
    }

    // With two slots each.
    BaggageContainer& AddTrailers(BaggageCartController& cart, int count)
    {
        // Appends to the fixture's list and then hands over the whole list, so a second call
        // without clearing it would give the new container the old trailers as well.
        for (int i = 0; i < count; ++i)
        {
            SceneObject& trailer = AddObject();
            trailers.push_back(
                &trailer.Add<BaggageTrailer>(std::vector{&trailer.AddChild("Slot"), &trailer.AddChild("Slot")}));
        }
        return AddObject().Add<BaggageContainer>(BaggageContainer::Parts{cart, trailers, bags, &AddBelt()});
    }

    static void Wire(PropertyHandlerInstructionAdapter& cart, BaggageContainer& load)
    {
        // Each of the four stages of a trip has a pair of events, one as an item starts to move
        // and one when it has been moved. Both must be bound, or a bag would be begun and never
        // finished, or the other way round. The order follows the trip: from the depot to the
        // aircraft, then from the aircraft to the depot.
        cart.onBeginNextPropertyLoadFromDepot.Bind(load, &BaggageContainer::BeginPullingBaggageFromDepot);
        cart.onPropertyLoadedFromDepot.Bind(load, &BaggageContainer::OnBaggagePulledFromDepot);
        cart.onBeginNextPropertyUnloadToAircraft.Bind(load, &BaggageContainer::BeginPushingBaggageToAircraft);
        cart.onPropertyUnloadedToAircraft.Bind(load, &BaggageContainer::OnBaggagePushedToAircraft);
        cart.onBeginNextPropertyLoadFromAircraft.Bind(load, &BaggageContainer::BeginPullingBaggageFromAircraft);
        cart.onPropertyLoadedFromAircraft.Bind(load, &BaggageContainer::OnBaggagePulledFromAircraft);
        cart.onBeginNextPropertyUnloadToDepot.Bind(load, &BaggageContainer::BeginPushingBaggageToDepot);
        cart.onPropertyUnloadedToDepot.Bind(load, &BaggageContainer::OnBaggagePushedToDepot);
    }

    // Declared before the spawner, which takes it as an argument when the members are built.
    BagSpawnerConnector& bags = runtime.MakeAsset<BagSpawnerConnector>();
    BagSpawner& bagSpawner = AddObject().Add<BagSpawner>(bags, BagTemplate());
    std::vector<BaggageTrailer*> trailers;
};

TEST_F(TurnaroundVisualsTest, ACartsTrailerHoldsWhatTheCartCarriesAndNoBagIsLeftOver)
{
    luggageBelts = {&AddBelt()};
    Open();
    // The handler is returned as its base type, and the cast is not checked at run time: it holds
    // only as long as the baggage service makes its handlers as baggage carts.
    auto& cart = static_cast<BaggageCartController&>(baggage->GetHandler(0));
    Wire(cart.events(), AddTrailers(cart, 1));
    std::vector<int> loads;
    // Recorded at the end of each movement, so the list has one entry for each leg of the trip.
    cart.events().onMovementComplete.Bind(*this, [&] { loads.push_back(trailers[0]->fill()); });

    HireEveryone();
    ASSERT_TRUE(RunUntilDepartures(1));
    // Out empty and back with the arriving bags, then out with the departing ones and back empty.
    EXPECT_THAT(loads, ElementsAre(0, 2, 4, 0));
    EXPECT_EQ(luggageBelts[0]->TakeBag(), nullptr);

    Engine::SetTimeScale(50);
    ASSERT_TRUE(RunUntilDepartures(20));
    // Four is the largest load above. Bags must be given back and used again, since one left
    // behind on each flight would soon push the count past it.
    EXPECT_LE(bagSpawner.instanceCount(), 4);
}

TEST_F(TurnaroundVisualsTest, ACartShowsOneTrailerMoreThanItsCapacityFills)
{
    Open();
    for (const auto& [capacity, shown] : {std::pair{R"({"base": 20, "add": 10, "maxLevel": 3})", 3}, {"1", 2}})
    {
        // AddTrailers adds to this list, so without clearing it the second pass would count the
        // trailers of the first as well.
        trailers.clear();
        auto& config = MakeConfig<PropertyHandlerConfig>(
            fmt::format(R"({{"power": 1, "speed": 1, "automationCost": 1, "capacity": {}}})", capacity));
        // The cart stays inactive and takes no part in the airside's work; the number shown is
        // brought up to date by calling the upgrade handler by hand. Both cases have four trailers
        // to choose from.
        AddTrailers(AddInactiveObject().Add<BaggageCartController>(config), 4).OnCapacityUpgraded();
        EXPECT_EQ(std::ranges::count_if(trailers, [](auto* trailer) { return trailer->object().activeSelf(); }), shown);
    }
}

TEST_F(TurnaroundVisualsTest, ATankerDrivesItsRouteToTheWingAndFreesTheRoad)
{
    Open();
    PropertyHandlerController& tanker = fuel->GetHandler(0);
    // The airside's tanker has no drive of its own here, so the follower and the mover are added
    // to its object and joined to its event before anybody is hired.
    tanker.object().Add<SplineFollower>();
    auto& mover = tanker.object().Add<PropertyHandlerMovementController>(tanker);
    tanker.events().onMoveToGate.Bind(mover, &PropertyHandlerMovementController::MoveToAircraftStand);
    HireEveryone();
    ASSERT_TRUE(RunUntil([&] { return mover.isMoving(); }, 2min));
    // This waypoint is on the tanker's route. It is checked during the drive and again after it,
    // to show that the reservation is both made and given back.
    EXPECT_FALSE(traffic->IsWaypointFree({3, 0, 5}));
    RunFor(2100ms);
    EXPECT_EQ(mover.transform().position(), Vec3(10, 0, 5));
    EXPECT_TRUE(traffic->IsWaypointFree({3, 0, 5}));
}

TEST_F(TurnaroundVisualsTest, ACartsTrailerSetsOffFromAStopInABendWithoutSwingingRound)
{
    Open();
    PropertyHandlerController& cart = baggage->GetHandler(0);
    cart.object().Add<SplineFollower>();
    // At a steady speed up to the stop.
    auto& tug = cart.object().Add<TrailerHandlerAgent>(cart, MoverSettings{});
    // Turned along X, the direction of the first path, before the trailer is made, so that the two
    // start in line.
    tug.transform().SetRotation(Yaw(90));
    auto& trailer = AddObject().Add<TrailerMovement>(tug.transform(), 2.0f);
    tug.AddTrailer(trailer);
    const auto heading = [](const Component& vehicle) { return EulerAngles(vehicle.transform().rotation()).y; };

    // Round a corner of radius 5 m, with a stop half way.
    const auto corner = [](int fromDegrees, int toDegrees) {
        std::vector<Vec3> points;
        for (int degrees = fromDegrees; degrees <= toDegrees; degrees += 15)
        {
            const float angle = glm::radians(static_cast<float>(degrees));
            // The centre is (10, 0, 5), with the angle counted from the point nearest the X axis:
            // 0 degrees gives (10, 0, 0), 45 gives (13.54, 0, 1.46) and 90 gives (15, 0, 5).
            points.emplace_back(10 + 5 * std::sin(angle), 0, 5 - 5 * std::cos(angle));
        }
        return points;
    };
    std::vector<Vec3> in = corner(0, 45);
    in.insert(in.begin(), Vec3(0, 0, 0));
    // Starts with the 45 degree point on which the first path ended, so the tug sets off from
    // where it stands.
    std::vector<Vec3> out = corner(45, 90);
    out.emplace_back(15, 0, 20);

    tug.Move(5, {MakePath("Into the corner", in)});
    ASSERT_TRUE(RunUntil([&] { return !tug.isMoving(); }, 5s));
    // The frame in which it arrives is a frame of the drive too.
    EXPECT_EQ(trailer.transform().position(), tug.transform().position());
    const float stoppedAt = heading(trailer);
    // Yaw falls from 90 along X to 0 along Z. The trailer lags behind in the turn, so its heading
    // is the larger of the two.
    EXPECT_GT(stoppedAt, heading(tug) + 10) << "it still points the way the tug came";
    RunFor(2s);
    tug.Move(5, {MakePath("Out of it", out)});
    Step();
    // One frame after setting off the trailer must still point as it did at the stop. If it took
    // up the tug's heading on starting, it would jump by more than 10 degrees.
    EXPECT_NEAR(heading(trailer), stoppedAt, 2);
    ASSERT_TRUE(RunUntil([&] { return !tug.isMoving(); }, 5s));
    EXPECT_NEAR(trailer.transform().forward().z, 1, 1e-3f);
}

TEST_F(TurnaroundVisualsTest, ThoseWhoGetOffWalkTheWholeWayAndThoseWhoGetOnAreGone)
{
    Open();
    auto& config = MakeConfig<GlobalConfig>(R"({"passengerSpeed": 2, "offlineIncomeTime": 1, "landingSpeed": 1,
        "happinessBonus": 0, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})");
    auto& figures = runtime.MakeAsset<TerminalAgentSpawnerConnector>();
    SceneObject& crowd = AddObject();
    // The spawner puts its figures under the crowd object, which is how the end of the test can
    // tell that none is left.
    crowd.Add<TerminalAgentSpawner>(figures, FigureTemplate(config), &crowd);
    auto& gate = AddObject().Add<GateContainer>(figures);
    auto& boarding = AddObject().Add<BoardingContainer>(Bounds());
    boarding.AddGate(gate);

    BoardingHandlerEventAdapter& means = gates[0].direct->boardingEvents();
    means.onGoToArrivals.Bind(gate, &GateContainer::OnGoToArrivals);
    means.onEnteredArrivals.Bind(gate, &GateContainer::OnEnteredArrivals);
    means.onGoToAircraft.Bind(gate, &GateContainer::OnGoToAircraft);
    means.onEnteredAircraft.Bind(gate, &GateContainer::OnEnteredAircraft);
    // The same three board again.
    std::vector<float> walked;
    gate.onAgentExitContainer.Add(*this, [&](TerminalAgent& agent) {
        walked.push_back(agent.transform().position().x);
        // Exit is dereferenced at once, so the agent must already have reached the boarding
        // container when the gate raises this event. Registering it with the gate makes it one of
        // those who board the aircraft.
        gate.RegisterPassenger(*boarding.Exit());
    });

    HireEveryone();
    ASSERT_TRUE(RunUntilDepartures(1));
    EXPECT_EQ(walked.size(), 3);
    // Each agent is measured at the moment it leaves the gate container, so one that was handed on
    // before the end of its walk would show another x.
    EXPECT_THAT(walked, Each(testing::FloatNear(2, 0.1f)));
    EXPECT_EQ(crowd.GetInChildren<TerminalAgent>(), nullptr);
    EXPECT_EQ(gate.GetLastAgent(), nullptr);
}

} // namespace
} // namespace Nimbo
