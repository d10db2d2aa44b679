/*
 * Keeps the balances and tells listeners how they change. Income goes to the interceptor if there
 * is one, and otherwise through Credit, which raises the balance and announces it. Promised income
 * waits in _promises, where the remaining part of an entry shrinks as pay-outs or FulfillPromise
 * deliver it, until SettlePromises or the sweep at the end of the frame pays the rest. Listeners
 * run in the middle of these methods and may call back into the bank, so amounts are updated
 * before the events go out.
 */
#include "game/economy/Bank.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

#include <stdexcept>

namespace Nimbo {
namespace {

// Also the order in which listeners hear of the balances when all of them are announced.
constexpr std::array kCurrencies{CurrencyType::Coin, CurrencyType::SuperCash, CurrencyType::ResearchPoints};

std::string_view NameOf(CurrencyType type)
{
    if (type == CurrencyType::SuperCash)
        return "SuperCash";
    return type == CurrencyType::ResearchPoints ? "ResearchPoints" : "Coin";
}

// Above 2^53 a double skips whole numbers, so the shares of a `total` may add up to a little more than it.
void CheckPromised(currency amount, currency promised, currency total)
{
    // For a total of 2^60 the slack is 2^12, or 4096. Up to 2^53 it is zero, and any excess
    // throws.
    const double slack = total > 0x1p53 ? total.value() * 0x1p-48 : 0;
    if (amount.value() - promised.value() > slack)
        throw std::logic_error(
            FormatText("Unable to fulfill the promise of {0}. Promised {1}, but attempted to add {2}.",
                       NameOf(amount.type()), promised, amount));
}

} // namespace

void Bank::Add(currency amount)
{
    if (!Intercept(amount))
        Credit(amount);
}

void Bank::Add(Component& from, currency amount)
{
    Add(amount);
    onAmountCollect.Raise(from, amount);
}

void Bank::Promise(Component& source, currency amount)
{
    if (Intercept(amount))
        return;
    // The pay-out holds its own reference to the entry, so the use count tells whether a copy of
    // it is still around. The entry is stored before the event, since a listener may pay a share
    // at once.
    const auto promise = _promises.emplace_back(std::make_shared<OpenPromise>(OpenPromise{amount, amount}));
    onAmountPromise.Raise(source, amount, {*this, [this, promise](currency share) { PayShare(*promise, share); }});
    // Raised for the full amount right away, whether or not any share has reached the balance yet.
    onAmountCollect.Raise(source, amount);
}

// With 50 and 30 promised, fulfilling 60 takes 50 from the first and 10 from the second, leaving 0
// and 20, and credits 60 in one go. Entries used up here stay listed until they are settled, which
// then credits nothing.
void Bank::FulfillPromise(currency amount)
{
    const auto isSameCurrency = [amount](const auto& promise) { return promise->total.type() == amount.type(); };
    currency total(0, amount.type());
    // The sum of the full totals only sets the rounding slack; what may be paid is limited by the
    // remaining parts.
    for (const auto& promise : _promises | std::views::filter(isSameCurrency))
        total += promise->total;
    CheckPromised(amount, GetPromiseValue(amount.type()), total);

    currency unassigned = amount;
    for (const auto& promise : _promises | std::views::filter(isSameCurrency))
    {
        const currency share = currency::Min(unassigned, promise->remaining);
        promise->remaining -= share;
        unassigned -= share;
    }
    Credit(amount);
}

void Bank::SettlePromises()
{
    // A listener may answer a payment with a new promise.
    while (!_promises.empty())
    {
        const auto promise = _promises.front();
        // Taken off the list before it is paid, because a listener that adds a promise may
        // reallocate the vector.
        _promises.erase(_promises.begin());
        Settle(*promise);
    }
}

currency Bank::GetPromiseValue(CurrencyType type) const
{
    currency sum(0, type);
    for (const auto& promise : _promises)
    {
        if (promise->remaining.type() == type)
            sum += promise->remaining;
    }
    return sum;
}

bool Bank::Spend(currency value)
{
    if (!CanSpend(value))
    {
        // A refused spend leaves the balance alone and reports the positive amount, while a
        // successful one reports it negated.
        _onCurrencyNotSpent.Raise(value);
        return false;
    }
    _values.GetValue(value.type()) -= value;
    _onCurrencySpent.Raise(-value);
    Announce(value.type());
    return true;
}

void Bank::SpendAndCall(currency amount, const Action& onSuccess, const Action& onFail)
{
    if (Spend(amount))
        onSuccess();
    else
        onFail();
}

void Bank::SpendAndCall(currency amount, const Event<>& onSuccess)
{
    if (Spend(amount))
        onSuccess.Raise();
}

void Bank::OnReset()
{
    _values.Reset();
    for (const CurrencyType type : kCurrencies)
        Reset(type);
}

void Bank::OnInitialize()
{
    Event<>& onFrameEnd = Runtime::current().onFrameEnd;
    // Removing first keeps a repeated initialization from subscribing twice, which would run the
    // sweep twice a frame.
    onFrameEnd.Remove(*this, &Bank::PayAbandonedPromises);
    onFrameEnd.Add(*this, &Bank::PayAbandonedPromises);
}

void Bank::Reset(CurrencyType type)
{
    if (!_initialValues)
        return;
    _values.SetValue(_initialValues->GetValue(type));
    Announce(type);
}

void Bank::Restore(const BankData& state)
{
    // All balances are replaced before the first announcement, so a listener that reads another
    // currency sees the restored value.
    _values = state;
    for (const CurrencyType type : kCurrencies)
        Announce(type);
}

void Bank::RegisterForChanges(const CurrencyCallback& callback)
{
    _onCurrencyAmountChanged.Add(callback);
    for (const CurrencyType type : kCurrencies)
        callback(Get(type));
}

// The listener is called back during this method, so it must be ready to receive balances before
// it registers. Additions and spending are reported only from now on.
void Bank::RegisterBankListener(IBankListener& listener)
{
    RegisterForChanges({listener, &IBankListener::OnAmountChanged});
    _onCurrencyAdded.Add(listener, &IBankListener::OnCurrencyAdded);
    _onCurrencySpent.Add(listener, &IBankListener::OnCurrencySpent);
    _onCurrencyNotSpent.Add(listener, &IBankListener::OnCurrencyNotSpent);
    _onCoinsAmountChanged.Add(listener, &IBankListener::OnCoinsAmountChanged);
    listener.OnCoinsAmountChanged(coins());
    _onSuperCashAmountChanged.Add(listener, &IBankListener::OnSuperCashAmountChanged);
    listener.OnSuperCashAmountChanged(superCash());
    _onResearchPointsAmountChanged.Add(listener, &IBankListener::OnResearchPointsAmountChanged);
    listener.OnResearchPointsAmountChanged(researchPoints());
}

void Bank::UnregisterBankListener(IBankListener& listener)
{
    UnregisterFromChanges({listener, &IBankListener::OnAmountChanged});
    _onCurrencyAdded.Remove(listener, &IBankListener::OnCurrencyAdded);
    _onCurrencySpent.Remove(listener, &IBankListener::OnCurrencySpent);
    _onCurrencyNotSpent.Remove(listener, &IBankListener::OnCurrencyNotSpent);
    _onCoinsAmountChanged.Remove(listener, &IBankListener::OnCoinsAmountChanged);
    _onSuperCashAmountChanged.Remove(listener, &IBankListener::OnSuperCashAmountChanged);
    _onResearchPointsAmountChanged.Remove(listener, &IBankListener::OnResearchPointsAmountChanged);
}

bool Bank::Intercept(currency amount) const
{
    // False tells the caller to handle the amount itself; true means the interceptor has it and
    // the balance stays as it was.
    if (!_interceptor)
        return false;
    if (amount.type() == CurrencyType::SuperCash)
        _interceptor->OnInterceptSuperCash(amount);
    else if (amount.type() == CurrencyType::ResearchPoints)
        _interceptor->OnInterceptResearchPoints(amount);
    else
        _interceptor->OnInterceptCoins(amount);
    return true;
}

void Bank::Credit(currency amount)
{
    _values.GetValue(amount.type()) += amount;
    _onCurrencyAdded.Raise(amount);
    Announce(amount.type());
}

// The balance is read anew for the second event, because a listener of the first may have changed it.
void Bank::Announce(CurrencyType type) const
{
    _onCurrencyAmountChanged.Raise(Get(type));
    if (type == CurrencyType::SuperCash)
        _onSuperCashAmountChanged.Raise(superCash());
    else if (type == CurrencyType::ResearchPoints)
        _onResearchPointsAmountChanged.Raise(researchPoints());
    else
        _onCoinsAmountChanged.Raise(coins());
}

void Bank::PayShare(OpenPromise& promise, currency share)
{
    if (promise.settled)
        return;
    CheckPromised(share, promise.remaining, promise.total);
    // Trims the excess that the slack lets through, so remaining never drops below zero and the
    // shares add up to no more than the promise.
    const currency paid = currency::Min(share, promise.remaining);
    promise.remaining -= paid;
    Credit(paid);
}

void Bank::PayAbandonedPromises()
{
    // A use count of 1 means that only the list still holds the entry, so no pay-out can deliver
    // the rest.
    const auto isAbandoned = [](const auto& promise) { return promise.use_count() == 1; };
    for (auto found = std::ranges::find_if(_promises, isAbandoned); found != _promises.end();
         found = std::ranges::find_if(_promises, isAbandoned))
    {
        const auto promise = *found;
        _promises.erase(found);
        Settle(*promise);
    }
}

void Bank::Settle(OpenPromise& promise)
{
    // Marked settled and emptied before the credit, so a pay-out called by a listener meanwhile
    // returns early and cannot pay the same money again.
    promise.settled = true;
    const currency rest = std::exchange(promise.remaining, {0, promise.total.type()});
    // A listener that fails must not keep the other promises, or the save that follows, from happening.
    if (rest != 0)
        RunGuarded([&] { Credit(rest); });
}

} // namespace Nimbo
