// The windows that offer a bonus for watching an ad, and the HUD's button for the double income.
#pragma once

#include "game/economy/Bank.h"
#include "ui/framework/Notices.h"

namespace Nimbo {
class AdCoinsBonusController;
class AdPassengerBonusController;
class GlobalConfig;
class Label;
class TimedAdBooster;
} // namespace Nimbo

namespace Nimbo::UI {

class CurrencyButton;
class RewardedAdButton;
class SliderProgressBar;

// It pays, and charges, at most once for each showing. Dismissing it ends the offer.
class AdCoinsWindow final : public Panel
{
public:
    AdCoinsWindow(const GlobalConfig& globalConfig, CurrencyButton& getCoinsForResearchPointsButton,
                  Label& coinsAmountText, Settings settings);

    // For the watched event, and the other button's spent event.
    void CollectMoney();
    // The controller has paid already.
    CurrencyCollectEvent onMoneyCollected;

    Resolve<AdCoinsBonusController> controller;

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;

    const GlobalConfig& _globalConfig;
    CurrencyButton& _getCoinsForResearchPointsButton;
    Label& _coinsAmountText;
    bool _rewardCollected = false;
    currency _reward;
};

// It holds the express transporter's spot for as long as it is shown.
class AdPassengersWindow final : public Panel
{
public:
    AdPassengersWindow(Label& passengersAmountText, Settings settings);

    // For the watched event.
    void ApplyBonus();
    Event<> onApplyBonus;

    Resolve<AdPassengerBonusController> controller;

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;

    Label& _passengersAmountText;
    bool _rewardCollected = false;
};

class AdDoubleIncomeWindow final : public Panel
{
public:
    struct Parts
    {
        const TimedAdBooster& booster;
        Label& timeLeftText;
        SliderProgressBar& progressBar;
        RewardedAdButton& rewardedAdButton;
    };

    AdDoubleIncomeWindow(const Parts& parts, Settings settings) : Panel(std::move(settings)), _parts(parts) {}

    // For the watched event, after the booster's own upgrade.
    void OnAdWatched();
    // With the booster's new end.
    DateTimeEvent onAdWatched;

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDisable() override;
    void RefreshValues();
    void RefreshAdButton();

    Parts _parts;
};

// Shows the time left, or else its icons and its badge.
class AdDoubleIncomeButton final : public NotificationButton
{
public:
    AdDoubleIncomeButton(const TimedAdBooster& adBooster, Label& timerText, SceneObject& icons, const Badge& badge)
        : NotificationButton(badge), _adBooster(adBooster), _timerText(timerText), _icons(icons)
    {}

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    const TimedAdBooster& _adBooster;
    Label& _timerText;
    SceneObject& _icons;
};

} // namespace Nimbo::UI
