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

// However it is closed, it pays the income, unless a save on leaving has done so. Bind its four events to a collector.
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

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDismiss() override;

    void TakeLatestResult();

    Parts _parts;
    Resolve<LifecycleManager> lifecycleManager{*this};
    std::shared_ptr<SimulationResult> _result;
};

} // namespace Nimbo::UI
