// What every window has: a card with a title and a way out, the clips that bring it in, and an opener in the scene.
//
//   void BuildHelpWindow(SceneObject& root)
//   {
//       const WindowFrame frame = AddWindowFrame(root, {.titleTerm = "Panel.Title.Help", .icon = Sprite("bell")});
//       LocalizedText& text = AddLocalizedLabel(frame.body, "", Anchoring::Fill(), Theme::kBody);
//       frame.Serve(root.Add<UI::PopupWindow>(text, PopUp()));
//   }
//   UI::PanelOpener& help = AddOpener(windows, {"HelpWindow", BuildHelpWindow});
#pragma once

#include "content/windows/kit/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/PanelOpener.h"

namespace Nimbo::Content {

// In the window queue. A higher one dismisses the window on the screen, and an equal one waits.
namespace Priority {
inline constexpr int kRequest = 0;
inline constexpr int kWindow = 20;
inline constexpr int kWindowOverWindow = 30;
inline constexpr int kWelcomeBack = 100;
} // namespace Priority

struct WindowLook
{
    // Empty when the window writes its title itself.
    std::string titleTerm;
    Sprite icon;
    Theme::Tone tone = Theme::kBlue;
    // Of the body, which is kBodyWidth wide. Up to 1300 fits every screen.
    float bodyHeight = 600;
    // Without this it has no close button, and a tap beside it does nothing.
    bool closable = true;
};

struct WindowFrame
{
    static constexpr float kBodyWidth = 900;

    Image& card;
    SceneObject& body;
    LocalizedText& title;
    // The close button, the Escape key and a tap beside the card.
    Event<>& onClose;

    // Lets the player close the panel, gives it its sound, and lets its card hide what lies behind it.
    void Serve(UI::Panel& panel) const;
};

// Makes `root` fill the canvas, with a card in its middle.
WindowFrame AddWindowFrame(SceneObject& root, const WindowLook& look);

// Raises its event for the Escape key, while it is enabled.
class CloseRequest final : public Component
{
public:
    Event<> onClose;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnBackPressed();

    std::int64_t _enabledInFrame = 0;
};

// For a panel whose object has an Animation and a CanvasGroup. One pops up in place, the other slides up from below.
UI::PanelAnimationSet PopUpClips();
UI::PanelAnimationSet SlideUpClips();

// For a window that pops up, and with an interval redraws itself that often.
UI::Panel::Settings PopUp(int priority = Priority::kWindow, float updateInterval = 0);

// The window is built under the main canvas when it is first opened.
UI::PanelOpener& AddOpener(SceneObject& parent, const Template<UI::Panel>& window,
                           UI::PanelConnector* connector = nullptr);

} // namespace Nimbo::Content
