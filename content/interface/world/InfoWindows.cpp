// The small windows that the airport itself opens: the offer of a new place, happiness, and the passing notice.
#include "content/interface/world/Steps.h"
#include "content/startup/GameAssets.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "game/airport/terminal/Happiness.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/UIController.h"
#include "ui/hud/HUD.h"
#include "ui/hud/Toasts.h"
#include "ui/screens/InfoPanels.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kNoticeTime = 3;

// Every session opens at the bottom of the scale, so that end looks bored rather than angry.
Sprite MoodIcon(int step)
{
    // Steps 0 and 1 give "bored_0" and "bored_1"; from step 2 on the name is "mood_2", "mood_3"
    // and so forth.
    return Sprite((step < 2 ? "bored_" : "mood_") + std::to_string(step));
}

// The unlock's callback does the spending, so its button only has to follow the balance.
class OnlyIfAffordable final : public Component
{
public:
    OnlyIfAffordable(const UI::UnlockStandPanel& offer, Button& button) : _offer(offer), _button(button) {}

private:
    // Asked again on each update, so the button reacts to a changed balance as well as to a new
    // price when the window is shown for another offer.
    void OnUpdate() override { _button.SetInteractable(Runtime::Service<GameAssets>().bank.CanSpend(_offer.price())); }

    // Held by reference, so the panel and the button have to last as long as this component; they
    // belong to the same window.
    const UI::UnlockStandPanel& _offer;
    Button& _button;
};

// These windows are no panels: activating one shows it.
WindowFrame AddFixedWindow(SceneObject& root, const WindowLook& look)
{
    // Switched off before the animation is added. It plays on enable, so it would otherwise run
    // while the scene is being built instead of when the window is shown.
    root.SetActive(false);
    const WindowFrame frame = AddWindowFrame(root, look);
    root.Add<Animation>(Animation::Settings{.clips = {PopUpClips().showPanelClip}, .playOnEnable = true});
    return frame;
}

UI::UnlockStandPanel& BuildUnlockWindow(SceneObject& root)
{
    const WindowFrame frame = AddFixedWindow(
        root, {.titleTerm = "Panel.Title.Unlock", .icon = Sprite("lock"), .tone = kGreen, .bodyHeight = 400});
    SceneObject& card = AddCard(frame.body, "Offer", Anchoring::Top(220));
    AddIconTile(card, Sprite("upgrade"), Anchoring::At(Anchor::kLeft, {24, 0}, {172, 172}), kGreen);
    // Empty for now, because the count depends on the offer; the panel receives this label and the
    // price's text below.
    Label& count = AddLabel(card, "", Anchoring::Top(64, {224, 24, 24, 0}), Left(kHeading));
    AddLocalizedLabel(card, "Unlock.Description", Anchoring::Fill({224, 92, 24, 20}), Left(kBody));
    const UI::CurrencyButton::Parts buy =
        AddPriceFace(frame.body, "Unlock", Anchoring::At(Anchor::kBottom, {0, 6}, {440, 140}), {"Unlock.Confirm"});

    auto& panel = root.Add<UI::UnlockStandPanel>(buy.text, count);
    root.Add<OnlyIfAffordable>(panel, buy.button);
    buy.button.onClick.Bind(panel, &UI::UnlockStandPanel::Unlock);
    frame.onClose.Bind(panel, &UI::UnlockStandPanel::Close);
    return panel;
}

UI::HappinessInfoPanel& BuildHappinessWindow(SceneObject& root)
{
    const WindowFrame frame =
        AddFixedWindow(root, {.titleTerm = "Panel.Title.Happiness", .icon = MoodIcon(4), .bodyHeight = 560});
    SceneObject& scale = AddRow(frame.body, "Moods", Anchoring::Top(110), {.spacing = 24, .along = Align::Center});
    // One picture per step, through the same MoodIcon as the display in the HUD, so that both show
    // the same face for the same step.
    for (int step = 0; step < HappinessController::kIconCount; ++step)
        AddPicture(scale, MoodIcon(step), Anchoring::Sized(110, 110));
    AddLocalizedLabel(frame.body, "Happiness.Description", Anchoring::Fill({24, 130, 24, 150}), kBody);
    SceneObject& card = AddCard(frame.body, "Bonus", Anchoring::Bottom(130));
    Label& bonus = AddLabel(card, "", Anchoring::Fill(Insets::All(16)), Tinted(Sized(kFigure, 52), kWhite));

    auto& panel = root.Add<UI::HappinessInfoPanel>(
        bonus, UI::HappinessInfoPanel::Colors{kRed.dark, kOrange.dark, kInk, kBlue.dark, kGreen.dark, kGreen.base});
    frame.onClose.Bind(panel, &UI::HappinessInfoPanel::Close);
    return panel;
}

