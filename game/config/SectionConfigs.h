// The tuning of the sections and facilities, which all earn a profit for each unit they handle.
//
// The boosters that these name by key are only shown beside an attribute. A booster multiplies an attribute when it is
// in that attribute's own "boosters" list, and that goes for the level booster too.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/model/ExposedAttribute.h"

namespace Nimbo {

class AttributeBooster;

// Keys: the attribute profit (coins a unit), and [levelBooster], which follows its level.
class ProfitConfig : public ConfigBase
{
public:
    Profit& profit() { return _exposedProfit; }
    const Profit& profit() const { return _exposedProfit; }

protected:
    ProfitConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
    void OnReset() override;

private:
    ScalableAttribute _profit;
    LevelBooster* _profitLevelBooster;
    Profit _exposedProfit{_profit, _profitLevelBooster};
};

// The baggage sorting or the fuel station. Further keys: the attribute handlerCount, [profitBooster],
// [handlerPowerBooster], [handlerSpeedBooster].
class HandlingFacilityConfig final : public ProfitConfig, public IAttributesExposer
{
public:
    HandlingFacilityConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    CountAttribute& handlerCount() { return _exposedCount; }
    const CountAttribute& handlerCount() const { return _exposedCount; }
    AttributeBooster* profitAttributeBooster() const { return _profitAttributeBooster; }
    AttributeBooster* handlerPowerBooster() const { return _handlerPowerBooster; }
    AttributeBooster* handlerSpeedBooster() const { return _handlerSpeedBooster; }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&profit(), &_exposedCount}; }

private:
    void OnReset() override;

    ScalableIntegerAttribute _handlerCount;
    AttributeBooster* _profitAttributeBooster;
    AttributeBooster* _handlerPowerBooster;
    AttributeBooster* _handlerSpeedBooster;
    CountAttribute _exposedCount{_handlerCount};
};

// Further keys: the attributes capacity (people in the hall) and standCount.
class TerminalSectionConfig : public ProfitConfig, public IAttributesExposer
{
public:
    TerminalSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    CountAttribute& standCount() { return _exposedStandsCount; }
    const CountAttribute& standCount() const { return _exposedStandsCount; }
    int capacity() const { return _capacity.intValue(); }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&profit(), &_exposedStandsCount}; }

protected:
    void OnReset() override;

private:
    ScalableIntegerAttribute _capacity;
    ScalableIntegerAttribute _standCount;
    CountAttribute _exposedStandsCount{_standCount};
};

// Check-in or security.
class GatewaySectionConfig : public TerminalSectionConfig
{
public:
    GatewaySectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
};

// Further keys: [profitBooster], [standPowerBooster].
class BoardingSectionConfig final : public TerminalSectionConfig
{
public:
    BoardingSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    AttributeBooster* profitAttributeBooster() const { return _profitAttributeBooster; }
    AttributeBooster* standPowerAttributeBooster() const { return _standPowerBooster; }

private:
    AttributeBooster* _profitAttributeBooster;
    AttributeBooster* _standPowerBooster;
};

// Further key: [shoppingChance].
class DutyFreeSectionConfig final : public TerminalSectionConfig
{
public:
    DutyFreeSectionConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    // Percent.
    float shoppingChance() const { return _shoppingChance; }

private:
    float _shoppingChance;
};

// Further keys: storeName, unlockPrice.
class DutyFreeStoreConfig final : public TerminalSectionConfig
{
public:
    DutyFreeStoreConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    const std::string& storeName() const { return _storeName; }
    currency unlockPrice() const { return _unlockPrice; }

private:
    std::string _storeName;
    double _unlockPrice;
};

// The street or the station. Further keys: the attribute arrivalTime (seconds between transporters), [relaxTime],
// arrivalTimeBooster, [transporterPowerBooster], [transporterSpeedBooster].
class PassengerProviderConfig final : public TerminalSectionConfig
{
public:
    PassengerProviderConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    Delay& delay() { return _exposedDelay; }
    const Delay& delay() const { return _exposedDelay; }
    // Seconds between two spots starting.
    float relaxTime() const { return static_cast<float>(_relaxTime); }
    AttributeBooster* arrivalTimeBooster() const { return _arrivalTimeBooster; }
    AttributeBooster* transporterPowerBooster() const { return _transporterPowerBooster; }
    AttributeBooster* transporterSpeedBooster() const { return _transporterSpeedBooster; }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&profit(), &standCount(), &_exposedDelay}; }

    // Metres to each spot. The scene measures its paths while it is built.
    void SetPathLengths(std::vector<float> incomingLengths) { _incomingLengths = std::move(incomingLengths); }
    int pathCount() const { return static_cast<int>(_incomingLengths.size()); }
    float GetTaxiToParkingPathLength(int taxiStandIndex) const { return _incomingLengths.at(taxiStandIndex); }

private:
    void OnReset() override;
    void OnInitialize() override;

    ScalableAttribute _arrivalTime;
    int _relaxTime;
    std::vector<float> _incomingLengths;
    AttributeBooster* _arrivalTimeBooster;
    AttributeBooster* _transporterPowerBooster;
    AttributeBooster* _transporterSpeedBooster;
    Delay _exposedDelay{_arrivalTime};
};

} // namespace Nimbo
