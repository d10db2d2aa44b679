/*
 * Builds a busy airport under one root: scenery that stands still, two aircraft, three vehicles on
 * a ring road, a page of widgets and a crowd that walks the hall. BuildShowcase calls the builders
 * in turn and returns the parts that a caller may want to reach. The hall comes before the crowd,
 * because the agents walk on the navigation surface baked there. The scenery hangs under an object
 * of its own, apart from everything that moves.
 */
#include "tests/support/Showcase.h"

#include "content/models/AircraftModel.h"
#include "content/models/Buildings.h"
#include "content/models/Figures.h"
#include "content/models/Furniture.h"
#include "content/models/Landscape.h"
#include "content/models/Vehicles.h"
#include "platform/animation/SplineFollower.h"
#include "platform/base/RandomSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"

#include <fmt/format.h>

namespace Nimbo {
namespace {

using namespace Content;

constexpr int kFigureCount = 300;
// Centred on the origin, so the hall runs from -18 to 18 both ways. The crowd's range of 16 keeps
// 2 clear of the walls.
constexpr Vec2 kHall{36, 36};
// Above the grass at 0, the concrete at 0.01 and the asphalt and yellow lines at 0.02: flat layers
// at one height would flicker through each other.
constexpr float kFloor = 0.05f;

// Crosses the hall from side to side for ever.
class Stroller : public Component
{
public:
    // Keeps a reference, so the agent must be on the figure first and live as long as this does.
    explicit Stroller(NavMeshAgent& agent) : _agent(agent) {}

private:
    void OnUpdate() override
    {
        // Without a path, at the start or after an arrival, it picks a random point on the far
        // side: from x = 5 it heads for x = -16.
        if (!_agent.hasPath())
            _agent.SetDestination({transform().position().x > 0 ? -16 : 16, kFloor, GameRandom().Range(-16.0f, 16.0f)});
    }

