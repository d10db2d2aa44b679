// A manual control panel: one row for each aircraft, with a button for its next command.
#pragma once

#include "game/airport/airside/AircraftStand.h"
#include "platform/scene/Template.h"
#include "ui/framework/Panel.h"

namespace Nimbo {
class AirportController;
class Button;
class Label;
} // namespace Nimbo

namespace Nimbo::UI {

class AircraftPanel final : public Panel
{
public:
    struct Parts
    {
        Label& routeInfo;
        Button& button;
        Label& buttonLabel;
        // Its parent shows only while the aircraft waits to taxi out.
        Label& aircraftValue;
    };

    explicit AircraftPanel(const Parts& parts) : _parts(parts) {}

    const Aircraft* aircraft() const { return _aircraft; }
    void ApplyObject(const Aircraft& aircraft, const Action& callback, std::string_view label);
    static void DoAction(const Action& callback) { callback(); }

private:
    Parts _parts;
    // Only compared.
    const Aircraft* _aircraft = nullptr;
};

// An aircraft has a row from OnAircraftWaiting to OnAircraftTakeOff, and must last that long.
class AircraftQueue final : public Component
{
public:
    AircraftQueue(Template<AircraftPanel> aircraftPanelPrefab, AirportController& airport)
        : _aircraftPanelPrefab(std::move(aircraftPanelPrefab)), _airport(airport)
    {}

    Event<Aircraft&, Apron*, AircraftStand&> onPermitLading;
    AircraftGateEvent onTaxiToRunwayCommand;
    AircraftEvent onTakeOffCommand;

    void OnAircraftWaiting(Aircraft& aircraft);
    void OnAircraftLanding(Aircraft& aircraft);
    void OnAircraftReadyToHandle(Aircraft& aircraft) { Apply(aircraft, "Handle"); }
    void OnAircraftHandlingComplete(Aircraft& aircraft, AircraftStand& stand);
    void OnAircraftTaxiToRunway(Aircraft& aircraft) { Apply(aircraft, "Taxi to runway..."); }
    void OnAircraftReadyToTakeOff(Aircraft& aircraft);
    void OnAircraftTakeOff(Aircraft& aircraft);

    // Null when no row shows it.
    AircraftPanel* GetPanel(const Aircraft& aircraft) const;

private:
    void Apply(const Aircraft& aircraft, std::string_view label, const Action& command = {}) const;

    Template<AircraftPanel> _aircraftPanelPrefab;
    AirportController& _airport;
};

} // namespace Nimbo::UI
