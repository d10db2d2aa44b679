// The bus station or the railway station, where departing passengers come from.
#include "content/airports/TuningChecks.h"
#include "content/airports/landside/BusBay.h"
#include "content/airports/landside/LandsideBuilder.h"
#include "content/airports/landside/PassengerVehicles.h"
#include "content/airports/landside/Plots.h"
#include "content/airports/plan/Paths.h"
#include "game/airport/navigation/TerminalAgentContainer.h"
#include "game/airport/navigation/TrainController.h"
#include "game/airport/navigation/VehicleControllerDelegate.h"
#include "game/airport/terminal/TransporterPersister.h"
#include "game/model/GameData.h"
#include "platform/animation/SplineFollower.h"

namespace Nimbo::Content {
namespace {

using SpotController = TransporterHandlingSpotController;

// The express colour is not among these, so an express differs from the local vehicles of all
// spots.
constexpr std::array kLiveries{Palette::kTeal, Palette::kRed, Palette::kBlue, Palette::kOrange, Palette::kGreen};
constexpr Color kExpressLivery = Palette::kPurple;
constexpr Vec2 kPlotSize{2.8f, 6};
constexpr Vec3 kTapSize{4, 3, 8};

// The spot being built is not in the list yet, so the list's size is its index. The first spot
// gets teal, the fifth green, and the sixth teal again.
Color LiveryOf(const Forecourt& forecourt)
{
    return kLiveries[forecourt.spots.size() % kLiveries.size()];
}

// Works on configs that have already been read, and takes the JSON along so that a failure can
// point at its key. Each booster is checked against the value that it boosts.
void CheckTuning(const Json& tuning, const PassengerProviderConfig& section,
                 const PassengerTransporterConfig& transporter, const ForecourtPlan& plan)
{
    tuning.AllowOnly({"section", "transporter", "firstLoads"});
    CheckHall(section, tuning["section"]);
    // The loading screen waits for the first spot.
    CheckCount(section.standCount(), tuning["section"]["standCount"], 1, plan.spots.size());
    CheckPositive(section.delay(), tuning["section"]["arrivalTime"]);
    CheckVehicle(transporter, tuning["transporter"]);
    CheckBoosts(tuning["section"]["arrivalTimeBooster"], tuning["section"]["arrivalTime"]);
    CheckBoosts(tuning["section"]["transporterPowerBooster"], tuning["transporter"]["power"]);
    CheckBoosts(tuning["section"]["transporterSpeedBooster"], tuning["transporter"]["speed"]);
}

// The scripted first transporters of a new airport. Only their capacity is ever read.
std::vector<const PassengerTransporterConfig*> ReadFirstLoads(const AirportSite& site, const Json& loads)
{
    std::vector<const PassengerTransporterConfig*> configs;
    // "firstLoads" may be left out of the tuning. The loop then has nothing to go through, and the
    // result is empty.
    for (const Json& load : loads ? loads.Items() : std::vector<Json>())
    {
        // Doubled braces come out as single ones: a load of 12 becomes {"power": 1, "speed": 1,
        // "capacity": 12}. Power and speed are there to fill the config.
        const std::string text = fmt::format(R"({{"power": 1, "speed": 1, "capacity": {}}})", load.AsInt(1));
        // Only the address is kept, so the config must last as long as the spot that is given it.
        configs.push_back(&site.MakeConfig<PassengerTransporterConfig>("First load", Json::Parse(text, "firstLoads")));
    }
    return configs;
}

SpotController::Settings RoutesOf(const ForecourtPlan& forecourt, const SpotPlan& plan)
{
    SpotController::Settings spot{.streetPath = PathOf(forecourt.street),
                                  .arrivalPath = PathOf(plan.arrival),
                                  .leavePath = PathOf(plan.leave),
                                  .exitPoint = plan.exitPoint};
    // The paths are listed in the order of travel. An arriving vehicle comes along the street and
    // then turns into its spot, while a departing one takes the way out first and the street after
    // it.
    spot.arrivalDistance = PathUtils::MeasureRoute({spot.streetPath, spot.arrivalPath}, true);
    spot.departureDistance = PathUtils::MeasureRoute({spot.leavePath, spot.streetPath}, true);
    return spot;
}

// The connector is what the spawner and the caller have in common: the spawner on the spot is
// given it here, and the caller hands it to whatever asks for vehicles. The vehicle's name is part
// of the asset's name, which tells a spot's bus depot from its express depot.
VehicleSpawnerConnector& AddDepot(const LandsideBuilder& landside, const SpotController& spot, const std::string& name,
                                  VehicleModel (*build)(SceneObject&, Color), Color livery)
{
    // `build` and `livery` are captured by value, because the template makes vehicles after this
    // function has returned.
    const Template<VehicleMovementController> vehicle(
        name, [build, livery](SceneObject& root) { MakeDrive(root, build(root, livery)); });
    auto& depot = landside.site.MakeAsset<VehicleSpawnerConnector>(fmt::format("{} {} depot", spot.name(), name));
    spot.object().Add<VehicleSpawner>(depot, vehicle, &spot.object());
    return depot;
}

// The simulation's drive speeds up at once, and the vehicle must not be late for its own passengers. One that is
// waiting for a gap stays where it is.
void KeepUpWith(const SpotController& spot, SplineMovementController* vehicle)
{
    // There may be no vehicle at all. BusBay holds a bus by setting its speed to 0, so without the
    // speed test an upgrade would send that bus out before there is a gap.
    if (vehicle != nullptr && vehicle->isMoving() && vehicle->speed() > 0)
        vehicle->SetSpeed(spot.handlingSpot()->subject()->speed());
}

// Several handlers share an event here, and they rely on running in the order in which they are
// bound. Keep that order when adding one.
VehicleControllerDelegate& AddBuses(const LandsideBuilder& landside, SpotController& spot, Color livery)
{
    VehicleSpawnerConnector& depot = AddDepot(landside, spot, "Bus", BuildBus, livery);
    VehicleSpawnerConnector& coaches = AddDepot(landside, spot, "Express", BuildCoach, kExpressLivery);
    auto& buses = spot.object().Add<VehicleControllerDelegate>(depot, spot.arrivalPath(), spot.leavePath());
    auto& bay = spot.object().Add<BusBay>(buses);

    // Must come before OnArrive, so that the depot is chosen before the vehicle is asked for. The
    // closure captures everything by reference, which is fine after the return because all these
    // names are references themselves. A local value used in it would be gone by then.
    spot.events().onTransportArrive.Bind(
        buses, [&] { buses.SetSpawner(spot.handlingSpot()->isServingExpress() ? coaches : depot); });
    spot.events().onTransportArrive.Bind(buses, &VehicleControllerDelegate::OnArrive);
    spot.events().onPassengerExitEvent.Bind(spot, &SpotController::OnPassengerExit);
    spot.events().onTransportLeave.Bind(buses, &VehicleControllerDelegate::OnLeave);
    // The bay looks up the delegate's vehicle, notes its speed and stops it. The delegate must
    // have set it off by then, or the bay would note a speed from before the departure.
    spot.events().onTransportLeave.Bind(bay, &BusBay::OnLeave);
    spot.events().onTransportLeave.Bind(buses, [&buses] {
        if (VehicleMovementController* bus = buses.vehicle())
            bus->AnimateTurnLeft();
    });
    spot.events().onSpeedUpgraded.Bind(buses, [&buses, &spot] { KeepUpWith(spot, buses.vehicle()); });
    // The bay must go first: if the delegate still has the departing bus, the bay takes it over
    // and lets it finish its drive. Once the delegate has dealt with the event, that bus might no
    // longer be there to take.
    spot.events().onTransportLeft.Bind(bay, &BusBay::OnLeft);
    spot.events().onTransportLeft.Bind(buses, &VehicleControllerDelegate::OnLeft);
    return buses;
}

TrainController& AddTrain(const LandsideBuilder& landside, SpotController& spot, const SpotPlan& plan,
                          TerminalAgentContainer& figures, Color livery)
{
    SceneObject& root = spot.object().AddChild("Train");
    root.transform().SetPosition(plan.arrival.start());
    SceneObject& wagon = root.AddChild("Wagon");
    // The local train and the express are both built into the one wagon object, so they move
    // together, and just one of them is shown at a time.
    const TrainModel model = BuildTrain(wagon, livery, SpotPlan::kTrainCars);
    SceneObject& express = BuildTrain(wagon, kExpressLivery, SpotPlan::kTrainCars).root;
    express.SetName("Express");
    express.SetActive(false);
    root.Add<SplineFollower>(SplineFollower::Settings{.ease = Ease::InOutSine});
    auto& train = root.Add<TrainController>(TrainController::Parts{.passengerSpawner = landside.crowd.spawner,
                                                                   .container = figures,
                                                                   .wagons = {{&wagon, model.rightDoors}},
                                                                   .arrivalPath = spot.arrivalPath(),
                                                                   .leavePath = spot.leavePath()});

    // Bound before Arrive, so that the right train is showing when it sets off. `local` refers to
    // the scene object itself, since `model` is a local variable that ends with this function.
    spot.events().onTransportArrive.Bind(train, [&spot, &local = model.root, &express] {
        express.SetActive(spot.handlingSpot()->isServingExpress());
        local.SetActive(!express.activeSelf());
    });
    spot.events().onTransportArrive.Bind(train, &TrainController::Arrive);
    spot.events().onPassengerExitEvent.Bind(train, [&train, &figures, &bags = landside.site.bags] {
        // SpawnPassenger may return null, and then there is neither a bag to make nor a figure to
        // register.
        if (TerminalAgent* figure = train.SpawnPassenger())
        {
            figure->SpawnBag(bags);
            figures.RegisterPassenger(*figure);
        }
    });
    spot.events().onTransportLeave.Bind(train, &TrainController::Departure);
    // The train is itself the vehicle and exists as long as the spot's handlers need it, so it is
    // passed directly instead of being looked up as a bus is.
    spot.events().onSpeedUpgraded.Bind(train, [&train, &spot] { KeepUpWith(spot, &train); });
    return train;
}

Spot BuildSpot(const LandsideBuilder& landside, const Forecourt& forecourt, const PassengerTransporterConfig& config,
               const SpotPlan& plan, Plots& plots)
{
    const AirportSite& site = landside.site;
    SceneObject& root = forecourt.controller.object().AddChild(fmt::format("Spot {}", forecourt.spots.size() + 1));
    // BusBay measures the gap in the street from this position, so it has to be where the bus
    // stops.
    root.transform().SetPosition(plan.stop.position);
    SpotController::Settings settings = RoutesOf(site.plan.forecourt, plan);
    // The scripted loads go to the first spot alone. The others keep an empty list.
    if (forecourt.spots.empty())
        settings.initialConfigs = ReadFirstLoads(site, landside.tuning["forecourt"]["firstLoads"]);
    auto& spot = root.Add<SpotController>(config, forecourt.controller, std::move(settings));
    root.Add<TransporterPersister>(site.core.persister, site.core.assets.data.streetState, spot);
    // Neither a player who comes back nor one who has just bought the spot should look at an empty one.
    spot.onInitialized.Bind(spot, &SpotController::CallNow);

    plots.Add(spot, Area::Around(plan.stop.position, kPlotSize));

    const bool isBusBay = site.plan.layout.transport == Transport::Bus;
    const Color livery = LiveryOf(forecourt);
    // A conditional evaluates just the branch it takes, so a spot gets either buses or a train,
    // and the other pointer is null. Code that uses a spot has to check which one it has.
    return {.root = root,
            .plan = plan,
            .controller = spot,
            .anchors = AddAnchors(root, kTapSize),
            .buses = isBusBay ? &AddBuses(landside, spot, livery) : nullptr,
            .train = isBusBay ? nullptr : &AddTrain(landside, spot, plan, forecourt.figures, livery)};
}

} // namespace

Forecourt BuildForecourt(LandsideBuilder& landside)
{
    const AirportSite& site = landside.site;
    const ForecourtPlan& plan = site.plan.forecourt;
    const Json tuning = landside.tuning["forecourt"];
    auto& config = site.MakeConfig<PassengerProviderConfig>("Forecourt", tuning["section"]);
    const auto& transporter = site.MakeConfig<PassengerTransporterConfig>("Transporter", tuning["transporter"]);
    // Runs before any object is built. The number of spots must lie between 1 and the number
    // planned, so a plan without spots does not get through, and the use of the first spot at the
    // end relies on that.
    CheckTuning(tuning, config, transporter, plan);

    SceneObject& root = landside.AddHallObject("Forecourt", plan.hall);
    auto& section = root.Add<PassengerProviderSectionController>(config);
    auto& figures = root.Add<StreetSectionContainer>(EntranceOf(plan.hall), site.passengers, &site.bags);
    root.Add<GeneralAttributesPersister>(site.core.persister, site.core.assets.data.streetState, section);
    // Passengers start out here, so there is no earlier section to link.
    landside.WireHall(section, figures, nullptr);
    landside.AddMood(figures, section.events().onWaitingInSectionHall);

    Plots plots(section);
    // BuildSpot is given this while it is still being filled, and takes the new spot's number and
    // colour from the spots already in it.
    Forecourt forecourt{{section, figures, plan.hall}, plots.marker()};
    std::vector<float> arrivalDistances;
    for (const SpotPlan& spot : plan.spots)
    {
        forecourt.spots.push_back(BuildSpot(landside, forecourt, transporter, spot, plots));
        arrivalDistances.push_back(forecourt.spots.back().controller.arrivalDistance());
    }
    // The config is needed to build the section, but the distances are known only once all the
    // spots have their routes. They are therefore handed over afterwards, in the order of the
    // spots.
    config.SetPathLengths(std::move(arrivalDistances));
    site.core.initialization.Add(forecourt.spots.front().controller);
    return forecourt;
}

} // namespace Nimbo::Content
