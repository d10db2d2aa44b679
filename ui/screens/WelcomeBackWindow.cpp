/*
 * Shows one simulation result and pays it out through events. Opening takes the latest result and
 * fills in the texts; the ad and the triple button raise only the extra coins and then dismiss the
 * window, and dismissal pays the base income. Claim() stands before that base payment, so the
 * several paths leading to it don't pay it twice.
 */
#include "ui/screens/WelcomeBackWindow.h"

#include "game/config/GlobalConfig.h"
#include "game/core/Utils.h"
#include "game/monetisation/Products.h"
#include "game/progression/GameSimulator.h"
#include "ui/framework/TextTerms.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/screens/RewardedAdButton.h"

namespace Nimbo::UI {

void WelcomeBackWindow::OnCollectOfflineIncome()
{
    if (!_result || !_result->Claim())
        return;
    if (_result->coins() > 0)
        onOfflineCoinsCollect.Raise(_parts.offlineCoinsText, _result->coins());
    if (_result->superCash() > 0)
        onOfflineSuperCashCollect.Raise(_parts.offlineSuperCashText, _result->superCash());
}

void WelcomeBackWindow::OnRewardedAdWatched()
{
    // An ad can report back after the window has closed, when nothing may be added.
    if (!isShown())
        return;
    // With 500 coins this raises 500, and the dismissal pays the other 500 unless they were
    // already claimed.
    onCoinsDoubled.Raise(_parts.coinsMultiplyButton, _result->coins());
    Dismiss();
}

void WelcomeBackWindow::OnTripledOfflineCoins()
{
    if (!isShown())
        return;
    // With 500 coins this raises 1000, which makes 1500 with the base income.
    onCoinsTripled.Raise(_parts.tripleOfflineCoinsButton, _result->coins() * 2);
    Dismiss();
}

void WelcomeBackWindow::ApplyContext(const PanelContext& /*context*/)
{
    // Must come first, since everything below reads the result without a null check.
    TakeLatestResult();
    _parts.offlineCoinsText.SetText(_result->coins().ToString());
    _parts.offlineSuperCashText.SetText(_result->superCash().ToString());
    _parts.superCashRow.SetActive(_result->superCash() > 0);

    const double maxHours = lifecycleManager->simulator().maxSimulatedTime().totalHours();
    UI::SetLocalizationParameters(_parts.offlineTimeText, {Utils::FormatShort(_result->awayTime())});
    UI::SetLocalizationParameters(_parts.maxTimeText, {FormatText("{0:0}h", maxHours)});
    _parts.commonManagerImage.object().SetActive(!_parts.offlineManagerIAP.isActive());
    _parts.premiumManagerImage.object().SetActive(_parts.offlineManagerIAP.isActive());

    const std::string coins = Utils::Translate("Currency.Coins");
    _parts.coinsMultiplyButton.SetText(coins + " x2");
    CurrencyButton& triple = _parts.tripleOfflineCoinsButton;
    // Evaluated when the button asks, so it follows the current result. With no coins there would
    // be nothing to triple.
    triple.canInteract = Callback<bool()>(*this, [this] { return isShown() && _result->coins() > 0; });
    triple.SetText(coins + " x3");
    triple.SetAmount(_parts.globalConfig.tripleOfflineIncomePrice());
}

void WelcomeBackWindow::TakeLatestResult()
{
    const auto& latest = lifecycleManager->simulator().GetSimulationResult();
    // Compares pointers, not amounts: reopening on the same result keeps it along with its claimed
    // state.
    if (_result && _result == latest)
        return;
    // An earlier one may still be on show, if an ad that was cut short let the game go on behind the window.
    OnCollectOfflineIncome();
    // An empty result stands in for a missing one, so the window's other methods can read it
    // freely.
    _result = latest ? latest : std::make_shared<SimulationResult>();
}

void WelcomeBackWindow::OnDismiss()
{
    // Pays before the lifecycle is told that the welcome screen is done.
    OnCollectOfflineIncome();
    // An ad has already taken the game out of that state.
    if (lifecycleManager->state() == LifecycleManager::State::WelcomeBack)
        lifecycleManager->OnWelcomeScreenDone();
}

} // namespace Nimbo::UI
