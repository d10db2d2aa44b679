#include "engine/unitflow/UnitAccumulator.h"

#include <cstdlib>

namespace NimboEngine {

int UnitAccumulator::Process(int amount, DataDirection direction)
{
    const int moved = _depot.Move(amount, direction).intValue();
    if (moved > 0)
        OnAmountProcessed(moved, direction);
    return moved;
}

int UnitAccumulator::GetAmountAvailable(DataDirection direction) const
{
    return direction == DataDirection::Push ? _depot.remainingValue() : _depot.currentValue();
}

resource ResourceAccumulator::Process(resource amount, DataDirection direction)
{
    const int before = fill();
    const resource released = _resourceProcessor.Process(amount, direction);
    if (fill() != before)
        OnAmountProcessed(std::abs(fill() - before), direction);
    return released;
}

resource ResourceAccumulator::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return _resourceProcessor.GetProcessAmountInTime(deltaTime, direction);
}

} // namespace NimboEngine
