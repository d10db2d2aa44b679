// The tuning of what a section has several of: gates, desks, service vehicles and transporter spots.
//
// Each of those is upgraded by itself, so its controller keeps a copy of the asset and resets that when it is
// configured. A copy has attributes of its own.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/model/ExposedAttribute.h"

namespace Nimbo {

// Keys: the attribute level, and automationCost.
class AircraftGateConfig final : public ConfigBase, public IAttributesExposer
{
public:
    AircraftGateConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
    AircraftGateConfig(const AircraftGateConfig& other);

    Level& level() { return _exposedLevel; }
    const Level& level() const { return _exposedLevel; }
    currency automationCost() const { return _automationCost; }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&_exposedLevel}; }

private:
    void OnReset() override { _level.Reset(); }

    ScalableAttribute _level;
    currency _automationCost;
    Level _exposedLevel{_level};
};

// Keys: the attributes power (passengers a second), queueSize and automationCost (a price for each desk).
class GatewayConfig final : public ConfigBase, public IAttributesExposer
{
public:
    GatewayConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
    GatewayConfig(const GatewayConfig& other);

    Power& power() { return _exposedPower; }
    const Power& power() const { return _exposedPower; }
    Capacity& queueSize() { return _exposedQueueSize; }
    const Capacity& queueSize() const { return _exposedQueueSize; }
    const ScalableAttribute& automationCost() const { return _automationCost; }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&_exposedPower, &_exposedQueueSize}; }

private:
    void OnReset() override;

    ScalableAttribute _power;
    ScalableIntegerAttribute _queueSize;
    ScalableAttribute _automationCost;
    Power _exposedPower{_power};
    Capacity _exposedQueueSize{_queueSize};
};

// What every vehicle has: the attributes power (units a second), speed (metres a second) and capacity.
class VehicleConfig : public ConfigBase, public IAttributesExposer
{
public:
    Power& power() { return _exposedPower; }
    const Power& power() const { return _exposedPower; }
    Speed& speed() { return _exposedSpeed; }
    const Speed& speed() const { return _exposedSpeed; }
    Capacity& capacity() { return _exposedCapacity; }
    const Capacity& capacity() const { return _exposedCapacity; }
    std::vector<ExposedAttribute*> ExposeAttributes() override;

protected:
    VehicleConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
    VehicleConfig(const VehicleConfig& other);

private:
    void OnReset() override;

    ScalableAttribute _power;
    ScalableAttribute _speed;
    ScalableIntegerAttribute _capacity;
    Power _exposedPower{_power};
    Speed _exposedSpeed{_speed};
    Capacity _exposedCapacity{_capacity};
};

// A bus or a train. Keys: those of a vehicle.
class PassengerTransporterConfig final : public VehicleConfig
{
public:
    PassengerTransporterConfig(std::string name, const Json& json, const BoosterCatalog& boosters);
};

// A service vehicle. Keys: those of a vehicle, and the attribute automationCost (a price for each vehicle).
class PropertyHandlerConfig final : public VehicleConfig
{
public:
    PropertyHandlerConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    const ScalableAttribute& automationCost() const { return _automationCost; }

private:
    ScalableAttribute _automationCost;
};

} // namespace Nimbo
