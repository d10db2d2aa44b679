#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/progress/Templates.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "ui/screens/BoosterScreens.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// The graphic takes this tint while the row's booster is not active.
void FadeWhileInactive(Graphic& graphic, Color tint)
{
    graphic.object().Add<Selectable>(&graphic, SelectableColors{.disabled = tint, .fadeDuration = 0});
    graphic.SetRaycastTarget(false);
}

void BuildBoosterRow(SceneObject& root)
{
    MakeElement(root, Anchoring::Fill());
    SceneObject& card = AddCard(root, "Card", Anchoring::Fill());
    Image& icon = AddIconTile(card, {}, Anchoring::At(Anchor::kLeft, {20, 0}, {128, 128}), kOrange);
    FadeWhileInactive(icon, kWhite.WithAlpha(0.6f));
    FadeWhileInactive(*icon.object().parent()->Get<Image>(), kWhite);
    FadeWhileInactive(AddPicture(card, Sprite("done"), Anchoring::At(Anchor::kBottomLeft, {108, 10}, {52, 52})),
                      kWhite.WithAlpha(0));

    Label& name = AddLabel(card, "", Anchoring::Top(56, {176, 14, 250, 0}), Left(Sized(kFigure, 42)));
    TextFormat small = Left(kCaption);
    small.vertical = Align::Start;
    Label& description = AddLabel(card, "", Anchoring::Fill({176, 74, 24, 10}), small);
    Image& timer = AddBox(card, "Timer", Anchoring::At(Anchor::kTopRight, {-20, -16}, {220, 52}),
                          {.fill = kGreen.base, .radius = BoxStyle::kRound});
    Label& timeLeft =
        AddLabel(timer.object(), "", Anchoring::Fill(Insets::Axes(16, 2)), Tinted(Sized(kCounter, 32), kWhite));
    root.Add<UI::BoosterListItem>(
        UI::BoosterListItem::Parts{icon, name, description, timeLeft, root.Add<CanvasGroup>()});
}

} // namespace

void BuildBoosterListWindow(SceneObject& root)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.BoosterList", .icon = Sprite("booster"), .tone = kOrange, .bodyHeight = 1280});
    AddLocalizedLabel(frame.body, "Booster.List.Hint", Anchoring::Top(84, {0, -10, 0, 0}), kCaption);
    auto& panel = root.Add<UI::BoosterListPanel>(Runtime::Service<GameAssets>().progression.listedBoosters,
                                                 PopUp(Priority::kWindow, 0.5f));
    AddList(frame.body, Anchoring::Fill({0, 92, 0, 0}), {.cellSize = {0, 168}, .rowSpacing = 20, .padding = {0, 8}},
            panel, {"BoosterRow", BuildBoosterRow});
    frame.Serve(panel);
}

void BuildBoosterWindow(SceneObject& root)
{
    const WindowFrame frame = AddWindowFrame(root, {.icon = Sprite("booster"), .tone = kOrange, .bodyHeight = 640});
    SceneObject& about = AddCard(frame.body, "About", Anchoring::Top(268));
    SceneObject& effect = AddBox(frame.body, "Effect", Anchoring::Top(176, {0, 298, 0, 0}), kHollow).object();
    AddLocalizedLabel(effect, "Booster.Effect", Anchoring::Top(44, {20, 14, 20, 0}), kCaption);

    const Anchoring place = Anchoring::At(Anchor::kBottom, {0, 8}, {460, kButtonHeight + 8});
    Button& maxed = AddTextButton(frame.body, "Booster.MaxLevel", place, kGold, Sprite("trophy")).button;
    auto& upgrade =
        AddPriceButton(frame.body, "UpgradeBooster", place, {.captionTerm = "Booster.Upgrade", .tone = kBlue});
    auto& window = root.Add<UI::BoosterWindow>(
        UI::BoosterWindow::Parts{
            .boosterIcon = AddIconTile(about, {}, Anchoring::At(Anchor::kLeft, {24, 0}, {220, 220}), kOrange),
            .titleText = frame.title.label(),
            .nameText = AddLabel(about, "", Anchoring::Top(72, {274, 36, 24, 0}), Left(Sized(kFigure, 54))),
            .descriptionText = AddLocalizedLabel(about, "", Anchoring::Fill({274, 110, 24, 36}), Left(kBody)),
            .boostValueText = AddLabel(effect, "", Anchoring::Fill({20, 58, 20, 16}), Sized(kFigure, 80)),
            .maxUpgradeButton = maxed,
            .upgradeButton = upgrade},
        PopUp());
    frame.Serve(window);

    Analytics& analytics = Runtime::Service<MonetisationAssets>().analytics;
    upgrade.onCurrencySpent.Bind(window, &UI::BoosterWindow::UpgradeBooster);
    window.onBeforeUpgrade.Bind(analytics, &Analytics::LogBoosterUpgrade);
    window.onBeforeUpgrade.Bind(analytics, &Analytics::LogResourceSpendBooster);
    window.onUpgradeComplete.Bind(window, &UI::Panel::Refresh);
    window.onUpgradeComplete.Bind(Sounds().upgrade, &UI::SoundDefinition::Play);
}

} // namespace Nimbo::Content
