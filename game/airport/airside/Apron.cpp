/*
 * Joins stands and facilities into one hub: each one's events are caught here and dispatched on,
 * so none needs to know the others. A stand and its boarding gate share a slot in two parallel
 * lists, and that slot need not equal the stand's index. Baggage and fuel come from one facility
 * for all stands, passengers from the gate in the stand's own slot.
 */
#include "game/airport/airside/Apron.h"

#include "game/airport/airside/AircraftBoardingGate.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/airside/Tower.h"
#include "game/config/ResourceKind.h"

namespace Nimbo {

Apron::Apron(ApronInstructionAdapter& adapter, BaggageSorting& sorting, FuelStation& station)
    : _sorting(&sorting), _station(&station), _eventAdapter(adapter)
{
    Connect(sorting);
    Connect(station);
}

void Apron::Connect(AircraftHandlingFacility& facility)
{
    facility.SetProcessingHub(*this);
    // The facility is captured by reference, which holds because the event that calls this is the
    // facility's own member.
    facility.onPropertyHandlingFinished.Add(*this, [this, &facility](Place& stand, const PropertyDemand& demand) {
        DispatchPropertyHandlingFinished(stand, facility, demand);
    });
}

void Apron::SetTower(Tower& tower)
{
    _tower = &tower;
}

void Apron::AddStand(AircraftStand& stand, AircraftBoardingGate& gate)
{
    stand.SetControlProvider(*this);
    stand.SetInstructionAdapter(_eventAdapter);
    stand.onHandlingStarted.Add(*this, [this, &stand] { DispatchSubjectHandlingStarted(stand); });
    stand.onHandlingFinished.Add(*this, [this, &stand] { DispatchSubjectHandlingFinished(stand); });
    stand.onAircraftOnStand.Add(*this, [this, &stand] { onAircraftArrivedToStand.Raise(stand); });

    const auto isReplaced = [&stand](const Handle<Place>& other) {
        // A slot whose stand is gone may be reused as well, so the lists do not grow for it.
        return !other || other->As<AircraftStand>()->index() == stand.index();
    };
    const auto slot = static_cast<std::size_t>(std::ranges::find_if(_stands, isReplaced) - _stands.begin());
    // When nothing matches, slot equals the size: with 2 stands the new one gets slot 2 and the
    // list grows to 3. Otherwise the size stays. The gates are resized alike to keep the lists in
    // step.
    _stands.resize(std::max(_stands.size(), slot + 1));
    _boardingGates.resize(_stands.size());
    _stands[slot] = &stand;
    _boardingGates[slot] = &gate;

    Connect(gate);
    // Told last, so listeners find the stand already in its slot with its gate connected.
    _eventAdapter.OnStandAdded(stand);
}

std::vector<AircraftStand*> Apron::stands() const
{
    std::vector<AircraftStand*> stands;
    for (const Handle<Place>& place : _stands)
    {
        // Handles can empty, so the result may be shorter than the total count, and a position in
        // it is not a slot.
        if (place)
            stands.push_back(place->As<AircraftStand>());
    }
    return stands;
}

int Apron::GetFreeSubjectHandlersCount() const
{
    // An emptied slot is not free, although the total still counts it.
    const auto isFree = [](const Handle<Place>& stand) { return stand && stand->IsCompleted(); };
    return static_cast<int>(std::ranges::count_if(_stands, isFree));
}

IResourceDistributor* Apron::GetResourceDistributor(ResourceType kind, const IPropertyCarrierHandler& place)
{
    if (kind == ResourceKind::Baggage)
        return _sorting.get();
    if (kind == ResourceKind::Fuel)
        return _station.get();
    // The kind is part of the loop condition, so any other kind falls straight through to null, as
    // does a place that is not in the list.
    for (std::size_t slot = 0; kind == ResourceKind::Passenger && slot < _stands.size(); ++slot)
    {
        if (_stands[slot].get() == &place)
            return _boardingGates[slot].get();
    }
    return nullptr;
}

} // namespace Nimbo
