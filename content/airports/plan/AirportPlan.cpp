/*
 * Assembles the whole plan of an airport from its layout. The terminal is planned first, since the
 * forecourt and the airside are fitted to it; the walkable floors, the building sites and the
 * camera are then derived from those three. The opening view is found by search, from the things a
 * new player has to tap. The finished plan is checked before it is handed out.
 */
#include "content/airports/plan/Planning.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;

std::vector<Area> Passages(const AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    const auto threshold = [](const Area& hall, float z) { return Area{hall.west, hall.east, z - 0.8f, z + 0.8f}; };
    const auto queues = [](const HallPlan& hall) {
        return Area{hall.floor.west, hall.floor.east, hall.desks.front().queue.back().z - 0.9f, hall.floor.north};
    };
    return {threshold(terminal.departures, terminal.departures.south),
            queues(terminal.checkIn),
            queues(terminal.security),
            threshold(terminal.pier, terminal.pier.south),
            queues(terminal.boarding),
            threshold(terminal.arrivals, terminal.arrivals.south),
            threshold(plan.forecourt.hall.floor, plan.forecourt.hall.floor.south - 0.4f)};
}

void CollectFloors(AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    plan.walkableFloors = {plan.forecourt.hall.floor, terminal.departures, terminal.pier, terminal.arrivals,
                           plan.forecourt.exitPavement};
    for (const SpotPlan& spot : plan.forecourt.spots)
        plan.walkableFloors.push_back(spot.platform);

    // Starts as a copy of the desks' obstacles, to which walls and furniture are added.
    plan.obstacles = terminal.deskObstacles;
    for (const WallPlan& wall : terminal.walls)
        plan.obstacles.push_back(wall.area);
    for (const Furnishing& piece : terminal.furniture)
        plan.obstacles.push_back(piece.footprint);

    plan.passages = Passages(plan);
    plan.lostBagPlaces = {plan.forecourt.hall.entrance, terminal.checkIn.entrance, terminal.boarding.entrance,
                          terminal.exit.entrance};
}

// A point that the opening view must hold, within this share of the way from the screen's middle to its side and top.
struct MustSee
{
    Vec3 point;
    // Shares of half the view: 0.62 across keeps a point within 62% of the way to either side.
    Vec2 share;
};

// All that a new player has to tap. The airside is in the upper half, where it has to keep clear of the buttons at the
// sides, with room for a prompt above it.
std::vector<MustSee> FirstTaps(const AirportPlan& plan)
{
    constexpr Vec2 kUpper{0.62f, 0.58f}, kLower{0.97f, 0.72f};
    const AirsidePlan& airside = plan.airside;
    std::vector<MustSee> taps{{airside.fuelStation.bays.front().parking.position, kUpper},
                              {airside.baggageSorting.bays.front().parking.position, kUpper},
                              {airside.gates.front().stand.ToWorld({-5.5f, 0, 5.5f}), kUpper},
                              {airside.gates.front().stand.position, kUpper},
                              {plan.terminal.boarding.desks.front().pose.position, {0.88f, kUpper.y}},
                              {plan.forecourt.spots.front().stop.ToWorld({0, 0, -4}), kLower}};
    // The tail of each queue is held, not its head, as it is the end farther from the desk.
    for (const DeskPlan& desk : plan.terminal.checkIn.desks)
        taps.push_back({desk.queue.back(), kLower});
    return taps;
}

// The closest portrait view that holds them all.
Focus OpeningView(const AirportPlan& plan)
{
    // `toView` undoes the camera's turn, so that x and z below run along the screen's width and
    // height. The result is turned back with `view`.
    const Pose view{.yaw = plan.layout.viewYaw}, toView{.yaw = -view.yaw};
    // Ground seen from the middle to the edge for each unit of size. The tilt stretches the depth:
    // at a pitch of 48, one unit covers about 1.35 of ground.
    const Vec2 groundAtSizeOne{kPortraitAspect, 1 / std::sin(glm::radians(plan.layout.viewPitch))};
    const std::vector<MustSee> taps = FirstTaps(plan);
    // Each point allows the middle a range that widens with the size, so the ranges overlap in the
    // end and the loop returns. Points at x -20 and 30 with a share of 0.62 need a reach of 25,
    // first met at size 72, where the middle may lie from about 4.9 to 5.1.
    for (float size = 56;; ++size)
    {
        // Where the middle of the view may lie.
        Vec2 low{std::numeric_limits<float>::lowest()}, high{std::numeric_limits<float>::max()};
        for (const auto& [point, share] : taps)
        {
            const Vec3 seen = toView.ToWorld(point);
            const Vec2 reach = groundAtSizeOne * share * size;
            low = glm::max(low, Vec2{seen.x, seen.z} - reach);
            high = glm::min(high, Vec2{seen.x, seen.z} + reach);
        }
        if (low.x <= high.x && low.y <= high.y)
            return {view.ToWorld({(low.x + high.x) / 2, 0, (low.y + high.y) / 2}), size};
    }
}

CameraPlan Camera(const AirportPlan& plan)
{
    const Area& runway = plan.airside.runway;
    return {.yaw = plan.layout.viewYaw,
            .pitch = plan.layout.viewPitch,
            .bounds = {runway.west - 20, runway.east + 20, -95, runway.north + 75},
            .start = OpeningView(plan),
            .minSize = 14,
            .maxSize = 100};
}

} // namespace

// Fits the width, with 2 to spare on each side: an area 14 wide gives (14 + 4) / 2 / 0.5625 = 16.
// The depth is not considered.
Focus Focus::On(const Area& area)
{
    return {area.center(), (area.size().x + 4) / 2 / kPortraitAspect};
}

// Numbers places from the middle outwards, odd indices to the east and even ones to the west. Four
// places at a pitch of 4.5 come out at -2.25, 2.25, -6.75 and 6.75. `index` must be below `count`.
float CentreOutX(int index, int count, float pitch)
{
    const int middle = (count - 1) / 2;
    const int slot = index % 2 == 1 ? middle + (index + 1) / 2 : middle - index / 2;
    return (static_cast<float>(slot) - static_cast<float>(count - 1) / 2) * pitch;
}

AirportPlan AirportPlan::From(const AirportLayout& layout)
{
    AirportPlan plan{.layout = layout, .terminal = PlanTerminal(layout)};
    plan.forecourt = PlanForecourt(layout, plan.terminal);
    plan.airside = PlanAirside(layout, plan.terminal);
    // Needs the forecourt and the terminal in place, as Camera below also needs the airside.
    CollectFloors(plan);
    // Keeps the order of the projects, so a site and its project share an index.
    std::ranges::transform(layout.projects, plan.buildingSites.begin(), &Landmark::plot);
    plan.camera = Camera(plan);
    plan.Check();
    return plan;
}

} // namespace Nimbo::Content
