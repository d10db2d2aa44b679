// The fuel station and its tankers, which load at once but set out only when the passengers are off.
#pragma once

#include "game/airport/airside/HandlingFacilityController.h"
#include "game/config/ResourceKind.h"

#include <limits>

namespace Nimbo {

// An endless supply at any rate.
class FuelProcessor final : public ResourceProcessor
{
public:
    FuelProcessor() : ResourceProcessor(std::make_shared<InfiniteResourceDepot>(ResourceKind::Fuel)) {}

    // The largest amount a resource can hold, so that the station's side does not set the pace of
    // a load.
    double power() const override { return resource::MaxValue.doubleValue(); }
};

// Lasts until a property is empty, or is being filled again.
class PropertyDepleteInstruction final : public Instruction
{
public:
    explicit PropertyDepleteInstruction(Link<const Property> property) : _property(std::move(property)) {}

    // Worked out afresh from the property at each call. Nothing is stored here, so the instruction
    // needs no updates of its own.
    float progress() const override;

private:
    // May share ownership of the object that contains the property, as it does with the aircraft
    // here.
    Link<const Property> _property;
};

class FuelStation final : public AircraftHandlingFacility
{
public:
    FuelStation(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks);

    // A constant, since no stock is counted. Adding to it would overflow an int.
    int fill() const override { return std::numeric_limits<int>::max(); }
    int cyclesPerAircraft() const override { return 2; }

private:
    // Returns null, meaning no wait, for an aircraft without a passenger property. The stand must
    // hold an aircraft when this is called.
    InstructionPtr GetHandlerPostLoadInstruction(Place& stand, IPropertyHandler&) override;
};

class FuelStationController final : public HandlingFacilityController
{
public:
    using HandlingFacilityController::HandlingFacilityController;

    // The cast holds because CreateInstance makes nothing but a FuelStation. Change the two
    // together.
    FuelStation& facility() const { return static_cast<FuelStation&>(HandlingFacilityController::facility()); }

private:
    std::unique_ptr<AircraftHandlingFacility> CreateInstance(HandlingFacilityEventAdapter& adapter,
                                                             const ICallbacks& callbacks) override;
};

// Adds only the kind of resource. Everything else comes from the base class and the attributes
// passed in.
class Tanker final : public AircraftPropertyHandler
{
public:
    Tanker(Link<const IPropertyHandlerAttributes> attributes, PropertyHandlerInstructionAdapter& adapter)
        : AircraftPropertyHandler(ResourceKind::Fuel, std::move(attributes), adapter)
    {}
};

class TankerController final : public PropertyHandlerController
{
public:
    explicit TankerController(const PropertyHandlerConfig& config) : PropertyHandlerController(&config) {}

    // Narrows the return type, so callers that know they have a tanker need no cast.
    FuelStationController* facility() const override { return _facility.get(); }

private:
    std::unique_ptr<AircraftPropertyHandler> CreateHandler(PropertyHandlerInstructionAdapter& adapter) override;

    Resolve<FuelStationController> _facility{*this};
};

} // namespace Nimbo
