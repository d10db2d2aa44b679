/*
 * Drives movers along spline paths in simulated time and checks where they stop, which waypoints
 * they hold meanwhile and when they count as arrived. A test typically builds a mover with
 * AddMover, hands it a chain of paths through Move, lets time pass with RunFor or Step and then
 * reads its position, the reservations in the shared traffic controller and the arrivals counter.
 * The plain mover and the merging of chains come first, then vehicles with their delays, slowing
 * and indicators, and last the trailers, which follow the transform of a tractor or hitch.
 */
#include "engine/core/Engine.h"
#include "game/airport/navigation/TrailerMovement.h"
#include "game/airport/navigation/VehicleControllerDelegate.h"
#include "game/airport/navigation/WaypointTrafficController.h"
#include "game/core/DependencyResolver.h"
#include "game/core/SpawnerConnector.h"
#include "platform/animation/SplineFollower.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Waypoints one metre apart along X.
PathPtr Road(float fromX, int waypoints, SplinePath::Options options = {})
{
    // The last waypoint lies at fromX + waypoints - 1, so Road(0, 5) ends at x = 4. The start goes
    // into the name: Road(3.2f, 4) is called "From 3.2", which lets a test recognise the path in
    // an error message.
    std::vector<Vec3> points;
    for (int i = 0; i < waypoints; ++i)
        points.emplace_back(fromX + static_cast<float>(i), 0, 0);
    return MakePath(fmt::format("From {}", fromX), points, options);
}

// In along X, back out round a corner, and on backwards along Z.
PathChain Manoeuvre()
{
    // A reversed path lists its points from the far end. The corner is entered at (4, 0, 0), where
    // the road stops, and left at (2, 0, 2), where the lane is entered, so the whole drive
    // finishes at (2, 0, 9), the first point of the lane.
    return {Road(0, 5), MakePath("Corner", {{2, 0, 2}, {2.6f, 0, 0.6f}, {4, 0, 0}}, {.reverse = true}),
            MakePath("Lane", {{2, 0, 9}, {2, 0, 5}, {2, 0, 2}}, {.reverse = true})};
}

class MoverTest : public RuntimeTest
{
protected:
    template <class Mover = SplineMovementController, class... Args>
    Mover& AddMover(SplineFollower::Settings follower = {}, Args... args)
    {
        SceneObject& object = AddObject();
        // The mover drives through the follower on its own object. Without one, Move logs an
        // error, which MistakesAreLoggedAndDoNoHarm relies on by not using this helper.
        object.Add<SplineFollower>(std::move(follower));
        auto& mover = object.Add<Mover>(args...);
        // The counter is shared by all movers made here and is not reset between drives, so a test
        // with several of them sees the sum.
        mover.onMoveEnd.Add(*this, [this] { ++arrivals; });
        return mover;
    }

    // The whole metres along X that are reserved.
    std::vector<int> Reserved() const
    {
        // A place is entered once for each agent that holds it, so a waypoint reserved twice by
        // mistake would show up as a duplicate and break an ElementsAre. Only x from 0 to 39 at z
        // = 0 is looked at; test roads must stay in that stretch to be seen.
        std::vector<int> places;
        for (int x = 0; x < 40; ++x)
            places.insert(places.end(), traffic.GetAgentCount(Vec3(x, 0, 0)), x);
        return places;
    }

    static float XOf(const Component& component) { return component.transform().position().x; }

    // Members are built in the order of declaration and before the test body, so the resolver and
    // then the traffic controller are there when a test adds its first mover.
    DependencyResolver& resolver = AddObject().Add<DependencyResolver>();
    WaypointTrafficController& traffic = AddObject().Add<WaypointTrafficController>();
    int arrivals = 0;
};

