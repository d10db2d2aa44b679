#include "platform/navigation/Navigation.h"
#include "platform/base/RandomSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RuntimeTest.h"

#include <functional>

namespace Nimbo {
namespace {

using Status = NavMeshPath::Status;

// A 40 by 20 hall around the origin. A thin wall along Z leaves a door between z = 6 and 10. A shop fills the corner
// beyond (12, -4). An island lies around (0, 0, 16).
NavMeshBuilder Hall()
{
    NavMeshBuilder builder;
    builder.AddFloor({0, 0, 0}, {40, 20});
    builder.AddObstacle({0, 0.5f, -2}, {0.05f, 1, 16});
    builder.MarkArea("Shop", {16, 0, -7}, {8, 1, 6});
    builder.AddFloor({0, 0, 16}, {6, 6});
    return builder;
}

// The hall with a floor over its west, higher than a figure and a step above the one beneath.
NavMeshBuilder TwoStoreys()
{
    NavMeshBuilder builder = Hall();
    builder.AddFloor({-10, 2.5f, 0}, {12, 10});
    return builder;
}

TEST(NavMeshTest, PathsAreAsShortAsTheWallsAllow)
{
    const auto mesh = Hall().Bake();
    const struct
    {
        Vec3 from, to;
        Status status;
        float length, tolerance;
    } cases[] = {
        {{-18, 0, -8}, {-3, 0, 0}, Status::Complete, 17, 0.01f},    {{-5, 0, 0}, {-5, 0, 0}, Status::Complete, 0, 0},
        {{-8, 0, 0}, {8, 0, 0}, Status::Complete, 20.5f, 0.5f},     // Through the door.
        {{-10, 3, 0}, {-25, 0, 0}, Status::Complete, 9.75f, 0.26f}, // Both ends snap.
        {{-10, 0, 0}, {-90, 0, 0}, Status::Invalid, 0, 0},
    };
    for (const auto& [from, to, status, length, tolerance] : cases)
    {
        const NavMeshPath path = mesh->CalculatePath(from, to);
        EXPECT_EQ(path.status, status) << length;
        EXPECT_NEAR(path.length(), length, tolerance);
    }
    EXPECT_EQ(mesh->CalculatePath({-2, 0, 0}, {-2, 0, 16}).status, Status::Partial);
    EXPECT_NEAR(mesh->SamplePosition({5, 1, 5}, 2).value().y, 0, 0.001f);
    EXPECT_FALSE(mesh->Contains({0, 0, 0}));
}

TEST(NavMeshTest, AMaskKeepsPathsOutOfAnAreaButLetsThemLeaveIt)
{
    const auto mesh = Hall().Bake();
    const AreaMask walkable = mesh->GetAreaMask("Walkable");
    EXPECT_NEAR(mesh->CalculatePath({5, 0, -8}, {14, 0, -8}, walkable).length(), 7, 0.3f);
    EXPECT_NEAR(mesh->CalculatePath({18, 0, -8}, {5, 0, -8}, walkable).length(), 13, 0.01f);
    EXPECT_EQ(mesh->GetAreaMask("Unknown"), 0);
}

// Figures ask the same questions again and again, and the mesh remembers its recent answers.
TEST(NavMeshTest, AnAnswerIsOnlyGivenAgainToTheSameQuestionOnTheSameMesh)
{
    const auto mesh = Hall().Bake();
    const AreaMask walkable = mesh->GetAreaMask("Walkable");
    EXPECT_NEAR(mesh->CalculatePath({5, 0, -8}, {14, 0, -8}).length(), 9, 0.01f);
    EXPECT_NEAR(mesh->CalculatePath({5, 0, -8}, {14, 0, -8}, walkable).length(), 7, 0.3f);
    EXPECT_TRUE(mesh->SamplePosition({5, 1, 5}, 2));
    EXPECT_FALSE(mesh->SamplePosition({5, 1, 5}, 0.5f));

    NavMeshBuilder open;
    open.AddFloor({0, 0, 0}, {40, 20});
    const auto withoutWall = open.Bake();
    EXPECT_NEAR(mesh->CalculatePath({-8, 0, 0}, {8, 0, 0}).length(), 20.5f, 0.5f);
    EXPECT_NEAR(withoutWall->CalculatePath({-8, 0, 0}, {8, 0, 0}).length(), 16, 0.01f);

    // More questions than are remembered, so that some answers are forgotten and others share a place. Each comes again
    // in the reverse order and must get the same answer, to the last bit, as the first time; and now and then the first
    // answer is checked against a mesh that has been asked nothing before.
    RandomSource random(11);
    const auto anywhere = [&random] {
        return Vec3(random.Range(-21.0f, 21.0f), random.Range(0.0f, 0.4f), random.Range(-11.0f, 20.0f));
    };
    struct Answer
    {
        NavMeshPath path;
        std::optional<Vec3> sample;

        bool operator==(const Answer& other) const
        {
            const auto sameCorner = [](const NavMeshPath::Corner& a, const NavMeshPath::Corner& b) {
                return a.position == b.position && a.startsLink == b.startsLink;
            };
            return path.status == other.path.status && sample == other.sample &&
                   std::ranges::equal(path.corners, other.path.corners, sameCorner);
        }
    };
    struct Question
    {
        Vec3 from, to;
        AreaMask areas;
        float radius;

        Answer AskOf(const NavMesh& navMesh) const
        {
            return {navMesh.CalculatePath(from, to, areas), navMesh.SamplePosition(to, radius, areas)};
        }
    };
    std::vector<std::pair<Question, Answer>> asked;
    int wrong = 0;
    for (int i = 0; i < 6000; ++i)
    {
        const Question question{anywhere(), anywhere(), random.Chance(0.5f) ? walkable : kAllAreas,
                                random.Range(0.1f, 3.0f)};
        asked.emplace_back(question, question.AskOf(*mesh));
        if (i % 100 == 99)
            wrong += asked.back().second == question.AskOf(*Hall().Bake()) ? 0 : 1;
    }
    int changed = 0;
    for (const auto& [question, answer] : std::ranges::reverse_view(asked))
        changed += question.AskOf(*mesh) == answer ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(changed, 0);
}

// Walkers pass the polygon that they last stood on, and the mesh looks first at the polygons that reach into the
// point's cell. Whether the guess is right, a neighbour's, another storey's or no polygon at all, and whatever the size
// of the cells, the answer must be the one that a search of the whole mesh gives: points are taken at random, in and
// outside the mesh, a little or far above or below the floors, and at the corners of paths and just beside them, where
// two polygons meet.
TEST(NavMeshTest, AGuessedPolygonNeverChangesAnAnswer)
{
    const struct
    {
        NavMeshBuilder builder;
        float cellSize;
        float lowest, highest;
    } cases[] = {
        {Hall(), NavMesh::kGuessCellSize, -0.4f, 0.4f},
        {Hall(), 0.3f, -1.0f, 1.0f},
        {Hall(), 7.0f, -0.4f, 0.4f},
        {TwoStoreys(), NavMesh::kGuessCellSize, -0.6f, 3.1f},
    };
    for (const auto& [builder, cellSize, lowest, highest] : cases)
    {
        NavMeshBuilder::Settings settings;
        settings.guessCellSize = cellSize;
        const auto guessed = builder.Bake(settings);
        settings.guessCellSize = 0.0f;
        settings.copiesLinks = false;
        const auto searched = builder.Bake(settings);
        const AreaMask walkable = guessed->GetAreaMask("Walkable");
        RandomSource random(5);
        const auto anywhere = [&random, lowest, highest] {
            return Vec3(random.Range(-22.0f, 22.0f), random.Range(lowest, highest), random.Range(-12.0f, 21.0f));
        };
        const auto polygonAt = [&](Vec3 point) {
            NavMesh::Polygon polygon = 0;
            searched->Slide(point, point, polygon);
            return polygon;
        };

        std::vector<Vec3> points;
        for (int i = 0; i < 300; ++i)
        {
            const Vec3 from = anywhere();
            points.push_back(from);
            for (const NavMeshPath::Corner& corner : searched->CalculatePath(from, anywhere()).corners)
            {
                points.push_back(corner.position);
                points.push_back(glm::mix(corner.position, from, 0.001f));
            }
        }
        int wrong = 0;
        int asked = 0;
        int found = 0;
        for (const Vec3 point : points)
        {
            const Vec3 nearby = point + Vec3(random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f));
            const AreaMask areas = random.Chance(0.5f) ? walkable : kAllAreas;
            const float radius = random.Range(0.1f, 1.0f);
            for (const NavMesh::Polygon guess :
                 {polygonAt(point), polygonAt(nearby), polygonAt(anywhere()), 0u, 12345u})
            {
                // Each question is new to both meshes, so that neither answers from its memory.
                const Vec3 asking = point + Vec3(0, static_cast<float>(asked++) * 1e-6f, 0);
                const auto answer = guessed->SamplePosition(asking, radius, areas, guess);
                wrong += answer == searched->SamplePosition(asking, radius, areas) ? 0 : 1;
                found += answer ? 1 : 0;
            }
        }
        EXPECT_GT(points.size(), 1000u) << cellSize;
        EXPECT_EQ(wrong, 0) << cellSize;
        // Enough of the points are on the mesh for the shortcuts to be taken, and enough off it for the search.
        EXPECT_GT(found, asked / 4) << cellSize;
        EXPECT_GT(asked - found, asked / 20) << cellSize;

        // Paths, whose starts are guessed and whose corners are checked beside them, and whose corridors are searched
        // for over the copied links: between neighbouring points, and between far ones through the door or into the
        // shop.
        int changed = 0;
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const Vec3 to = i % 2 == 0 ? points[i + 1] : points[(i * 7919) % points.size()];
            const AreaMask areas = i % 3 == 0 ? kAllAreas : walkable;
            const NavMeshPath path = guessed->CalculatePath(points[i], to, areas, polygonAt(points[i]));
            const NavMeshPath expected = searched->CalculatePath(points[i], to, areas);
            const auto sameCorner = [](const NavMeshPath::Corner& a, const NavMeshPath::Corner& b) {
                return a.position == b.position && a.startsLink == b.startsLink;
            };
            changed += path.status == expected.status && std::ranges::equal(path.corners, expected.corners, sameCorner)
                           ? 0
                           : 1;
        }
        EXPECT_EQ(changed, 0) << cellSize;
    }
}

