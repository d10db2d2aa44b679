/*
 * Passes game events on to the newest connected sender, and keeps the service's privacy settings
 * in line with the player's choice. OnInitialize applies the stored choice and then follows its
 * changes until OnReset.
 */
#include "game/services/Analytics.h"

#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "platform/services/AnalyticsService.h"

namespace Nimbo {

void Analytics::LogResourceGetAircraftHandling(Component& source, currency amount)
{
    Relay(&Sender::LogResourceGetAircraftHandling, source, amount);
}

void Analytics::LogResourceGetWelcomeBack(Component& source, currency amount)
{
    Relay(&Sender::LogResourceGetWelcomeBack, source, amount);
}

void Analytics::LogResourceSpendSpeedUpTimeBooster(currency amount)
{
    Relay(&Sender::LogResourceSpendSpeedUpTimeBooster, amount);
}

void Analytics::LogResourceSpendTripleOfflineIncome()
{
    // The price is read from the configuration at the time of the call.
    Relay(&Sender::LogResourceSpendTripleOfflineIncome,
          _parts.config.tripleOfflineIncomePrice().OfType(CurrencyType::ResearchPoints));
}

void Analytics::LogResourceSpendAdCoinsBonus()
{
    Relay(&Sender::LogResourceSpendAdCoinsBonus,
          _parts.config.adCoinsBonusPrice().OfType(CurrencyType::ResearchPoints));
}

// The source is not passed on; the amount is reported as given.
void Analytics::LogResourceSpendAdCoinsBonus(Component& /*source*/, currency amount)
{
    Relay(&Sender::LogResourceSpendAdCoinsBonus, amount);
}

void Analytics::OnReset()
{
    _parts.settings.onAnalyticsEnabled.Remove(*this, &Analytics::OnEventSubmissionEnabled);
}

void Analytics::OnInitialize()
{
    // Applied at once, because subscribing alone would leave the service without the stored choice
    // until the event is next raised.
    OnEventSubmissionEnabled(_parts.settings.analytics());
    _parts.settings.onAnalyticsEnabled.Add(*this, &Analytics::OnEventSubmissionEnabled);
}

void Analytics::OnEventSubmissionEnabled(bool enabled)
{
    // The last switch runs the other way: refusing consent turns the first three off and the
    // tracking limit on.
    _parts.service.SetPrivacy({.submitEvents = enabled,
                               .usageStatistics = enabled,
                               .deviceStatistics = enabled,
                               .limitUserTracking = !enabled});
}

} // namespace Nimbo
