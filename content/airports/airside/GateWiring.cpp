/*
 * Builds the gates, each with its stand, three ways for passengers to board, a figure container,
 * staff and the roadworks that stand there while it is locked. The three boarding means share one
 * base, so their passenger events are wired by one function. A gate is built switched off, and the
 * roadworks outside it react when it is switched on. The finished gates are added to the apron in
 * the order of the plan, which is also how they are matched to other parts.
 */
#include "content/airports/airside/Steps.h"
#include "content/airports/plan/Paths.h"
#include "content/models/BuildingSites.h"
#include "game/airport/airside/AirsidePersisters.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/navigation/GateContainer.h"
#include "game/airport/navigation/HandlerMovers.h"
#include "game/model/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplineFollower.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace Nimbo::Content {
namespace {

constexpr float kStairTruckSpeed = 3;

// `models` lists the objects that belong to this means: the cones, the truck or the bridge.
BoardingHandlerController::Parts PartsOf(AircraftGateController& gate, const Walkway& way,
                                         std::vector<SceneObject*> models)
{
    return {gate, PathOf(way.boarding), PathOf(way.unboarding), std::move(models)};
}

// Cones along the way to a small aircraft.
DirectBoardingController& AddWalkway(AircraftGateController& gate, const GatePlan& plan)
{
    SceneObject& object = gate.object().AddChild("Walkway");
    SceneObject& cones = object.AddChild("Cones");
    const std::vector<Vec3>& steps = plan.onFoot.unboarding.points;
    // Starts at the fourth point of the way and takes every second one: 3, 5, 7 and so on. The row
    // ends at the first such point within 1 of the stand's south edge, even if later points lie
    // further in.
    for (std::size_t step = 3; step < steps.size() && steps[step].z > plan.standArea.south + 1; step += 2)
        MoveTo(AddPart(cones, "Cone", TrafficCone()), {steps[step] + Vec3{0.7f, 0, 1}});
    return object.Add<DirectBoardingController>(PartsOf(gate, plan.onFoot, {&cones}));
}

StairTruckController& AddStairTruck(AircraftGateController& gate, const GatePlan& plan)
{
    SceneObject& object = gate.object().AddChild("Stair truck");
    const VehicleModel model = BuildStairTruck(object);
    // The truck waits where its path to the aircraft begins, so its first drive starts without a
    // jump.
    MoveTo(model.root, plan.stairsToAircraft.firstPose());
    AddWheels(model);

    auto& stairs = object.Add<StairTruckController>(
        PartsOf(gate, plan.byStairs, {&model.root}),
        StairTruckController::Settings{.pathToAircraft = PathOf(plan.stairsToAircraft, Ease::InOutSine),
                                       .pathToParking = PathOf(plan.stairsToParking, Ease::InOutSine),
                                       .speed = kStairTruckSpeed});
    model.root.Add<SplineFollower>();
    auto& mover = model.root.Add<HandlerSplineController>(stairs);
    // The path is bound as a fixed argument, so each event always sends the truck along its own
    // route.
    stairs.events().onMoveToGate.Bind(mover, &HandlerSplineController::SetPath, stairs.pathToAircraft());
    stairs.events().onMoveToDepot.Bind(mover, &HandlerSplineController::SetPath, stairs.pathToParking());
    return stairs;
}

JetBridgeController& AddJetBridge(AircraftGateController& gate, const GatePlan& plan, Color accent)
{
    SceneObject& object = gate.object().AddChild("Jet bridge");
    const JetBridgeModel model = BuildJetBridge(object, GatePlan::kJetBridgeReach, accent);
    MoveTo(model.root, plan.jetBridge);

    auto& animator = object.Add<Animator>();
    // Makes a state whose clip slides the cab along its own z axis. The end points are captured by
    // value because the clip is played after this function has returned.
    const auto slide = [&](const std::string& name, float seconds, float from, float to) {
        const auto apply = [&cab = model.cab, from, to](SceneObject&, float progress) {
            cab.transform().SetLocalPosition({0, 0, Lerp(from, to, Eased(Ease::InOutSine, progress))});
        };
        animator.AddState(name, MakeClip({.name = name, .length = seconds, .apply = apply}));
    };
    animator.AddState("Retracted");
    // The two slides mirror each other: one ends at the full travel, where the other starts, and
    // that one ends at 0 again. Change an end point in both, or the cab will jump.
    slide("JetBridgeIn", 2.5f, 0, kJetBridgeTravel);
    slide("JetBridgeOut", 1, kJetBridgeTravel, 0);

    auto& bridge = object.Add<JetBridgeController>(PartsOf(gate, plan.byJetBridge, {&model.root}));
    // The bridge is bound to the gate itself here, so it follows the aircraft's handling and not
    // just the passengers.
    gate.onAircraftReadyToHandle.Bind(bridge, &JetBridgeController::OnAircraftReadyToHandle);
    gate.onAircraftHandlingDone.Bind(bridge, &JetBridgeController::OnAircraftHandlingDone);
    return bridge;
}

// Called for each of the three means with the same container, so the figures are tracked alike
// whichever one the passengers use.
void WireFigures(BoardingHandlerController& means, GateContainer& figures)
{
    BoardingHandlerEventAdapter& events = means.boardingEvents();
    events.onGoToAircraft.Bind(figures, &GateContainer::OnGoToAircraft);
    events.onEnteredAircraft.Bind(figures, &GateContainer::OnEnteredAircraft);
    events.onGoToArrivals.Bind(figures, &GateContainer::OnGoToArrivals);
    events.onEnteredArrivals.Bind(figures, &GateContainer::OnEnteredArrivals);
}

void DrawRoadworks(MeshBuilder& mesh)
{
    for (const float z : {-7.0f, 8.0f})
    {
        // Named so that it lasts to the end of the loop's body: the placement holds for as long as
        // this object lives. A barrier of 12 from x -6 ends at 6, centred on the stand.
        const auto westEnd = mesh.At({-6, 0, z}, Facing::kEast);
        mesh.Append(*SiteBarrier(12));
    }
    for (const Vec3 place : {Vec3{-8, 0, -6}, Vec3{8, 0, -6}, Vec3{-8, 0, 7}, Vec3{8, 0, 7}})
    {
        const auto frame = mesh.At(place, 0, 1.4f);
        mesh.Append(*TrafficCone());
    }
    const auto middle = mesh.At({1.5f, 0, 1}, 20);
    mesh.Append(*BuildingMaterials());
}

GateParts BuildGate(const AirportSite& site, SceneObject& gates, const GatePlan& plan, const AircraftGateConfig& config)
{
    SceneObject& object = gates.AddChild("Gate", plan.stand.position);
    // Switched off before the components are added, so that they do not start on a gate that is
    // only half wired.
    object.SetActive(false);
    // The six paths have the same type, so the compiler would not notice two that were swapped.
    auto& gate = object.Add<AircraftGateController>(
        config, AircraftGatePaths{PathOf(plan.entry), PathOf(plan.pushback), PathOf(plan.tankerEntry),
                                  PathOf(plan.tankerExit), PathOf(plan.cartEntry), PathOf(plan.cartExit)});
    // The gate's progress is stored with the state of the tower.
    object.Add<AircraftStandPersister>(site.core.persister, site.core.assets.data.towerState, gate);
    auto& stand = object.AddChild("Stand").Add<AircraftStandController>(gate);

    auto& onFoot = AddWalkway(gate, plan);
    auto& stairs = AddStairTruck(gate, plan);
    auto& bridge = AddJetBridge(gate, plan, site.plan.layout.palette.accent);
    const std::vector<BoardingHandlerController*> boardingMeans{&onFoot, &stairs, &bridge};
    auto& figures = object.Add<GateContainer>(site.passengers);
    gate.SetAgentContainer(&figures);
    for (BoardingHandlerController* means : boardingMeans)
        WireFigures(*means, figures);

    // The gate passes its automation to the walkway only, and the stair truck needs none.
    auto& automation = object.Add<ControllerAutomation>(&gate, &AddStaff(object, Uniform::GroundCrew, plan.staff));
    automation.onAutomationEnabled.Bind(gate, &AircraftGateController::OnAutomationEnabled);
    automation.onAutomationEnabled.Bind(bridge, &PropertyHandlerController::OnAutomationEnabled);

    // Attached to the site's root and not to the gate, since a child of an inactive gate would be
    // hidden with it, just when the roadworks should show.
    SceneObject& roadworks = AddPart(site.root, "Locked stand", Compose(DrawRoadworks), plan.stand.position);
    MarkStatic(roadworks);
    HideWhileActive(object, roadworks);

    // Leaves a margin of 1 on each side: a stand of 40 by 50 gets a box of 38 by 48. The second
    // component of the area's size is its depth along z.
    const Vec3 ground{plan.standArea.size().x - 2, 0.1f, plan.standArea.size().y - 2};
    return {.controller = gate,
            .stand = stand,
            .automation = automation,
            .figures = figures,
            .boardingMeans = boardingMeans,
            .anchors = AddAnchors(object, ground),
            .doorAnchors = AddAnchors(object, {6, 3.5f, 7}, {5.5f, 0, -5.5f}),
            .lockedAnchors = AddAnchors(roadworks, {16, 1.5f, 16})};
}

} // namespace

std::vector<GateParts> BuildGates(const AirportSite& site, const Json& tuning, ApronController& apron)
{
    // One config serves the whole row, so the range of levels is the same at each gate.
    const auto& config = site.MakeConfig<AircraftGateConfig>("Gate", tuning["gate"]);
    // Levels count from 1 and the classes from 0, so the last class, 4, is reached at level 5.
    if (config.level().intValue() < 1 ||
        config.level().maxIntValue() > static_cast<int>(AirportClass::Intercontinental) + 1)
        tuning["gate"]["level"].Fail("levels from 1 to 5, one for each class of aircraft");

    // A gate's index is its place among its siblings.
    SceneObject& parent = site.root.AddChild("Gates");
    std::vector<GateParts> gates;
    // The vector may move its elements as it grows. The apron is given the controller, which
    // belongs to the scene, and not the element, so this does no harm.
    for (const GatePlan& plan : site.plan.airside.gates)
        apron.AddGate(gates.emplace_back(BuildGate(site, parent, plan, config)).controller);
    return gates;
}

} // namespace Nimbo::Content
