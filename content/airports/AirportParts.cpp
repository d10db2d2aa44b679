/*
 * Assembles one airport in three steps: a site with plan, scenery, floor and agent pools, then the
 * landside and airside on top of it, then the links between gates and desks. Whatever must live as
 * long as the airport is handed to the root object, and the two halves reach it through references
 * in the site.
 */
#include "content/airports/AirportParts.h"

#include "content/airports/AirportSite.h"
#include "content/airports/plan/Paths.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/navigation/WaypointTrafficController.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "platform/navigation/Navigation.h"
#include "ui/props/Props.h"

namespace Nimbo::Content {
namespace {

const AirportSite& PrepareSite(const AirportCore& core)
{
    SceneObject& root = core.scene.AddObject("Airport");
    const AirportPlan& plan = KeepParts(root, AirportPlan::From(AirportLayout::Load(core.scene.name())));
    const Scenery& scenery = KeepParts(root, BuildScenery(root, plan));
    for (SceneObject* antenna : scenery.turningParts)
        antenna->Add<UI::TransformRotator>(Vec3{0, 1.2f, 0});

    root.Add<NavMeshSurface>(BakeFloor(plan));
    root.Add<WaypointTrafficController>();
    auto& passengers = KeepParts(root, TerminalAgentSpawnerConnector("Passengers"));
    auto& bags = KeepParts(root, BagSpawnerConnector("Bags"));
    // The site holds references, so the plan, the scenery and both pools were given to the root
    // before it.
    return KeepParts(root, AirportSite{core, plan, scenery, root, passengers, bags, "airports/" + plan.layout.name});
}

// A gate and the boarding desk of its index hand passengers to each other, and the aircraft's door is open meanwhile.
void JoinGatesToDesks(const AirsideParts& airside, const Landside& landside)
{
    for (std::size_t index = 0; index < airside.gates.size(); ++index)
    {
        AircraftGateController& gate = airside.gates[index].controller;
        // Gates and desks are matched by index, and a layout with fewer desks than gates makes
        // `at` throw. The cast is unchecked, so the boarding desks must be of this type.
        auto& desk = static_cast<PassengerBoardingGateController&>(landside.boarding.desks.at(index).controller);
        landside.boarding.figures.AddGate(airside.gates[index].figures);
        // Two starts are bound but one finish, so after passengers step off, the gate hears of no
        // end until boarding is over as well.
        desk.boardingEvents().onUnboardingStarted.Bind(gate, &AircraftGateController::OnBoardingOperationsStarted);
        desk.boardingEvents().onBoardingStarted.Bind(gate, &AircraftGateController::OnBoardingOperationsStarted);
        desk.boardingEvents().onBoardingFinished.Bind(gate, &AircraftGateController::OnBoardingOperationsFinished);
    }
}

} // namespace

AirportParts BuildAirport(const AirportCore& core)
{
    const AirportSite& site = PrepareSite(core);
    // Braced initialisers run from left to right, so the landside fills the pools before the
    // airside builds gates that draw on them.
    AirportParts airport{site.plan, site.scenery, site, BuildLandside(site), BuildAirside(site)};
    JoinGatesToDesks(airport.airside, airport.landside);
    return airport;
}

} // namespace Nimbo::Content
