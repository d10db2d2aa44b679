// The apron groups the stands, and lets every facility hear when an aircraft parks or another facility finishes.
#pragma once

#include "engine/subjects/SubjectProcessingHub.h"
#include "game/airport/airside/AircraftStand.h"

#include <vector>

namespace Nimbo {

class AircraftBoardingGate;
class AircraftHandlingFacility;
class ApronInstructionAdapter;
class BaggageSorting;
class FuelStation;
class Tower;

class Apron final : public SubjectProcessingHub<Aircraft>, public IDistributorProvider
{
public:
    Apron(ApronInstructionAdapter& adapter, BaggageSorting& sorting, FuelStation& station);

    Event<AircraftStand&> onAircraftArrivedToStand;

    // Empty until the airport has linked the two.
    Handle<Tower> tower() const { return _tower; }
    void SetTower(Tower& tower);
    BaggageSorting& baggageSorting() const { return *_sorting; }

    // Puts a stand into service, in place of any other with its index. Its boarding desk calls this once it is ready.
    void AddStand(AircraftStand& stand, AircraftBoardingGate& gate);
    // In the order in which they were added.
    std::vector<AircraftStand*> stands() const;

    std::span<const Handle<Place>> GetHandlers() const override { return _stands; }
    int GetTotalSubjectHandlersCount() const override { return static_cast<int>(_stands.size()); }
    // Those that have seen an aircraft off and are idle.
    int GetFreeSubjectHandlersCount() const override;

    IResourceDistributor* GetResourceDistributor(ResourceType kind, const IPropertyCarrierHandler& place) override;

private:
    void Connect(AircraftHandlingFacility& facility);

    std::vector<Handle<Place>> _stands;
    std::vector<Handle<AircraftBoardingGate>> _boardingGates; // In step with _stands.
    Handle<BaggageSorting> _sorting;
    Handle<FuelStation> _station;
    Handle<Tower> _tower;
    ApronInstructionAdapter& _eventAdapter;
};

} // namespace Nimbo
