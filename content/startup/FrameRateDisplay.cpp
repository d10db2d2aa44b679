/*
 * Puts a translucent plate with a counter label on a canvas of its own at order 1000, well above
 * the loading screen and the intro.
 */
#include "content/startup/FrameRateDisplay.h"

#include "content/windows/kit/Displays.h"
#include "platform/scene/SceneManager.h"
#include "ui/debug/FPSCounter.h"

namespace Nimbo::Content {

void AddFrameRateDisplay(SceneManager& scenes)
{
    SceneObject& root = AddFullScreenCanvas(scenes.active(), "FrameRate", 1000);
    scenes.KeepAlive(root);

    Image& plate =
        AddBox(root, "Plate", Anchoring::At(Anchor::kBottomLeft, {0, 0}, {170, 48}), {.fill = Color::Hex(0, 0.6f)});
    // Otherwise the plate would take touches in its corner.
    plate.SetRaycastTarget(false);
    root.Add<UI::FPSCounter>(
        AddLabel(plate.object(), "", Anchoring::Fill(), {.size = 32, .color = Color::Hex(0xFFFFFF)}));
}

} // namespace Nimbo::Content
