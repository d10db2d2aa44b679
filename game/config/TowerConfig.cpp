/*
 * Reads the tower's two attributes and its automation cost from JSON, and resets just the
 * attributes, so the cost and the measured path lengths outlast a reset.
 */
#include "game/config/TowerConfig.h"

#include "platform/base/Json.h"

namespace Nimbo {

TowerConfig::TowerConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _delay(json["delay"], boosters), _aircraftSpeed(json["aircraftSpeed"], boosters),
      _automationCost(ReadCurrency(json["automationCost"]))
{
    json.AllowOnly({"delay", "aircraftSpeed", "automationCost"});
}

void TowerConfig::OnReset()
{
    _delay.Reset();
    _aircraftSpeed.Reset();
}

} // namespace Nimbo
