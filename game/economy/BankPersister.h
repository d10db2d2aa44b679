// Keeps the bank's balances in the saved game.
#pragma once

#include "game/core/save/ControllerPersister.h"
#include "game/economy/BankController.h"

namespace Nimbo {

class BankPersister final : public ControllerPersister<BankController, BankData>
{
public:
    using ControllerPersister::ControllerPersister;

private:
    // A record of all zeros stands for "nothing saved". It takes all three starting balances at once, or the first
    // change of one would save the other two as zero.
    void RestoreState(BankController& target) override
    {
        if (state().isEmpty())
            state() = target.bank().balances();
        else
            target.bank().Restore(state());
    }

    void RegisterForChanges(BankController& target) override
    {
        target.onCurrencyAmountChanged.Add(*this, &BankPersister::OnAmountChanged);
    }

    void UnregisterFromChanges(BankController& target) override
    {
        target.onCurrencyAmountChanged.Remove(*this, &BankPersister::OnAmountChanged);
    }

    void OnAmountChanged(currency balance) { state().SetValue(balance); }
};

} // namespace Nimbo