    NavMeshAgent& _agent;
};

void Place(SceneObject& parent, MeshPtr mesh, Vec3 position, float yaw = 0)
{
    AddPart(parent, "Prop", std::move(mesh), position).transform().SetLocalRotation(Yaw(yaw));
}

void DrawGroundAndWalls(MeshBuilder& mesh)
{
    mesh.Tile({0, 0, 0}, Vec2(600), Palette::kGrass);
    mesh.Tile({0, 0.01f, 38}, {70, 40}, Palette::kConcrete);
    // Runs 22 from the centre, the same line that Drive's 44 by 44 path follows.
    mesh.Ribbon({{-22, 0.02f, -22}, {22, 0.02f, -22}, {22, 0.02f, 22}, {-22, 0.02f, 22}}, 6, Palette::kAsphalt, true);
    for (const float x : {-12.0f, 14.0f})
        mesh.Tile({x, 0.02f, 42}, {0.3f, 30}, Palette::kYellow);
    mesh.Tile({0, kFloor, 0}, kHall, Palette::kCream);
    for (int side = 0; side < 4; ++side)
    {
        // Must stay alive for the whole pass, as the turn holds for the blocks added meanwhile.
        // One wall is drawn four times, which works only while the hall is square.
        const auto turned = mesh.At({0, 0, 0}, 90.0f * static_cast<float>(side));
        // 36.4 long and 0.4 thick, centred at 18: both its ends and its outer face reach 18.2, so
        // the corners close.
        mesh.Block({0, 0, kHall.y / 2}, {kHall.x + 0.4f, 1, 0.4f}, Palette::kWhite);
        mesh.Block({0, 1, kHall.y / 2}, {kHall.x, 1.8f, 0.1f}, Palette::kGlass);
    }
}

void BuildHall(SceneObject& scenery)
{
    NavMeshBuilder floor;
    floor.AddFloor({0, kFloor, 0}, kHall);
    // One kind for each row, so the row count must not exceed the number of entries, or at()
    // throws.
    const std::array furniture{CheckInDesk(), SeatRow(4), SecurityLane(), CafeTable(), VendingMachine()};
    for (int row = 0; row < 5; ++row)
    {
        for (int column = 0; column < 5; ++column)
        {
            // Columns at x -12 to 12 in steps of 6, rows at z -14 to 14 in steps of 7.
            const Vec3 position(6 * column - 12, kFloor, 7 * row - 14);
            Place(scenery, furniture.at(row), position, 180);
            floor.AddObstacle(position, {2.6f, 2, 2});
        }
    }
    // Baked last, when all obstacles are known.
    scenery.Add<NavMeshSurface>(floor.Bake());
}

void BuildSurroundings(SceneObject& scenery)
{
    // Its own source with a fixed seed: the plants stand in the same places on every run, whatever
    // GameRandom() gives.
    RandomSource random(7);
    const std::array plants{LeafyTree(), PineTree(), PoplarTree(), Bush(), FlowerBed(), FlowerBed(Palette::kYellow),
                            Rock()};
    for (int i = 0; i < 8100; ++i)
    {
        const float x = random.Range(-75.0f, 75.0f);
        const float z = random.Range(-75.0f, 75.0f);
        // Keeps plants off the hall and road, within 27 of the centre, and off the concrete, which
        // is wider: beyond z 16 the limit is 37, up to z 60. So x 30 is planted at z 0 but not at
        // z 40. About a quarter of the tries fall inside and are dropped, leaving some 6,100
        // plants.
        if (std::abs(x) > (z > 16 ? 37.0f : 27.0f) || z < -27 || z > 60)
            Place(scenery, plants.at(i % plants.size()), {x, 0, z}, random.Range(0.0f, 360.0f));
    }
    for (int i = 0; i < 12; ++i)
    {
        // The lights at z 26 and the lamps at z -25.5 stand just outside the road, whose edge is
        // at 25.
        Place(scenery, EdgeLight(Palette::kBlue), {5 * i - 28, 0, 26});
        Place(scenery, StreetLamp(), {4 * i - 22, 0, -25.5f});
    }
}

SceneObject& Drive(const VehicleModel& vehicle, int fromWaypoint)
{
    std::vector<Vec3> loop;
    for (const Vec2 point : MeshBuilder::RoundedRectangle(Vec2(44), 4))
        loop.emplace_back(point.x, 0.02f, point.y);
    // Repeats the first point, so that the path ends where it began and the loop has no gap.
    loop.push_back(loop.front());
    vehicle.root
        .Add<SplineFollower>(SplineFollower::Settings{.path = MakePath("Ring road", loop), .speed = 6, .loop = true})
        .StartMove(fromWaypoint, false);
    return vehicle.root;
}

// Level 3 promises +15% and costs 360 coins.
void AddListRow(SceneObject& list, const std::string& icon, int level)
{
    SceneObject& row = AddBox(list, "Row", Anchoring::Sized(0, 150), {.fill = Palette::kWhite, .radius = 30}).object();
    AddPicture(row, Sprite(icon), Anchoring::At(Anchor::kLeft, {24, 0}, {104, 104}));
    AddLabel(row, fmt::format("<b>Level {}</b><br>Serves <color=#2c8c62>+{}%</color> faster", level, 5 * level),
             Anchoring::Fill({150, 10, 330, 10}), {.size = 42, .color = Palette::kInk});
    Button& buy = AddButton(row, "Buy", Anchoring::At(Anchor::kRight, {-24, 4}, {280, 100}),
                            {.fill = Palette::kGreen, .radius = 28, .lip = {10, Palette::kPine}});
    AddLabel(buy.object(), fmt::format("<sprite name=\"coin\"> <b>{}</b>", 120 * level), Anchoring::Fill(),
             {.size = 48, .color = Palette::kWhite});
}

ScrollView& BuildPage(SceneObject& root)
{
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    canvas.Add<StandardInputModule>();

    SceneObject& counters = AddRow(canvas, "Counters", Anchoring::Top(96, Insets::All(30)), {.spacing = 24});
    for (const char* currency : {"coin", "super_cash_banknote", "research_point"})
    {
        // Needs no anchoring, as the row places its children; Flexible below lets the pills share
        // the width.
        Image& pill = AddBox(counters, currency, {}, {.radius = BoxStyle::kRound, .shadow = {16}});
        AddLabel(Flexible(pill).object(), fmt::format("<sprite name=\"{}\"> <b>12.5 K</b>", currency),
                 Anchoring::Fill(), {.size = 50, .color = Palette::kInk});
    }

    // The lower half of the screen, which leaves the scene in view above it.
    SceneObject& page = AddBox(canvas, "Page", Anchoring::Between({0, 0}, {1, 0.5f}, Insets::All(24)),
                               {.fill = Palette::kCloud, .radius = 48, .shadow = {30}})
                            .object();
    AddLabel(page, "<b>Upgrades</b>", Anchoring::Top(120), {.size = 64, .color = Palette::kNavy});
    ScrollView& list = AddScrollView(page, "List", Anchoring::Fill({24, 120, 24, 24}));
    SceneObject& rows = list.content().object();
    // Lets the content grow with its rows: 12 of 150 and 11 gaps of 16 make 1976 units, more than
    // the page can show, so the list scrolls.
    rows.Add<LayoutGroup>(Axis::Vertical, LayoutGroup::Settings{.spacing = 16, .fitContent = true});
    const std::array icons{"check_in", "security", "boarding", "baggage", "fuel", "bus"};
    // Twelve rows go through the six icons twice, while the level counts on from 1 to 12.
    for (int i = 0; i < 12; ++i)
        AddListRow(rows, icons.at(i % icons.size()), i + 1);
    return list;
}

} // namespace

Showcase BuildShowcase(SceneObject& root)
{
    auto& camera = root.AddChild("Camera", {-45, 100, -79}).Add<Camera>(Camera::Settings{.orthographicSize = 44});
    camera.transform().LookAt({-5, 0, -9});

    SceneObject& scenery = root.AddChild("Scenery");
    Place(scenery, Compose(DrawGroundAndWalls), {0, 0, 0});
    BuildHall(scenery);
    BuildSurroundings(scenery);
    // Comes after all the scenery has been placed; what moves is added to the root instead.
    MarkStatic(scenery);

    BuildAircraft(root.AddChild("Stand", {14, 0, 40}, Yaw(180)), AircraftDesigns().back());
    BuildAircraft(root.AddChild("Stand", {-12, 0, 34}, Yaw(180)), AircraftDesigns().front());
    // The three vehicles start from different waypoints, 12, 7 and 3, so that they do not drive
    // inside each other.
    Drive(BuildFuelTanker(root), 12);
    Drive(BuildCoach(root), 7);
    Showcase showcase{.camera = camera, .bus = Drive(BuildBus(root), 3), .list = BuildPage(root)};
    // Collected only now that BuildPage has filled the list.
    showcase.buttons = showcase.list.object().GetAllInChildren<Button>();
    // Centred at 1.5 and 3 high, so it stands on the ground and a ray can hit the bus.
    showcase.bus.Add<BoxCollider>(Vec3(0, 1.5f, 0), Vec3(2.4f, 3, 7.2f));

    for (int i = 0; i < kFigureCount; ++i)
    {
        SceneObject& figure = BuildPassenger(root, i).root;
        auto& agent = figure.Add<NavMeshAgent>();
        const float x = GameRandom().Range(-16.0f, 16.0f);
        // Puts the agent in the hall before its Stroller first looks at the position to choose a
        // side.
        agent.Warp({x, kFloor, GameRandom().Range(-16.0f, 16.0f)});
        figure.Add<Stroller>(agent);
        showcase.figures.push_back(&figure);
    }
    return showcase;
}

} // namespace Nimbo
