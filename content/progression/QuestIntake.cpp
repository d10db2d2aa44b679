/*
 * Feeds the quests from what happens in an airport. WireQuestIntake goes through the airport part
 * by part, and the helpers above it bind the parts' events to the QuestController: levels bought,
 * staff hired, stands and handlers added, coins collected, passengers, aircraft and units handled.
 * Nothing is added up here, the bindings only forward. On the way some objects are marked with the
 * subject that quests know them by, and the controllers of each section are handed to the
 * resolver.
 */
#include "content/airports/AirportParts.h"
#include "content/progression/Progression.h"
#include "content/startup/AirportCore.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/progression/QuestController.h"
#include "game/progression/QuestSubjects.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

// Only purchases are counted, never what a save restores: else every start would add to the counters.

bool IsCount(const ExposedAttribute& attribute)
{
    return dynamic_cast<const CountAttribute*>(&attribute) != nullptr;
}

// An upgrade of a CountAttribute is left out here because CountSection and CountFacility report it
// through a second binding on the same event. The two tests are opposites, so buying a stand
// reaches the quests as a stand and not as a level too.
void CountLevels(QuestController& quests, AttributesHolder& holder)
{
    // The lambda holds references, so the holder has to live for as long as the event can fire.
    holder.onAttributeUpgraded.Bind(quests, [&quests, &holder](ExposedAttribute& attribute) {
        if (!IsCount(attribute))
            quests.OnLevelUpEvent(holder, attribute);
    });
}

void CountStaffed(QuestController& quests, AttributesHolder& holder, ControllerAutomation& automation)
{
    CountLevels(quests, holder);
    // The event does not say who was staffed, so the lambda supplies the holder.
    automation.onAutomationPurchased.Bind(quests, [&quests, &holder] { quests.OnAutomationEvent(holder); });
}

void CountCoins(QuestController& quests, ProfitCollector& collector)
{
    collector.onCurrencyCollected.Bind(quests, &QuestController::OnEconomyEvent);
}

void CountSection(QuestController& quests, UnlockableControllerSection& section, DependencyResolver& resolver)
{
    CountLevels(quests, section);
    section.onAttributeUpgraded.Bind(quests, [&quests, &section](ExposedAttribute& attribute) {
        // The stand just bought is taken to be the last active one. The section must therefore
        // have put it at the end of the list before the event fires: with two open and a third
        // bought, back() has to be the third.
        if (IsCount(attribute))
            quests.OnStandAddedEvent(*section.activeControllers().back());
    });
    // A locked one has not woken to register itself, and it is where the quest to unlock it leads.
    for (ControllerBase* child : section.controllers())
        resolver.Provide(*child);
}

void CountForecourt(QuestController& quests, const Forecourt& forecourt, DependencyResolver& resolver)
{
    // The timetable has no subject of its own.
    forecourt.controller.object().Add<QuestSubjectDefinition>(QuestSubject::ParkingSpot);
    CountSection(quests, forecourt.controller, resolver);
    for (const Spot& spot : forecourt.spots)
    {
        CountLevels(quests, spot.controller);
        // One event can stand for several passengers, so its count is passed on. The spot is
        // captured because the event itself brings only a Property.
        spot.controller.events().onPassengerExitEvent.Bind(
            quests,
            [&quests, &from = spot.controller](Property&, int count) { quests.OnHandleCountEvent(from, count); });
    }
}

// Fits any hall that has a controller, a collector and desks. Coins and passengers are reported by
// the hall as a whole, levels and staff by the single desk.
template <class Hall>
void CountDesks(QuestController& quests, const Hall& hall, QuestSubject deskSubject, DependencyResolver& resolver)
{
    CountSection(quests, hall.controller, resolver);
    CountCoins(quests, hall.collector);
    hall.controller.events().onExitFromGate.Bind(quests, &QuestController::OnHandleEvent);
    for (const Desk& desk : hall.desks)
    {
        desk.controller.object().Add<QuestSubjectDefinition>(deskSubject);
        CountStaffed(quests, desk.controller, desk.automation);
    }
}

// The shops have no quests, but their desks are of the kind that a go-to to check-in or security looks for.
void CountShops(QuestController& quests, const DutyFree& dutyFree)
{
    for (const auto& store : dutyFree.stores)
    {
        // Coins earned in a shop still count, although the levels and staff of its desks do not.
        CountCoins(quests, store.collector);
        for (const Desk& desk : store.desks)
            desk.controller.object().Add<QuestSubjectDefinition>(QuestSubject::None);
    }
}

// Handled aircraft are also what offline income is scaled by.
void CountTower(QuestController& quests, const TowerParts& tower)
{
    CountStaffed(quests, tower.controller, tower.automation);
    CountCoins(quests, tower.collector);
    tower.controller.events().onTaxiToRunway.Bind(quests,
                                                  [&quests, &from = tower.controller] { quests.OnHandleEvent(from); });
}

void CountFacility(QuestController& quests, const FacilityParts& parts)
{
    HandlingFacilityController& facility = parts.controller;
    CountLevels(quests, facility);
    CountCoins(quests, parts.collector);
    facility.onAttributeUpgraded.Bind(quests, [&quests, &facility](ExposedAttribute& attribute) {
        // The new handler is looked up by the count after the purchase: once the count has gone
        // from 2 to 3, it is the one at index 2. This needs the count to be raised before the
        // event fires.
        if (IsCount(attribute))
            quests.OnHandlerAddedEvent(facility.GetHandler(facility.activeHandlersCount() - 1));
    });
    // Vehicles have levels and staff of their own, and are wired as the facility reports them
    // built.
    parts.onVehicleBuilt.Bind(quests, [&quests](const VehicleParts& vehicle) {
        CountStaffed(quests, vehicle.controller, vehicle.automation);
    });

    // Loading and unloading add to the same count. The units are credited to the facility, so the
    // handler that the event brings is ignored.
    const auto countUnits = [&quests, &facility](PropertyHandlerController&, int units) {
        quests.OnHandleCountEvent(facility, units);
    };
    facility.events().onPropertyUnloadToAircraft.Bind(quests, countUnits);
    facility.events().onPropertyLoadFromAircraft.Bind(quests, countUnits);
}

} // namespace

void WireQuestIntake(QuestController& quests, const AirportCore& core, const AirportParts& airport)
{
    const Landside& landside = airport.landside;
    CountForecourt(quests, landside.forecourt, core.resolver);
    CountDesks(quests, landside.checkIn, QuestSubject::CheckInStand, core.resolver);
    CountDesks(quests, landside.security, QuestSubject::SecurityStand, core.resolver);
    CountDesks(quests, landside.boarding, QuestSubject::BoardingStand, core.resolver);
    CountShops(quests, landside.dutyFree);
    // The arrivals contribute coins and nothing else.
    CountCoins(quests, landside.arrivals.collector);

    const AirsideParts& airside = airport.airside;
    CountTower(quests, airside.tower);
    for (const GateParts& gate : airside.gates)
        CountStaffed(quests, gate.controller, gate.automation);
    CountFacility(quests, airside.fuelStation);
    CountFacility(quests, airside.baggageSorting);
}

} // namespace Nimbo::Content
