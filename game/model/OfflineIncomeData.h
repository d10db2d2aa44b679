// Offline income that has been worked out but not yet paid.
#pragma once

#include "engine/core/Currency.h"
#include "platform/base/DateTime.h"

namespace Nimbo {

// Saved so that a game that ends before paying it pays it at the next return, instead of working the same absence out
// again: the time behind the welcome window was played, and its progress and income are saved already.
struct OfflineIncomeData
{
    OfflineIncomeData& operator+=(const OfflineIncomeData& other)
    {
        coins += other.coins;
        superCash += other.superCash;
        awayTime += other.awayTime;
        simulatedTime += other.simulatedTime;
        return *this;
    }

    currency coins;
    currency superCash{0, CurrencyType::SuperCash};
    TimeSpan awayTime;
    TimeSpan simulatedTime;
};

} // namespace Nimbo
