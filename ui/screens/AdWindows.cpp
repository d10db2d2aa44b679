/*
 * Runs the windows that offer ad bonuses, and the HUD button for the double income. The coins and
 * passengers windows read their reward from a controller when they are given their context,
 * consume it at most once for each showing, and deactivate the controller on dismissal. The double
 * income window and button only read their booster, polling it with a repeating call that they
 * cancel when disabled.
 */
#include "ui/screens/AdWindows.h"

#include "game/config/GlobalConfig.h"
#include "game/core/Utils.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/progression/Booster.h"
#include "ui/framework/ProgressBars.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/screens/RewardedAdButton.h"

namespace Nimbo::UI {
namespace {

// Nothing here is told when a booster runs out, so the displays can be behind by about this long.
constexpr float kRefreshSeconds = 0.5f;

void ShowTimeLeft(Label& text, const TimedBooster& booster)
{
    text.object().SetActive(booster.active());
    if (booster.active())
        text.SetText(booster.timeLeftDisplay());
}

} // namespace

AdCoinsWindow::AdCoinsWindow(const GlobalConfig& globalConfig, CurrencyButton& getCoinsForResearchPointsButton,
                             Label& coinsAmountText, Settings settings)
    : Panel(std::move(settings)), controller(*this), _globalConfig(globalConfig),
      _getCoinsForResearchPointsButton(getCoinsForResearchPointsButton), _coinsAmountText(coinsAmountText)
{
    // Once the reward is collected the button must refuse, or it could take research points for a
    // call that CollectMoney then ignores.
    _getCoinsForResearchPointsButton.canInteract = {*this, [this] { return !_rewardCollected; }};
}

void AdCoinsWindow::CollectMoney()
{
    // The flag is set before anything is paid, so a second call stops here, even one made by a
    // listener of the event below. Only ApplyContext clears it.
    if (std::exchange(_rewardCollected, true))
        return;
    // Consuming has to come before Dismiss, because OnDismiss deactivates the controller.
    controller->Consume(_coinsAmountText);
    onMoneyCollected.Raise(_coinsAmountText, _reward);
    Dismiss();
}

void AdCoinsWindow::ApplyContext(const PanelContext& /*context*/)
{
    // Kept in a member so that onMoneyCollected reports the same amount that the label shows.
    _reward = controller->reward();
    _coinsAmountText.SetText(_reward.ToString());
    _rewardCollected = false;
    _getCoinsForResearchPointsButton.SetAmount(_globalConfig.adCoinsBonusPrice());
}

void AdCoinsWindow::OnDismiss()
{
    controller->Deactivate();
}

AdPassengersWindow::AdPassengersWindow(Label& passengersAmountText, Settings settings)
    : Panel(std::move(settings)), controller(*this), _passengersAmountText(passengersAmountText)
{}

void AdPassengersWindow::ApplyBonus()
{
    // The same guard as in CollectMoney: it is set first, and cleared at the next ApplyContext.
    if (std::exchange(_rewardCollected, true))
        return;
    controller->Consume();
    onApplyBonus.Raise();
    Dismiss();
}

void AdPassengersWindow::ApplyContext(const PanelContext& /*context*/)
{
    _passengersAmountText.SetText(FormatText("+ {0}", controller->reward()));
    _rewardCollected = false;
    // This window makes no matching call to resume: the hold ends through the Deactivate in
    // OnDismiss.
    controller->PauseHandlingSpot();
}

void AdPassengersWindow::OnDismiss()
{
    controller->Deactivate();
}

void AdDoubleIncomeWindow::OnAdWatched()
{
    RefreshValues();
    // The repeating refresh covers just the label and the bar. Without this call the ad button
    // would stay visible after the last upgrade the booster allows.
    RefreshAdButton();
    onAdWatched.Raise(_parts.booster.boosterTimeEnd());
}

void AdDoubleIncomeWindow::ApplyContext(const PanelContext& /*context*/)
{
    RefreshValues();
    RefreshAdButton();
    _parts.rewardedAdButton.SetText(
        Utils::Translate("Button.BonusXmin", _parts.booster.minutesAddedPerSingleUpgrade()));
    InvokeRepeating({*this, &AdDoubleIncomeWindow::RefreshValues}, 0, kRefreshSeconds);
}

void AdDoubleIncomeWindow::OnDisable()
{
    // This override replaces the panel's own handling, so that has to be called as well.
    Panel::OnDisable();
    CancelInvoke({*this, &AdDoubleIncomeWindow::RefreshValues});
}

void AdDoubleIncomeWindow::RefreshValues()
{
    ShowTimeLeft(_parts.timeLeftText, _parts.booster);
    _parts.progressBar.SetProgress(_parts.booster.progress());
}

void AdDoubleIncomeWindow::RefreshAdButton()
{
    _parts.rewardedAdButton.object().SetActive(_parts.booster.CanUpgrade());
}

void AdDoubleIncomeButton::Refresh()
{
    const bool idle = !_adBooster.active();
    ShowTimeLeft(_timerText, _adBooster);
    _icons.SetActive(idle);
    // Refresh runs about twice a second, so the badge is notified only when its state has to
    // change.
    if (notified() != idle)
        Notify(idle);
}

void AdDoubleIncomeButton::OnEnable()
{
    InvokeRepeating({*this, &AdDoubleIncomeButton::Refresh}, 0, kRefreshSeconds);
}

void AdDoubleIncomeButton::OnDisable()
{
    NotificationButton::OnDisable();
    CancelInvoke({*this, &AdDoubleIncomeButton::Refresh});
}

} // namespace Nimbo::UI
