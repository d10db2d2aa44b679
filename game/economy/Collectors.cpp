/*
 * Turns processed resources, finished aircraft and ready-made rewards into bank income. Every path
 * ends in a Collect method, which hands the amount to the bank before it raises
 * onCurrencyCollected, so listeners run after the bank has been told.
 */
#include "game/economy/Collectors.h"

#include "game/airport/airside/Aircraft.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/SectionConfigs.h"
#include "game/core/ControllerBase.h"

namespace Nimbo {

ProfitCollector::ProfitCollector(const ProfitConfig& config, Bank& bank) : _config(&config), _bank(bank) {}

void ProfitCollector::OnResourceProcessed(ControllerBase& from, int amount)
{
    Collect(from, profitPerUnit() * amount);
}

void ProfitCollector::OnSubjectProcessed(const AircraftInfo& info)
{
    Collect(*info.aircraftController, info.aircraft->GetRewardRescaled());
}

void ProfitCollector::Collect(Component& from, currency amount)
{
    _bank.Add(from, amount);
    onCurrencyCollected.Raise(from, amount);
}

currency ProfitCollector::profitPerUnit() const
{
    // Needs a collector that was built with a configuration. One built from the bank alone has no
    // price per unit and is fed through OnSubjectProcessed or Collect.
    return _config->profit().profitPerResource();
}

void CurrencyCollector::Collect(Component& from, currency amount)
{
    if (_payment == Payment::Promised)
        _bank.Promise(from, amount);
    else
        _bank.Add(from, amount);
    onCurrencyCollected.Raise(from, amount);
}

void CurrencyCollector::CollectAll(Component& from, std::span<const currency> amounts)
{
    for (const currency amount : amounts)
        Collect(from, amount);
}

} // namespace Nimbo
