/*
 * Decides whether a finished airport plan can be used. Check builds chains of routes from the
 * plan, tests their waypoints and junctions and keeps them clear of buildings, then looks at hall
 * entrances and at the plots of landmarks and projects. The first problem goes to Reject, which
 * throws, so one run reports one problem. PassengerPlaces shares the list of halls and gathers
 * named points, and changes nothing in the plan.
 */
#include "content/airports/plan/AirportPlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbo::Content {
namespace {

// A waypoint marks the middle of a vehicle, so buildings are widened by this much before a point
// is compared with them.
constexpr float kVehicleHalfWidth = 1.2f;

// The pointers lead into the plan, so the result must not outlive it. The names end up inside
// messages, and the shops share one.
std::vector<std::pair<const HallPlan*, std::string_view>> Halls(const AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    std::vector<std::pair<const HallPlan*, std::string_view>> halls{
        {&plan.forecourt.hall, "the forecourt"},  {&terminal.checkIn, "check-in"},  {&terminal.security, "security"},
        {&terminal.dutyFree, "duty free"},        {&terminal.boarding, "boarding"}, {&terminal.exit, "the exit"},
        {&terminal.baggageClaim, "baggage claim"}};
    for (const ShopPlan& shop : terminal.shops)
        halls.emplace_back(&shop.hall, "a shop");
    return halls;
}

// Every sequence of routes that something drives in one go.
std::vector<std::vector<const Route*>> Chains(const AirportPlan& plan)
{
    const AirsidePlan& airside = plan.airside;
    std::vector<std::vector<const Route*>> chains{{&plan.forecourt.shuttleLap}};
    for (const GatePlan& gate : airside.gates)
    {
        // Order matters within a chain, as each route has to begin where the one before it ends.
        chains.push_back({&gate.landing, &gate.taxiIn, &gate.entry});
        chains.push_back({&gate.pushback, &gate.taxiOut, &airside.takeOff});
        // Pairs each bay with this gate in both directions: 3 gates and 2 fuel bays give 3 x 2 x 2
        // = 12 chains.
        for (const BayPlan& bay : airside.fuelStation.bays)
        {
            chains.push_back({&bay.exit, &gate.roadIn, &gate.tankerEntry});
            chains.push_back({&gate.tankerExit, &gate.roadOut, &bay.entry});
        }
        for (const BayPlan& bay : airside.baggageSorting.bays)
        {
            chains.push_back({&bay.exit, &gate.roadIn, &gate.cartEntry});
            chains.push_back({&gate.cartExit, &gate.roadOut, &bay.entry});
        }
    }
    // The street comes first on arrival and last on leaving, so a spot has to fit both of its
    // ends. With other transport the spots' routes are not tested here.
    if (plan.layout.transport == Transport::Bus)
    {
        for (const SpotPlan& spot : plan.forecourt.spots)
        {
            chains.push_back({&plan.forecourt.street, &spot.arrival});
            chains.push_back({&spot.leave, &plan.forecourt.street});
        }
    }
    return chains;
}

void CheckClearOfBuildings(const AirportPlan& plan, const Route& route)
{
    std::vector<Area> buildings{plan.terminal.departures, plan.terminal.pier, plan.terminal.arrivals,
                                Area::Under(plan.airside.tower, {7, 7})};
    buildings.insert(buildings.end(), plan.buildingSites.begin(), plan.buildingSites.end());
    for (const Vec3 point : route.points)
    {
        // A building whose west edge is at x 10 counts from 10 - 1.2 = 8.8, so a waypoint beside
        // it at 8.9 is a hit and one at 8.7 is not.
        const auto hit = [point](const Area& area) { return area.Grown(kVehicleHalfWidth).Contains(point); };
        if (std::ranges::any_of(buildings, hit))
            plan.Reject(
                fmt::format("the {} runs through a building at ({:.1f}, {:.1f})", route.name, point.x, point.z));
    }
}

void CheckPlots(const AirportPlan& plan)
{
    // A copy, so that the projects can be appended without changing the layout.
    std::vector<Landmark> landmarks = plan.layout.landmarks;
    landmarks.insert(landmarks.end(), plan.layout.projects.begin(), plan.layout.projects.end());
    std::vector<Area> taken{plan.airside.apron, plan.airside.yard, plan.airside.runway, plan.forecourt.carPark,
                            Area::Under(plan.airside.tower, {7, 7})};
    taken.insert(taken.end(), plan.walkableFloors.begin(), plan.walkableFloors.end());
    for (const auto& [kind, plot] : landmarks)
    {
        if (std::ranges::any_of(taken, [&plot](const Area& area) { return area.Overlaps(plot); }))
            plan.Reject(fmt::format("the {} at ({}, {}) stands on ground that is taken", kind, plot.center().x,
                                    plot.center().z));
        // An accepted plot becomes taken ground itself, which keeps later plots off it and
        // compares each pair of plots once.
        taken.push_back(plot);
    }
}

} // namespace

// Spots are listed whatever the transport is, unlike in Chains. A hall of 4 desks with 6 queue
// places adds 1 + 24 points.
std::vector<Place> AirportPlan::PassengerPlaces() const
{
    std::vector<Place> places{{forecourt.exitPoint, "the shuttle's stop"}};
    for (const SpotPlan& spot : forecourt.spots)
        places.push_back({spot.exitPoint, "the exit point of the " + spot.arrival.name});
    for (const GatePlan& gate : airside.gates)
        places.push_back({gate.onFoot.unboarding.end(), "the end of the " + gate.onFoot.unboarding.name});
    for (const auto& [hall, name] : Halls(*this))
    {
        places.push_back({hall->entrance.center(), fmt::format("the entrance of {}", name)});
        for (const DeskPlan& desk : hall->desks)
        {
            for (const Vec3 point : desk.queue)
                places.push_back({point, fmt::format("a queue place of {}", name)});
        }
    }
    return places;
}

void AirportPlan::Check() const
{
    for (const std::vector<const Route*>& chain : Chains(*this))
    {
        // Starts afresh for each chain, since the last route of one chain need not meet the first
        // route of the next.
        const Route* previous = nullptr;
        for (const Route* route : chain)
        {
            // Comes before the junction test, so both routes of a pair are known to have a start
            // and an end by then.
            if (route->points.size() < 2)
                Reject(fmt::format("the {} has fewer than two waypoints", route->name));
            if (previous != nullptr && !previous->Junction(*route))
                Reject(fmt::format("the {} does not meet the {}", previous->name, route->name));
            CheckClearOfBuildings(*this, *route);
            previous = route;
        }
    }
    for (const auto& [hall, name] : Halls(*this))
    {
        const Area& entrance = hall->entrance;
        if (std::ranges::any_of(obstacles, [&entrance](const Area& obstacle) { return obstacle.Overlaps(entrance); }))
            Reject(fmt::format("something stands in the entrance of {}", name));
    }
    CheckPlots(*this);
}

// Does not return, so callers go on as if the problem were absent. The problem is a clause without
// a full stop, because the message adds one.
void AirportPlan::Reject(std::string_view problem) const
{
    throw PlanError(fmt::format("The plan of airport \"{}\" is unusable: {}.", layout.name, problem));
}

} // namespace Nimbo::Content