TEST_F(MoverTest, HoldsItsWaypointAndTheNextThreeAcrossAJunction)
{
    auto& mover = AddMover();
    // The null path is skipped. The first road ends at x = 8, which is the fourth waypoint of the
    // second, so the mover joins there and not at x = 5. That is why 10.5 s at speed 1 bring it to
    // x = 10.5 below.
    mover.Move(1, {Road(0, 9), nullptr, Road(5, 8)});
    EXPECT_THAT(Reserved(), ElementsAre(0, 1, 2, 3));
    RunFor(3500ms);
    EXPECT_THAT(Reserved(), ElementsAre(3, 4, 5, 6));
    RunFor(7s);
    // The road ends at x = 12, so fewer than three waypoints are left ahead and the window shrinks
    // instead of reaching past the end.
    EXPECT_THAT(Reserved(), ElementsAre(10, 11, 12));
    EXPECT_NEAR(XOf(mover), 10.5f, 0.02f);
    RunFor(2s);
    EXPECT_THAT(Reserved(), IsEmpty());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoverTest, LeavesNoReservationBehindHoweverItsDriveEnds)
{
    auto& mover = AddMover();
    // The order matters: each pass starts by using the mover again, so destroying it has to come
    // last. The other changes, to the time scale and to the active flag, are undone at the top of
    // the next pass.
    const std::function<void()> interruptions[] = {
        [&] { mover.Move(1000, {Road(20, 5)}); }, [&] { mover.Move(1, {}); },
        [&] { mover.CompleteCurrentMovement(); }, [&] { Engine::SetTimeScale(1e9f); },
        [&] { mover.object().SetActive(false); }, [&] { mover.object().Destroy(); },
    };
    for (const auto& interrupt : interruptions)
    {
        Engine::SetTimeScale(1);
        mover.object().SetActive(true);
        mover.Move(1, {Road(0, 6), Road(5, 20)});
        // Stops half way between two waypoints of the first road, at x = 2.5, while reservations
        // reach on to the second road.
        RunFor(2500ms);
        interrupt();
        RunFor(100ms);
        EXPECT_THAT(Reserved(), IsEmpty());
    }
    // Three of the six interruptions end in an arrival. The replacing drive is one: its 4 m at
    // speed 1000 are over well within the 100 ms.
    EXPECT_EQ(arrivals, 3);
}

TEST_F(MoverTest, AMoveBegunOnArrivalKeepsItsReservations)
{
    auto& mover = AddMover();
    // Speed 0 keeps the new drive at its start, so it never arrives and the handler does not call
    // itself again. If the finished drive released its waypoints after raising the event, it would
    // take these new reservations with it.
    mover.onMoveEnd.Add(*this, [&] { mover.Move(0, {Road(2, 9)}); });
    mover.Move(10, {Road(0, 3)});
    RunFor(1s);
    EXPECT_THAT(Reserved(), ElementsAre(2, 3, 4, 5));
}

