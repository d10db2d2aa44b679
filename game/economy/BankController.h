// The bank's face in an airport scene: it passes on the bank's events for the scene to wire.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/economy/Bank.h"

namespace Nimbo {

// Configuring it puts the bank back to its starting balances, over which the persister then lays the saved ones.
class BankController final : public ControllerConnectorClient<Bank>, public IBankListener
{
public:
    using ControllerConnectorClient::ControllerConnectorClient;

    Bank& bank() const { return connector(); }
    currency coins() const { return bank().coins(); }
    currency superCash() const { return bank().superCash(); }
    currency researchPoints() const { return bank().researchPoints(); }

    void Add(currency amount) { bank().Add(amount); }
    void Promise(Component& from, currency amount) { bank().Promise(from, amount); }
    void FulfillPromise(currency amount) { bank().FulfillPromise(amount); }
    void AddCoins(int amount) { bank().AddCoins(amount); }
    // Adds the whole amount when the player has less than that.
    void AddCoinsIfNeeded(int amount);

    CurrencyEvent onCurrencyAdded;
    CurrencyEvent onCurrencySpent;
    CurrencyEvent onCurrencyNotSpent;
    CurrencyEvent onCurrencyAmountChanged;
    CurrencyEvent onCoinsAmountChanged;
    CurrencyEvent onSuperCashAmountChanged;
    CurrencyEvent onResearchPointsAmountChanged;
    CurrencyPromiseEvent onAmountPromise;
    CurrencyCollectEvent onAmountCollect;

private:
    void OnConnect(Bank& bank) override;
    void OnDisconnect(Bank& bank) override;
    void OnConfigure() override { bank().OnReset(); }
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}

    void OnCurrencyAdded(currency amount) override { onCurrencyAdded.Raise(amount); }
    void OnCurrencySpent(currency negatedAmount) override { onCurrencySpent.Raise(negatedAmount); }
    void OnCurrencyNotSpent(currency amount) override { onCurrencyNotSpent.Raise(amount); }
    void OnAmountChanged(currency balance) override { onCurrencyAmountChanged.Raise(balance); }
    void OnCoinsAmountChanged(currency balance) override { onCoinsAmountChanged.Raise(balance); }
    void OnSuperCashAmountChanged(currency balance) override { onSuperCashAmountChanged.Raise(balance); }
    void OnResearchPointsAmountChanged(currency balance) override { onResearchPointsAmountChanged.Raise(balance); }
    void OnAmountCollect(Component& source, currency amount) { onAmountCollect.Raise(source, amount); }
    void OnAmountPromise(Component& source, currency amount, const CurrencyCallback& payOut);
};

} // namespace Nimbo
