// The parts of the scenery that move: the antennas, the barriers of the vehicles' bays, and the jet bridges' roofs.
#include "ui/props/Props.h"

#include "content/airports/scenery/Scenery.h"
#include "content/interface/world/Steps.h"
#include "content/models/Palette.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "platform/render/MeshBuilder.h"
#include "ui/props/MaterialEffects.h"

namespace Nimbo::Content {
namespace {

constexpr float kAntennaDegreesPerFrame = 1.2f;
constexpr float kPoleHeight = 1;
constexpr float kBridgeDotSize = 0.6f;

void DrawPost(MeshBuilder& mesh)
{
    // Reaches 0.25 above the pivot of the pole, so that the pole seems to be held by the post.
    mesh.Block(Vec3(0), {0.45f, kPoleHeight + 0.25f, 0.45f}, Palette::kYellow);
}

void DrawPole(MeshBuilder& mesh)
{
    // Five bands of 0.6 run from X = 0 to X = 3, so the pole turns about its end. Bands 0, 2 and 4
    // are red, which makes both ends red.
    for (int band = 0; band < 5; ++band)
        mesh.Box({0.3f + 0.6f * static_cast<float>(band), 0, 0}, {0.6f, 0.2f, 0.16f},
                 band % 2 == 0 ? Palette::kRed : Palette::kWhite);
}

// Each is up while its bay's vehicle is out.
void AddBarriers(const World& world, const FacilityParts& facility, const FacilityPlan& plan, float noseLength)
{
    const MeshPtr post = Compose(DrawPost), pole = Compose(DrawPole);
    // In the order of the plan's bays, because a vehicle finds its barrier by its index.
    std::vector<UI::PoleSwitch*> barriers;
    for (const BayPlan& bay : plan.bays)
    {
        const Vec3 place{bay.island.east - 0.3f, 0, bay.parking.position.z - noseLength};
        SceneObject& arm = AddPart(AddPart(world.root, "Barrier", post, place), "Pole", pole, kUp * kPoleHeight);
        // The first angle, 82 degrees about Z, lifts the pole from lying along +X to nearly
        // upright; zero leaves it level.
        barriers.push_back(&arm.Add<UI::PoleSwitch>(arm.transform(), Vec3{0, 0, 82}, Vec3(0)));
    }
    // The list is copied into the callback, since this function has long returned when a vehicle
    // is built. The switches it points to belong to the scene.
    facility.onVehicleBuilt.Bind(world.root, [barriers](const VehicleParts& built) {
        PropertyHandlerController& vehicle = built.controller;
        // Makes one handler for each direction. The index is looked up when the event fires, and
        // at() throws if there is no such bay.
        const auto set = [barriers, &vehicle](bool isUp) {
            return [=, &vehicle] { barriers.at(static_cast<std::size_t>(vehicle.index()))->SetState(isUp); };
        };
        vehicle.events().onMoveToGate.Bind(vehicle, set(true));
        vehicle.events().onHandlerOperationsFinished.Bind(vehicle, set(false));
    });
}

// From near by, passengers can be watched on their way through a jet bridge.
void OpenUpWhileInUse(const World& world, JetBridgeController& bridge)
{
    // Inactive parts count too, so a bridge that is not yet in use is wired as well. Each renderer
    // gets its own animator.
    for (MeshRenderer* part : bridge.object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
    {
        auto& roof = bridge.object().Add<UI::SeeThroughAnimator>(*part, kBridgeDotSize, 0.6f);
        // Only opening depends on the zoom. Closing is unconditional, so a roof opened from near
        // by also closes after the camera has moved away.
        const auto open = [&world, &roof] {
            if (world.layers.details.activeSelf())
                roof.AnimateOpen();
        };
        bridge.events().onInitialized.Bind(roof, &UI::SeeThroughAnimator::Close);
        bridge.events().onPropertyLoadFromAircraftStarted.Bind(roof, open);
        bridge.events().onPropertyLoadFromAircraftComplete.Bind(roof, &UI::SeeThroughAnimator::AnimateClose);
        bridge.events().onPropertyUnloadToAircraftStarted.Bind(roof, open);
        bridge.events().onPropertyUnloadToAircraftComplete.Bind(roof, &UI::SeeThroughAnimator::AnimateClose);
    }
}

} // namespace

void WireProps(const World& world)
{
    const AirportParts& airport = world.airport;
    for (SceneObject* antenna : airport.scenery.turningParts)
        antenna->Add<UI::TransformRotator>(kUp * kAntennaDegreesPerFrame);

    AddBarriers(world, airport.airside.fuelStation, airport.plan.airside.fuelStation, 3.6f);
    AddBarriers(world, airport.airside.baggageSorting, airport.plan.airside.baggageSorting, 2.2f);
    // Relies on each gate having a jet bridge among its children, active or not, as the result is
    // dereferenced at once.
    for (const GateParts& gate : airport.airside.gates)
        OpenUpWhileInUse(world, *gate.controller.object().GetInChildren<JetBridgeController>(Search::IncludeInactive));
}

} // namespace Nimbo::Content