TEST_F(MoverTest, SwitchesOnlyWherePathsMeet)
{
    auto& mover = AddMover();
    // The gap of 0.05 is within the default switch radius and the drive goes on to 6.05; the gap
    // of 0.2 below is not.
    mover.Move(10, {Road(0, 4), Road(3.05f, 4)});
    RunFor(1s);
    EXPECT_FLOAT_EQ(XOf(mover), 6.05f);

    const PathChain apart{Road(0, 4), Road(3.2f, 4)};
    mover.Move(10, apart);
    RunFor(1s);
    // The mover stays at the end of the first road and does not report an arrival: the count of 1
    // comes from the drive before. Measuring the same chain throws and names the path that could
    // not be reached.
    EXPECT_EQ(XOf(mover), 3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT([&] { PathUtils::MeasureRoute(apart); }, ThrowsMessage<std::runtime_error>(HasSubstr("From 3.2")));
}

TEST_F(MoverTest, MergesAChainIntoOneRunForEachDirection)
{
    const PathChain runs = PathUtils::MergePathsMultipleDirections(Manoeuvre(), PathUtils::kSwitchRadius);
    // An assertion, since the lines below index both runs.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0]->waypoints(), Road(0, 5)->waypoints());
    EXPECT_TRUE(runs[1]->reverse());
    // Being reversed, the run is listed from its far end: first the lane, then the corner. The
    // point (2, 0, 2) that they share is kept once, so 3 + 3 points become 5 and the last has
    // index 4.
    EXPECT_EQ(runs[1]->GetWaypoint(0), Vec3(2, 0, 9));
    EXPECT_EQ(runs[1]->GetWaypoint(4), Vec3(4, 0, 0));
    EXPECT_EQ(runs[1]->ease(), Ease::InOutSine);
}

// Merged chains are remembered between drives and between movers, but each drive follows the chain that it is given:
// the same paths in another order or number, or with another switch radius, make another route.
TEST_F(MoverTest, EachDriveFollowsItsOwnChainWhateverWasMergedBefore)
{
    const PathPtr first = Road(0, 5);
    // Its start lies 0.3 beyond the end of the first.
    const PathPtr second = Road(4.3f, 5);
    const PathPtr shorter = Road(4.3f, 3);
    const PathChain manoeuvre = Manoeuvre();
    constexpr float kWide = 0.5f;
    // Neighbouring rows differ in just one respect, such as the length of the second path or the
    // radius, so a merged chain looked up by too little would send a mover to the end of another
    // row. The last two rows repeat earlier ones, to show that what was merged in between has not
    // replaced them.
    const struct
    {
        PathChain chain;
        float switchRadius;
        Vec3 end;
    } drives[] = {
        {{first, second}, kWide, second->GetWaypoint(4)},
        {{first, shorter}, kWide, shorter->GetWaypoint(2)},
        {{first, second}, 0.1f, first->GetWaypoint(4)},
        {{first}, kWide, first->GetWaypoint(4)},
        {{second, nullptr}, kWide, second->GetWaypoint(4)},
        {manoeuvre, PathUtils::kSwitchRadius, Vec3(2, 0, 9)},
        {{manoeuvre[0], manoeuvre[1]}, PathUtils::kSwitchRadius, Vec3(2, 0, 2)},
        {{first, second}, kWide, second->GetWaypoint(4)},
        {manoeuvre, PathUtils::kSwitchRadius, Vec3(2, 0, 9)},
    };
    // This mover lives through the whole table and meets the wide chains one after another, while
    // the loop makes a new one for each row.
    auto& again = AddMover({}, MoverSettings{.mergeMultiplePaths = true, .pathSwitchRadius = kWide});
    for (const auto& [chain, switchRadius, end] : drives)
    {
        std::vector<SplineMovementController*> movers{
            &AddMover({}, MoverSettings{.mergeMultiplePaths = true, .pathSwitchRadius = switchRadius})};
        // Its radius was fixed when it was made, so it can join only the rows with that radius.
        // Both sides come from the same constant, which makes the exact comparison of floats
        // sound.
        if (switchRadius == kWide)
            movers.push_back(&again);
        for (SplineMovementController* mover : movers)
            mover->Move(4, chain);
        // The longest route, the full manoeuvre, is about 14 m, so at speed 4 this leaves ample
        // time to arrive.
        RunFor(10s);
        for (const SplineMovementController* mover : movers)
            EXPECT_EQ(mover->transform().position(), end) << chain.front()->name() << ", " << chain.size();
    }
}

// A remembered chain must not keep a scene's paths alive once the scene is gone, nor pile up the routes of one reload
// after another: it lasts only as long as the paths that it was made from.
TEST_F(MoverTest, ARememberedChainLastsNoLongerThanItsPaths)
{
    auto& mover = AddMover({}, MoverSettings{.mergeMultiplePaths = true});
    const SplineFollower& follower = *mover.object().Get<SplineFollower>();
    // Weak pointers, so that the test itself does not keep alive what it is counting.
    std::vector<std::weak_ptr<const SplinePath>> given;
    std::vector<std::weak_ptr<const SplinePath>> merged;
    constexpr int kScenes = 1000;
    for (int scene = 0; scene < kScenes; ++scene)
    {
        // Each has its own roads, as each load of an airport does.
        PathChain route{Road(0, 5), Road(4.3f, 5)};
        mover.Move(4, route);
        given.insert(given.end(), route.begin(), route.end());
        // Read while the drive is under way, when the follower holds the path made for it. The
        // route itself goes out of scope at the end of the pass.
        merged.emplace_back(follower.path());
    }
    // Ends the last drive and gives the mover another path, so that its own hold on the last route
    // is not mistaken for one by the remembered chains.
    mover.Stop();
    mover.Move(4, {Road(0, 5)});
    const auto alive = [](const auto& paths) {
        return std::ranges::count_if(paths, [](const auto& path) { return !path.expired(); });
    };
    EXPECT_EQ(alive(given), 0);
    // The last routes may wait for the table to grow again; most must have gone.
    EXPECT_LT(alive(merged), kScenes / 10);
}

TEST_F(MoverTest, ArrivesWhenTheMeasuredRouteSaysAtAnyTimeScale)
{
    for (const bool merged : {false, true})
    {
        Engine::SetTimeScale(1);
        auto& mover = AddMover({}, MoverSettings{.mergeMultiplePaths = merged});
        mover.Move(1, Manoeuvre());
        // Changed after Move, so the drive has to take up the new scale on its way and not keep a
        // duration worked out at the start.
        Engine::SetTimeScale(3);
        int frames = 0;
        for (; mover.isMoving(); ++frames)
            Step();
        // At speed 1 the measure counts as seconds. Dividing by 3 for the time scale and by the
        // length of a frame gives frames, and the tolerance allows for the last one being used in
        // part.
        EXPECT_NEAR(frames, PathUtils::MeasureRoute(Manoeuvre(), merged) / 3 / kFrame, 1.1);
        EXPECT_EQ(mover.transform().position(), Vec3(2, 0, 9));
    }
}

TEST_F(MoverTest, MistakesAreLoggedAndDoNoHarm)
{
    // Built without AddMover, so there is no follower on the object.
    AddObject().Add<SplineMovementController>().Move(1, {Road(0, 2)});
    // Nobody has approached this waypoint, so leaving it would take its count to -1. The count
    // must stay at 0, or the waypoint would not be free afterwards.
    traffic.OnWaypointLeft(Vec3(0));
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre(HasSubstr("No spline follower component in: "), HasSubstr("semaphore below 0")));
    EXPECT_TRUE(traffic.IsWaypointFree(Vec3(0)));
}