void AddHappinessDisplay(SceneObject& slot, HappinessController& happiness, UI::UIController& controller)
{
    const ButtonParts pill = AddBlankButton(slot, "Happiness", Anchoring::Right(224), kPill);
    // The picture has no sprite yet and the label no text; both stay blank until onDisplayChanged
    // first fires.
    Image& face = AddPicture(pill.object, {}, Anchoring::At(Anchor::kLeft, {8, 0}, {74, 74}));
    Label& value = AddLabel(pill.object, "", Anchoring::Fill({86, 8, 20, 8}), Tinted(Sized(kCounter, 42), kWhite));
    // Both captures refer to components of the pill, not to locals, so they remain valid after
    // this function returns.
    happiness.onDisplayChanged.Bind(value, [&face, &value](const std::string& text, int step) {
        face.SetSprite(MoodIcon(step));
        value.SetText(text);
    });
    // The bonus is read at the moment of the tap, so the window opens with the current value.
    pill.button.onClick.Bind(controller, [&] {
        controller.ShowHappinessInfoPanel(happiness.happinessBonus());
        UI::UIController::ShowDim();
    });
}

// Serves as the builder of the "Notice" template, so everything the popup needs on its root has to
// be added here.
void BuildNotice(SceneObject& root)
{
    MakeElement(root, Anchoring::Fill().WithMaxWidth(kColumnWidth));
    root.Add<CanvasGroup>();
    root.Add<Animation>();
    Image& card = AddBox(root, "Card", Anchoring::At(Anchor::kTop, {0, -262}, {680, 150}),
                         {.fill = kInk.WithAlpha(0.94f), .radius = 44});
    // Without this the card would catch taps meant for what lies beneath it.
    card.SetRaycastTarget(false);
    AddPicture(card.object(), Sprite("bell"), Anchoring::At(Anchor::kLeft, {28, 0}, {84, 84}));
    // The term stays empty here, since World::Notify supplies one each time it opens the notice.
    LocalizedText& text =
        AddLocalizedLabel(card.object(), "", Anchoring::Fill({132, 14, 28, 14}), Left(Tinted(kBody, kWhite)));

    auto& notice = root.Add<UI::PopupWindow>(text, PopUp(UI::Panel::kImmediate));
    // Each showing starts a countdown of kNoticeTime that ends in Dismiss, so no caller has to
    // close the notice.
    notice.onShow().Bind(notice, [&notice] { notice.Invoke({notice, &UI::Panel::Dismiss}, kNoticeTime); });
}

} // namespace

UI::UIController& BuildUIController(SceneObject& root, const AirportParts& airport, const Interface& interface)
{
    // Over the windows, since the airport can be tapped above a sheet, but under the flying coins.
    SceneObject& front = AddElement(interface.overlayCanvas.object(), "Info windows");
    front.SetAsFirstSibling();
    // Added before the windows, so that it lies behind them and darkens just what is further back.
    SceneObject& dim = AddBox(front, "Dim", Anchoring::Fill(), {.fill = kDim}).object();
    dim.SetActive(false);

    // Designated initialisers run in the order written, so the unlock window is built before the
    // happiness window, both as later siblings of the dim.
    auto& controller = root.Add<UI::UIController>(UI::UIController::Parts{
        .canvas = &interface.mainCanvas,
        .canvas3D = &interface.hudCanvas,
        .worldCanvas = &interface.worldCanvas,
        .hud = &interface.hud.root,
        .unlockStandPanel = &BuildUnlockWindow(front.AddChild("UnlockWindow")),
        .happinessInfoPanel = &BuildHappinessWindow(front.AddChild("HappinessWindow")),
        .dim = &dim,
        .coinToastPrefab = {"Reward toast", [](SceneObject& toast) { BuildCoinToast(toast, 72); }},
    });
    // Has to follow the controller, which the display's tap handler calls.
    AddHappinessDisplay(interface.hud.statusRight, airport.landside.happiness, controller);

    SceneObject& opener = interface.openers.AddChild("NoticeOpener");
    // The instantiator is made first and handed to the opener, which is tied to the notice
    // connector. World::Notify goes through that same connector, and the notice appears under the
    // same parent as the windows.
    opener.Add<UI::PanelOpener>(opener.Add<UI::PanelInstantiator>(Template<UI::Panel>("Notice", BuildNotice), &front),
                                interface.connectors.notice);
    return controller;
}

} // namespace Nimbo::Content
