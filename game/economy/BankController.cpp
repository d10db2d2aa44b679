/*
 * Connects the bank's events to the controller's own while a bank is connected, and removes the
 * same handlers on disconnecting.
 */
#include "game/economy/BankController.h"

namespace Nimbo {

void BankController::AddCoinsIfNeeded(int amount)
{
    // With 30 coins and an amount of 100 this adds 100, not the missing 70.
    if (coins() < amount)
        AddCoins(amount);
}

void BankController::OnConnect(Bank& bank)
{
    // Registering reports the current balances at once, so they are passed on during the
    // connection itself.
    bank.RegisterBankListener(*this);
    bank.onAmountCollect.Add(*this, &BankController::OnAmountCollect);
    bank.onAmountPromise.Add(*this, &BankController::OnAmountPromise);
}

void BankController::OnDisconnect(Bank& bank)
{
    bank.UnregisterBankListener(*this);
    bank.onAmountCollect.Remove(*this, &BankController::OnAmountCollect);
    bank.onAmountPromise.Remove(*this, &BankController::OnAmountPromise);
}

void BankController::OnAmountPromise(Component& source, currency amount, const CurrencyCallback& payOut)
{
    onAmountPromise.Raise(source, amount, payOut);
}

} // namespace Nimbo