TEST_F(MoverTest, AVehicleWaitsForItsRoadAndThenForItsDelay)
{
    // Another agent holds the first waypoint. The 5 s below are longer than the delay of 2 s, so
    // it is the road alone that keeps the vehicle back.
    traffic.OnWaypointApproach(Vec3(0));
    auto& vehicle = AddMover<VehicleMovementController>(
        {.path = Road(0, 10), .speed = 2}, VehicleMovementController::Settings{.moveOnStart = true, .delayOnStart = 2});
    RunFor(5s);
    EXPECT_FALSE(vehicle.isMoving());
    traffic.OnWaypointLeft(Vec3(0));
    RunFor(3s);
    // The delay begins once the road is free: 2 s of waiting and 1 s at speed 2 make 2 m. Counted
    // from the start, it would be long over and the vehicle would be 6 m along.
    EXPECT_NEAR(XOf(vehicle), 2, 0.1f);
}

TEST_F(MoverTest, AVehicleSlowsWhileTheNextWaypointIsShared)
{
    auto& vehicle = AddMover<VehicleMovementController>();
    auto& follower = *vehicle.object().Get<SplineFollower>();
    std::vector<float> speeds;
    // Check is bound before the recorder, so that the recorder sees the speed that Check has just
    // set.
    follower.onWaypointChange.Bind(vehicle, &VehicleMovementController::Check);
    follower.onWaypointChange.Bind(*this, [&] { speeds.push_back(follower.currentSpeed()); });
    traffic.OnWaypointApproach({2, 0, 0});
    traffic.OnWaypointApproach({3, 0, 0});
    vehicle.Move(8, {Road(0, 5)});
    RunFor(2s);
    // At waypoint 1 the next one is shared and 8 is halved to 4; at waypoint 2 it is shared again
    // and 4 becomes 2. From waypoint 3 the road ahead is free and the full speed returns at once.
    EXPECT_THAT(speeds, ElementsAre(8, 4, 2, 8, 8));
}

TEST_F(MoverTest, IndicatorsBlinkThreeTimes)
{
    SceneObject& light = AddObject();
    auto& vehicle =
        AddMover<VehicleMovementController>({}, VehicleMovementController::Settings{.leftIndicators = {&light}});
    vehicle.AnimateTurnLeft();
    // Puts the samples at 0.25 s, 0.75 s, 1.25 s and so on, away from the moments when the light
    // changes. It is lit at 0.75 s, 1.75 s and 2.75 s and then stays dark.
    RunFor(250ms);
    std::string seen;
    for (int i = 0; i < 8; ++i, RunFor(500ms))
        seen += light.activeSelf() ? '*' : '.';
    EXPECT_EQ(seen, ".*.*.*..");
}

TEST_F(MoverTest, AnExpressReleasesTheVehicleThatItDisplaces)
{
    struct : ISpeedAttribute
    {
        float speed() const override { return 5; }
    } transporter;
    auto& connector = runtime.MakeAsset<VehicleSpawnerConnector>();
    const Template<VehicleMovementController> bus("Bus", [](SceneObject& root) {
        root.Add<SplineFollower>();
        root.Add<VehicleMovementController>();
    });
    const auto& spawner = AddObject().Add<VehicleSpawner>(connector, bus);
    auto& spot = AddObject().Add<VehicleControllerDelegate>(connector, PathChain{Road(0, 6)}, PathChain{Road(5, 9)});

    spot.OnArrive(transporter);
    RunFor(2s);
    // The bus stands at x = 5 by now, having needed 1 s for the 5 m of its arrival. One second of
    // leaving brings it to x = 10, with 3 m still to go.
    spot.OnLeave(transporter);
    RunFor(1s);
    EXPECT_NEAR(XOf(*spot.vehicle()), 10, 0.1f);
    // Called while the bus is still leaving. The spawner must end up with one instance, and the
    // waypoints held around x = 10 must be gone, leaving just those of the new arrival.
    spot.OnArrive(transporter);
    EXPECT_EQ(spawner.instanceCount(), 1);
    EXPECT_THAT(Reserved(), ElementsAre(0, 1, 2, 3));
}

