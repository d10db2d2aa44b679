/*
 * Builds the tree of elements that makes up the HUD and reports which parts of the screen it
 * covers. BuildHud nests a safe area and a column of limited width in the canvas, fills it with
 * counters, rails, menu and save notice, and returns references to what its caller goes on to use.
 * The coins that fly to a counter live in the separate overlay. HudFootprint reads the finished
 * canvas back, so it follows what is drawn at the time and not what was built.
 */
#include "content/interface/Hud.h"

#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/sections/BottomSheet.h"
#include "game/core/save/SaveFile.h"
#include "platform/base/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/Trackers.h"
#include "ui/hud/FlyingCoins.h"
#include "ui/hud/HUD.h"
#include "ui/hud/SaveNotice.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kMargin = 24;
constexpr float kRailWidth = 136;
constexpr BoxStyle kFloating{
    .fill = kWhite, .radius = BoxStyle::kRound, .lip = {6, kSnow.dark}, .shadow = {14, {0, -8}, kInk.WithAlpha(0.25f)}};

void AddFlyingCoins(SceneObject& overlay, UI::CurrencyIndicator& indicator)
{
    // The type is copied into the lambda, so that making a coin later doesn't reach back to the
    // indicator.
    const Template<UI::ItemCollectAnimator> coin("FlyingCoin", [type = indicator.currencyType()](SceneObject& root) {
        MakeElement(root, Anchoring::Sized(76, 76));
        root.Add<Image>(UI::SpriteOf(type));
        root.Add<UI::ItemCollectAnimator>();
    });
    SceneObject& flights = AddElement(overlay, "Flights");
    auto& spawner = flights.Add<UI::ItemAnimatorSpawner>(coin, flights, indicator);
    // The overlay must already belong to a Canvas, since the one found here is dereferenced at
    // once.
    auto& animator = flights.Add<UI::HUDItemAnimator>(indicator.connector(), *overlay.GetInParents<Canvas>(), spawner);
    animator.onItemLanded.Bind(Sounds().coin, &UI::SoundDefinition::Play);
}

Hud::Counter AddCounter(SceneObject& row, SceneObject& overlay, CurrencyType type, const Tone& tone, float share)
{
    const Sprite sprite = UI::SpriteOf(type);
    // The width of 0 leaves it to the row to share out the space: with shares of 1.35, 1 and 1,
    // the coins get about 40 per cent of what the counters divide.
    const ButtonParts pill = AddBlankButton(row, sprite.name(), Anchoring::Sized(0, 0), kFloating);
    Flexible(pill.object, share);
    Image& icon = AddPicture(pill.object, sprite, Anchoring::At(Anchor::kLeft, {6, 0}, {78, 78}));
    const TextFormat format = Tinted(Sized(kCounter, 46), Lerp(tone.dark, kInk, 0.45f));
    Label& amount = AddLabel(pill.object, "", Anchoring::Fill({88, 8, 22, 8}), format);

    auto& indicator =
        pill.object.Add<UI::CurrencyIndicator>(Runtime::Service<GameAssets>().bank, type, amount, icon.transform());
    AddFlyingCoins(overlay, indicator);
    return {indicator, pill.button};
}

HudButton AddMenuButton(SceneObject& bar, const std::string& term, const char* sprite, bool isMain = false)
{
    BoxStyle style = Chunky(isMain ? kGreen : kSnow, 40);
    style.shadow = kFloating.shadow;
    const ButtonParts parts =
        AddBlankButton(bar, term, Anchoring::Sized(isMain ? 236 : 180, isMain ? 204 : 172), style);
    // The inset of 56 keeps the icon clear of the name below it, which is 46 high and stands 9
    // from the edge.
    Image& icon = AddPicture(parts.object, Sprite(sprite), Anchoring::Fill({16, 14, 16, 56}));
    const TextFormat format = isMain ? Sized(kButtonText, 38) : Tinted(Sized(kFigure, 31), kInk);
    AddLocalizedLabel(parts.object, term, Anchoring::Bottom(46, {10, 0, 10, 9}), format);
    return {parts, icon, AddBadge(parts.object)};
}

