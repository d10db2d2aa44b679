#include "content/interface/Interface.h"
#include "content/interface/Pointers.h"
#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/progress/Templates.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/TextTerms.h"
#include "ui/screens/PrestigeScreens.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

// That of the banners, which are as wide as a window's body.
constexpr float kBannerHeight = 276;

// A dark tag in the banner's lower right corner.
SceneObject& AddStatusTag(SceneObject& row, const std::string& term, const char* icon)
{
    SceneObject& tag = AddBox(row, term, Anchoring::At(Anchor::kBottomRight, {-22, 22}, {340, 76}), kPill).object();
    AddPicture(tag, Sprite(icon), Anchoring::At(Anchor::kLeft, {16, 0}, {52, 52}));
    AddLocalizedLabel(tag, term, Anchoring::Fill({76, 6, 22, 6}), Tinted(Sized(kFigure, 34), kWhite));
    return tag;
}

void BuildAirportRow(SceneObject& root)
{
    MakeElement(root, Anchoring::Fill());
    SceneObject& selectables = AddElement(root, "Selectables");
    Image& banner = AddPicture(selectables, {}, Anchoring::Fill());
    banner.object().Add<Selectable>(&banner, SelectableColors{.highlighted = kWhite,
                                                              .pressed = kWhite,
                                                              .disabled = {0.82f, 0.85f, 0.92f},
                                                              .fadeDuration = 0,
                                                              .disabledSaturation = 0.6f});
    SceneObject& starBar =
        AddBox(selectables, "StarBar", Anchoring::At(Anchor::kBottomLeft, {22, 22}, {290, 66}), kPill).object();

    const Anchoring place = Anchoring::At(Anchor::kBottomRight, {-22, 30}, {320, 104});
    root.Add<UI::AirportListItem>(UI::AirportListItem::Parts{
        .image = banner,
        .name = AddLabel(root, "", Anchoring::Top(68, {28, 14, 28, 0}), Left(Sized(kOutlined, 50))),
        .starBar = starBar,
        .stars = AddStars(starBar, Anchoring::Fill(Insets::Axes(20, 8))),
        .upgradeButton = AddTextButton(selectables, "Airport.NextStar", place, kOrange).button,
        .maxPrestigeButton = AddTextButton(selectables, "Airport.AllStars", place, kBlue, Sprite("trophy")).button,
        .buyButton = AddPriceButton(AddGuardedView(root, "Offer", Anchoring::Fill()), "BuyAirport", place,
                                    {.captionTerm = "Airport.Move"}),
        .lockedView = AddStatusTag(root, "Airport.Locked", "lock"),
        .completedView = AddStatusTag(root, "Airport.Completed", "done"),
        .comingSoonView = AddStatusTag(root, "Airport.ComingSoon", "clock"),
        .selectables = selectables.Add<CanvasGroup>()});
}

struct MultiplierCard
{
    UI::StarProgressBar& stars;
    Label& value;
};

MultiplierCard AddMultiplierCard(SceneObject& row, const std::string& term, const Anchoring& anchoring,
                                 const BoxStyle& style, Color ink)
{
    SceneObject& card = AddBox(row, term, anchoring, style).object();
    AddLocalizedLabel(card, term, Anchoring::Top(44, {16, 16, 16, 0}), kCaption);
    return {AddStars(card, Anchoring::Bottom(56, {44, 0, 44, 22})),
            AddLabel(card, "", Anchoring::Fill({16, 56, 16, 82}), Tinted(Sized(kFigure, 108), ink))};
}

struct Belonging
{
    const char* icon;
    const char* term;
};

void AddBelongings(SceneObject& parent, const std::string& term, const Anchoring& anchoring, const Tone& tone,
                   std::initializer_list<Belonging> belongings)
{
    SceneObject& card = AddBox(parent, term, anchoring, {.fill = tone.pale(), .radius = 32}).object();
    AddLocalizedLabel(card, term, Anchoring::Top(56, {24, 16, 24, 0}), Left(Tinted(Sized(kFigure, 40), tone.dark)));
    SceneObject& lines = AddColumn(card, "Lines", Anchoring::Fill({24, 84, 16, 16}), {.spacing = 10});
    for (const Belonging& belonging : belongings)
    {
        SceneObject& line = AddElement(lines, belonging.term, Anchoring::Sized(0, 58));
        AddPicture(line, Sprite(belonging.icon), Anchoring::Left(54));
        AddLocalizedLabel(line, belonging.term, Anchoring::Fill({70, 0, 0, 0}), Left(Sized(kFigure, 33)));
    }
}

} // namespace

