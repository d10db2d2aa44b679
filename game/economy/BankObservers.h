// Components that watch the bank for the moments at which the player may want a hint.
#pragma once

#include "game/core/MonoInvoker.h"
#include "game/economy/Bank.h"

namespace Nimbo {

class Booster;
class GlobalConfig;

// Reports once that the player can afford something.
class BalanceNotify final : public Component
{
public:
    BalanceNotify(Bank& bank, currency desiredBalance) : _bank(bank), _desiredBalance(desiredBalance) {}

    // Reports at once when the balance is already there.
    void StartObserving();
    CurrencyEvent onBalanceEarned;

private:
    void OnBalanceChanged(currency balance);

    Bank& _bank;
    currency _desiredBalance;
};

class BankActivityObserver final : public MonoInvoker, public IBankListener
{
public:
    // What counts as nearly broke grows with the boost of `prestigeBooster`, the multiplier of all income.
    BankActivityObserver(const GlobalConfig& config, Bank& bank, const Booster& prestigeBooster)
        : _config(config), _bank(bank), _prestigeBooster(prestigeBooster)
    {}

    // Income has stopped for a while.
    Event<> onEarnRateLow;
    // A spend has left the player nearly broke.
    Event<> onCoinsAmountCritical;

private:
    void OnEnable() override { _bank.RegisterBankListener(*this); }
    void OnDisable() override { _bank.UnregisterBankListener(*this); }
    void OnCurrencyAdded(currency amount) override;
    void OnCurrencySpent(currency negatedAmount) override;
    void NotifyEarnRateDecreased() { onEarnRateLow.Raise(); }

    const GlobalConfig& _config;
    Bank& _bank;
    const Booster& _prestigeBooster;
};

} // namespace Nimbo
