// The baggage sorting and its carts, which take the bags off arriving aircraft and bring those of departing ones.
#pragma once

#include "game/airport/airside/HandlingFacilityController.h"
#include "game/config/ResourceKind.h"

namespace Nimbo {

class LuggageBelt;

// Carts never wait for it: it has bags for any departure, and its baggage claim has room for any arrival.
class BaggageSorting final : public AircraftHandlingFacility
{
public:
    BaggageSorting(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks);

    // The bags dropped off at check-in so far.
    int fill() const override { return _baggageDropOff.currentValue(); }
    void OnPassengerCheckedIn();

private:
    Property _baggageDropOff{resource::zero, Property::MaxCapacity, ResourceKind::Baggage};
};

class BaggageSortingController final : public HandlingFacilityController
{
public:
    // One belt for each cart.
    explicit BaggageSortingController(Parts parts, std::vector<Handle<LuggageBelt>> luggageBelts = {})
        : HandlingFacilityController(std::move(parts)), _luggageBelts(std::move(luggageBelts))
    {}

    BaggageSorting& facility() const { return static_cast<BaggageSorting&>(HandlingFacilityController::facility()); }
    LuggageBelt& GetLuggageBelt(int cartIndex) const { return *_luggageBelts.at(static_cast<std::size_t>(cartIndex)); }
    void OnPassengerCheckedIn() { facility().OnPassengerCheckedIn(); }

    // The check-in section says how many of its desks are open. Without one, no cart can be bought.
    void SetCheckIn(Callback<int()> activeDesks) { _checkin = std::move(activeDesks); }
    bool IsHandlerDependencyRequired() const override { return _checkin() == 0; }

private:
    std::unique_ptr<AircraftHandlingFacility> CreateInstance(HandlingFacilityEventAdapter& adapter,
                                                             const ICallbacks& callbacks) override;

    std::vector<Handle<LuggageBelt>> _luggageBelts;
    Callback<int()> _checkin;
};

class BaggageCart final : public AircraftPropertyHandler
{
public:
    BaggageCart(Link<const IPropertyHandlerAttributes> attributes, PropertyHandlerInstructionAdapter& adapter)
        : AircraftPropertyHandler(ResourceKind::Baggage, std::move(attributes), adapter)
    {}
};

class BaggageCartController final : public PropertyHandlerController
{
public:
    explicit BaggageCartController(const PropertyHandlerConfig& config) : PropertyHandlerController(&config) {}

    BaggageSortingController* facility() const override { return _facility.get(); }
    LuggageBelt& GetLuggageBelt(int cartIndex) const { return _facility->GetLuggageBelt(cartIndex); }

private:
    std::unique_ptr<AircraftPropertyHandler> CreateHandler(PropertyHandlerInstructionAdapter& adapter) override;

    Resolve<BaggageSortingController> _facility{*this};
};

} // namespace Nimbo
