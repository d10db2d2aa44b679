#include "content/startup/FrameRateDisplay.h"

#include "game/core/FPSCounter.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"

namespace Nimbo::Content {

void AddFrameRateDisplay(SceneManager& scenes)
{
    SceneObject& root = scenes.active().AddObject("FrameRate");
    scenes.KeepAlive(root);
    root.Add<Canvas>(Canvas::Settings{.sortingOrder = 1000});
    root.Add<CanvasScaler>().MatchHeightFromAspect(9.0f / 16);

    Image& plate =
        AddBox(root, "Plate", Anchoring::At(Anchor::kBottomLeft, {0, 0}, {170, 48}), {.fill = Color::Hex(0, 0.6f)});
    plate.SetRaycastTarget(false);
    root.Add<FPSCounter>(AddLabel(plate.object(), "", Anchoring::Fill(), {.size = 32, .color = Color::Hex(0xFFFFFF)}));
}

} // namespace Nimbo::Content