TEST(NavMeshTest, BakingFailsWithoutAFloorOrWithALooseLink)
{
    EXPECT_THROW(NavMeshBuilder().Bake(), std::runtime_error);
    NavMeshBuilder builder = Hall();
    builder.AddLink({5, 0, 5}, {50, 0, 50});
    EXPECT_THROW(builder.Bake(), std::runtime_error);
}

class NavMeshAgentTest : public RuntimeTest
{
protected:
    NavMeshAgentTest()
    {
        NavMeshBuilder builder = Hall();
        builder.AddLink({2, 0, 9}, {2, 0, 14});
        AddObject().Add<NavMeshSurface>(builder.Bake());
    }

    NavMeshAgent& AgentAt(Vec3 position, float speed = 2)
    {
        SceneObject& object = AddObject();
        object.transform().SetPosition(position);
        return object.Add<NavMeshAgent>(NavMeshAgent::Settings{.speed = speed});
    }

    static float Between(const NavMeshAgent& agent, Vec3 point)
    {
        return glm::distance(agent.transform().position(), point);
    }
};

TEST_F(NavMeshAgentTest, ArrivesWhenTheDistanceItGaveAtOnceIsWalked)
{
    for (const float speed : {2.0f, 40.0f})
    {
        NavMeshAgent& agent = AgentAt({-8, 0, 0}, speed);
        ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
        const float expected = agent.remainingDistance() / speed / kFrame;
        int frames = 0;
        for (; agent.hasPath(); ++frames)
        {
            Step();
            ASSERT_TRUE(Runtime::Service<Navigation>().mesh()->Contains(agent.transform().position()));
        }
        EXPECT_NEAR(frames, expected, 1.1);
        EXPECT_LT(Between(agent, {8, 0, 0}), 0.01f);
    }
}

