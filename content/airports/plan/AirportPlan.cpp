#include "content/airports/plan/Planning.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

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

    plan.obstacles = terminal.deskObstacles;
    for (const WallPlan& wall : terminal.walls)
        plan.obstacles.push_back(wall.area);
    for (const Furnishing& piece : terminal.furniture)
        plan.obstacles.push_back(piece.footprint);

    plan.passages = Passages(plan);
    plan.lostBagPlaces = {plan.forecourt.hall.entrance, terminal.checkIn.entrance, terminal.boarding.entrance,
                          terminal.exit.entrance};
}

std::array<Area, 4> BuildingSites(const AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    const float east = terminal.arrivals.east, west = terminal.departures.west, pier = terminal.pier.south;
    const float taxiway = plan.airside.taxiways.front().start().z;
    const float yardWest = plan.airside.yard.west;
    return {{
        {east + 3, east + 21, pier - 20, pier - 3},
        {west - 23, west - 5, -2, 17},
        {east + 25, east + 47, pier - 23, pier - 6},
        {yardWest - 30, yardWest - 4, taxiway - 44, taxiway - 20},
    }};
}

CameraPlan Camera(const AirportPlan& plan)
{
    const AirsidePlan& airside = plan.airside;
    const Area built{std::min(airside.runway.west, plan.buildingSites.back().west), airside.runway.east, -30,
                     airside.runway.north};
    // The opening view holds the forecourt, the yard, the first stand and the runway.
    const Vec3 start{airside.gates.front().stand.position.x * 0.35f - 2, 0, plan.terminal.pier.south + 9};
    return {.yaw = 16,
            .pitch = 48,
            .bounds = {built.west - 50, built.east + 50, built.south - 65, built.north + 75},
            .start = {start, 62},
            .minSize = 14,
            .maxSize = 100};
}

} // namespace

Focus Focus::On(const Area& area)
{
    constexpr float kPortraitAspect = 9.0f / 16;
    return {area.center(), (area.size().x + 4) / 2 / kPortraitAspect};
}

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
    CollectFloors(plan);
    plan.buildingSites = BuildingSites(plan);
    plan.camera = Camera(plan);
    plan.Check();
    return plan;
}

} // namespace Nimbo::Content
