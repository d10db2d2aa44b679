#include "game/economy/BankObservers.h"

#include "game/config/GlobalConfig.h"
#include "game/progression/Booster.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

void BalanceNotify::StartObserving()
{
    // Registering reports the present balances, which covers one that is already high enough.
    _bank.UnregisterFromChanges({*this, &BalanceNotify::OnBalanceChanged});
    _bank.RegisterForChanges({*this, &BalanceNotify::OnBalanceChanged});
}

void BalanceNotify::OnBalanceChanged(currency balance)
{
    if (balance.type() != _desiredBalance.type() || balance < _desiredBalance)
        return;
    _bank.UnregisterFromChanges({*this, &BalanceNotify::OnBalanceChanged});
    onBalanceEarned.Raise(balance);
}

void BankActivityObserver::OnCurrencyAdded(currency /*amount*/)
{
    // Promises are settled while the scene goes away, when no timer can start any more.
    if (object().activeInHierarchy())
        Invoke({*this, &BankActivityObserver::NotifyEarnRateDecreased}, _config.earnRateLowTime());
}

void BankActivityObserver::OnCurrencySpent(currency negatedAmount)
{
    const currency critical = currency(_config.criticalCoinsAmount()) * _prestigeBooster.boost();
    if (negatedAmount.type() == CurrencyType::Coin && _bank.coins() <= critical)
        onCoinsAmountCritical.Raise();
}

} // namespace Nimbo