void BuildAirportsWindow(SceneObject& root)
{
    const WindowFrame frame =
        AddWindowFrame(root, {.titleTerm = "Panel.Title.Airports", .icon = Sprite("globe"), .bodyHeight = 1300});
    AddLocalizedLabel(frame.body, "Airport.List.Hint", Anchoring::Bottom(130, {0, 0, 0, -10}), Sized(kCaption, 30));
    auto& hand = root.Add<UI::PointerOpener>(HandPointer(), nullptr, &root);
    auto& panel =
        root.Add<UI::AirportListPanel>(Runtime::Service<GameAssets>().airports, &hand, PopUp(Priority::kWindow, 0.5f));
    AddList(frame.body, Anchoring::Fill({0, 0, 0, 132}), {.cellSize = {0, kBannerHeight}, .rowSpacing = 20}, panel,
            {"AirportRow", BuildAirportRow});
    frame.Serve(panel);

    // The hand is placed once, so it waits for the window to come to rest.
    panel.events().onHintsEnable.Bind(hand, &UI::PointerOpener::OpenAfter, 0.4f);
    panel.onDismiss().Bind(hand, &UI::PointerOpener::Dismiss);
    panel.onUpgradeClick.Bind(Runtime::Service<PrestigeWindowConnectors>().prestige, &UI::PanelConnector::OpenPanel);
    panel.airportUpgradeEvent.Bind(Runtime::Service<MonetisationAssets>().analytics,
                                   &Analytics::LogResourceSpendNewAirport);
    panel.airportUpgradeEvent.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

void BuildPrestigeWindow(SceneObject& root)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.Prestige", .icon = Sprite("star"), .tone = kGold, .bodyHeight = 1010});
    AddLocalizedLabel(frame.body, "Prestige.Description", Anchoring::Top(110, {0, -8, 0, 0}), kBody);

    SceneObject& change = AddElement(frame.body, "Change", Anchoring::Top(280, {0, 126, 0, 0}));
    const MultiplierCard now = AddMultiplierCard(change, "Prestige.Now", Anchoring::Left(390), kHollow, kSoftInk);
    const MultiplierCard next =
        AddMultiplierCard(change, "Prestige.Next", Anchoring::Right(390),
                          {.fill = kWhite, .radius = 32, .border = {7, kGold.base}}, kGreen.base);
    AddPicture(change, Sprite("arrow_forward"), Anchoring::Sized(88, 88), kGold.base);

    SceneObject& terms = AddElement(frame.body, "Terms", Anchoring::Top(380, {0, 436, 0, 0}));
    AddBelongings(terms, "Prestige.Kept", Anchoring::Left(438), kGreen,
                  {{"super_cash_banknote", "Prestige.Kept.SuperCash"},
                   {"research", "Prestige.Kept.Research"},
                   {"booster", "Prestige.Kept.Boosters"},
                   {"quests", "Prestige.Kept.Quests"}});
    AddBelongings(terms, "Prestige.Lost", Anchoring::Right(438), kRed,
                  {{"coin", "Prestige.Lost.Coins"},
                   {"upgrade", "Prestige.Lost.Upgrades"},
                   {"check_in", "Prestige.Lost.Places"},
                   {"staff", "Prestige.Lost.Staff"}});

    SceneObject& offer = AddGuardedView(frame.body, "Offer", Anchoring::Bottom(160));
    auto& buy = AddPriceButton(offer, "BuyPrestige", Anchoring::Sized(700, 140), {.captionTerm = "Prestige.Buy"});
    auto& window = root.Add<UI::PrestigeWindow>(
        UI::PrestigeWindow::Parts{now.value, next.value, buy,
                                  &Runtime::Service<PrestigeWindowConnectors>().maxPrestige},
        PopUp());
    frame.Serve(window);

    window.onShow().Bind(window, [&window, now, next] {
        now.stars.SetValue(window.prestige->currentPrestige());
        next.stars.SetValue(window.prestige->currentPrestige() + 1);
    });
    buy.onCurrencySpent.Bind(window, &UI::PrestigeWindow::UpgradePrestige);
    buy.onCurrencySpent.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

void BuildMaxPrestigeWindow(SceneObject& root)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.MaxPrestige", .icon = Sprite("star"), .tone = kGold, .bodyHeight = 800});
    AddIconTile(frame.body, Sprite("trophy"), Anchoring::At(Anchor::kTop, {0, 0}, {300, 300}), kGold);
    AddStars(frame.body, Anchoring::At(Anchor::kTop, {0, -324}, {500, 96})).SetProgress(1);
    LocalizedText& text = AddLocalizedLabel(frame.body, "", Anchoring::Top(200, {20, 436, 20, 0}), kBody);
    const TextButton airports =
        AddTextButton(frame.body, "Prestige.Max.Airports", Anchoring::At(Anchor::kBottom, {0, 8}, {480, kButtonHeight}),
                      kGreen, Sprite("globe"));

    auto& window = root.Add<UI::Panel>(PopUp());
    frame.Serve(window);
    window.onShow().Bind(text, [&text] {
        const PrestigeController& prestige = *DependencyResolver::Find<PrestigeController>();
        UI::SetTerm(text, prestige.hasNextAirport() ? "Prestige.Max.MoveOn" : "Prestige.Max.Last",
                    {prestige.incomeMultiplier()});
    });
    airports.button.onClick.Bind(window, &UI::Panel::Dismiss);
    airports.button.onClick.Bind(Runtime::Service<WindowConnectors>().airports, &UI::PanelConnector::OpenPanel);
}

} // namespace Nimbo::Content
