// Hired staff: the component beside a controller that remembers that it no longer needs the player's taps.
#pragma once

#include "engine/core/Currency.h"
#include "game/core/ControllerBase.h"

namespace Nimbo {

class IAutomationTarget
{
public:
    virtual ~IAutomationTarget() = default;

    virtual currency automationCost() const = 0;
    virtual bool isAutomationEnabled() const = 0;
    virtual void OnAutomationEnabled() = 0;
};

// The scene binds onAutomationEnabled to the target. Automation is never switched off.
class ControllerAutomation : public ControllerBase
{
public:
    // Either may be null.
    explicit ControllerAutomation(ControllerBase* target, SceneObject* staffModels = nullptr);

    bool isAutomationEnabled() const { return _isAutomationEnabled; }
    // Set from the save, before initialisation.
    bool automateOnStart() const { return _automateOnStart; }
    void SetAutomateOnStart(bool automate) { _automateOnStart = automate; }

    // Once the player has paid.
    virtual void EnableAutomation();
    // Staff that is not hired stays hidden.
    void SetAirportStaffVisibility(bool visible);

    // From the save or by a purchase.
    Event<> onAutomationEnabled;
    Event<> onAutomationPurchased;

protected:
    bool IsReadyToInitialize() const override { return !_target || _target->initialized(); }
    void Initialize() override;
    void OnInitialized() override { SetAirportStaffVisibility(true); }

private:
    void Automate();

    Handle<ControllerBase> _target;
    Handle<SceneObject> _staffModels;
    bool _automateOnStart = false;
    bool _isAutomationEnabled = false;
};

} // namespace Nimbo