TEST_F(NavMeshAgentTest, StepsSmoothlyAroundOthersWithoutMovingThem)
{
    for (const bool otherWalks : {false, true})
    {
        NavMeshAgent& walker = AgentAt({-18, 0, 0});
        NavMeshAgent& other = AgentAt({-10, 0, 0});
        walker.transform().SetRotation(Yaw(90));
        walker.SetDestination({-3, 0, 0});
        if (otherWalks)
            other.SetDestination({-19, 0, 0});

        float closest = 100;
        for (Vec3 forward = kRight; walker.hasPath(); forward = walker.transform().forward())
        {
            Step();
            closest = std::min(closest, Between(walker, other.transform().position()));
            ASSERT_GT(glm::dot(forward, walker.transform().forward()), std::cos(glm::radians(20.0f)));
        }
        EXPECT_GT(closest, 0.65f) << otherWalks;
        EXPECT_LT(Between(walker, {-3, 0, 0}), 0.01f);
        EXPECT_LT(Between(other, {otherWalks ? -19 : -10, 0, 0}), 0.01f);
        walker.SetEnabled(false);
        other.SetEnabled(false);
    }
}

TEST_F(NavMeshAgentTest, StopsWarpsAndRefusesToWalkOffTheMesh)
{
    NavMeshAgent& agent = AgentAt({-30, 0, 0});
    EXPECT_FALSE(agent.SetDestination({-5, 0, 0}));
    EXPECT_FALSE(agent.Warp({-90, 0, 0}));
    ASSERT_TRUE(agent.Warp({-15, 0, 0}));
    agent.SetDestination({-5, 0, 0});
    RunFor(1s);
    agent.Stop();
    agent.FaceOnArrival(-kRight);
    RunFor(1s);
    EXPECT_LT(Between(agent, {-13, 0, 0}), 0.05f);
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_NEAR(agent.transform().forward().x, -1, 1e-4f);
}