// It only fades, because the buttons' timers have to go on running.
class MakeWayForSheets final : public Component
{
public:
    explicit MakeWayForSheets(CanvasGroup& group) : _group(group) {}

private:
    void OnUpdate() override
    {
        constexpr float kFadeSeconds = 0.15f;
        const bool wanted = !IsASheetUp();
        // Touches are switched at once while the fade takes its 0.15 seconds, so a button on its
        // way out no longer catches a tap. At 60 frames a second the alpha moves by about 0.11 a
        // frame.
        _group.SetBlocksRaycasts(wanted);
        _group.SetAlpha(_group.alpha() + (wanted ? 1.0f : -1.0f) * Time::deltaTime() / kFadeSeconds);
    }

    CanvasGroup& _group;
};

SceneObject& AddRail(SceneObject& rails, std::string name, const Vec2& corner)
{
    return AddColumn(rails, std::move(name), Anchoring::At(corner, {0, -244}, {kRailWidth, 900}),
                     {.spacing = 40, .across = Align::Center});
}

// Below where the passing notices show and between the rails, so that while it stays it hides no button. Sheets leave
// it be, since the player may not know yet.
void AddSaveNotice(SceneObject& hud)
{
    const ButtonParts card = AddBlankButton(hud, "SaveNotice", Anchoring::At(Anchor::kTop, {0, -404}, {680, 170}),
                                            {.fill = kRed.dark.WithAlpha(0.94f), .radius = 44});
    AddPicture(card.object, Sprite("bell"), Anchoring::At(Anchor::kLeft, {28, 0}, {84, 84}));
    LocalizedText& text =
        AddLocalizedLabel(card.object, "", Anchoring::Fill({132, 14, 28, 14}), Left(Tinted(kBody, kWhite)));
    // The component sits on the HUD and not on the card it is handed, so it doesn't depend on the
    // card being active. The whole card is the button that dismisses it.
    auto& notice = hud.Add<UI::SaveNotice>(Runtime::Service<GameAssets>().saveFile.health(), card.object, text);
    card.button.onClick.Bind(notice, &UI::SaveNotice::Dismiss);
}

bool Paints(const Image& image, const ScreenPlacement& placement)
{
    constexpr float kUnseen = 0.05f;
    const std::optional<BoxStyle>& box = image.box();
    // An image with neither a sprite nor a visible box draws nothing and doesn't count. One that
    // does draw must also be opaque enough in the end: a tint of 0.5 at a placement alpha of 0.08
    // gives 0.04, which is too faint.
    const bool inked = image.sprite() || (box && (box->fill.a > kUnseen || box->border.width > 0));
    return inked && image.tintedColor().a * placement.alpha > kUnseen;
}

} // namespace

const std::vector<Rect>& HudFootprint::rects() const
{
    // The list is collected once a frame, at the first call. A change made after that shows up
    // only in the next frame, when the same vector is refilled, so callers shouldn't hold on to
    // the reference.
    if (std::exchange(_frame, Time::frameCount()) == Time::frameCount())
        return _rects;
    _rects.clear();
    _items.clear();
    if (const auto* canvas = object().Get<Canvas>())
        canvas->CollectItems(_items);
    for (const Canvas::Item& item : _items)
    {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image != nullptr && Paints(*image, item.placement))
            _rects.push_back(item.placement.ToScreen(item.rect));
    }
    return _rects;
}

Rect HudFootprint::view()
{
    return Runtime::Service<Screen>().safeArea();
}

bool HudFootprint::IsClear(const Rect& box) const
{
    const Rect free = view();
    if (!free.Contains(box.min) || box.max.x > free.max.x || box.max.y > free.max.y)
        return false;
    // The comparisons are strict, so boxes may touch: a part that ends at x 100 leaves a box that
    // begins at 100 clear. Overlap has to hold on both axes to count.
    return std::ranges::none_of(rects(), [&](const Rect& part) {
        return glm::all(glm::lessThan(part.min, box.max)) && glm::all(glm::lessThan(box.min, part.max));
    });
}

