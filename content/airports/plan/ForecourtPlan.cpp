/*
 * Plans the ground south of the terminal: a plaza, the shuttle's lap round the car park, and
 * either a bus station or a railway station. Z is 0 at the plaza's north edge and falls towards
 * the south. The hall's floor and the shuttle come first, because the bus street takes its ends
 * from the hall and the car park. Each transporter drives in to its spot and leaves by the same
 * waypoints backwards.
 */
#include "content/airports/plan/Planning.h"
#include "content/models/Vehicles.h"

#include <fmt/format.h>

namespace Nimbo::Content {
namespace {

constexpr float kPlazaDepth = 6.5f;
constexpr float kSpotPitch = 7, kSpotHalfWidth = 1.7f;
constexpr float kStreetZ = -22, kBusRadius = 5, kStreetSpacing = 3;
// Transporters appear and vanish this far inside a tunnel.
constexpr float kBusHidden = 7, kTrainHidden = 14;

// The platform is on the transporter's right, and `length` long.
SpotPlan Spot(float x, float stopZ, float length)
{
    // The platform fills the gap up to the next transporter, from 1.7 to 5.3 east of this one's
    // centre line, and is 3.6 wide.
    return {.stop = {{x, 0, stopZ}, Facing::kNorth},
            .platform = {x + kSpotHalfWidth, x + kSpotPitch - kSpotHalfWidth, -kPlazaDepth - length, -kPlazaDepth},
            .exitPoint = {x + kSpotHalfWidth + 0.6f, 0, stopZ + 1.5f}};
}

float SpotX(const AirportLayout& layout, int index)
{
    // A transporter and its platform together are centred 1.8 east of the stop. Moving the stop a
    // quarter pitch, 1.75, to the west nearly centres the pair.
    return CentreOutX(index, layout.spots, kSpotPitch) - kSpotPitch / 4;
}

void PlanBusStation(ForecourtPlan& plan, const AirportLayout& layout)
{
    // Needs the car park and the hall's floor already set. The street runs from east to west,
    // beyond both of them.
    const Vec3 eastMouth{plan.carPark.east + 22, 0, kStreetZ}, westMouth{plan.hall.floor.west - 32, 0, kStreetZ};
    plan.street = Route::Through("street", {{eastMouth + Vec3{kBusHidden, 0, 0}}, {westMouth - Vec3{kBusHidden, 0, 0}}},
                                 kStreetSpacing);
    plan.tunnels = {{eastMouth, Facing::kWest}, {westMouth, Facing::kEast}};

    for (int index = 0; index < layout.spots; ++index)
    {
        const float x = SpotX(layout, index);
        SpotPlan spot = Spot(x, -kPlazaDepth - 4.4f, 8.5f);
        // The turn begins at the street's own waypoint, so that backing out meets the street there and no earlier.
        const Vec3 turnOff = plan.street.WaypointNear({x + kBusRadius, 0, kStreetZ});
        // The radius is the real distance to the waypoint found, roughly 5, so the arc starts
        // right on the street. Leaving, the bus backs south, swings its tail east and then faces
        // west, the way the street runs.
        spot.arrival =
            Route::Through(fmt::format("arrival at bay {}", index),
                           {{turnOff}, {{x, 0, kStreetZ}, turnOff.x - x}, {spot.stop.position}}, kStreetSpacing);
        spot.leave = spot.arrival.Reversed(fmt::format("departure from bay {}", index));
        plan.spots.push_back(std::move(spot));
    }
}

void PlanRailwayStation(ForecourtPlan& plan, const AirportLayout& layout)
{
    constexpr float kTrainLength = SpotPlan::kTrainCars * kTrainCarLength;
    constexpr float kMouthZ = -kPlazaDepth - kTrainLength - 22;
    for (int index = 0; index < layout.spots; ++index)
    {
        const float x = SpotX(layout, index);
        // Half a train length is taken off so that the train's front, measured from its middle,
        // halts 1.6 short of the plaza.
        SpotPlan spot = Spot(x, -kPlazaDepth - 1.6f - kTrainLength / 2, kTrainLength + 3);
        // The track is straight and has its own tunnel, so the train goes back out through the
        // mouth it came from.
        spot.arrival = Route::Through(fmt::format("arrival at platform {}", index),
                                      {{{x, 0, kMouthZ - kTrainHidden}}, {spot.stop.position}}, 2 * kStreetSpacing);
        spot.leave = spot.arrival.Reversed(fmt::format("departure from platform {}", index));
        plan.spots.push_back(std::move(spot));
        plan.tunnels.push_back({{x, 0, kMouthZ}, Facing::kNorth});
    }
}

void PlanShuttle(ForecourtPlan& plan, const Area& arrivals)
{
    plan.exitPavement = {arrivals.west, arrivals.east, arrivals.south - 5, arrivals.south};
    plan.exitPoint = {arrivals.center().x + 2, 0, plan.exitPavement.south + 0.7f};

    // The north side passes 2 south of the pavement, and the lap is 18 deep.
    const Area lap{arrivals.west + 5.5f, arrivals.east + 16, plan.exitPavement.south - 20, plan.exitPavement.south - 2};
    const Vec3 stop{plan.exitPoint.x + 1.5f, 0, lap.north};
    constexpr float kRadius = 4.5f;
    // Goes west from the stop and round anticlockwise. It starts and ends at the same point, in
    // the middle of a straight, so the loop closes without a kink.
    plan.shuttleLap = Route::Through("shuttle lap",
                                     {{stop},
                                      {{lap.west, 0, lap.north}, kRadius},
                                      {{lap.west, 0, lap.south}, kRadius},
                                      {{lap.east, 0, lap.south}, kRadius},
                                      {{lap.east, 0, lap.north}, kRadius},
                                      {stop}},
                                     kStreetSpacing);
    // The car park lies inside the lap, 3 in from the shuttle's line on each side.
    plan.carPark = lap.Grown(-3);
}

} // namespace

ForecourtPlan PlanForecourt(const AirportLayout& layout, const TerminalPlan& terminal)
{
    ForecourtPlan plan;
    // The plaza is symmetric about X 0 and must be wide enough for both the departures hall and
    // the row of spots. Six spots need a half width of 22.
    const float halfWidth = std::max(terminal.departures.east, static_cast<float>(layout.spots) * kSpotPitch / 2 + 1);
    const Area plaza{-halfWidth, halfWidth, -kPlazaDepth, 0};
    plan.hall = {.floor = plaza, .entrance = {-8, 8, plaza.south + 1.5f, plaza.north - 2}};
    plan.hall.focus = Focus::On({plaza.west, plaza.east, plaza.south - 14, plaza.north});

    PlanShuttle(plan, terminal.arrivals);
    if (layout.transport == Transport::Bus)
        PlanBusStation(plan, layout);
    else
        PlanRailwayStation(plan, layout);
    return plan;
}

} // namespace Nimbo::Content
