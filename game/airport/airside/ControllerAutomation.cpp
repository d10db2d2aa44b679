/*
 * Turns automation on, either at initialisation from the saved flag or by a purchase. Both go
 * through Automate, but only a purchase raises the second event.
 */
#include "game/airport/airside/ControllerAutomation.h"

#include "platform/scene/SceneObject.h"

namespace Nimbo {

ControllerAutomation::ControllerAutomation(ControllerBase* target, SceneObject* staffModels)
    : _target(target), _staffModels(staffModels)
{}

void ControllerAutomation::EnableAutomation()
{
    Automate();
    onAutomationPurchased.Raise();
}

void ControllerAutomation::SetAirportStaffVisibility(bool visible)
{
    if (_staffModels && (!visible || _isAutomationEnabled))
        _staffModels->SetActive(visible);
}

void ControllerAutomation::Initialize()
{
    if (_automateOnStart)
        Automate();
    else
        SetAirportStaffVisibility(false);
}

void ControllerAutomation::Automate()
{
    _isAutomationEnabled = true;
    // Needs the flag set above, or the request to show the staff would be ignored.
    SetAirportStaffVisibility(true);
    onAutomationEnabled.Raise();
}

} // namespace Nimbo