TEST_F(MoverTest, ATrailerTracksItsTractorThroughABend)
{
    auto& tractor = AddMover();
    tractor.transform().SetRotation(Yaw(90));
    auto& trailer = AddObject().Add<TrailerMovement>(tractor.transform(), 2.0f);
    trailer.SetVehicleSpeed(5);
    // The middle points lie on a quarter circle of radius 5 round (10, 0, 5): at 45 degrees, x =
    // 10 + 5 sin 45 = 13.54 and z = 5 - 5 cos 45 = 1.46.
    tractor.Move(5, {MakePath("Bend", {{0, 0, 0}, {10, 0, 0}, {13.54f, 0, 1.46f}, {15, 0, 5}, {15, 0, 20}})});

    float widestAngle = 0;
    for (Vec3 forward = kRight; tractor.isMoving(); forward = trailer.transform().forward())
    {
        Step();
        ASSERT_EQ(trailer.transform().position(), tractor.transform().position());
        // Compares the trailer with itself a frame earlier: it may not turn by 2 degrees or more
        // in one frame, which would be seen as a jerk.
        ASSERT_GT(glm::dot(forward, trailer.transform().forward()), std::cos(glm::radians(2.0f)));
        // Rounding can lift the dot product of two unit vectors just above 1, where acos gives
        // NaN; hence the min.
        widestAngle = std::max(
            widestAngle, glm::degrees(std::acos(std::min(glm::dot(forward, tractor.transform().forward()), 1.0f))));
    }
    // An axle 2 m behind the hitch, on a radius of 5 m, trails by 23 degrees.
    EXPECT_NEAR(widestAngle, 23, 6);
    // The last straight is 15 m long, over seven times the distance to the axle, which is enough
    // for the trailer to line up along Z.
    EXPECT_NEAR(trailer.transform().forward().z, 1, 1e-3f);
}

TEST_F(MoverTest, AMovingTrailerTakesTheHitchsHeadingOfAsManyFramesAgoAsItsSpeedAsks)
{
    // The hitch turns a degree a frame, first on the spot and then driving on. Its speed is given in game time, and
    // the lag is counted in frames as they are shown, whatever the speed-up.
    Engine::SetTimeScale(3);
    SceneObject& hitch = AddObject();
    auto& trailer = AddObject().Add<TrailerMovement>(hitch.transform());
    // The yaw equals the number of the frame, so the heading that comes back tells directly how
    // many frames ago the hitch had it.
    const auto frame = [&](int yaw, float x) {
        hitch.transform().SetRotation(Yaw(static_cast<float>(yaw)));
        hitch.transform().SetPosition({x, 0, 0});
        Step(1, 1.0f / 64);
        return EulerAngles(trailer.transform().rotation()).y;
    };
    for (int yaw = 1; yaw <= 40; ++yaw)
        ASSERT_NEAR(frame(yaw, 0), 0, 1e-3f) << "it waits for the hitch to move";

    // 0.5 / (1 x 1/64) = 32 frames asked for, eased by a tenth a frame: 3.2, 6.08 and 8.67 frames ago.
    EXPECT_NEAR(frame(41, 0.1f), 38, 1e-3f);
    // The lag is cut to whole frames: 42 - 6 = 36 for 6.08, and 43 - 8 = 35 for 8.67, where
    // rounding would give 34. The headings taken here date from the turn on the spot, so they are
    // recorded while the hitch stands still too.
    EXPECT_NEAR(frame(42, 0.2f), 36, 1e-3f);
    EXPECT_NEAR(frame(43, 0.3f), 35, 1e-3f);

    // What a new trailer has not seen yet, it takes from the hitch as it is.
    auto& coupled = AddObject().Add<TrailerMovement>(hitch.transform());
    frame(44, 0.4f);
    EXPECT_NEAR(EulerAngles(coupled.transform().rotation()).y, 44, 1e-3f);
}

} // namespace
} // namespace Nimbo
