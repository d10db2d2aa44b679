// Shows a baggage cart's transfers as bags that ride the belts and pile up on its trailers.
#pragma once

#include "game/airport/navigation/Bags.h"

namespace Nimbo {

class BaggageCartController;
class BaggageTrailer;
class LuggageBelt;

class BaggageContainer final : public Component
{
public:
    struct Parts
    {
        const BaggageCartController& baggageCar;
        std::vector<BaggageTrailer*> trailers; // At least one.
        const BagSpawnerConnector& spawner;
        // The belt at the aircraft. Without one, bags pass to and from it unseen.
        LuggageBelt* handlingBelt = nullptr;
    };

    explicit BaggageContainer(Parts parts);

    // For a cart that uses the belt of whichever stand it serves.
    void SetHandlingBelt(LuggageBelt* belt) { _parts.handlingBelt = belt; }
    LuggageBelt* facilityBelt() const;
    int bagsPerTrailer() const;

    // Handlers of the cart's events: one as each bag sets off, and one as it gets there.
    void BeginPullingBaggageFromDepot() { PutBagOnBelt(facilityBelt()); }
    void OnBaggagePulledFromDepot() { PutBagOnTrailer(facilityBelt()); }
    void BeginPushingBaggageToAircraft() { TakeBagFromTrailer(_parts.handlingBelt); }
    void OnBaggagePushedToAircraft() { TakeBagFromBelt(_parts.handlingBelt); }
    void BeginPullingBaggageFromAircraft() { PutBagOnBelt(_parts.handlingBelt); }
    void OnBaggagePulledFromAircraft() { PutBagOnTrailer(_parts.handlingBelt); }
    void BeginPushingBaggageToDepot() { TakeBagFromTrailer(facilityBelt()); }
    void OnBaggagePushedToDepot() { TakeBagFromBelt(facilityBelt()); }
    // Shows as many trailers as the capacity needs.
    void OnCapacityUpgraded();
    // The job is over and the cart empty. Fast transfers report several bags as one, which can leave some behind.
    void ClearTrailers();

    void PutBagOnBelt(LuggageBelt* belt);

private:
    BaggageTrailer& GetTrailer(bool loading) const;
    void PutBagOnTrailer(LuggageBelt* belt);
    void TakeBagFromTrailer(LuggageBelt* belt);
    void TakeBagFromBelt(LuggageBelt* belt);

    Parts _parts;
};

} // namespace Nimbo
