#include "content/airports/plan/AirportPlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbo::Content {
namespace {

// How far a figure's middle keeps from walls and edges.
constexpr float kFigureRadius = 0.3f;
constexpr float kVehicleHalfWidth = 1.2f;

class PlanChecker
{
public:
    explicit PlanChecker(const AirportPlan& plan)
        : _plan(plan), _buildings{plan.terminal.departures, plan.terminal.pier, plan.terminal.arrivals,
                                  Area::Under(plan.airside.tower, {7, 7})}
    {
        _buildings.insert(_buildings.end(), plan.buildingSites.begin(), plan.buildingSites.end());
    }

    void CheckAirside() const
    {
        const AirsidePlan& airside = _plan.airside;
        for (const GatePlan& gate : airside.gates)
        {
            Drivable({&gate.landing, &gate.taxiIn, &gate.entry});
            Drivable({&gate.pushback, &gate.taxiOut, &airside.takeOff});
            for (const BayPlan& bay : airside.fuelStation.bays)
            {
                Drivable({&bay.exit, &gate.roadIn, &gate.tankerEntry});
                Drivable({&gate.tankerExit, &gate.roadOut, &bay.entry});
            }
            for (const BayPlan& bay : airside.baggageSorting.bays)
            {
                Drivable({&bay.exit, &gate.roadIn, &gate.cartEntry});
                Drivable({&gate.cartExit, &gate.roadOut, &bay.entry});
            }
            for (const Walkway* way : {&gate.onFoot, &gate.byStairs, &gate.byJetBridge})
                OnFloor(way->unboarding.end(), fmt::format("the end of the {}", way->unboarding.name));
        }
    }

    void CheckForecourt() const
    {
        const ForecourtPlan& forecourt = _plan.forecourt;
        Walkable(forecourt.hall, "the forecourt");
        OnFloor(forecourt.exitPoint, "the shuttle's stop");
        Drivable({&forecourt.shuttleLap});
        for (const SpotPlan& spot : forecourt.spots)
        {
            OnFloor(spot.exitPoint, fmt::format("the exit point of the {}", spot.arrival.name));
            if (_plan.layout.transport == Transport::Bus)
            {
                Drivable({&forecourt.street, &spot.arrival});
                Drivable({&spot.leave, &forecourt.street});
            }
        }
    }

    void CheckTerminal() const
    {
        const TerminalPlan& terminal = _plan.terminal;
        Walkable(terminal.checkIn, "check-in");
        Walkable(terminal.security, "security");
        Walkable(terminal.dutyFree, "duty free");
        for (const ShopPlan& shop : terminal.shops)
            Walkable(shop.hall, "a shop");
        Walkable(terminal.boarding, "boarding");
        Walkable(terminal.baggageClaim, "baggage claim");
        Walkable(terminal.exit, "the exit");
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw PlanError(fmt::format("The plan of airport \"{}\" is unusable: {}.", _plan.layout.name, problem));
    }

    void Drivable(std::initializer_list<const Route*> chain) const
    {
        const Route* previous = nullptr;
        for (const Route* route : chain)
        {
            if (route->points.size() < 2)
                Fail(fmt::format("the {} has fewer than two waypoints", route->name));
            if (previous && !previous->Junction(*route))
                Fail(fmt::format("the {} does not meet the {}", previous->name, route->name));
            for (const Vec3 point : route->points)
            {
                const auto hit = [point](const Area& area) { return area.Grown(kVehicleHalfWidth).Contains(point); };
                if (std::ranges::any_of(_buildings, hit))
                    Fail(fmt::format("the {} runs through a building at ({:.1f}, {:.1f})", route->name, point.x,
                                     point.z));
            }
            previous = route;
        }
    }

    void OnFloor(Vec3 point, std::string_view what) const
    {
        const auto carries = [point](const Area& floor) { return floor.Contains(point); };
        const auto blocks = [point](const Area& obstacle) { return obstacle.Grown(kFigureRadius).Contains(point); };
        if (std::ranges::none_of(_plan.walkableFloors, carries) || std::ranges::any_of(_plan.obstacles, blocks))
            Fail(fmt::format("{} at ({:.1f}, {:.1f}) is off the walkable floor", what, point.x, point.z));
    }

    void Walkable(const HallPlan& hall, std::string_view name) const
    {
        OnFloor(hall.entrance.center(), fmt::format("the entrance of {}", name));
        const auto intrudes = [&hall](const Area& obstacle) { return obstacle.Overlaps(hall.entrance); };
        if (std::ranges::any_of(_plan.obstacles, intrudes))
            Fail(fmt::format("something stands in the entrance of {}", name));
        for (const DeskPlan& desk : hall.desks)
            for (const Vec3 place : desk.queue)
                OnFloor(place, fmt::format("a queue place of {}", name));
    }

    const AirportPlan& _plan;
    std::vector<Area> _buildings;
};

} // namespace

void AirportPlan::Check() const
{
    const PlanChecker checker(*this);
    checker.CheckAirside();
    checker.CheckForecourt();
    checker.CheckTerminal();
}

} // namespace Nimbo::Content
