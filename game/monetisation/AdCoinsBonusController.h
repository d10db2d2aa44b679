// Decides when an investor offers coins for watching an ad, and how many.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/economy/Bank.h"
#include "game/monetisation/OneTimeBonus.h"

namespace Nimbo {

class AircraftGateController;
class PrestigeController;
class ProfitConfig;

using AdCurrencyBonusConnector = CurrencyBonusConnector;

class AdCoinsBonusController final : public ControllerConnectorClient<AdCurrencyBonusConnector>, public ICurrencyBonus
{
public:
    AdCoinsBonusController(AdCurrencyBonusConnector& connector, const OneTimeBonusConfig& config,
                           std::vector<const ProfitConfig*> profitConfigs);

    Event<> onBonusEnabled;
    Event<> onBonusDisabled;
    CurrencyCollectEvent onCurrencyCollect;

    Resolve<PrestigeController> prestigeController;
    ResolveMany<AircraftGateController> aircraftGates;

    // Drawn once for each offer, so that what is paid is what was shown.
    currency reward() override;
    void Consume(Component& source) override { onCurrencyCollect.Raise(source, reward()); }
    void Activate() override;
    void Deactivate() override;

    // Both bring the next offer forward.
    void OnCoinsAmountCritical() { OfferSoon(); }
    void OnEarnRateLow() { OfferSoon(); }

    currency GetRewardBase() const;
    // A fresh draw.
    currency GetReward() const;
    currency GetIapPackReward() const { return GetRewardBase() * _config.rewardMultiplier(); }

private:
    void OnConnect(AdCurrencyBonusConnector& connector) override { connector.SetDelegate(this); }
    void OnDisconnect(AdCurrencyBonusConnector& connector) override { connector.Disconnect(*this); }
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;
    void OfferSoon();
    void OfferIn(float seconds) { Invoke({*this, &AdCoinsBonusController::Activate}, seconds); }

    const OneTimeBonusConfig& _config;
    std::vector<const ProfitConfig*> _profitConfigs;
    bool _bonusActive = false;
    std::optional<currency> _reward;
};

} // namespace Nimbo
