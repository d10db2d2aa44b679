#include "content/windows/kit/WindowFrame.h"

#include "content/sounds/GameSounds.h"
#include "content/windows/kit/Buttons.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Ease.h"
#include "platform/base/Time.h"
#include "ui/framework/InputModule.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kHeaderHeight = 132;
constexpr float kPadding = 36;
constexpr float kSlideDistance = 420;

LocalizedText& AddHeader(SceneObject& card, const WindowLook& look)
{
    SceneObject& header =
        AddBox(card, "Header", Anchoring::Top(kHeaderHeight, Insets::All(14)), Chunky(look.tone, 44)).object();
    if (look.icon)
    {
        Image& medal = AddBox(header, "Medal", Anchoring::At(Anchor::kLeft, {16, 0}, {104, 104}),
                              {.fill = kWhite, .radius = BoxStyle::kRound});
        AddPicture(medal.object(), look.icon, Anchoring::Fill(Insets::All(15)));
    }
    return AddLocalizedLabel(header, look.titleTerm, Anchoring::Fill(Insets::Axes(140, 12)), kTitle);
}

// `pose` gets how far the panel has come in, from 0 to 1.
UI::PanelAnimationSet Clips(const std::string& name, Ease entrance, void (*pose)(SceneObject&, float))
{
    const auto show = [entrance, pose](SceneObject& panel, float t) {
        pose(panel, Eased(entrance, t));
        panel.GetOrAdd<CanvasGroup>().SetAlpha(t * 3);
    };
    const auto dismiss = [pose](SceneObject& panel, float t) {
        pose(panel, 1 - Eased(Ease::InQuad, t));
        panel.GetOrAdd<CanvasGroup>().SetAlpha(1 - t);
    };
    return {.showPanelClip = MakeClip({.name = name + "Show", .length = 0.26f, .apply = show}),
            .dismissPanelClip = MakeClip({.name = name + "Dismiss", .length = 0.14f, .apply = dismiss})};
}

} // namespace

void WindowFrame::Serve(UI::Panel& panel) const
{
    onClose.Bind(panel, &UI::Panel::Dismiss);
    panel.onShow().Bind(Sounds().swish, &UI::SoundDefinition::Play);
    panel.SetCover(card);
}

WindowFrame AddWindowFrame(SceneObject& root, const WindowLook& look)
{
    MakeElement(root, Anchoring::Fill());
    root.Add<CanvasGroup>();
    root.Add<Animation>();
    Event<>& onClose = root.Add<CloseRequest>().onClose;
    const auto close = [&onClose] { onClose.Raise(); };

    Button& beside = AddButton(root, "Beside", Anchoring::Fill(), {.fill = kWhite.WithAlpha(0)});
    const float top = 14 + kHeaderHeight + kPadding;
    const Vec2 size(WindowFrame::kBodyWidth + 2 * kPadding, top + look.bodyHeight + kPadding);
    // A little low, so that the tallest leaves the counters in view.
    Image& cardImage = AddBox(root, "Card", Anchoring::At(Anchor::kCenter, {0, -30}, size), kSheet);
    SceneObject& card = cardImage.object();
    LocalizedText& title = AddHeader(card, look);
    SceneObject& body = AddElement(card, "Body", Anchoring::Fill({kPadding, top, kPadding, kPadding}));

    if (look.closable)
    {
        const Anchoring corner = Anchoring::At(Anchor::kTopRight, {-34, -30}, {kTapSize, kTapSize});
        AddIconButton(card, Sprite("close"), corner, kSnow).button.onClick.Bind(root, close);
        beside.onClick.Bind(root, close);
    }
    else
    {
        root.Get<CloseRequest>()->SetEnabled(false);
    }
    return {cardImage, body, title, onClose};
}

void CloseRequest::OnWake()
{
    UI::InputModule::events().onBackPressed.Add(*this, &CloseRequest::OnBackPressed);
}

void CloseRequest::OnEnable()
{
    _enabledInFrame = Time::frameCount();
}

void CloseRequest::OnBackPressed()
{
    // The window that takes this one's place must not be closed by the same key press.
    if (isActiveAndEnabled() && Time::frameCount() > _enabledInFrame)
        onClose.Raise();
}

UI::PanelAnimationSet PopUpClips()
{
    return Clips("PopUp", Ease::OutBack,
                 [](SceneObject& panel, float in) { panel.transform().SetLocalScale(Vec3(Lerp(0.82f, 1.0f, in))); });
}

UI::PanelAnimationSet SlideUpClips()
{
    return Clips("SlideUp", Ease::OutCubic, [](SceneObject& panel, float in) {
        panel.GetOrAdd<RectTransform>().SetAnchoredPosition({0, (in - 1) * kSlideDistance});
    });
}

UI::Panel::Settings PopUp(int priority, float updateInterval)
{
    return {.autoUpdate = updateInterval > 0,
            .updateInterval = updateInterval,
            .priority = priority,
            .animationSet = PopUpClips()};
}

UI::PanelOpener& AddOpener(SceneObject& parent, const Template<UI::Panel>& window, UI::PanelConnector* connector)
{
    SceneObject& object = parent.AddChild(window.blueprint()->name + "Opener");
    auto& instantiator = object.Add<UI::PanelInstantiator>(window);
    return connector != nullptr ? object.Add<UI::PanelOpener>(instantiator, *connector)
                                : object.Add<UI::PanelOpener>(instantiator);
}

} // namespace Nimbo::Content
