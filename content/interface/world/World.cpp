/*
 * Builds the interface that floats over the airport and ties it to the game's events. WireWorld
 * creates the layers and the UI controller, gathers them with the airport in one World, and passes
 * that to the wiring steps. The steps leave callbacks behind that refer to this World, so it is
 * stored in the scene before the first of them runs. From then on a component switches the layers
 * by zoom on each update.
 */
#include "content/interface/world/World.h"

#include "content/interface/world/Steps.h"
#include "content/startup/SceneParts.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/BankController.h"
#include "game/progression/GameSimulator.h"
#include "platform/render/Camera.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/UIController.h"

namespace Nimbo::Content {
namespace {

// Half the height of the view, in metres.
constexpr float kDetailsWithin = 42;
// Larger than the limit for details, so the details never show without the activity. At 50, for
// example, only the activity does.
constexpr float kActivityWithin = 76;

class LayersByZoom final : public Component
{
public:
    LayersByZoom(const Camera& camera, const WorldLayers& layers) : _camera(camera), _layers(layers) {}

private:
    void OnUpdate() override
    {
        _layers.details.SetActive(_camera.orthographicSize() < kDetailsWithin);
        _layers.activity.SetActive(_camera.orthographicSize() < kActivityWithin);
    }

    const Camera& _camera;
    // A copy, because the original is a local of WireWorld; the references inside it still lead to
    // the same scene objects.
    WorldLayers _layers;
};

// The counters would race while an absence is caught up on; the coins it earned fly to them when the player is back.
// A turned phone keeps the HUD at the scale of the windows.
void WireUIController(const AirportCore& core, UI::UIController& controller)
{
    core.bank.onCurrencyNotSpent.Bind(controller, &UI::UIController::OnUnableToSpend);
    // Hidden when a simulation starts, and shown again by whichever of the two events below comes
    // first.
    core.simulator.onSimulationStarted.Bind(controller, &UI::UIController::SetHUDVisibility, false);
    core.lifecycle.onWelcomeBack.Bind(controller, &UI::UIController::SetHUDVisibility, true);
    core.lifecycle.onPlayBegin.Bind(controller, &UI::UIController::SetHUDVisibility, true);
    UI::InputModule::events().onOrientationChange.Bind(controller, &UI::UIController::AdjustCanvasesScale);
}

} // namespace

bool World::isPlaying() const
{
    return core.lifecycle.state() == LifecycleManager::State::Play;
}

void World::OpenPageOf(Trackable& subject) const
{
    interface.connectors.sections.OpenPanelWithContext(subject);
}

void World::Notify(std::string term) const
{
    interface.connectors.notice.OpenPanelWithContext(std::move(term));
}

void WireWorld(const AirportCore& core, const AirportParts& airport, const Interface& interface)
{
    SceneObject& root = core.scene.AddObject("World interface");
    SceneObject& canvas = interface.worldCanvas.object();
    // Created from back to front: a braced list is evaluated from left to right, and later
    // children are drawn over earlier ones.
    const WorldLayers layers{canvas.AddChild("Details"), canvas.AddChild("Activity"), canvas.AddChild("Toasts")};
    root.Add<LayersByZoom>(interface.rig.camera, layers);

    UI::UIController& controller = BuildUIController(root, airport, interface);
    WireUIController(core, controller);
    // The World on the right is a temporary. KeepParts gives it a lasting home at the root, which
    // the references captured by the steps depend on.
    const World& world = KeepParts(root, World{core, airport, interface, root, layers, controller});
    WireTaps(world);
    WireIndicators(world);
    WireEarnings(world);
    WireEffects(world);
    WireProps(world);
}

} // namespace Nimbo::Content
