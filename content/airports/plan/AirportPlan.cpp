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

    plan.obstacles = terminal.deskObstacles;
    for (const WallPlan& wall : terminal.walls)
        plan.obstacles.push_back(wall.area);
    for (const Furnishing& piece : terminal.furniture)
        plan.obstacles.push_back(piece.footprint);

    plan.passages = Passages(plan);
    plan.lostBagPlaces = {plan.forecourt.hall.entrance, terminal.checkIn.entrance, terminal.boarding.entrance,
                          terminal.exit.entrance};
}

// All that a new player has to tap: the first of everything, and the halls and the stand around them.
std::vector<Area> StartingPlaces(const AirportPlan& plan)
{
    const AirsidePlan& airside = plan.airside;
    return {Area::Under(plan.forecourt.spots.front().stop, {4, 9}),
            plan.terminal.checkIn.floor,
            plan.terminal.security.floor,
            plan.terminal.boarding.desks.front().footprint,
            Area::Under(airside.gates.front().stand, {16, 22}),
            Area::Under(airside.fuelStation.bays.front().parking, {4, 8}),
            Area::Under(airside.baggageSorting.bays.front().parking, {4, 8})};
}

// The closest portrait view that shows those places between the rows at the top of the screen and the bar at its foot.
Focus OpeningView(const AirportPlan& plan)
{
    constexpr float kFreeHeight = 0.72f, kMargin = 3;
    const Pose view{.yaw = plan.layout.viewYaw}, toView{.yaw = -view.yaw};
    std::optional<Bounds> seen;
    for (const Area& place : StartingPlaces(plan))
    {
        for (const Vec3 corner : place.corners())
        {
            const Vec3 point = toView.ToWorld(corner);
            seen = seen.value_or(Bounds{point, point});
            seen->Include(point);
        }
    }
    const Vec3 half = (seen->max - seen->min) / 2.0f + kMargin;
    const float foreshortening = std::sin(glm::radians(plan.layout.viewPitch));
    return {view.ToWorld((seen->min + seen->max) / 2.0f),
            std::max(half.x / kPortraitAspect, half.z * foreshortening / kFreeHeight)};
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

Focus Focus::On(const Area& area)
{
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
    std::ranges::transform(layout.projects, plan.buildingSites.begin(), &Landmark::plot);
    plan.camera = Camera(plan);
    plan.Check();
    return plan;
}

} // namespace Nimbo::Content
