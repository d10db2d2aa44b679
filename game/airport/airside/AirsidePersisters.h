// What the airside keeps in the saved game: levels, hired staff, and how many of the scripted aircraft have come.
#pragma once

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/PropertyHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/core/save/AttributesHolderPersister.h"

namespace Nimbo {

// Adds the aircraft factory's progress to what the base class saves for a tower. The factory
// writes into factoryState each time the tower reports an aircraft gone, and RestoreState hands
// the same field back to it, so both must agree on its content. Progress made between two
// departures is therefore not in the state until the next one.
class TowerPersister final : public AttributesHolderPersister<TowerController, TowerData>
{
public:
    using AttributesHolderPersister::AttributesHolderPersister;

private:
    bool IsAutomationEnabled() override { return state().IsAutomationEnabled(); }
    void OnAutomationEnabled() override { state().OnAutomationEnabled(); }
    void OnAircraftHandled() { target().factory().Persist(state().factoryState); }

    void RestoreState(TowerController& tower) override
    {
        // Each override calls the base class first, which keeps handling the tower's other saved
        // values.
        AttributesHolderPersister::RestoreState(tower);
        tower.factory().Restore(state().factoryState);
    }

    void RegisterForChanges(TowerController& tower) override
    {
        AttributesHolderPersister::RegisterForChanges(tower);
        tower.events().onAircraftGone.Add(*this, &TowerPersister::OnAircraftHandled);
    }

    void UnregisterFromChanges(TowerController& tower) override
    {
        AttributesHolderPersister::UnregisterFromChanges(tower);
        // Must name the same event and method as the registration, or the listener would stay
        // attached to the tower.
        tower.events().onAircraftGone.Remove(*this, &TowerPersister::OnAircraftHandled);
    }
};

using AircraftStandPersister = SectionChildPersister<AircraftGateController, TowerData>;
using PropertyHandlerPersister = SectionChildPersister<PropertyHandlerController, HandlingFacilityData>;

} // namespace Nimbo
