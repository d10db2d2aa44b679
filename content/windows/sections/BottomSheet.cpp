#include "content/windows/sections/BottomSheet.h"

#include "content/sounds/GameSounds.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/UIController.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// Hides the lower corners below the screen's edge.
constexpr float kSkirt = 80;

struct LatestSheet
{
    Handle<UI::Panel> panel;
};

class SheetManners final : public Component
{
public:
    explicit SheetManners(CloseRequest& escape) : _escape(escape) {}

private:
    // This comes before the panel takes the camera, so the other sheet cannot let go of it afterwards.
    void OnEnable() override
    {
        for (SceneObject& other : object().parent()->children())
        {
            if (&other == &object() || other.Get<SheetManners>() == nullptr)
                continue;
            other.Get<UI::Panel>()->DismissImmediately();
            other.SetActive(false);
        }
        Runtime::Service<LatestSheet>().panel = object().Get<UI::Panel>();
    }

    // The Escape key is for the window on top. The unlock and happiness windows are no panels, and have a dim of their
    // own.
    void OnUpdate() override
    {
        _escape.SetEnabled(UI::MainCanvas::currentPanel() == nullptr && !UI::UIController::isDimShown());
    }

    CloseRequest& _escape;
};

} // namespace

UI::Panel::Settings BottomSheet::PanelSettings()
{
    return {.priority = UI::Panel::kImmediate, .dimBackground = false, .animationSet = SlideUpClips()};
}

void BottomSheet::Serve(UI::Panel& panel) const
{
    const Anchoring corner = Anchoring::At(Anchor::kTopRight, {-34, -32}, {kTapSize, kTapSize});
    AddIconButton(body, Sprite("close"), corner, kSnow).button.onClick.Bind(panel, &UI::Panel::Dismiss);
    onClose.Bind(panel, &UI::Panel::Dismiss);
    panel.onShow().Bind(Sounds().swish, &UI::SoundDefinition::Play);
}

BottomSheet AddBottomSheet(SceneObject& root, float height)
{
    MakeElement(root, Anchoring::Fill());
    // Behind the dim of the windows.
    root.SetAsFirstSibling();
    root.Add<CanvasGroup>();
    root.Add<Animation>();
    auto& escape = root.Add<CloseRequest>();
    root.Add<SheetManners>(escape);

    const Anchoring place = Anchoring::Bottom(height + kSkirt, {.bottom = -kSkirt}).WithMaxWidth(kColumnWidth);
    SceneObject& sheet = AddBox(root, "Sheet", place, kSheet).object();
    return {AddElement(sheet, "Body", Anchoring::Fill({.bottom = kSkirt})), escape.onClose};
}

SheetHeader AddSheetHeader(SceneObject& parent, const Tone& tone)
{
    const Anchoring place = Anchoring::Top(BottomSheet::kHeaderHeight, Insets::All(14));
    SceneObject& bar = AddBox(parent, "Header", place, Chunky(tone, 44)).object();
    return {bar, AddHalo(bar, Anchoring::At(Anchor::kLeft, {16, 0}, {104, 104}))};
}

bool IsASheetUp()
{
    const Handle<UI::Panel>& sheet = Runtime::Service<LatestSheet>().panel;
    return sheet && sheet->isShown();
}

} // namespace Nimbo::Content
