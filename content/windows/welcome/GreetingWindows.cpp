/*
 * Builds the windows that greet or ask the player: the report on income earned while away, the
 * request for a rating and the request for notifications. The first is laid out by hand and pays
 * through events: its buttons act on the window, and the window's income events lead to the reward
 * collector. The two requests share one builder that differs by texts, tone and picture, and their
 * answers go out through onYes and onNo. In all of them the controls are made before the window
 * component that is bound to them.
 */
#include "content/monetisation/Monetisation.h"
#include "content/monetisation/MonetisationAssets.h"
#include "content/progression/Progression.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/startup/SceneParts.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/shop/AdButton.h"
#include "content/windows/welcome/WelcomeWindows.h"
#include "game/core/GameSettings.h"
#include "game/core/Utils.h"
#include "game/economy/Collectors.h"
#include "game/monetisation/Products.h"
#include "game/services/Analytics.h"
#include "platform/services/Device.h"
#include "ui/screens/RequestWindows.h"
#include "ui/screens/WelcomeBackWindow.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kActionHeight = 140;
// Two buttons of this width and one gap between them fill the body exactly.
constexpr float kHalfWidth = (WindowFrame::kBodyWidth - kGap) / 2;

// The product that lengthens the paid absence.
const IAPDefinition& OfflineManager()
{
    constexpr std::string_view kId = "night_manager";
    for (const IAPDefinition* product : Runtime::Service<MonetisationAssets>().shop.products)
    {
        if (product->productId() == kId)
            return *product;
    }
    // The window cannot be built without this product, so a catalogue that lacks it fails here
    // with a clear message.
    throw std::logic_error("The shop has no product " + std::string(kId));
}

// Ties both multiplying offers and the payout to the window. The buttons never pay by themselves:
// a watched ad or spent currency is reported to the window, and the coins arrive through its
// events.
void WireWelcomeBack(UI::WelcomeBackWindow& window, UI::RewardedAdButton& twice, UI::CurrencyButton& thrice)
{
    Analytics& analytics = Runtime::Service<MonetisationAssets>().analytics;
    twice.onRewardedAdWatched.Bind(window, &UI::WelcomeBackWindow::OnRewardedAdWatched);
    thrice.onCurrencySpent.Bind(analytics, &Analytics::LogResourceSpendTripleOfflineIncome);
    thrice.onCurrencySpent.Bind(window, &UI::WelcomeBackWindow::OnTripledOfflineCoins);

    window.onOfflineCoinsCollect.Bind(analytics, &Analytics::LogResourceGetWelcomeBack);
    window.onOfflineSuperCashCollect.Bind(analytics, &Analytics::LogResourceGetWelcomeBack);
    // All four kinds of income end in the same collector. One left out of this list would be
    // announced by the window but not credited here.
    for (CurrencyCollectEvent* income : {&window.onOfflineCoinsCollect, &window.onOfflineSuperCashCollect,
                                         &window.onCoinsDoubled, &window.onCoinsTripled})
        income->Bind(GetParts<ProgressionParts>().rewards, &CurrencyCollector::Collect);
    // Bound to the coins alone, so super cash collected along with them does not play the sound a
    // second time.
    window.onOfflineCoinsCollect.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

// Needs both a known system and a link for that very system: an Android device with nothing but an
// iOS link gets false, and so does a desktop.
bool HasStorePage()
{
    const Links& links = Runtime::Service<Links>();
    const OperatingSystem system = Runtime::Service<Device>().system;
    return (system == OperatingSystem::Android && !links.rateOnAndroid.empty()) ||
           (system == OperatingSystem::Ios && !links.rateOnIos.empty());
}

// What tells one request from another, apart from its window type and its picture.
struct RequestLook
{
    std::string titleTerm;
    std::string questionTerm;
    std::string yesTerm;
    std::string noTerm;
    Tone tone;
    const char* icon;
};

// `decorate` fills the space above the question.
template <class Window>
Window& AddRequest(SceneObject& root, const RequestLook& look, void (*decorate)(SceneObject&))
{
    // The height of 660 is used up from both ends: the picture reaches to 290, the question runs
    // from 305 to 495, and the buttons start at 660 - 10 - 140 = 510.
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = look.titleTerm, .icon = Sprite(look.icon), .tone = look.tone, .bodyHeight = 660});
    decorate(AddBox(frame.body, "Picture", Anchoring::Top(290), {.fill = look.tone.pale(), .radius = 32}).object());
    AddLocalizedLabel(frame.body, look.questionTerm, Anchoring::Top(190, {30, 305, 30, 0}), Sized(kBody, 42));
    const Vec2 size(kHalfWidth, kActionHeight);
    const TextButton no =
        AddTextButton(frame.body, look.noTerm, Anchoring::At(Anchor::kBottomLeft, {0, 10}, size), kSnow);
    const TextButton yes = AddTextButton(frame.body, look.yesTerm, Anchoring::At(Anchor::kBottomRight, {0, 10}, size));
    // Fixed names, the same in both requests, so the buttons can be found whatever their captions
    // are.
    no.object.SetName("Request.No");
    yes.object.SetName("Request.Yes");

    // Window has to provide OnNope and OnYes from RequestWindow. It is returned so that the caller
    // can attach its own consequences to the answer.
    auto& window = root.Add<Window>(PopUp(Priority::kRequest));
    frame.Serve(window);
    no.button.onClick.Bind(window, &UI::RequestWindow::OnNope);
    yes.button.onClick.Bind(window, &UI::RequestWindow::OnYes);
    return window;
}

