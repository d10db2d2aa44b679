/*
 * Holds at most one vehicle: OnArrive fetches it and sends it in, OnLeave sends it out and OnLeft
 * switches it off. With none held, the handlers for leaving do nothing.
 */
#include "game/airport/navigation/VehicleControllerDelegate.h"

#include "game/core/SpawnerConnector.h"

namespace Nimbo {

void VehicleControllerDelegate::OnArrive(const ISpeedAttribute& transporter)
{
    // An express takes the spot from a transporter that has not left yet.
    OnLeft();
    _vehicle = _spawner->GetInstance();
    if (_vehicle)
        _vehicle->Move(transporter.speed(), _arrivalPath);
}

void VehicleControllerDelegate::OnLeave(const ISpeedAttribute& transporter)
{
    if (_vehicle)
        _vehicle->Move(transporter.speed(), _leavePath);
}

void VehicleControllerDelegate::OnLeft()
{
    // The handle is emptied first, so vehicle() is already null during the switch-off.
    if (_vehicle)
        std::exchange(_vehicle, nullptr)->object().SetActive(false);
}

void VehicleControllerDelegate::FocusOnTransporter() const
{
    if (_vehicle)
        onFocusRequested.Raise(_vehicle->object());
}

} // namespace Nimbo
