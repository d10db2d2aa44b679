/*
 * Assembles the tanker and the baggage cart. Each build adds a model, a controller and a mover to
 * the root and then binds the controller's events, so that the controller decides and the mover,
 * the bags and the stand's equipment follow. WireVehicle comes last because it announces the
 * vehicle, and listeners should then find it complete. The Depot is held by reference throughout,
 * in the templates and in callbacks that run long after the build.
 */
#include "content/airports/airside/VehicleTemplates.h"

#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/AirsidePersisters.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/navigation/BaggageContainer.h"
#include "game/airport/navigation/BaggageTrailer.h"
#include "game/airport/navigation/HandlerMovers.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/airport/navigation/TrailerMovement.h"
#include "platform/animation/SplineFollower.h"
#include "platform/render/MeshBuilder.h"
#include "ui/props/Wheel.h"

namespace Nimbo::Content {
namespace {

constexpr int kTrailers = 3;
// Far enough ahead to hold the junction from the moment a vehicle leaves its bay, so that the next one waits.
constexpr MoverSettings kServiceRoadMover{.mergeMultiplePaths = true, .lockAhead = 7};

// A vehicle with a hired driver has a beacon on its roof.
SceneObject& AddBeacon(SceneObject& root, Vec3 roof)
{
    static const MeshPtr beacon = Compose([](MeshBuilder& mesh) {
        mesh.Lathe(Vec3(0), {{0.3f, 0}, {0.3f, 0.3f}, {0.15f, 0.45f}}, Paint::Glowing(Palette::kLime));
    });
    return AddPart(root, "Beacon", beacon, roof);
}

void WireVehicle(const Depot& depot, PropertyHandlerController& vehicle, PropertyHandlerMovementController& mover,
                 SceneObject& beacon, const Anchors& anchors)
{
    SceneObject& root = vehicle.object();
    vehicle.events().onMoveToGate.Bind(mover, &PropertyHandlerMovementController::MoveToAircraftStand);
    vehicle.events().onMoveToDepot.Bind(mover, &PropertyHandlerMovementController::MoveToFacility);
    // The mover is told its speed, so an upgrade has to be passed on from the handler.
    vehicle.events().onSpeedUpgraded.Bind(mover, [&mover, &vehicle] { mover.SetSpeed(vehicle.handler().speed()); });

    root.Add<PropertyHandlerPersister>(depot.site.core.persister, depot.state, vehicle);
    auto& automation = root.Add<ControllerAutomation>(&vehicle, &beacon);
    automation.onAutomationEnabled.Bind(vehicle, &PropertyHandlerController::OnAutomationEnabled);
    depot.onVehicleBuilt.Raise({vehicle, automation, anchors});
}

// Shows a piece of the stand's equipment for as long as the vehicle fills or empties the aircraft there.
void WireEquipment(PropertyHandlerController& vehicle, const std::function<SceneObject&()>& equipment)
{
    // The equipment is a function because no stand is known while the vehicle is being built. It
    // is asked again at the end, so the vehicle must still be assigned to the same stand then, or
    // the wrong piece would be hidden.
    PropertyHandlerInstructionAdapter& events = vehicle.events();
    const auto show = [equipment] { equipment().SetActive(true); };
    const auto hide = [equipment] { equipment().SetActive(false); };
    events.onPropertyUnloadToAircraftStarted.Bind(vehicle, show);
    events.onPropertyUnloadToAircraftComplete.Bind(vehicle, hide);
    events.onPropertyLoadFromAircraftStarted.Bind(vehicle, show);
    events.onPropertyLoadFromAircraftComplete.Bind(vehicle, hide);
}

const StandEquipment& EquipmentAt(const Depot& depot, const AircraftStand& stand)
{
    // The equipment is stored in gate order, so a stand's index has to equal that of its gate. An
    // index out of range throws instead of reading past the end.
    return depot.stands.at(static_cast<std::size_t>(stand.index()));
}

void BuildTanker(SceneObject& root, const Depot& depot)
{
    AddWheels(BuildFuelTanker(root));
    auto& tanker = root.Add<TankerController>(depot.config);
    root.Add<SplineFollower>();
    auto& mover = root.Add<PropertyHandlerMovementController>(tanker, kServiceRoadMover);
    // The current stand is dereferenced, so this may run only while the tanker has one. The names
    // captured by reference are themselves references, to the depot and the component, and do not
    // end with this function.
    WireEquipment(tanker, [&]() -> SceneObject& { return EquipmentAt(depot, *tanker.handler().currentStand()).hose; });
    WireVehicle(depot, tanker, mover, AddBeacon(root, {0, 2.35f, 1.7f}), AddAnchors(root, {3.4f, 2.8f, 6.4f}));
}

std::vector<BaggageTrailer*> AddTrailers(SceneObject& root, SceneObject& tugHitch, TrailerHandlerAgent& tug)
{
    std::vector<BaggageTrailer*> trailers;
    const SceneObject* hitch = &tugHitch;
    while (trailers.size() < kTrailers)
    {
        const BaggageTrailerModel model = BuildBaggageTrailer(root);
        // Starts at the hitch it will follow. The trailers are all built on the root, and it is
        // TrailerMovement that ties each to the one ahead.
        model.root.transform().SetPosition(hitch->transform().position());
        for (SceneObject* wheel : model.wheels)
            wheel->Add<UI::Wheel>(model.root.transform(), UI::Wheel::Settings{.maxAngle = 0});
        tug.AddTrailer(model.root.Add<TrailerMovement>(hitch->transform(), kBaggageTrailerLength));
        trailers.push_back(&model.root.Add<BaggageTrailer>(model.slots));
        // The next trailer follows this one's hitch, which makes a chain of tug, first, second and
        // third. Moving on any earlier would make a trailer follow itself.
        hitch = &model.hitch;
    }
    return trailers;
}

void WireBags(const Depot& depot, BaggageCartController& cart, BaggageContainer& bags)
{
    // Each of the four transfers has a pair of events, one as a bag begins and one when it is
    // done: depot to cart, cart to aircraft, aircraft to cart, cart to depot.
    PropertyHandlerInstructionAdapter& events = cart.events();
    events.onBeginNextPropertyLoadFromDepot.Bind(bags, &BaggageContainer::BeginPullingBaggageFromDepot);
    events.onPropertyLoadedFromDepot.Bind(bags, &BaggageContainer::OnBaggagePulledFromDepot);
    events.onBeginNextPropertyUnloadToAircraft.Bind(bags, &BaggageContainer::BeginPushingBaggageToAircraft);
    events.onPropertyUnloadedToAircraft.Bind(bags, &BaggageContainer::OnBaggagePushedToAircraft);
    events.onBeginNextPropertyLoadFromAircraft.Bind(bags, &BaggageContainer::BeginPullingBaggageFromAircraft);
    events.onPropertyLoadedFromAircraft.Bind(bags, &BaggageContainer::OnBaggagePulledFromAircraft);
    events.onBeginNextPropertyUnloadToDepot.Bind(bags, &BaggageContainer::BeginPushingBaggageToDepot);
    events.onPropertyUnloadedToDepot.Bind(bags, &BaggageContainer::OnBaggagePushedToDepot);
    // The starting capacity takes the same way as an upgrade, so the container needs no separate
    // step for it.
    events.onInitialized.Bind(bags, &BaggageContainer::OnCapacityUpgraded);
    events.onCapacityUpgraded.Bind(bags, &BaggageContainer::OnCapacityUpgraded);
    events.onHandlerOperationsFinished.Bind(bags, &BaggageContainer::ClearTrailers);

    // A belt runs just fast enough for each bag to reach its end as the next one sets off.
    const auto pace = [&cart](LuggageBelt& belt) {
        // With a length of 6 and a power of 0.5 the speed is 3, so a bag takes 2 seconds. A belt
        // twice as long runs twice as fast and takes the same time.
        belt.SetSpeed(belt.length() * static_cast<float>(cart.handler().power()));
    };
    // The speed is set anew at each start, so that an upgraded power counts from the next handling
    // on.
    events.onHandlingStart.Bind(cart, [&cart, pace] { pace(cart.GetLuggageBelt(cart.index())); });
    events.onMoveToGate.Bind(bags, [&depot, &bags, pace](PropertyHandler&, AircraftStand& stand) {
        // The stand's belt is set up on the order to move there, ahead of the handling. It is
        // dereferenced, so the belt of each stand must carry a LuggageBelt.
        auto* belt = EquipmentAt(depot, stand).belt.Get<LuggageBelt>();
        pace(*belt);
        bags.SetHandlingBelt(belt);
    });
}

void BuildBaggageCart(SceneObject& root, const Depot& depot)
{
    const BaggageTugModel model = BuildBaggageTug(root);
    AddWheels(model.vehicle);
    auto& cart = root.Add<BaggageCartController>(depot.config);
    root.Add<SplineFollower>();
    auto& mover = root.Add<TrailerHandlerAgent>(cart, kServiceRoadMover);
    auto& bags = root.Add<BaggageContainer>(
        BaggageContainer::Parts{cart, AddTrailers(root, model.hitch, mover), depot.site.bags});
    WireBags(depot, cart, bags);
    WireEquipment(cart, [&]() -> SceneObject& { return EquipmentAt(depot, *cart.handler().currentStand()).belt; });
    WireVehicle(depot, cart, mover, AddBeacon(root, {0, 2.1f, -0.3f}), AddAnchors(root, {3, 2.4f, 6}, {0, 0, -1}));
}

} // namespace

Template<PropertyHandlerController> TankerTemplate(const Depot& depot)
{
    // Runs whenever a vehicle is made from the template, so the Depot has to outlive the template.
    return {"Tanker", [&depot](SceneObject& root) { BuildTanker(root, depot); }};
}

Template<PropertyHandlerController> BaggageCartTemplate(const Depot& depot)
{
    return {"Baggage cart", [&depot](SceneObject& root) { BuildBaggageCart(root, depot); }};
}

} // namespace Nimbo::Content
