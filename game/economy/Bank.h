// The player's three balances, and the only place where they change.
#pragma once

#include "game/core/Connector.h"
#include "game/model/BankData.h"

#include <memory>
#include <optional>

namespace Nimbo {

class Component;

using CurrencyCallback = Callback<void(currency)>;
using CurrencyEvent = Event<currency>;
// The source of the money, and the amount.
using CurrencyCollectEvent = Event<Component&, currency>;
// The same, and the pay-out to call with each share of the amount.
using CurrencyPromiseEvent = Event<Component&, currency, const CurrencyCallback&>;

// Implemented by something Trackable, and forgotten when that is gone.
class IBankListener
{
public:
    virtual ~IBankListener() = default;

    virtual void OnCurrencyAdded(currency /*amount*/) {}
    virtual void OnCurrencySpent(currency /*negatedAmount*/) {}
    virtual void OnCurrencyNotSpent(currency /*amount*/) {}
    virtual void OnAmountChanged(currency /*balance*/) {}
    virtual void OnCoinsAmountChanged(currency /*balance*/) {}
    virtual void OnSuperCashAmountChanged(currency /*balance*/) {}
    virtual void OnResearchPointsAmountChanged(currency /*balance*/) {}
};

// Takes all new income in place of the balances. Implemented by something Trackable, and forgotten when that is gone.
class IBankInterceptor
{
public:
    virtual ~IBankInterceptor() = default;

    virtual void OnInterceptCoins(currency amount) = 0;
    virtual void OnInterceptSuperCash(currency amount) = 0;
    virtual void OnInterceptResearchPoints(currency amount) = 0;
};

class Bank final : public Module
{
public:
    explicit Bank(std::optional<BankData> initialValues = std::nullopt) : Module("Bank"), _initialValues(initialValues)
    {}

    currency coins() const { return _values.coins(); }
    currency superCash() const { return _values.superCash(); }
    currency researchPoints() const { return _values.researchPoints(); }
    currency Get(CurrencyType type) const { return _values.GetValue(type); }
    const BankData& balances() const { return _values; }

    // Income

    void Add(currency amount);
    // Also raises onAmountCollect, even when an interceptor takes the amount.
    void Add(Component& from, currency amount);
    void AddCoins(double value) { Add({value, CurrencyType::Coin}); }
    void AddSuperCash(double value) { Add({value, CurrencyType::SuperCash}); }
    void AddResearchPoints(double value) { Add({value, CurrencyType::ResearchPoints}); }
    void SetInterceptor(IBankInterceptor* interceptor) { _interceptor = interceptor; }

    // Promises: income that reaches the balance share by share, as the icons that show it land.
    //
    // Every promise is paid exactly once. A listener of onAmountPromise keeps copies of the pay-out and calls it with
    // each share. When no copy is left, because nobody took one or a flight was dropped, the bank pays the rest by the
    // end of the frame. After SettlePromises, calling an earlier pay-out does nothing.

    void Promise(Component& source, currency amount);
    // Pays the oldest promises of that currency, past any interceptor. Throws when less than that is promised.
    void FulfillPromise(currency amount);
    // Pays all that is still promised: before the game is saved for the last time, or its scene goes away.
    void SettlePromises();
    currency GetPromiseValue(CurrencyType type) const;

    // Spending

    bool CanSpend(currency amount) const { return amount <= Get(amount.type()); }
    bool Spend(currency value);
    void SpendAndCall(currency amount, const Action& onSuccess, const Action& onFail);
    void SpendAndCall(currency amount, const Event<>& onSuccess);

    // Starting over. Open promises stay open through all of these.

    void OnReset() override;
    void OnInitialize() override;
    // Back to the starting balance, when there are any.
    void Reset(CurrencyType type);
    void ResetCoins() { Reset(CurrencyType::Coin); }
    void SetInitialValues(const BankData& defaults) { _initialValues = defaults; }
    void Restore(const BankData& state);

    // Listening. Both kinds are told the three balances at once.

    void RegisterForChanges(const CurrencyCallback& callback);
    void UnregisterFromChanges(const CurrencyCallback& callback) { _onCurrencyAmountChanged.Remove(callback); }
    void RegisterBankListener(IBankListener& listener);
    void UnregisterBankListener(IBankListener& listener);

    CurrencyPromiseEvent onAmountPromise;
    CurrencyCollectEvent onAmountCollect;

private:
    // Shared between the bank and the copies of one pay-out.
    struct OpenPromise
    {
        currency total;
        currency remaining;
        bool settled = false;
    };

    bool Intercept(currency amount) const;
    void Credit(currency amount);
    void Announce(CurrencyType type) const;
    void PayShare(OpenPromise& promise, currency share);
    void PayAbandonedPromises();
    void Settle(OpenPromise& promise);

    std::optional<BankData> _initialValues;
    BankData _values;
    std::vector<std::shared_ptr<OpenPromise>> _promises;
    Handle<IBankInterceptor> _interceptor;

    CurrencyEvent _onCurrencyAmountChanged;
    CurrencyEvent _onCurrencyAdded;
    CurrencyEvent _onCurrencySpent;
    CurrencyEvent _onCurrencyNotSpent;
    CurrencyEvent _onCoinsAmountChanged;
    CurrencyEvent _onSuperCashAmountChanged;
    CurrencyEvent _onResearchPointsAmountChanged;
};

} // namespace Nimbo