void AddArchOfStars(SceneObject& picture)
{
    // The order is from the outside in, because later pictures are drawn over earlier ones. The
    // middle star is 180 wide and its neighbours 156, at a distance of 160, so they overlap by 8
    // and the middle one has to lie on top.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f})
    {
        // The square bends the row into an arch: the height is 24 in the middle, 10 at one place
        // to the side and -32 at two. Size and tilt follow the same number, so the outermost stars
        // measure 132 and lean outwards by 20 degrees.
        const Vec2 position(place * 160, 24 - 14 * place * place);
        AddPicture(picture, Sprite("star"), Anchoring::At(Anchor::kCenter, position, Vec2(180 - 24 * std::abs(place))))
            .transform()
            .SetLocalRotation(Euler(0, 0, place * -10));
    }
}

void AddBell(SceneObject& picture)
{
    AddPicture(picture, Sprite("offline"), Anchoring::At(Anchor::kCenter, {-250, 0}, {140, 140}));
    AddPicture(picture, Sprite("double_income"), Anchoring::At(Anchor::kCenter, {250, 0}, {140, 140}));
    // The halo is 240 wide and the bell keeps 36 from its edge, so it appears at 168, larger than
    // the pictures of 140 beside it.
    AddPicture(AddHalo(picture, Anchoring::Sized(240, 240)), Sprite("bell"), Anchoring::Fill(Insets::All(36)));
}

} // namespace

