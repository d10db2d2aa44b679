// One amount of each currency: balances, promises, an airport's starting funds or the saved bank.
#pragma once

#include "engine/core/Currency.h"

#include <array>

namespace Nimbo {

class BankData
{
public:
    BankData() = default;
    BankData(double coins, double superCash, double researchPoints)
        : _amounts{currency(coins, CurrencyType::Coin), currency(superCash, CurrencyType::SuperCash),
                   currency(researchPoints, CurrencyType::ResearchPoints)}
    {}

    currency coins() const { return GetValue(CurrencyType::Coin); }
    currency superCash() const { return GetValue(CurrencyType::SuperCash); }
    currency researchPoints() const { return GetValue(CurrencyType::ResearchPoints); }
    bool isEmpty() const { return coins() == 0 && superCash() == 0 && researchPoints() == 0; }

    // A type that is none of the three stands for coins.
    currency& GetValue(CurrencyType type) { return _amounts[SlotOf(type)]; }
    const currency& GetValue(CurrencyType type) const { return _amounts[SlotOf(type)]; }
    void SetValue(currency value) { GetValue(value.type()) = value; }
    void Reset() { *this = {}; }

private:
    static std::size_t SlotOf(CurrencyType type)
    {
        return type == CurrencyType::SuperCash ? 1 : (type == CurrencyType::ResearchPoints ? 2 : 0);
    }

    std::array<currency, 3> _amounts{currency(0, CurrencyType::Coin), currency(0, CurrencyType::SuperCash),
                                     currency(0, CurrencyType::ResearchPoints)};
};

} // namespace Nimbo
