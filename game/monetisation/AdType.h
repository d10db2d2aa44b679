// What a rewarded ad is watched for.
#pragma once

#include "platform/base/Event.h"

namespace Nimbo {

// The names are the placements that analytics reports.
enum class AD_TYPE
{
    ACCUMULATED_DOUBLE_INCOME_BONUS,
    BUSINESS_ANGELS_GET_MONEY,
    EXPRESS_TAXI,
    WELCOME_BACK_DOUBLE_REVENUE
};

using AdEvent = Event<AD_TYPE>;

} // namespace Nimbo
