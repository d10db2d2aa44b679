/*
 * Builds three windows that give a bonus for watching an ad. Each starts from AddOfferFrame, which
 * stacks the pitch above a prize card and leaves room for buttons at the bottom. The builder then
 * fills the card, adds the ad button and creates the window's component from these parts. Only
 * after that can the events be bound: the watched ad leads to the window's or the booster's
 * method, and the window's own event plays the reward sound.
 */
#include "content/windows/shop/OfferWindows.h"

#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/shop/AdButton.h"
#include "game/progression/Booster.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/TextTerms.h"
#include "ui/screens/AdWindows.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kPitchHeight = 300;
constexpr float kPrizeHeight = 190;
constexpr float kActionHeight = 140;
// Without the gaps this is 646. The buttons stand 10 above the bottom and are 140 high, so kGap +
// 6 remains between them and the prize.
constexpr float kBodyHeight = kPitchHeight + kPrizeHeight + kActionHeight + 2 * kGap + 16;

struct OfferLook
{
    std::string titleTerm;
    std::string pitchTerm;
    // The icon is for the window's frame and the picture for the pitch. Both are sprites and the
    // builders fill this by position, so swapping them would still compile.
    Sprite icon;
    Sprite picture;
    Tone tone;
};

// An aggregate with a base: the frame comes first in its braces, then the card.
struct OfferFrame : WindowFrame
{
    // A card for what the offer brings.
    SceneObject& prize;
};

// From the top: a picture beside the pitch, the prize, and room for the buttons.
OfferFrame AddOfferFrame(SceneObject& root, const OfferLook& look)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = look.titleTerm, .icon = look.icon, .tone = look.tone, .bodyHeight = kBodyHeight});
    SceneObject& pitch =
        AddBox(frame.body, "Pitch", Anchoring::Top(kPitchHeight), {.fill = look.tone.pale(), .radius = 32}).object();
    // The halo ends at 28 + 252 = 280 and the text begins at 312, which leaves 32 between them.
    SceneObject& halo = AddHalo(pitch, Anchoring::At(Anchor::kLeft, {28, 0}, {252, 252}));
    AddPicture(halo, look.picture, Anchoring::Fill(Insets::All(30)));
    AddLocalizedLabel(pitch, look.pitchTerm, Anchoring::Fill({312, 24, 28, 24}), Left(Sized(kBody, 42)));
    return {frame, AddCard(frame.body, "Prize", Anchoring::Top(kPrizeHeight, {.top = kPitchHeight + kGap}))};
}

Label& AddPrizeFigure(const OfferFrame& frame, const Sprite& icon)
{
    return AddFigure(frame.prize, icon, Anchoring::Fill(Insets::Axes(30, 0)), Sized(kFigure, 96));
}

} // namespace

void BuildAdCoinsWindow(SceneObject& root)
{
    constexpr float kSkipWidth = 330;
    const OfferFrame frame =
        AddOfferFrame(root, {"Panel.Title.AdCoins", "Offer.Coins", Sprite("coins_small"), Sprite("investor"), kGold});
    Label& amount = AddPrizeFigure(frame, Sprite("coin"));
    auto& skip =
        AddPriceButton(frame.body, "SkipAd", Anchoring::At(Anchor::kBottomLeft, {0, 10}, {kSkipWidth, kActionHeight}),
                       {.captionTerm = "Button.SkipAd", .tone = kBlue});
    // Takes the width that the skip button leaves, with kGap between the two.
    auto& watch =
        AddRewardedAdButton(frame.body, Anchoring::Bottom(kActionHeight, {.left = kSkipWidth + kGap, .bottom = 10}),
                            AD_TYPE::BUSINESS_ANGELS_GET_MONEY);

    auto& window = root.Add<UI::AdCoinsWindow>(Runtime::Service<GameAssets>().global, skip, amount, PopUp());
    frame.Serve(window);
    // Watching and paying end in the same method. The sound hangs on the window's
    // onMoneyCollected, so it needs no binding for each way.
    watch.onRewardedAdWatched.Bind(window, &UI::AdCoinsWindow::CollectMoney);
    skip.onCurrencySpent.Bind(window, &UI::AdCoinsWindow::CollectMoney);
    // Logged for the paid way only; the ad button already logs its own events.
    skip.onCurrencySpent.Bind(window,
                              [] { Runtime::Service<MonetisationAssets>().analytics.LogResourceSpendAdCoinsBonus(); });
    window.onMoneyCollected.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

void BuildAdPassengersWindow(SceneObject& root, const Sprite& express)
{
    const OfferFrame frame =
        AddOfferFrame(root, {"Panel.Title.AdPassengers", "Offer.Passengers", Sprite("passenger"), express, kOrange});
    Label& amount = AddPrizeFigure(frame, Sprite("passenger"));
    auto& watch =
        AddRewardedAdButton(frame.body, Anchoring::Bottom(kActionHeight, {.bottom = 10}), AD_TYPE::EXPRESS_TAXI);

    auto& window = root.Add<UI::AdPassengersWindow>(amount, PopUp());
    frame.Serve(window);
    watch.onRewardedAdWatched.Bind(window, &UI::AdPassengersWindow::ApplyBonus);
    window.onApplyBonus.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

void BuildAdDoubleIncomeWindow(SceneObject& root)
{
    TimedAdBooster& booster = Runtime::Service<MonetisationAssets>().doubleIncome;
    const OfferFrame frame = AddOfferFrame(
        root, {"Panel.Title.AdDoubleIncome", "Offer.DoubleIncome", Sprite("clock"), Sprite("double_income"), kPurple});
    LocalizedText& cap = AddLocalizedLabel(frame.prize, "", Anchoring::Top(70, Insets::Axes(40, 20)), Right(kCaption));
    // Turns minutes into hours for the text: 240 would read as 4.
    UI::SetTerm(cap, "Offer.DoubleIncome.Max", {booster.minutesMax() / 60});
    AddLocalizedLabel(frame.prize, "Offer.DoubleIncome.TimeLeft", Anchoring::Top(70, Insets::Axes(40, 20)),
                      Left(kHeading));
    auto& bar = AddProgressBar(frame.prize, Anchoring::Bottom(64, Insets::Axes(36, 26)), kGold);
    Label& timeLeft = AddLabel(bar.object(), "", Anchoring::Fill(), kFigure);

    // Behind the button, for when that is hidden.
    const Anchoring action = Anchoring::Bottom(kActionHeight, {.bottom = 10});
    AddLocalizedLabel(frame.body, "Offer.DoubleIncome.Full", action, Tinted(kHeading, kGreen.dark));
    // Added after the label and in the same place, so that it covers the label while it is
    // visible. The term is empty because the window sets the text.
    auto& watch = AddRewardedAdButton(frame.body, action, AD_TYPE::ACCUMULATED_DOUBLE_INCOME_BONUS, "");

    auto& window =
        root.Add<UI::AdDoubleIncomeWindow>(UI::AdDoubleIncomeWindow::Parts{booster, timeLeft, bar, watch}, PopUp());
    frame.Serve(window);
    // A watched ad has two receivers: the booster, which is the shared service and not a part of
    // this window, and the window itself, whose onAdWatched triggers the sound.
    watch.onRewardedAdWatched.Bind(booster, &TimedBooster::OnUpgrade);
    watch.onRewardedAdWatched.Bind(window, &UI::AdDoubleIncomeWindow::OnAdWatched);
    window.onAdWatched.Bind(Sounds().reward, &UI::SoundDefinition::Play);
}

} // namespace Nimbo::Content
