/*
 * Builds the tuning assets of gates, desks and vehicles from JSON, copies them, and returns them
 * to their start levels. Callers change an attribute through the wrapper bound to it, so the
 * wrappers of a copy have to be bound to the attributes of that copy.
 */
#include "game/config/ChildConfigs.h"

#include "platform/base/Json.h"

namespace Nimbo {

AircraftGateConfig::AircraftGateConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _level(json["level"], boosters),
      _automationCost(ReadCurrency(json["automationCost"]))
{
    json.AllowOnly({"level", "automationCost"});
}

// The wrapper is left out of this list so that its default initializer binds it to the _level of
// this object; a defaulted copy would copy the wrapper of the source. The level reached is copied
// too, and stays until Reset.
AircraftGateConfig::AircraftGateConfig(const AircraftGateConfig& other)
    : ConfigBase(other), _level(other._level), _automationCost(other._automationCost)
{}

GatewayConfig::GatewayConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _power(json["power"], boosters), _queueSize(json["queueSize"], boosters),
      _automationCost(json["automationCost"], boosters)
{
    json.AllowOnly({"power", "queueSize", "automationCost"});
}

GatewayConfig::GatewayConfig(const GatewayConfig& other)
    : ConfigBase(other), _power(other._power), _queueSize(other._queueSize), _automationCost(other._automationCost)
{}

// _automationCost is left out: it is handed out only as const, and its price is looked up by desk
// index, not by a level that rises.
void GatewayConfig::OnReset()
{
    _power.Reset();
    _queueSize.Reset();
}

// The keys are not checked here, because automationCost is allowed in one subclass and not in the
// other.
VehicleConfig::VehicleConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _power(json["power"], boosters), _speed(json["speed"], boosters),
      _capacity(json["capacity"], boosters)
{}

VehicleConfig::VehicleConfig(const VehicleConfig& other)
    : ConfigBase(other), _power(other._power), _speed(other._speed), _capacity(other._capacity)
{}

std::vector<ExposedAttribute*> VehicleConfig::ExposeAttributes()
{
    return {&_exposedPower, &_exposedSpeed, &_exposedCapacity};
}

void VehicleConfig::OnReset()
{
    _power.Reset();
    _speed.Reset();
    _capacity.Reset();
}

PassengerTransporterConfig::PassengerTransporterConfig(std::string name, const Json& json,
                                                       const BoosterCatalog& boosters)
    : VehicleConfig(std::move(name), json, boosters)
{
    json.AllowOnly({"power", "speed", "capacity"});
}

PropertyHandlerConfig::PropertyHandlerConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : VehicleConfig(std::move(name), json, boosters), _automationCost(json["automationCost"], boosters)
{
    json.AllowOnly({"power", "speed", "capacity", "automationCost"});
}

} // namespace Nimbo