TEST_F(NavMeshAgentTest, WaitsAtALinkOnlyWhenItIsTraversedByHand)
{
    NavMeshAgent& automatic = AgentAt({5, 0, 5});
    NavMeshAgent& manual = AgentAt({5, 0, 5});
    manual.SetAutoTraverseOffMeshLink(false);
    automatic.SetDestination({0, 0, 17});
    manual.SetDestination({0, 0, 17});
    RunFor(10s);
    EXPECT_LT(Between(automatic, {0, 0, 17}), 0.01f);
    ASSERT_TRUE(manual.isOnOffMeshLink());
    EXPECT_LT(Between(manual, {2, 0, 9}), 0.01f);
    EXPECT_NEAR(manual.offMeshLinkEnd().z, 14, 0.01f);

    manual.CompleteOffMeshLink();
    RunFor(3s);
    EXPECT_LT(Between(manual, {0, 0, 17}), 0.01f);
}

// A walk whose path is looked for only when it is needed goes exactly as one whose path was found at once, whatever
// happens to the agent in between, and whether the path is first needed by a question about it or by the walk.
TEST_F(NavMeshAgentTest, APathFoundWhenNeededIsTheOneThatWouldHaveBeenFoundAtOnce)
{
    const AreaMask walkable = Runtime::Service<Navigation>().GetAreaMask("Walkable");
    const auto nothing = [](NavMeshAgent&) {};
    const struct
    {
        const char* name;
        Vec3 from, to;
        std::function<void(NavMeshAgent&)> meanwhile;
    } cases[] = {
        {"through the door", {-8, 0, 0}, {8, 0, 0}, nothing},
        {"over a link", {5, 0, 5}, {0, 0, 17}, nothing},
        {"to nowhere", {-8, 0, 0}, {90, 0, 90}, nothing},
        // Without the shop the walk would end at its edge.
        {"before its areas change", {5, 0, -8}, {14, 0, -8}, [=](NavMeshAgent& agent) { agent.SetAreaMask(walkable); }},
        {"turning once there", {-8, 0, 0}, {-3, 0, 4}, [](NavMeshAgent& agent) { agent.FaceOnArrival(-kRight); }},
        {"after being put aside",
         {-8, 0, 0},
         {-3, 0, 4},
         [](NavMeshAgent& agent) { agent.transform().SetPosition(agent.transform().position() + Vec3(0.5f, 0, 0)); }},
        {"called off", {-8, 0, 0}, {8, 0, 0}, [](NavMeshAgent& agent) { agent.Stop(); }},
    };
    for (const auto& [name, from, to, meanwhile] : cases)
    {
        for (const bool askedFirst : {false, true})
        {
            const auto walk = [&](bool whenNeeded) {
                NavMeshAgent& agent = AgentAt(from, 4);
                if (whenNeeded)
                    agent.SetDestinationWhenNeeded(to);
                else
                    agent.SetDestination(to);
                meanwhile(agent);
                std::vector<float> seen;
                if (askedFirst)
                    seen.push_back(agent.remainingDistance());
                for (int frame = 0; frame < 400; ++frame)
                {
                    Step();
                    const Vec3 at = agent.transform().position();
                    const Vec3 facing = agent.transform().forward();
                    seen.insert(seen.end(), {at.x, at.y, at.z, facing.x, facing.z, agent.remainingDistance()});
                }
                agent.SetEnabled(false);
                return seen;
            };
            const std::vector<float> atOnce = walk(false);
            const std::vector<float> whenNeeded = walk(true);
            EXPECT_EQ(whenNeeded, atOnce) << name << (askedFirst ? ", asked first" : ", walked first");
        }
    }
}

