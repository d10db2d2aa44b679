/*
 * Carries units along a row of nodes and, with the semaphore, limits how many may pass. A chain
 * sleeps when nothing moved and relies on its nodes to report changes; a node that cannot do so
 * keeps it awake. The semaphore is both a node and a watcher, so it passes on changes in the node
 * behind it as well as its own.
 */
#include "engine/unitflow/UnitFlowChain.h"

#include <algorithm>
#include <stdexcept>

namespace NimboEngine {

UnitFlowChain::UnitFlowChain(std::vector<UnitNode> nodes) : _chain(std::move(nodes))
{
    if (_chain.empty())
        throw std::invalid_argument("A unit-flow chain needs at least one node");
    // A node that is gone never changes again.
    for (const UnitNode& node : _chain)
    {
        if (IUnitProcessor* processor = node.get(); processor != nullptr && !processor->Watch(*this))
            _nodesTellOfChanges = false;
    }
}

void UnitFlowChain::EngineUpdate()
{
    // From the back, so that a unit moves one link per tick and a node that empties is refilled in the same tick.
    bool moving = false;
    for (std::size_t k = _chain.size() - 1; k > 0; --k)
    {
        // A unit that has just moved into node k is not moved again this tick, because the link
        // leading out of k was handled earlier in the loop.
        const UnitNode& from = _chain[k - 1];
        const UnitNode& to = _chain[k];
        if (AvailableAt(from, DataDirection::Pull) > 0 && AvailableAt(to, DataDirection::Push) > 0)
        {
            moving = true;
            const int taken = from->Process(1, DataDirection::Pull);
            to->Process(taken, DataDirection::Push);
        }
    }

    // Every further tick would ask the same nodes the same, until one of them tells of a change.
    if (!moving && _nodesTellOfChanges)
        Sleep();
}

void UnitFlowChain::OnNodeSilenced()
{
    _nodesTellOfChanges = false;
    Wake();
}

void UnitFlowSemaphore::SetEnabled(bool enabled)
{
    _enabled = enabled;
    _watchers.Notify();
}

void UnitFlowSemaphore::Increment(int permits)
{
    // Added in 64 bits, so that a large grant on top of a large counter is capped instead of
    // overflowing.
    _counter = static_cast<int>(std::min<std::int64_t>(std::int64_t{_counter} + permits, _maxCounter));
    _watchers.Notify();
}

void UnitFlowSemaphore::Set(int permits)
{
    _counter = std::min(permits, _maxCounter);
    _watchers.Notify();
}

void UnitFlowSemaphore::SetNextNode(IUnitProcessor& next, bool forwardFlow)
{
    _nextFlowNode = &next;
    // Done before the forwarder is made: if the next node cannot report changes, Watch() here must
    // already answer false to whoever asks.
    if (!next.Watch(*this))
        OnNodeSilenced();
    _watchers.Notify();
    _flowForwarder = forwardFlow ? std::make_unique<UnitFlowChain>(*this, next) : nullptr;
}

bool UnitFlowSemaphore::Watch(IUnitNodeWatcher& watcher)
{
    if (_silent)
        return false;
    _watchers.Add(watcher);
    return true;
}

void UnitFlowSemaphore::OnNodeSilenced()
{
    _silent = true;
    _watchers.Silence();
}

int UnitFlowSemaphore::Process(int amount, DataDirection direction)
{
    if (direction == DataDirection::Pull)
    {
        const int taken = std::min(amount, _pullCounter);
        _pullCounter -= taken;
        _watchers.Notify();
        return taken;
    }

    // A push spends the permit and makes the unit ready to pull: from 2 permits, pushing 1 leaves
    // 1 permit and 1 unit to pull. While disabled, units also pass without permits, and a counter
    // at 0 stays there.
    _pullCounter += amount;
    if (_counter > 0)
        _counter -= amount;
    _watchers.Notify();
    return amount;
}

int UnitFlowSemaphore::GetAmountAvailable(DataDirection direction) const
{
    if (direction == DataDirection::Pull)
        return _pullCounter;

    const int room = _nextFlowNode ? _nextFlowNode->GetAmountAvailable(DataDirection::Push) : kUnlimited;
    // With room for 5 behind it and 2 permits, this answers 2 when enabled and 5 when disabled.
    return _enabled ? std::min(room, _counter) : room;
}

} // namespace NimboEngine
