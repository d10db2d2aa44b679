/*
 * Implements processors over depots and over other processors. Callers first ask
 * GetProcessAmountInTime() for an amount and then hand it to Process(), which doesn't apply the
 * power again. Depot processors and wrappers tell their subclasses through OnAmountProcessed()
 * after the move. Bridges and joins have no such hook.
 */
#include "engine/core/ResourceProcessor.h"

#include "platform/base/TypeName.h"

#include <algorithm>

namespace NimboEngine {

std::string IResourceProcessor::ToString() const
{
    return TypeName(*this);
}

resource ResourceProcessor::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return LimitByPower(_resourceDepot->Available(direction), deltaTime);
}

resource ResourceProcessor::Process(resource amount, DataDirection direction)
{
    // A depot may move less than requested, so the hook and the caller both get its answer.
    const resource moved = _resourceDepot->Move(amount, direction);
    OnAmountProcessed(moved, direction);
    return moved;
}

std::string PropertyProcessor::ToString() const
{
    return "Property processor having " + _property->ToString();
}

resource ResourceProcessorWrapper::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return _resourceProcessor->GetProcessAmountInTime(deltaTime, direction);
}

resource ResourceProcessorWrapper::Process(resource amount, DataDirection direction)
{
    const resource moved = _resourceProcessor->Process(amount, direction);
    OnAmountProcessed(moved, direction);
    return moved;
}

resource ResourceBridge::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return NodeFor(direction).GetProcessAmountInTime(deltaTime, direction);
}

resource ResourceBridge::Process(resource amount, DataDirection direction)
{
    return NodeFor(direction).Process(amount, direction);
}

double ResourceBridge::power() const
{
    // The slower side sets the pace of the bridge: powers of 3 and 5 give 3.
    return std::min(_pullNode->power(), _pushNode->power());
}

IResourceProcessor& ResourceBridge::NodeFor(DataDirection direction) const
{
    return direction == DataDirection::Pull ? *_pullNode : *_pushNode;
}

resource ResourceDepotJoin::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    // The tighter depot decides. With 4 and 6 available, at most 4 can move, and the power may
    // lower that further.
    return LimitByPower(resource::Min(_firstDepot->Available(direction), _secondDepot->Available(direction)),
                        deltaTime);
}

resource ResourceDepotJoin::Process(resource amount, DataDirection direction)
{
    // Both depots get the same amount, and the answer is that amount, not what they report.
    // Callers must therefore stay within what GetProcessAmountInTime() answered for this
    // direction.
    _firstDepot->Move(amount, direction);
    _secondDepot->Move(amount, direction);
    return amount;
}

} // namespace NimboEngine
