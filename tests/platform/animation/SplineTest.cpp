/*
 * Tests the shape of spline paths and the way a follower travels along them. The path tests sample
 * a whole curve and check its bounds, so that a bulge or a dip between waypoints shows up. The
 * follower tests collect waypoint and end events in one list, which also checks their order. Most
 * distances are whole metres along X, so a position follows directly from speed times time.
 */
#include "platform/animation/SplineFollower.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RuntimeTest.h"

#include <numeric>

namespace Nimbo {
namespace {

using testing::ElementsAre;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Waypoints one metre apart along X.
PathPtr Straight(int waypoints, float fromX = 0, SplinePath::Options options = {})
{
    std::vector<Vec3> points;
    for (int i = 0; i < waypoints; ++i)
        points.emplace_back(fromX + static_cast<float>(i), 0, 0);
    return MakePath("Straight", points, options);
}

// 100 m along X, a left turn of radius 3, and 100 m along Z.
PathPtr Corner()
{
    // The middle waypoint lies on the arc round (0, 0, 3): 3 * sin 45° = 2.1213, and 3 - 2.1213 =
    // 0.8787.
    return MakePath("Corner", {{-100, 0, 0}, {0, 0, 0}, {2.1213f, 0, 0.8787f}, {3, 0, 3}, {3, 0, 103}});
}

// Walks the path in 2000 equal distances, about 0.1 m each on the corner, and returns the box
// round the points it meets.
Bounds Sweep(const SplinePath& path)
{
    Bounds bounds{path.GetWaypoint(0), path.GetWaypoint(0)};
    for (int i = 0; i <= 2000; ++i)
        bounds.Include(path.PointAt(path.GetLength() * static_cast<float>(i) / 2000).position);
    return bounds;
}

TEST(SplinePathTest, LongStraightsStayStraightBesideATightCorner)
{
    const PathPtr path = Corner();
    EXPECT_NEAR(Sweep(*path).min.z, 0, 0.01f);
    EXPECT_NEAR(Sweep(*path).max.x, 3, 0.01f);
    // Two straights of 100 m and a quarter circle of radius 3, which is 1.5 * pi or about 4.71 m.
    EXPECT_NEAR(path->GetLength(), 200 + 1.5f * kPi, 0.05f);
    EXPECT_LT(glm::distance(path->PointAt(path->DistanceOf(2)).position, path->GetWaypoint(2)), 1e-4f);

    // With no waypoint on the arc the curve may swing out a little before the turn, but by less
    // than 0.4 m.
    EXPECT_GT(Sweep(*MakePath("Bare corner", {{-100, 0, 0}, {0, 0, 0}, {0, 0, 100}})).min.z, -0.4f);
}

TEST(SplinePathTest, ALandingNeverDipsBelowTheRunway)
{
    EXPECT_EQ(Sweep(*MakePath("Landing", {{0, 40, 0}, {100, 20, 0}, {200, 0, 0}, {230, 0, 0}})).min.y, 0);
}

TEST(SplinePathTest, RefusesMissingAndBrokenWaypoints)
{
    EXPECT_THROW(MakePath("Empty", {}), std::invalid_argument);
    EXPECT_THROW(MakePath("Broken", {{0, 0, 0}, {kInfinity, 0, 0}}), std::invalid_argument);
}

class SplineFollowerTest : public RuntimeTest
{
protected:
    // Cannot be mistaken for a waypoint, since their indices start at 0.
    static constexpr int kEnd = -1;

    SplineFollowerTest()
    {
        follower.onWaypointChange.Add(*this, [this](int waypoint) { reports.push_back(waypoint); });
        follower.onMoveEnd.Add(*this, [this] { reports.push_back(kEnd); });
    }

    void Start(PathPtr path, float speed)
    {
        follower.SetPath(std::move(path));
        follower.SetSpeed(speed);
        follower.StartMove();
    }

    float x() const { return transform.position().x; }