Hud BuildHud(SceneObject& canvas, SceneObject& overlay)
{
    // This goes on the canvas itself, because rects() looks for the Canvas on its own object.
    canvas.Add<HudFootprint>();
    SceneObject& safeArea = AddElement(canvas, "SafeArea");
    canvas.Add<UI::ScreenCutoutHelper>(std::vector{safeArea.Get<RectTransform>()});
    SceneObject& hud = AddElement(
        safeArea, "HUD", Anchoring::Fill({kMargin, kMargin, kMargin, kMargin + 10}).WithMaxWidth(kColumnWidth));
    hud.Add<CanvasGroup>();
    SceneObject& top = AddRow(hud, "Counters", Anchoring::Top(kTapSize), {.spacing = 16});
    SceneObject& rails = AddElement(hud, "Rails");
    // The group is on the rails alone, so the counters and the menu stay while these fade.
    rails.Add<MakeWayForSheets>(rails.Add<CanvasGroup>());
    SceneObject& bar =
        AddRow(hud, "Menu", Anchoring::Bottom(204), {.spacing = 18, .along = Align::Center, .across = Align::End});
    AddSaveNotice(hud);

    // Braced values are evaluated in the order written, and that is the order in which children
    // join their rows: the counters before the settings button, and the menu from quests to shop
    // with the main button in the middle. Reordering the entries moves the buttons.
    return {
        .root = hud.Add<UI::HUD>(),
        .counters = {AddCounter(top, overlay, CurrencyType::Coin, kGold, 1.35f),
                     AddCounter(top, overlay, CurrencyType::SuperCash, kGreen, 1),
                     AddCounter(top, overlay, CurrencyType::ResearchPoints, kPurple, 1)},
        .settings = AddIconButton(top, Sprite("settings"), Anchoring::Sized(kTapSize, kTapSize), kSnow),
        .menuButtons = {AddMenuButton(bar, "Menu.Quests", "quests"), AddMenuButton(bar, "Menu.Research", "research"),
                        AddMenuButton(bar, "Menu.Upgrades", "tower", true),
                        AddMenuButton(bar, "Menu.Boosters", "booster"), AddMenuButton(bar, "Menu.Shop", "shop")},
        .statusLeft = AddElement(hud, "StatusLeft", Anchoring::At(Anchor::kTopLeft, {0, -116}, {400, kTapSize})),
        .statusRight = AddElement(hud, "StatusRight", Anchoring::At(Anchor::kTopRight, {0, -116}, {400, kTapSize})),
        .leftRail = AddRail(rails, "LeftRail", Anchor::kTopLeft),
        .rightRail = AddRail(rails, "RightRail", Anchor::kTopRight),
        .menuBar = bar,
    };
}

HudButton AddRailButton(SceneObject& rail, std::string name, const Sprite& icon)
{
    const ButtonParts parts =
        AddBlankButton(rail, std::move(name), Anchoring::Sized(kRailWidth, kRailWidth), kFloating);
    return {parts, AddPicture(parts.object, icon, Anchoring::Fill(Insets::All(22))), AddBadge(parts.object)};
}

Label& AddTimerTag(SceneObject& button, const Vec2& edge)
{
    // An edge with y 0 is the bottom one, where the tag moves down by 22, half its height; on any
    // other it moves up by 30.
    Image& pill = AddBox(button, "Timer", Anchoring::At(edge, {0, edge.y == 0 ? -22 : 30}, {184, 44}), kPill);
    // Otherwise the tag could take taps meant for the button it sits on.
    pill.SetRaycastTarget(false);
    return AddLabel(pill.object(), "", Anchoring::Fill(Insets::Axes(8, 2)), Tinted(Sized(kCounter, 30), kWhite));
}

} // namespace Nimbo::Content
