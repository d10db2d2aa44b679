// How the airport answers a purchase, and the sounds of its aircraft.
#include "content/interface/world/Steps.h"
#include "content/models/ModelPart.h"
#include "content/models/Palette.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/SceneParts.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/Collectors.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "ui/camera/CameraController.h"
#include "ui/props/MaterialEffects.h"
#include "ui/props/ParticleEffects.h"

namespace Nimbo::Content {
namespace {

// Answers upgrades, purchases and hirings with sounds, confetti, dust and a shake of the camera,
// and gives aircraft their sounds. WireEffects sets up two particle spawners first, then binds
// handlers that reach them through the connectors in one shared Effects. The handlers test
// world.isPlaying() when they fire, not when they are bound, so a save being restored stays quiet.
// Vehicles do not exist yet at wiring time, so they get their handlers from the event that
// announces them.
constexpr float kConfettiHeight = 2;
// Seconds; the rumble fades as it runs out.
constexpr float kNewPlaceShake = 0.6f;

struct Effects
{
    UI::ParticleSystemSpawnerConnector dust{"Dust"};
    UI::ParticleSystemSpawnerConnector confetti{"Confetti"};
};

ParticleSystem::Settings Dust()
{
    // Gravity has the opposite sign to that of the confetti, so the puff drifts up instead of
    // falling.
    return {.mesh = Compose([](MeshBuilder& mesh) { mesh.Sphere(Vec3(0), Vec3(0.5f), Paint::Tinted()); }),
            .colors = {Palette::kWhite, Palette::kCloud},
            .duration = 0.8f,
            .burst = 18,
            .lifetime = 0.8f,
            .speed = 4,
            .size = 1.5f,
            .radius = 1.2f,
            .spread = 85,
            .gravity = -1,
            .spin = 40,
            .fades = true};
}

ParticleSystem::Settings Confetti()
{
    // Members left out here, such as duration and lifetime, keep the defaults of Settings.
    return {.mesh = Compose([](MeshBuilder& mesh) {
                mesh.Box(Vec3(0), {1, 0.15f, 0.7f}, Paint::Tinted());
            }),
            .colors = {Palette::kYellow, Palette::kPink, Palette::kLime, Palette::kSky, Palette::kOrange},
            .burst = 16,
            .speed = 9,
            .size = 0.55f,
            .radius = 0.6f,
            .gravity = 14};
}

// It stays off until play begins, or everything that the save brings back would arrive in a cloud.
void AddSpawner(const World& world, UI::ParticleSystemSpawnerConnector& connector, const ParticleSystem::Settings& look)
{
    // The look is copied into the builder, which runs for effects spawned long after the caller's
    // temporary is gone.
    const Template<ParticleSystem> effect(connector.name(), [look](SceneObject& root) {
        root.Add<ParticleSystem>(look);
        root.Add<UI::ParticleSystemAutoDispose>();
    });
    auto& spawner = world.root.Add<UI::ParticleSystemSpawner>(connector, effect, &world.root);
    spawner.SetEnabled(false);
    world.core.lifecycle.onPlayBegin.Bind(spawner, &Component::SetEnabled, true);
}

// Builds a model up from the ground, when it appears during play.
class Construction final : public Component
{
public:
    explicit Construction(const World& world) : _world(world) {}

private:
    static constexpr float kHeight = 4;

    void OnEnable() override
    {
        // A desk that is enabled while the save is being restored stands there at once, without
        // rising.
        if (!_world.isPlaying())
            return;
        // The clipping plane and the parts share this one material, so moving the plane changes
        // where every part is cut off.
        const auto material = std::make_shared<Material>();
        SceneObject& level = object().AddChild("Level");
        level.Add<UI::ClippingPlane>(material);
        const auto renderers = object().GetAllInChildren<MeshRenderer>();
        // The callback holds handles, not references, because the level is destroyed from inside
        // it and may be gone at the next call.
        _rising.Start(*this, {.from = 0, .to = kHeight, .duration = 0.8f},
                      [level = Handle(&level), material,
                       parts = std::vector<Handle<MeshRenderer>>(renderers.begin(), renderers.end())](float height) {
                          // The easing may round to the full height a frame before the end.
                          if (!level)
                              return;
                          level->transform().SetLocalPosition(kUp * height);
                          // At a height of 3.9 the parts still wear the clipping material. At 4
                          // they are given null, which takes it off them again.
                          for (const Handle<MeshRenderer>& part : parts)
                              part->SetMaterial(height < kHeight ? material : nullptr);
                          if (height >= kHeight)
                              level->Destroy();
                      });
    }

