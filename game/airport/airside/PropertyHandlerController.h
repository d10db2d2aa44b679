// One service vehicle in the scene: its upgrades, and whether it waits for the player's tap or finds work by itself.
#pragma once

#include "game/airport/ISectionChild.h"
#include "game/airport/airside/AircraftPropertyHandler.h"
#include "game/airport/airside/ControllerAutomation.h"

#include <memory>

namespace Nimbo {

class AircraftStandController;
class HandlingFacilityController;
class PropertyHandlerConfig;

class PropertyHandlerController : public AttributesHolder, public IAutomationTarget, public ISectionChild
{
public:
    ~PropertyHandlerController() override;

    PropertyHandlerInstructionAdapter& events() { return _instructionAdapter; }
    // Throws until the controller is initialised.
    AircraftPropertyHandler& handler() const { return *Handle(_propertyHandler.get()); }
    // Both are null for a boarding means.
    PropertyHandlerConfig* config() const { return _config.get(); }
    virtual HandlingFacilityController* facility() const = 0;

    // The pool that the vehicle joins.
    virtual AircraftHandlingFacility& GetFacility() const;
    virtual AircraftStandController& GetStand(int index) const;

    // The player's tap: takes the first open job, if there is one.
    virtual void Proceed();
    void OnJobAvailable() { _instructionAdapter.onJobAvailable.Raise(); }
    void NotifyIfJobUnavailable();

    // Each further vehicle costs more to automate.
    currency automationCost() const override;
    bool isAutomationEnabled() const override { return initialized() && handler().autoFindJob(); }
    // Before the vehicle exists, this is remembered until it does.
    void OnAutomationEnabled() final;

    int index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    ControllerBase* GetParent() const override;

protected:
    // Works on a copy of the configuration, if there is one.
    explicit PropertyHandlerController(const PropertyHandlerConfig* config);

    virtual std::unique_ptr<AircraftPropertyHandler> CreateHandler(PropertyHandlerInstructionAdapter& adapter) = 0;
    // The vehicle's attributes as its configuration has them.
    Link<const IPropertyHandlerAttributes> ConfiguredAttributes() const;
    virtual void Automate();

    void OnControllerEnable() override;
    bool IsReadyToInitialize() const override;

private:
    class HandlerAttributesConfig;

    void OnConfigure() override;
    void Initialize() override;
    void OnInitialized() override;
    IAttributesExposer* GetAttributesExposer() override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;

    std::unique_ptr<PropertyHandlerConfig> _config;
    PropertyHandlerInstructionAdapter _instructionAdapter{*this};
    std::unique_ptr<AircraftPropertyHandler> _propertyHandler;
    int _index = 0;
    bool _isAutomationWanted = false;
};

} // namespace Nimbo
