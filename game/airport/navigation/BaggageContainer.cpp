/*
 * Turns the cart's transfer events into visible bags: loading takes a bag off a belt and onto a
 * trailer, and unloading does the reverse, with the depot's belt at one end and the aircraft's at
 * the other. Either belt may be null; bags then appear on the trailers from the spawner, or vanish
 * from them.
 */
#include "game/airport/navigation/BaggageContainer.h"

#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/navigation/BaggageTrailer.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "game/config/ChildConfigs.h"

namespace Nimbo {

BaggageContainer::BaggageContainer(Parts parts) : _parts(std::move(parts))
{
    if (_parts.trailers.empty())
        throw std::invalid_argument("A baggage cart needs at least one trailer");
}

LuggageBelt* BaggageContainer::facilityBelt() const
{
    const BaggageCartController& cart = _parts.baggageCar;
    return cart.facility() != nullptr ? &cart.GetLuggageBelt(cart.index()) : nullptr;
}

int BaggageContainer::bagsPerTrailer() const
{
    const int maxCapacity = _parts.baggageCar.config()->capacity().maxIntValue();
    // Based on the highest capacity, so a trailer's share stays the same through upgrades. A
    // maximum of 10 on 3 trailers gives 3 each, and the lower bound of 1 keeps the division in
    // OnCapacityUpgraded valid.
    return std::max(1, maxCapacity / static_cast<int>(_parts.trailers.size()));
}

void BaggageContainer::OnCapacityUpgraded()
{
    // With 3 trailers and a maximum of 12, each takes 4: capacity 6 gives index 1 and shows two
    // trailers, while 12 gives index 3, past the end, and shows all three.
    const int lastShown = _parts.baggageCar.config()->capacity().intValue() / bagsPerTrailer();
    for (int i = 0; i < std::ssize(_parts.trailers); ++i)
        _parts.trailers[i]->object().SetActive(i <= lastShown);
}

void BaggageContainer::ClearTrailers()
{
    for (BaggageTrailer* trailer : _parts.trailers)
    {
        // Loops on the count and not on the bag returned, since Take gives null for bags that were
        // counted without a slot.
        while (trailer->fill() > 0)
            Bags::Hide(trailer->Take());
    }
}

void BaggageContainer::PutBagOnBelt(LuggageBelt* belt)
{
    if (belt != nullptr)
        belt->PullBag(_parts.spawner);
}

BaggageTrailer& BaggageContainer::GetTrailer(bool loading) const
{
    const auto fitting = std::ranges::find_if(_parts.trailers, [&](const BaggageTrailer* trailer) {
        return loading ? trailer->fill() < bagsPerTrailer() : trailer->fill() > 0;
    });
    // When none fits, the first trailer serves: loading then counts beyond its share, and
    // unloading gets null from it.
    return *(fitting != _parts.trailers.end() ? *fitting : _parts.trailers.front());
}

void BaggageContainer::PutBagOnTrailer(LuggageBelt* belt)
{
    SceneObject* bag = belt != nullptr ? belt->TakeBag() : _parts.spawner.GetInstance();
    // A bag that finds no slot is hidden but stays in the trailer's count.
    if (bag != nullptr && !GetTrailer(true).Put(*bag))
        Bags::Hide(bag);
}

void BaggageContainer::TakeBagFromTrailer(LuggageBelt* belt)
{
    SceneObject* bag = GetTrailer(false).Take();
    // The trailer had no visible bag to give, so the belt gets a fresh one from the spawner and
    // the transfer still shows.
    if (belt != nullptr && bag == nullptr)
        belt->PushBag(_parts.spawner);
    else if (belt == nullptr || !belt->PushBag(bag))
        Bags::Hide(bag);
}

void BaggageContainer::TakeBagFromBelt(LuggageBelt* belt)
{
    if (belt != nullptr)
        Bags::Hide(belt->TakeBag());
}

} // namespace Nimbo
