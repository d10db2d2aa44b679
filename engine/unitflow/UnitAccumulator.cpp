/*
 * Stores units in a depot and reports every change of it. Whole units enter through
 * UnitAccumulator::Process(), fractions through ResourceAccumulator::Process(), and both end in
 * OnAmountProcessed() and then the watchers, which is how sleeping chains learn that they can move
 * again.
 */
#include "engine/unitflow/UnitAccumulator.h"

#include <cstdlib>

namespace NimboEngine {

int UnitAccumulator::Process(int amount, DataDirection direction)
{
    // Even a move of nothing sets the depot's direction, by which it rounds.
    const int moved = _depot.Move(amount, direction).intValue();
    if (moved > 0)
        OnAmountProcessed(moved, direction);
    _watchers.Notify();
    return moved;
}

int UnitAccumulator::GetAmountAvailable(DataDirection direction) const
{
    return direction == DataDirection::Push ? _depot.remainingValue() : _depot.currentValue();
}

bool UnitAccumulator::Watch(IUnitNodeWatcher& watcher)
{
    _watchers.Add(watcher);
    return true;
}

void UnitAccumulator::SetCapacity(int capacity)
{
    _depot = Property(_depot, capacity);
    _watchers.Notify();
}

void UnitAccumulator::ResetFill()
{
    _depot.ResetCurrentValue();
    _watchers.Notify();
}

resource ResourceAccumulator::Process(resource amount, DataDirection direction)
{
    // The quantizer writes to the depot directly, past the unit overload, so moved units show only
    // as a difference in fill. Pushing 0.4 into an empty store leaves the fill at 0 and raises no
    // event.
    const int before = fill();
    const resource released = _resourceProcessor.Process(amount, direction);
    if (fill() != before)
        OnAmountProcessed(std::abs(fill() - before), direction);
    NotifyWatchers();
    return released;
}

resource ResourceAccumulator::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return _resourceProcessor.GetProcessAmountInTime(deltaTime, direction);
}

} // namespace NimboEngine