// A path asked for on one floor is found on that floor, even if another is laid or taken up before it is needed.
TEST_F(NavMeshAgentTest, APathFoundWhenNeededIsFoundOnTheFloorOfTheRequest)
{
    for (const bool whenNeeded : {false, true})
    {
        NavMeshAgent& agent = AgentAt({-8, 0, 0});
        if (whenNeeded)
            agent.SetDestinationWhenNeeded({8, 0, 0});
        else
            agent.SetDestination({8, 0, 0});
        // Without the wall, and so without the way round through the door.
        NavMeshBuilder open;
        open.AddFloor({0, 0, 0}, {40, 20});
        SceneObject& floor = AddObject();
        floor.Add<NavMeshSurface>(open.Bake());
        EXPECT_NEAR(agent.remainingDistance(), 20.5f, 0.5f) << (whenNeeded ? "when needed" : "at once");
        floor.SetActive(false);
        agent.SetEnabled(false);
    }
}

} // namespace

// The search over the copied links must open the polygons in the order that the query does, or ties and near ties
// between routes would go another way: every corridor, not only every path made from one, is the same.
TEST(NavMeshTest, TheCopiedLinksLeadAlongTheSameCorridors)
{
    NavMeshBuilder linked = TwoStoreys();
    linked.AddLink({0, 0, 14}, {0, 0, 9}, true);
    linked.AddLink({-10, 2.5f, 3}, {-10, 0, 8});
    // Rows of pillars, between which many ways are as long or nearly.
    NavMeshBuilder pillars;
    pillars.AddFloor({0, 0, 0}, {44, 34});
    for (int x = -20; x <= 20; x += 3)
        for (int z = -15; z <= 15; z += 3)
            pillars.AddObstacle({x, 0.5f, z}, {1.5f, 1, 1.5f}, static_cast<float>((x * z) % 45));
    int different = 0;
    int longOnes = 0;
    int partial = 0;
    for (const NavMeshBuilder& builder : {Hall(), linked, pillars})
    {
        NavMeshBuilder::Settings settings;
        const auto copied = builder.Bake(settings);
        settings.copiesLinks = false;
        const auto searched = builder.Bake(settings);
        ASSERT_TRUE(copied->_links);
        ASSERT_FALSE(searched->_links);

        RandomSource random(17);
        const auto anywhere = [&] {
            const Vec3 point(random.Range(-22.0f, 22.0f), random.Chance(0.3f) ? 2.5f : 0.0f,
                             random.Range(-12.0f, 21.0f));
            return searched->Locate(point, NavMesh::kSnapDistance, kAllAreas);
        };
        for (int i = 0; i < 3000; ++i)
        {
            const auto from = anywhere();
            const auto to = anywhere();
            if (!from || !to)
                continue;
            const AreaMask areas = random.Chance(0.5f) ? kAllAreas : copied->GetAreaMask("Walkable");
            std::array<NavMesh::Polygon, 512> corridor{};
            std::array<NavMesh::Polygon, 512> expected{};
            const int count = copied->FindCorridor(*from, *to, copied->Filter(areas), corridor);
            const int expectedCount = searched->FindCorridor(*from, *to, searched->Filter(areas), expected);
            different += std::ranges::equal(std::span(corridor).first(static_cast<size_t>(count)),
                                            std::span(expected).first(static_cast<size_t>(expectedCount)))
                             ? 0
                             : 1;
            longOnes += count > 6 ? 1 : 0;
            partial += count > 0 && corridor[static_cast<size_t>(count - 1)] != to->polygon ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(longOnes, 1500);
    EXPECT_GT(partial, 100);
}

} // namespace Nimbo
