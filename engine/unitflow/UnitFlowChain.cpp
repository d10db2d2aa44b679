#include "engine/unitflow/UnitFlowChain.h"

#include <algorithm>
#include <stdexcept>

namespace NimboEngine {

UnitFlowChain::UnitFlowChain(std::vector<UnitNode> nodes) : _chain(std::move(nodes))
{
    if (_chain.empty())
        throw std::invalid_argument("A unit-flow chain needs at least one node");
}

void UnitFlowChain::EngineUpdate()
{
    OnEngineUpdate();

    // From the back, so that a unit moves one link per tick and a node that empties is refilled in the same tick.
    for (std::size_t k = _chain.size() - 1; k > 0; --k)
    {
        const UnitNode& from = _chain[k - 1];
        const UnitNode& to = _chain[k];
        if (AvailableAt(from, DataDirection::Pull) > 0 && AvailableAt(to, DataDirection::Push) > 0)
        {
            const int taken = from->Process(1, DataDirection::Pull);
            to->Process(taken, DataDirection::Push);
        }
    }
}

void UnitFlowSemaphore::Increment(int permits)
{
    _counter = static_cast<int>(std::min<std::int64_t>(std::int64_t{_counter} + permits, _maxCounter));
}

void UnitFlowSemaphore::Set(int permits)
{
    _counter = std::min(permits, _maxCounter);
}

void UnitFlowSemaphore::SetNextNode(IUnitProcessor& next, bool forwardFlow)
{
    _nextFlowNode = &next;
    _flowForwarder = forwardFlow ? std::make_unique<UnitFlowChain>(*this, next) : nullptr;
}

int UnitFlowSemaphore::Process(int amount, DataDirection direction)
{
    if (direction == DataDirection::Pull)
    {
        const int taken = std::min(amount, _pullCounter);
        _pullCounter -= taken;
        return taken;
    }

    _pullCounter += amount;
    if (_counter > 0)
        _counter -= amount;
    return amount;
}

int UnitFlowSemaphore::GetAmountAvailable(DataDirection direction) const
{
    if (direction == DataDirection::Pull)
        return _pullCounter;

    const int room = _nextFlowNode ? _nextFlowNode->GetAmountAvailable(DataDirection::Push) : kUnlimited;
    return _enabled ? std::min(room, _counter) : room;
}

} // namespace NimboEngine
