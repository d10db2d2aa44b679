/*
 * Builds the tuning of the sections and facilities from JSON, in layers: profit first, then
 * capacity and stands, then what one kind of section adds. Each layer reads its own keys, and the
 * last constructor to run checks the complete list, including the keys of its bases. Resetting
 * follows the same chain, each override calling its base before it resets its own attributes.
 */
#include "game/config/SectionConfigs.h"

#include "game/progression/BoosterCatalog.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Nimbo {

// The level booster may be null. It is declared before _exposedProfit, whose initializer takes it,
// and that order has to stay, or the wrapper would be given an uninitialized pointer.
ProfitConfig::ProfitConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _profit(json["profit"], boosters),
      _profitLevelBooster(boosters.ReadOptional<LevelBooster>(json["levelBooster"]))
{}

// The level booster follows the profit level, so the two go back together; otherwise a reset
// profit would keep the boost of its old level.
void ProfitConfig::OnReset()
{
    _profit.Reset();
    if (_profitLevelBooster != nullptr)
        _profitLevelBooster->Reset();
}

HandlingFacilityConfig::HandlingFacilityConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ProfitConfig(std::move(name), json, boosters), _handlerCount(json["handlerCount"], boosters),
      _profitAttributeBooster(boosters.ReadOptional<AttributeBooster>(json["profitBooster"])),
      _handlerPowerBooster(boosters.ReadOptional<AttributeBooster>(json["handlerPowerBooster"])),
      _handlerSpeedBooster(boosters.ReadOptional<AttributeBooster>(json["handlerSpeedBooster"]))
{
    json.AllowOnly(
        {"profit", "levelBooster", "handlerCount", "profitBooster", "handlerPowerBooster", "handlerSpeedBooster"});
}

// Without the call to the base, the profit and its level booster would keep their levels. The
// three boosters named by key are not reset here.
void HandlingFacilityConfig::OnReset()
{
    ProfitConfig::OnReset();
    _handlerCount.Reset();
}

TerminalSectionConfig::TerminalSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ProfitConfig(std::move(name), json, boosters), _capacity(json["capacity"], boosters),
      _standCount(json["standCount"], boosters)
{}

void TerminalSectionConfig::OnReset()
{
    ProfitConfig::OnReset();
    _standCount.Reset();
    _capacity.Reset();
}

GatewaySectionConfig::GatewaySectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : TerminalSectionConfig(std::move(name), json, boosters)
{
    json.AllowOnly({"profit", "levelBooster", "capacity", "standCount"});
}

BoardingSectionConfig::BoardingSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : TerminalSectionConfig(std::move(name), json, boosters),
      _profitAttributeBooster(boosters.ReadOptional<AttributeBooster>(json["profitBooster"])),
      _standPowerBooster(boosters.ReadOptional<AttributeBooster>(json["standPowerBooster"]))
{
    json.AllowOnly({"profit", "levelBooster", "capacity", "standCount", "profitBooster", "standPowerBooster"});
}

// The chance is a percentage from 0 to 100, and 30 when the key is absent.
DutyFreeSectionConfig::DutyFreeSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : TerminalSectionConfig(std::move(name), json, boosters),
      _shoppingChance(json["shoppingChance"] ? json["shoppingChance"].AsFloat(0, 100) : 30)
{
    json.AllowOnly({"profit", "levelBooster", "capacity", "standCount", "shoppingChance"});
}

// unlockPrice is read as a plain number, not through ReadCurrency, so it is an amount of coins and
// cannot be given in another currency.
DutyFreeStoreConfig::DutyFreeStoreConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : TerminalSectionConfig(std::move(name), json, boosters), _storeName(json["storeName"].AsString()),
      _unlockPrice(json["unlockPrice"].AsDouble(0))
{
    json.AllowOnly({"profit", "levelBooster", "capacity", "standCount", "storeName", "unlockPrice"});
}

// relaxTime is read in whole seconds, 3 unless given, although its getter returns a float.
PassengerProviderConfig::PassengerProviderConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : TerminalSectionConfig(std::move(name), json, boosters), _arrivalTime(json["arrivalTime"], boosters),
      _relaxTime(json["relaxTime"] ? json["relaxTime"].AsInt(0) : 3),
      _arrivalTimeBooster(boosters.ReadOptional<AttributeBooster>(json["arrivalTimeBooster"])),
      _transporterPowerBooster(boosters.ReadOptional<AttributeBooster>(json["transporterPowerBooster"])),
      _transporterSpeedBooster(boosters.ReadOptional<AttributeBooster>(json["transporterSpeedBooster"]))
{
    json.AllowOnly({"profit", "levelBooster", "capacity", "standCount", "arrivalTime", "relaxTime",
                    "arrivalTimeBooster", "transporterPowerBooster", "transporterSpeedBooster"});
}

// The path lengths set by the scene are kept, so they need not be measured again after a reset.
void PassengerProviderConfig::OnReset()
{
    TerminalSectionConfig::OnReset();
    _arrivalTime.Reset();
}

// A missing arrivalTimeBooster is logged but does not stop loading, so arrivalTimeBooster() can
// return null. The check runs from OnEnable and not from Reset, so resetting does not repeat the
// message.
void PassengerProviderConfig::OnInitialize()
{
    if (_arrivalTimeBooster == nullptr)
        Log::Error("{0} not provided in {1}", "AttributeBooster", name());
}

} // namespace Nimbo
