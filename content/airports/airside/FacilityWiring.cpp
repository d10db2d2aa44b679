/*
 * Builds the fuel station and the baggage sorting through one shared template. A small description
 * of the kind carries what differs: the plan, the saved state, the tuning sections, the vehicle
 * and its routes on a stand. From it come the configs, which are checked, then a depot and a
 * spawner for the vehicles, and last the controller with its paths, driving distances, saving and
 * income.
 */
#include "content/airports/TuningChecks.h"
#include "content/airports/airside/VehicleTemplates.h"
#include "content/airports/plan/Paths.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/config/ChildConfigs.h"
#include "game/config/SectionConfigs.h"
#include "game/core/save/AttributesHolderPersister.h"
#include "game/economy/Collectors.h"
#include "game/model/GameData.h"

namespace Nimbo::Content {
namespace {

// What tells one facility from the other.
struct FacilityKind
{
    // Also names the scene object and both configs, the second one as "Fuel station vehicle", for
    // example.
    std::string name;
    const FacilityPlan& plan;
    HandlingFacilityData& state;
    Json tuning, vehicleTuning;
    // Called once the depot exists, since the template it returns is built around that depot.
    Template<PropertyHandlerController> (*vehicleTemplate)(const Depot&);
    // The routes that its vehicles take into and out of a stand.
    Route GatePlan::*standEntry, GatePlan::*standExit;
};

// The lists keep the plan's order, so index 2 is the third gate in the road lists and the third
// bay in the others. The distances are laid out by the same indices.
HandlingPaths PathsOf(const AirsidePlan& airside, const FacilityPlan& facility)
{
    std::vector<PathPtr> roadsIn, roadsOut, entries, exits;
    for (const GatePlan& gate : airside.gates)
    {
        roadsIn.push_back(PathOf(gate.roadIn));
        roadsOut.push_back(PathOf(gate.roadOut));
    }
    for (const BayPlan& bay : facility.bays)
    {
        entries.push_back(PathOf(bay.entry));
        exits.push_back(PathOf(bay.exit));
    }
    return {AircraftGatesPaths(roadsIn, roadsOut), entries, exits};
}

// One entry for each bay, holding one distance each way for each gate. With 3 bays and 4 gates
// there are 3 entries of 4 incoming and 4 outgoing lengths.
std::vector<GateDistances> DistancesOf(const AirsidePlan& airside, const FacilityKind& kind)
{
    std::vector<GateDistances> distances;
    for (const BayPlan& bay : kind.plan.bays)
    {
        GateDistances& drives = distances.emplace_back();
        for (const GatePlan& gate : airside.gates)
        {
            // The way out leaves the bay, follows the gate's road and enters the stand. The
            // pointer to member picks the tanker's or the cart's route from the same gate plan.
            drives.incomingDistances.push_back(DrivenLength({&bay.exit, &gate.roadIn, &(gate.*kind.standEntry)}));
            // The way back runs stand, road, bay, and so ends on the bay's entry where the way out
            // began on its exit.
            drives.outgoingDistances.push_back(DrivenLength({&(gate.*kind.standExit), &gate.roadOut, &bay.entry}));
        }
    }
    return distances;
}

void CheckTuning(const FacilityKind& kind, const HandlingFacilityConfig& facility, const PropertyHandlerConfig& vehicle)
{
    // A facility may start without a vehicle, hence 0, but it can never own more than there are
    // bays to park them in.
    CheckCount(facility.handlerCount(), kind.tuning["handlerCount"], 0, kind.plan.bays.size());
    CheckVehicle(vehicle, kind.vehicleTuning);
    CheckStaffPrices(vehicle.automationCost(), kind.vehicleTuning["automationCost"]);
    // Boosters are named in the facility's section but act on attributes in two places: the first
    // two on the facility's profit, the other two on the vehicle's power and speed.
    CheckBoosts(kind.tuning["levelBooster"], kind.tuning["profit"]);
    CheckBoosts(kind.tuning["profitBooster"], kind.tuning["profit"]);
    CheckBoosts(kind.tuning["handlerPowerBooster"], kind.vehicleTuning["power"]);
    CheckBoosts(kind.tuning["handlerSpeedBooster"], kind.vehicleTuning["speed"]);
}

template <class Controller, class... Extras>
FacilityParts BuildFacility(const AirportSite& site, const FacilityKind& kind,
                            const std::vector<StandEquipment>& stands, Extras... extras)
{
    auto& config = site.MakeConfig<HandlingFacilityConfig>(kind.name, kind.tuning);
    const auto& vehicleConfig = site.MakeConfig<PropertyHandlerConfig>(kind.name + " vehicle", kind.vehicleTuning);
    // Checked before the facility gets a scene object or a controller, so these can count on valid
    // numbers.
    CheckTuning(kind, config, vehicleConfig);

    // New vehicles face the way that this object does.
    SceneObject& object = MoveTo(site.root.AddChild(kind.name), kind.plan.building);
    // The returned parts refer to this event, and vehicles bought later still raise it, so the
    // object keeps it rather than this function.
    auto& onVehicleBuilt = KeepParts(object, Event<const VehicleParts&>());
    // The depot is kept for the same reason: the template uses it whenever a vehicle is built,
    // which can be long after this call.
    const Depot& depot = KeepParts(object, Depot{site, vehicleConfig, kind.state, stands, onVehicleBuilt});
    auto& spawner = object.Add<HandlerSpawner>(kind.vehicleTemplate(depot), &object);
    SceneObject& marker = AddMarker(object);

    const AirsidePlan& airside = site.plan.airside;
    auto& facility =
        object.Add<Controller>(HandlingFacilityController::Parts{config, spawner, marker, PathsOf(airside, kind.plan),
                                                                 DistancesOf(airside, kind)},
                               std::move(extras)...);
    // Takes the finished controller, so it has to come after it.
    object.Add<GeneralAttributesPersister>(site.core.persister, kind.state, facility);

    auto& collector = object.Add<ProfitCollector>(config, site.core.assets.bank);
    HandlingFacilityEventAdapter& events = facility.events();
    events.onPropertyUnloadToAircraft.Bind(collector, &ProfitCollector::OnResourceProcessed);
    events.onPropertyLoadFromAircraft.Bind(collector, &ProfitCollector::OnResourceProcessed);
    return {facility, collector, AddAnchors(object, {12, 5.5f, 8}), marker, onVehicleBuilt};
}

} // namespace

FacilityParts BuildFuelStation(const AirportSite& site, const Json& tuning, const std::vector<StandEquipment>& stands)
{
    const FacilityKind kind{.name = "Fuel station",
                            .plan = site.plan.airside.fuelStation,
                            .state = site.core.assets.data.fuelStationState,
                            .tuning = tuning["fuelStation"],
                            .vehicleTuning = tuning["tanker"],
                            .vehicleTemplate = TankerTemplate,
                            .standEntry = &GatePlan::tankerEntry,
                            .standExit = &GatePlan::tankerExit};
    return BuildFacility<FuelStationController>(site, kind, stands);
}

FacilityParts BuildBaggageSorting(const AirportSite& site, const Json& tuning,
                                  const std::vector<StandEquipment>& stands)
{
    const FacilityKind kind{.name = "Baggage sorting",
                            .plan = site.plan.airside.baggageSorting,
                            .state = site.core.assets.data.baggageSortingState,
                            .tuning = tuning["baggageSorting"],
                            .vehicleTuning = tuning["baggageCart"],
                            .vehicleTemplate = BaggageCartTemplate,
                            .standEntry = &GatePlan::cartEntry,
                            .standExit = &GatePlan::cartExit};
    // One belt for each bay, in the order of the bays, so that the same index serves for both.
    // They are built first because the controller takes the list when it is made.
    std::vector<Handle<LuggageBelt>> belts;
    for (const BayPlan& bay : kind.plan.bays)
        belts.emplace_back(
            &site.root.AddChild("Sorting belt").Add<LuggageBelt>(LuggageBelt::Settings{.path = PathOf(bay.belt)}));
    return BuildFacility<BaggageSortingController>(site, kind, stands, std::move(belts));
}

} // namespace Nimbo::Content
