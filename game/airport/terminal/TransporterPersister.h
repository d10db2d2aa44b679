// Keeps a spot's levels, and how many transporters it has had, so that the scripted first ones come only once.
#pragma once

#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/core/save/AttributesHolderPersister.h"

namespace Nimbo {

// Adds the factory's count to what the base class saves and restores for a spot, and writes it
// each time a transporter has left.
class TransporterPersister final
    : public SectionChildPersister<TransporterHandlingSpotController, PassengerProviderData>
{
public:
    using SectionChildPersister::SectionChildPersister;

private:
    void RestoreState(TransporterHandlingSpotController& spot) override
    {
        SectionChildPersister::RestoreState(spot);
        spot.transporterFactory().Restore(GetChildState().factoryState);
    }

    void RegisterForChanges(TransporterHandlingSpotController& spot) override
    {
        SectionChildPersister::RegisterForChanges(spot);
        spot.events().onTransportLeft.Add(*this, &TransporterPersister::OnTransportLeft);
    }

    void UnregisterFromChanges(TransporterHandlingSpotController& spot) override
    {
        SectionChildPersister::UnregisterFromChanges(spot);
        spot.events().onTransportLeft.Remove(*this, &TransporterPersister::OnTransportLeft);
    }

    // The count is written at departure, not at creation. While the second transporter is
    // visiting, the state still holds 1, so a restore from it makes the second one again, with the
    // same scripted load.
    void OnTransportLeft() { target().transporterFactory().Persist(GetChildState().factoryState); }
};

} // namespace Nimbo
