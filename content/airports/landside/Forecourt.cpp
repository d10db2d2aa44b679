// The bus station or the railway station, where departing passengers come from.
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

constexpr std::array kLiveries{Palette::Teal, Palette::Red, Palette::Blue, Palette::Orange, Palette::Green};
constexpr Vec2 kPlotSize{2.8f, 6};
constexpr Vec3 kTapSize{4, 3, 8};

Color LiveryOf(const Forecourt& forecourt)
{
    return kLiveries[forecourt.spots.size() % kLiveries.size()];
}

SpotController::Settings RoutesOf(const ForecourtPlan& forecourt, const SpotPlan& plan)
{
    SpotController::Settings spot{.streetPath = PathOf(forecourt.street),
                                  .arrivalPath = PathOf(plan.arrival),
                                  .leavePath = PathOf(plan.leave),
                                  .exitPoint = plan.exitPoint};
    spot.arrivalDistance = PathUtils::MeasureRoute({spot.streetPath, spot.arrivalPath}, true);
    spot.departureDistance = PathUtils::MeasureRoute({spot.leavePath, spot.streetPath}, true);
    return spot;
}

VehicleControllerDelegate& AddBuses(const LandsideBuilder& landside, SpotController& spot, Color livery)
{
    const Template<VehicleMovementController> bus(
        "Bus", [livery](SceneObject& root) { MakeDrive(root, BuildBus(root, livery)); });
    auto& depot = landside.site.MakeAsset<VehicleSpawnerConnector>(spot.name() + " buses");
    spot.object().Add<VehicleSpawner>(depot, bus, &spot.object());

    auto& buses = spot.object().Add<VehicleControllerDelegate>(depot, spot.arrivalPath(), spot.leavePath());
    spot.events().onTransportArrive.Bind(buses, &VehicleControllerDelegate::OnArrive);
    spot.events().onPassengerExitEvent.Bind(spot, &SpotController::OnPassengerExit);
    spot.events().onTransportLeave.Bind(buses, &VehicleControllerDelegate::OnLeave);
    spot.events().onTransportLeave.Bind(buses, [&buses] {
        if (VehicleMovementController* bus = buses.vehicle())
            bus->AnimateTurnLeft();
    });
    // The simulation's drive speeds up at once, and the bus must not be late for its own passengers.
    spot.events().onSpeedUpgraded.Bind(buses, [&buses, &spot] {
        if (VehicleMovementController* bus = buses.vehicle())
            bus->SetSpeed(spot.config().speed().speed());
    });
    spot.events().onTransportLeft.Bind(buses, &VehicleControllerDelegate::OnLeft);
    return buses;
}

TrainController& AddTrain(const LandsideBuilder& landside, SpotController& spot, const SpotPlan& plan,
                          TerminalAgentContainer& figures, Color livery)
{
    SceneObject& root = spot.object().AddChild("Train");
    root.transform().SetPosition(plan.arrival.start());
    const TrainModel model = BuildTrain(root, livery, SpotPlan::kTrainCars);
    root.Add<SplineFollower>(SplineFollower::Settings{.ease = Ease::InOutSine});
    auto& train = root.Add<TrainController>(TrainController::Parts{.passengerSpawner = landside.crowd.spawner,
                                                                   .container = figures,
                                                                   .wagons = {{&model.root, model.rightDoors}},
                                                                   .arrivalPath = spot.arrivalPath(),
                                                                   .leavePath = spot.leavePath()});

    spot.events().onTransportArrive.Bind(train, &TrainController::Arrive);
    spot.events().onPassengerExitEvent.Bind(train, [&train, &figures, &bags = landside.site.bags] {
        if (TerminalAgent* figure = train.SpawnPassenger())
        {
            figure->SpawnBag(bags);
            figures.RegisterPassenger(*figure);
        }
    });
    spot.events().onTransportLeave.Bind(train, &TrainController::Departure);
    spot.events().onSpeedUpgraded.Bind(train, [&train, &spot] { train.SetSpeed(spot.config().speed().speed()); });
    return train;
}

Spot BuildSpot(const LandsideBuilder& landside, const Forecourt& forecourt, const PassengerTransporterConfig& config,
               const SpotPlan& plan, Plots& plots)
{
    const AirportSite& site = landside.site;
    SceneObject& root = forecourt.controller.object().AddChild(fmt::format("Spot {}", forecourt.spots.size() + 1));
    root.transform().SetPosition(plan.stop.position);
    auto& spot = root.Add<SpotController>(config, forecourt.controller, RoutesOf(site.plan.forecourt, plan));
    root.Add<TransporterPersister>(site.core.persister, site.core.assets.data.streetState, spot);
    // Neither a player who comes back nor one who has just bought the spot should look at an empty one.
    spot.onInitialized.Bind(spot, &SpotController::CallNow);

    plots.Add(spot, Area::Around(plan.stop.position, kPlotSize));

    const bool isBusBay = site.plan.layout.transport == Transport::Bus;
    const Color livery = LiveryOf(forecourt);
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
    tuning.AllowOnly({"section", "transporter"});
    auto& config = site.MakeConfig<PassengerProviderConfig>("Forecourt", tuning["section"]);
    const auto& transporter = site.MakeConfig<PassengerTransporterConfig>("Transporter", tuning["transporter"]);
    CheckCount(config.standCount(), tuning["section"]["standCount"], plan.spots.size());

    SceneObject& root = landside.AddHallObject("Forecourt", plan.hall);
    auto& section = root.Add<PassengerProviderSectionController>(config);
    auto& figures = root.Add<StreetSectionContainer>(EntranceOf(plan.hall), site.passengers, &site.bags);
    root.Add<GeneralAttributesPersister>(site.core.persister, site.core.assets.data.streetState, section);
    landside.WireHall(section, figures, nullptr);
    landside.AddMood(figures, section.events().onWaitingInSectionHall);

    Plots plots(section);
    Forecourt forecourt{{section, figures, plan.hall}, plots.marker()};
    std::vector<float> arrivalDistances;
    for (const SpotPlan& spot : plan.spots)
    {
        forecourt.spots.push_back(BuildSpot(landside, forecourt, transporter, spot, plots));
        arrivalDistances.push_back(forecourt.spots.back().controller.arrivalDistance());
    }
    config.SetPathLengths(std::move(arrivalDistances));
    site.core.initialization.Add(forecourt.spots.front().controller);
    return forecourt;
}

} // namespace Nimbo::Content
