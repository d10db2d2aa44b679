/*
 * Reads the fleet, the destinations and the tower's settings, and joins them into one tower
 * object. BuildTower first makes the event that announces a built aircraft, because the templates
 * of the fleet refer to it, then passes the fleet to the factory and the factory to the tower.
 * Paths and their lengths come from the same plan, gate by gate, so that an index means the same
 * gate in both. Tuning that breaks a rule is refused through Json::Fail while the tower is built.
 */
#include "content/airports/TuningChecks.h"
#include "content/airports/airside/AircraftTemplate.h"
#include "content/airports/airside/GiveWay.h"
#include "content/airports/airside/Steps.h"
#include "content/airports/plan/Paths.h"
#include "content/models/AircraftDesign.h"
#include "content/models/Portrait.h"
#include "game/airport/airside/AircraftFactory.h"
#include "game/airport/airside/AirsidePersisters.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/AircraftConfig.h"
#include "game/config/TowerConfig.h"
#include "game/economy/Collectors.h"
#include "game/model/GameData.h"

namespace Nimbo::Content {
namespace {

// A turnaround ends when everything on board has been through its cycle, and these loads would never get there.
void CheckLoad(const Json& json)
{
    // A missing target counts as 1 and a missing pullable as true, so fuel has to say that it is
    // not pullable. With pullable false, a start of 0 and a target of 1 it passes; with a start of
    // 1 it fails.
    const int target = json["target"].AsInt(1);
    const int start = json["start"].AsInt();
    const bool pullable = json["pullable"].Or(true);
    const std::string resource = json["resource"].AsString();
    if (resource == "Fuel" && (pullable || start == target))
        json.Fail("fuel that is not pullable and starts below its target");
    if (resource != "Fuel" && !pullable)
        json["pullable"].Fail("true, since passengers and baggage have to come off");
}

AircraftConfigs ReadFleet(const AirportSite& site, const Json& json, const Event<const AircraftParts&>& onBuilt)
{
    const Route& approach = site.plan.airside.gates.front().landing;
    // The whole fleet shares this one record, through which the aircraft find each other. It is
    // kept with the site because they go on referring to it, and a local would be gone by then.
    Taxiway& taxiway = KeepParts(site.root, Taxiway{site.plan.airside.taxiways.front().start().z});
    AircraftConfigs fleet;
    for (const auto& [id, aircraft] : json.Members())
    {
        // The key in the file has to equal the id of a design. The result is dereferenced further
        // down, so this relies on Fail not returning.
        const auto design = std::ranges::find(AircraftDesigns(), id, &AircraftDesign::id);
        if (design == AircraftDesigns().end())
            aircraft.Fail("an aircraft that has a design of this name");
        auto& config =
            site.MakeAsset<AircraftConfig>(id, aircraft, AircraftTemplate(*design, approach, taxiway, onBuilt));
        // The class decides how it is boarded, and the design where its door is.
        if (static_cast<int>(config.aircraftClass()) != design->sizeClass)
            aircraft["class"].Fail("the class of its design");
        config.SetIcon(AircraftPortrait(id));
        std::ranges::for_each(aircraft["properties"].Items(), CheckLoad);
        fleet.push_back(&config);
    }
    // Counts up to and including Intercontinental, which therefore has to stay the last class,
    // with no gaps in the values before it.
    for (int index = 0; index <= static_cast<int>(AirportClass::Intercontinental); ++index)
    {
        if (std::ranges::count(fleet, AirportClass{index}, &AircraftConfig::aircraftClass) == 0)
            json.Fail(fmt::format("at least one aircraft of the class {}", NameOf(AirportClass{index})));
    }
    return fleet;
}

AircraftFactory& AddFactory(SceneObject& object, const AirportSite& site, const Event<const AircraftParts&>& onBuilt)
{
    const Json file = site.LoadTuning("aircraft.json");
    AircraftConfigs fleet = ReadFleet(site, file["fleet"], onBuilt);
    AircraftConfigs first;
    // Keeps the order of the file, and an id listed twice goes in twice. The list points to the
    // configs themselves, so moving the fleet afterwards does not disturb it.
    for (const Json& id : file["first"].Items())
    {
        const auto found = std::ranges::find(fleet, id.AsString(), &AircraftConfig::name);
        if (found == fleet.end() || (*found)->aircraftClass() != AirportClass::Local)
            id.Fail("a Local aircraft of the fleet");
        first.push_back(*found);
    }
    return object.Add<AircraftFactory>(std::move(fleet), std::move(first));
}

std::vector<TowerController::Destination> ReadDestinations()
{
    std::vector<TowerController::Destination> destinations;
    for (const auto& [term, emblem] : Json::LoadAsset("config/destinations.json").Members())
        destinations.push_back({term, Sprite(emblem.AsString())});
    return destinations;
}

// A landing slows to a halt and a take-off gathers speed from one, so that both join the taxiing smoothly.
TerminalPaths PathsOf(const AirsidePlan& plan)
{
    const PathPtr takeOff = PathOf(plan.takeOff, Ease::InQuad);
    std::vector<PathConnector> incoming, outgoing;
    for (const GatePlan& gate : plan.gates)
    {
        // Entry i belongs to gate i in both lists. The departures of all gates share one take-off
        // path.
        incoming.push_back({{PathOf(gate.landing, Ease::OutQuad), PathOf(gate.taxiIn)}});
        outgoing.push_back({{PathOf(gate.taxiOut), takeOff}});
    }
    return {takeOff, std::move(incoming), std::move(outgoing)};
}

TowerConfig::PathLengths LengthsOf(const AirsidePlan& plan)
{
    TowerConfig::PathLengths lengths{.takeOff = DrivenLength({&plan.takeOff})};
    for (const GatePlan& gate : plan.gates)
    {
        lengths.landing.push_back(DrivenLength({&gate.landing}));
        // Entry and pushback are not among the paths above but count towards the lengths. Both
        // routes go into one call because the length of a merged drive need not be the sum of the
        // two.
        lengths.incoming.push_back(DrivenLength({&gate.taxiIn, &gate.entry}));
        lengths.outgoing.push_back(DrivenLength({&gate.pushback, &gate.taxiOut}));
    }
    return lengths;
}

} // namespace

TowerParts BuildTower(const AirportSite& site, const Json& tuning)
{
    const AirsidePlan& plan = site.plan.airside;
    SceneObject& object = site.root.AddChild("Tower", plan.tower.position);
    // Kept with the tower object, since the templates still refer to it when an aircraft is built
    // later on.
    auto& onAircraftBuilt = KeepParts(object, Event<const AircraftParts&>());

    auto& config = site.MakeConfig<TowerConfig>("Tower", tuning["tower"]);
    CheckPositive(config.delay(), tuning["tower"]["delay"]);
    CheckPositive(config.aircraftSpeed(), tuning["tower"]["aircraftSpeed"]);
    config.SetPathLengths(LengthsOf(plan));
    AircraftFactory& factory = AddFactory(object, site, onAircraftBuilt);
    auto& tower = object.Add<TowerController>(config, factory, PathsOf(plan), ReadDestinations());
    object.Add<TowerPersister>(site.core.persister, site.core.assets.data.towerState, tower);

    SceneObject& staff = AddStaff(object, Uniform::GroundCrew, {plan.tower.ToWorld({-2, 0, 4.2f}), plan.tower.yaw});
    auto& automation = object.Add<ControllerAutomation>(&tower, &staff);
    automation.onAutomationEnabled.Bind(tower, &TowerController::OnAutomationEnabled);

    // The reward is fixed when the aircraft leaves its stand, which is also when the player has just tapped it.
    auto& collector = object.Add<ProfitCollector>(site.core.assets.bank);
    tower.events().onTaxiToRunway.Bind(collector, [&collector](AircraftController& model, Aircraft& aircraft) {
        collector.Collect(model, aircraft.reward());
    });

    // Read from the scenery, so that the anchor follows the model. The scenery has to exist before
    // the tower is built.
    const float height = site.scenery.tower.head.transform().position().y;
    return {tower, automation, collector, AddAnchors(object, {7, height, 7}), onAircraftBuilt};
}

} // namespace Nimbo::Content