void BuildWelcomeBackWindow(SceneObject& root)
{
    // A stray tap beside it must not throw the two offers away.
    const WindowFrame frame = AddWindowFrame(root, {.titleTerm = "Panel.Title.WelcomeBack",
                                                    .icon = Sprite("clock"),
                                                    .tone = kGold,
                                                    .bodyHeight = 1020,
                                                    .closable = false});

    SceneObject& report =
        AddBox(frame.body, "Report", Anchoring::Top(250), {.fill = kBlue.pale(), .radius = 32}).object();
    SceneObject& halo = AddHalo(report, Anchoring::At(Anchor::kLeft, {24, 0}, {206, 206}));
    // This picture and the next fill the same place in the halo. Both go to the window, along with
    // the product that concerns them.
    Image& common = AddPicture(halo, Sprite("staff"), Anchoring::Fill(Insets::All(28)));
    Image& premium = AddPicture(halo, Sprite("offline"), Anchoring::Fill(Insets::All(28)));
    LocalizedText& away =
        AddLocalizedLabel(report, "WelcomeBack.Away", Anchoring::Top(80, {260, 30, 28, 0}), Left(Sized(kFigure, 48)));
    LocalizedText& limit =
        AddLocalizedLabel(report, "WelcomeBack.MaxTime", Anchoring::Fill({260, 108, 28, 30}), Left(kBody));

    SceneObject& card = AddCard(frame.body, "Income", Anchoring::Top(390, {.top = 250 + kGap}));
    SceneObject& income = AddColumn(card, "Lines", Anchoring::Fill(Insets::Axes(30, 16)), {.along = Align::Center});
    AddPicture(income, Sprite("coins_large"), Anchoring::Sized(0, 160));
    Label& coins = AddFigure(income, Sprite("coin"), Anchoring::Sized(0, 124), Sized(kFigure, 96));
    // The figure's parent is handed to the window as superCashRow, so that the icon and the number
    // can be treated as one.
    Label& superCash = AddFigure(income, Sprite("super_cash_banknote"), Anchoring::Sized(0, 70), Sized(kFigure, 54));

    const Vec2 half(kHalfWidth, kActionHeight);
    // The collect button reaches from 10 to 150 above the bottom, so the two offers begin a gap
    // and 12 more above it.
    const Vec2 aboveCollect(0, kActionHeight + kGap + 22);
    auto& twice = AddRewardedAdButton(frame.body, Anchoring::At(Anchor::kBottomLeft, aboveCollect, half),
                                      AD_TYPE::WELCOME_BACK_DOUBLE_REVENUE, "");
    auto& thrice = AddPriceButton(frame.body, "Triple", Anchoring::At(Anchor::kBottomRight, aboveCollect, half),
                                  {.captioned = true, .tone = kBlue});
    const TextButton collect =
        AddTextButton(frame.body, "WelcomeBack.Collect", Anchoring::Bottom(kActionHeight, {.bottom = 10}));

    auto& window = root.Add<UI::WelcomeBackWindow>(
        UI::WelcomeBackWindow::Parts{.globalConfig = Runtime::Service<GameAssets>().global,
                                     .tripleOfflineCoinsButton = thrice,
                                     .offlineCoinsText = coins,
                                     .offlineSuperCashText = superCash,
                                     .superCashRow = *superCash.object().parent(),
                                     .coinsMultiplyButton = twice,
                                     .offlineTimeText = away,
                                     .maxTimeText = limit,
                                     .offlineManagerIAP = OfflineManager(),
                                     .commonManagerImage = common,
                                     .premiumManagerImage = premium},
        PopUp(Priority::kWelcomeBack));
    frame.Serve(window);
    // The button merely dismisses the window. The payout is not started here but comes through the
    // window's collect events, which are wired in the next line.
    collect.button.onClick.Bind(window, &UI::Panel::Dismiss);
    WireWelcomeBack(window, twice, thrice);
}

void BuildRateGameWindow(SceneObject& root)
{
    // With no store page to go to, it only asks the question.
    const RequestLook look =
        !HasStorePage()
            ? RequestLook{"Panel.Title.Rate", "Rate.Question", "Rate.Yes", "Rate.No", kPurple, "star"}
            : RequestLook{"Panel.Title.Rate", "Rate.Review", "Rate.OpenStore", "Request.No", kPurple, "star"};
    // Opening the store is left to the window; what is added here is the record of the answer.
    auto& window = AddRequest<UI::RateGameWindow>(root, look, AddArchOfStars);
    AnalyticsSender& analytics = GetParts<MonetisationParts>().analytics;
    // The event carries no answer, so each handler supplies its own flag.
    window.onYes.Bind(analytics, [&analytics] { analytics.LogGameRated(true); });
    window.onNo.Bind(analytics, [&analytics] { analytics.LogGameRated(false); });
}

void BuildAskForNotificationsWindow(SceneObject& root)
{
    auto& window = AddRequest<UI::AskForNotificationsWindow>(
        root, {"Panel.Title.Notifications", "Notifications.Question", "Notifications.Yes", "Request.No", kBlue, "bell"},
        AddBell);
    GameSettings& settings = Runtime::Service<GameAssets>().settings;
    Analytics& analytics = Runtime::Service<MonetisationAssets>().analytics;
    // A yes is both stored and logged, while a no is only logged and leaves the setting as it was.
    window.onYes.Bind(settings, [&settings] { settings.SetNotifications(true); });
    window.onYes.Bind(analytics, [&analytics] { analytics.LogNotificationsAgreement(true); });
    window.onNo.Bind(analytics, [&analytics] { analytics.LogNotificationsAgreement(false); });
}

} // namespace Nimbo::Content