    const World& _world;
    // A member, because the rise goes on after OnEnable has returned.
    Tween _rising;
};

void Cheer(const World& world, const Effects& effects, const Component& place, UI::SoundDefinition& sound)
{
    if (!world.isPlaying())
        return;
    sound.Play();
    effects.confetti.GetInstance(place.transform().position() + kUp * kConfettiHeight);
}

void CheerUpgrades(const World& world, const Effects& effects, AttributesHolder& holder)
{
    holder.onAttributeUpgraded.Bind(holder, [&](ExposedAttribute& attribute) {
        // The pointer form of dynamic_cast gives null for other attributes instead of throwing. A
        // count that goes up means a new place, which gets a shake and the unlock sound in place
        // of confetti.
        const bool isNewPlace = dynamic_cast<CountAttribute*>(&attribute) != nullptr;
        if (!isNewPlace)
            Cheer(world, effects, holder, Sounds().upgrade);
        else if (world.isPlaying())
        {
            // The ground rumbles as the new place goes up.
            Sounds().unlock.Play();
            world.interface.rig.controller.Shake(kNewPlaceShake);
        }
    });
}

// For something that is bought, and then upgraded and staffed.
void CheerPurchases(const World& world, Effects& effects, AttributesHolder& holder, ControllerAutomation* automation)
{
    holder.object().Add<UI::SpawnPuff>(effects.dust);
    CheerUpgrades(world, effects, holder);
    // Forecourt spots pass null and so get only the puff and the cheers for upgrades.
    if (automation != nullptr)
        automation->onAutomationPurchased.Bind(holder, [&] { Cheer(world, effects, holder, Sounds().unlock); });
}

void WireAircraftSounds(const World& world)
{
    const auto inView = [&world](UI::SoundDefinition& sound) {
        return [&world, &sound](const Component& aircraft) {
            // The middle of the viewport is (0.5, 0.5), so the limit of 1 reaches somewhat past
            // its edges. An aircraft at (1.3, 0.5) is 0.8 away and heard, one at (1.6, 0.5) is 1.1
            // away and silent.
            const Vec3 point = world.interface.rig.camera.WorldToViewportPoint(aircraft.transform().position());
            if (world.isPlaying() && glm::distance(Vec2(point), Vec2(0.5f)) < 1)
                sound.Play();
        };
    };
    const TowerParts& tower = world.airport.airside.tower;
    tower.controller.events().onTakeOff.Bind(world.root, inView(Sounds().takeOff));
    // The event also carries the reward, which this handler leaves out.
    tower.collector.onCurrencyCollected.Bind(world.root, inView(Sounds().coin));
    // The chime has no test of the view: an aircraft waiting to taxi calls for the player wherever
    // the camera is.
    tower.controller.events().onWaitingForTaxiToRunway.Bind(world.root, [&world] {
        if (world.isPlaying())
            Sounds().chime.Play();
    });
}

} // namespace

void WireEffects(const World& world)
{
    // The handlers keep references to this object, so it is handed to the world root and not left
    // on the stack, where it would end with this function.
    Effects& effects = *KeepParts(world.root, std::make_unique<Effects>());
    AddSpawner(world, effects.dust, Dust());
    AddSpawner(world, effects.confetti, Confetti());

    const Forecourt& forecourt = world.airport.landside.forecourt;
    CheerUpgrades(world, effects, forecourt.controller);
    for (const Spot& spot : forecourt.spots)
        CheerPurchases(world, effects, spot.controller, nullptr);
    world.ForEachDeskHall([&](const auto& hall) {
        CheerUpgrades(world, effects, hall.controller);
        for (const Desk& desk : hall.desks)
        {
            CheerPurchases(world, effects, desk.controller, &desk.automation);
            desk.root.Add<Construction>(world);
        }
    });

    const AirsideParts& airside = world.airport.airside;
    CheerPurchases(world, effects, airside.tower.controller, &airside.tower.automation);
    for (const GateParts& gate : airside.gates)
        CheerPurchases(world, effects, gate.controller, &gate.automation);
    for (const FacilityParts* facility : {&airside.fuelStation, &airside.baggageSorting})
    {
        CheerUpgrades(world, effects, facility->controller);
        // The capture by reference outlives this loop. That works because world and effects name
        // objects that live on, and the vehicle comes in as an argument.
        facility->onVehicleBuilt.Bind(world.root, [&](const VehicleParts& vehicle) {
            CheerPurchases(world, effects, vehicle.controller, &vehicle.automation);
        });
    }
    WireAircraftSounds(world);
}

} // namespace Nimbo::Content
