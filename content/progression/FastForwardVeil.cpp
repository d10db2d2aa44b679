/*
 * Covers the screen while an absence is being simulated, switched on and off by the simulator's
 * start and finish events.
 */
#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "content/windows/kit/Theme.h"
#include "game/progression/GameSimulator.h"
#include "platform/widgets/Widgets.h"

namespace Nimbo::Content {

void AddFastForwardVeil(const AirportCore& core, const Interface& interface)
{
    Image& dim = AddBox(interface.overlayCanvas.object(), "FastForward", Anchoring::Fill(), {.fill = Theme::kDim});
    // The dimmed box fills the overlay and catches taps, so the interface beneath it cannot be
    // used meanwhile.
    dim.SetRaycastTarget(true);
    SceneObject& veil = dim.object();
    AddPicture(veil, Sprite("time_travel"), Anchoring::At(Anchor::kCenter, {0, 110}, {280, 280}));
    AddLocalizedLabel(veil, "Simulation.Running", Anchoring::At(Anchor::kCenter, {0, -120}, {900, 110}), Theme::kTitle);
    // Hidden until a simulation starts. The picture and the label are its children and follow it.
    veil.SetActive(false);

    core.simulator.onSimulationStarted.Bind(veil, &SceneObject::SetActive, true);
    core.simulator.onSimulationFinished.Bind(veil, &SceneObject::SetActive, false);
}

} // namespace Nimbo::Content
