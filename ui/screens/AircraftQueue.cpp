/*
 * Gives each waiting aircraft a row among the children of its own object, changes the row's label
 * and command as the aircraft moves on, and destroys it at take-off. There is no separate list:
 * GetPanel searches the children, and an update for an aircraft without a row does nothing. Most
 * commands leave as events for others to carry out, while landing first goes through the airport's
 * stand selection.
 */
#include "ui/screens/AircraftQueue.h"

#include "game/airport/airside/ApronController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace Nimbo::UI {

void AircraftPanel::ApplyObject(const Aircraft& aircraft, const Action& callback, std::string_view label)
{
    _aircraft = &aircraft;
    _parts.routeInfo.SetText(aircraft.destination());
    // The row is used again for each new state, so the previous command has to go first, or one
    // click would run both.
    _parts.button.onClick.RemoveAll();
    // The callback is captured by value, because the reference parameter may not outlive this
    // call.
    _parts.button.onClick.Add(*this, [callback] { DoAction(callback); });
    _parts.buttonLabel.SetText(label);
    _parts.aircraftValue.SetText("+ " + aircraft.reward().ToString());
    _parts.aircraftValue.object().parent()->SetActive(aircraft.state() == AircraftState::WaitForTaxiToRunway);
}

void AircraftQueue::OnAircraftWaiting(Aircraft& aircraft)
{
    // Landing takes two steps. The click only hands this callback to the airport, and
    // onPermitLading is raised when the callback is called with the chosen stand.
    const StandSelectedCallback permit(
        *this, [this, &aircraft](Apron* apron, AircraftStand& stand) { onPermitLading.Raise(aircraft, apron, stand); });
    _aircraftPanelPrefab.Instantiate({.parent = &object()})
        .ApplyObject(aircraft, {*this, [this, permit] { _airport.SetStandSelectionCallback(permit); }},
                     "Permit landing");
}

void AircraftQueue::OnAircraftLanding(Aircraft& aircraft)
{
    // Replaces the permit callback with an empty one, so that a stand selected later does not
    // raise onPermitLading again for an aircraft that is already landing.
    if (GetPanel(aircraft) != nullptr)
        _airport.SetStandSelectionCallback({});
    Apply(aircraft, "Landing....");
}

void AircraftQueue::OnAircraftHandlingComplete(Aircraft& aircraft, AircraftStand& stand)
{
    // The stand, like the aircraft, is captured by reference, so it must live until the row gets
    // its next command or is destroyed.
    Apply(aircraft, "Taxi to runway",
          {*this, [this, &aircraft, &stand] { onTaxiToRunwayCommand.Raise(aircraft, stand); }});
}

void AircraftQueue::OnAircraftReadyToTakeOff(Aircraft& aircraft)
{
    Apply(aircraft, "Take off", {*this, [this, &aircraft] { onTakeOffCommand.Raise(aircraft); }});
}

void AircraftQueue::OnAircraftTakeOff(Aircraft& aircraft)
{
    if (const AircraftPanel* panel = GetPanel(aircraft))
        panel->object().Destroy();
}

AircraftPanel* AircraftQueue::GetPanel(const Aircraft& aircraft) const
{
    for (const SceneObject& child : object().children())
    {
        // Children without a panel are passed over. Rows are matched by address, so two aircraft
        // with the same destination and reward are still told apart.
        if (auto* panel = child.Get<AircraftPanel>(); panel != nullptr && panel->aircraft() == &aircraft)
            return panel;
    }
    return nullptr;
}

void AircraftQueue::Apply(const Aircraft& aircraft, std::string_view label, const Action& command) const
{
    if (AircraftPanel* panel = GetPanel(aircraft))
        panel->ApplyObject(aircraft, command, label);
}

} // namespace Nimbo::UI
