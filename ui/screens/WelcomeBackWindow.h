// Pays what the airport earned during an absence or a time travel, and offers to double or to triple the coins.
#pragma once

#include "game/core/LifecycleManager.h"
#include "game/economy/Bank.h"
#include "ui/framework/Panel.h"

namespace Nimbo {
class IAPDefinition;
class Image;
class Label;
class LocalizedText;
class SimulationResult;
} // namespace Nimbo

namespace Nimbo::UI {

class CurrencyButton;
class RewardedAdButton;

// However it is closed, it pays the income once. Bind its four events to a collector.
class WelcomeBackWindow final : public Panel
{
public:
    struct Parts
    {
        const GlobalConfig& globalConfig;
        CurrencyButton& tripleOfflineCoinsButton;
        Label& offlineCoinsText;
        Label& offlineSuperCashText;
        // Hidden when there is no super cash.
        SceneObject& superCashRow;
        RewardedAdButton& coinsMultiplyButton;
        // One parameter each.
        LocalizedText& offlineTimeText;
        LocalizedText& maxTimeText;
        const IAPDefinition& offlineManagerIAP;
        Image& commonManagerImage;
        Image& premiumManagerImage;
    };

    explicit WelcomeBackWindow(const Parts& parts, Settings panel = {}) : Panel(std::move(panel)), _parts(parts) {}

    CurrencyCollectEvent onOfflineCoinsCollect;
    CurrencyCollectEvent onOfflineSuperCashCollect;
    // These carry only the extra coins.
    CurrencyCollectEvent onCoinsDoubled;
    CurrencyCollectEvent onCoinsTripled;

    void OnCollectOfflineIncome();
    void OnRewardedAdWatched();
    void OnTripledOfflineCoins();

    // Hears of a pause or a quit before the lifecycle does, so that the save holds the income.
    int executionRank() const override { return -300; }

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Dismiss(); }

    void TakeLatestResult();

    Parts _parts;
    Resolve<LifecycleManager> lifecycleManager{*this};
    std::shared_ptr<const SimulationResult> _result;
    bool _paid = false;
};

} // namespace Nimbo::UI