    SplineFollower& follower = AddObject().Add<SplineFollower>();
    // Must stay below the follower, because members are initialised in the order of their
    // declaration.
    Transform& transform = follower.transform();
    std::vector<int> reports;
};

TEST_F(SplineFollowerTest, ReportsEveryWaypointInOrderAtAnySpeed)
{
    std::vector<int> expected(500);
    std::iota(expected.begin(), expected.end(), 0);
    expected.push_back(kEnd);
    // At 300 m/s the 499 m take about 1.7 s. The other speeds pass every waypoint within a single
    // frame, and none may be skipped.
    for (const float speed : {300.0f, 1e6f, kInfinity})
    {
        reports.clear();
        Start(Straight(500), speed);
        RunFor(2s);
        EXPECT_EQ(reports, expected) << speed;
        EXPECT_EQ(transform.position(), Vec3(499, 0, 0));
    }
}

TEST_F(SplineFollowerTest, APathWithoutLengthEndsEvenAtNoSpeed)
{
    // With no length there is no direction either, so the follower keeps the way it faced.
    Start(MakePath("Spot", {{5, 0, 5}, {5, 0, 5}}), 0);
    Step();
    EXPECT_THAT(reports, ElementsAre(0, 1, kEnd));
    EXPECT_EQ(transform.position(), Vec3(5, 0, 5));
    EXPECT_EQ(transform.forward(), kForward);
}

TEST_F(SplineFollowerTest, BacksAlongAReversedPath)
{
    // Starts at x = 3 and moves towards 0, yet faces along +X. Waypoints keep the numbers they
    // have in the unreversed path.
    Start(Straight(4, 0, {.reverse = true}), 1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2.75f);
    EXPECT_NEAR(transform.forward().x, 1, 1e-4f);
    RunFor(3s);
    EXPECT_THAT(reports, ElementsAre(3, 2, 1, 0, kEnd));
}

TEST_F(SplineFollowerTest, APathSetByAListenerGetsTheRestOfTheFrame)
{
    const PathPtr next = Straight(5, 2);
    follower.onWaypointChange.Add(*this, [&](int waypoint) {
        // The path check keeps the new path from being started again at its own waypoint 2.
        if (waypoint == 2 && follower.path() != next)
            Start(next, 14);
    });
    Start(Straight(10), 14);
    // The frame covers 14 * 0.25 = 3.5 m. Waypoint 2 uses up 2 m, and the other 1.5 m lead from x
    // = 2 on the new path to 3.5, past its waypoint 1.
    Step(1, 0.25f);
    EXPECT_THAT(reports, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_NEAR(x(), 3.5f, 1e-4f);
}

TEST_F(SplineFollowerTest, AnEndlessLoopAtInfiniteSpeedDoesNotHangTheFrame)
{
    auto& looping = AddObject().Add<SplineFollower>(
        SplineFollower::Settings{.path = Straight(3), .speed = kInfinity, .loop = true});
    looping.StartMove();
    Step(2);
    EXPECT_TRUE(looping.isMoving());
    EXPECT_TRUE(std::isfinite(looping.transform().position().x));
}

TEST_F(SplineFollowerTest, PausesSlowsAndRecovers)
{
    Start(Straight(20), 4);
    follower.Pause(0.375f);
    // Of these 0.5 s the pause takes 0.375 s, and the 0.125 s left at speed 4 give 0.5 m.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    follower.ChangeSpeed(2);
    // Half a metre at speed 2, then a whole one at the restored speed 4, bring x to 2.
    Step(1, 0.25f);
    follower.RestoreSpeed();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2);
}

TEST_F(SplineFollowerTest, AnEasedMoveStartsGentlyAndTakesAsLong)
{
    follower.SetEase(Ease::InOutSine);
    Start(Straight(11), 5);
    // 10 m at speed 5 take 2 s with or without easing. An even pace would be at 1.25 m by now, and
    // only the eighth step may end the move.
    Step(1, 0.25f);
    EXPECT_LT(x(), 0.5f);
    Step(6, 0.25f);
    EXPECT_TRUE(follower.isMoving());
    Step(1, 0.25f);
    EXPECT_FALSE(follower.isMoving());
}

TEST_F(SplineFollowerTest, NeitherJumpsNorSnapsRoundWhenJoiningAndCornering)
{
    // Half a metre short of the first waypoint and 0.3 m to its side, so the follower has to join
    // the path smoothly.
    transform.SetPosition({-100.5f, 0, 0.3f});
    transform.SetRotation(Yaw(60));
    Vec3 position = transform.position();
    Vec3 forward = transform.forward();
    Start(Corner(), 6);
    while (follower.isMoving())
    {
        Step();
        // The exchange stores the new value and hands back the old one, so each check compares two
        // successive frames.
        ASSERT_LT(glm::distance(std::exchange(position, transform.position()), transform.position()), 0.15f);
        ASSERT_GT(glm::dot(std::exchange(forward, transform.forward()), transform.forward()),
                  std::cos(glm::radians(3.5f)));
    }
}

} // namespace
} // namespace Nimbo
