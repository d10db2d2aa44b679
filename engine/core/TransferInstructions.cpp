/*
 * Runs transfers between two processors, one step per update. Each step is the smaller of what the
 * source can give and the target can take in the elapsed time, pulled first and pushed second.
 * Property transfers also cap the step at a target value and report changes of the property's
 * whole numbers. The load and unload variants make a handler's property the target or the source.
 * Finishing disposes of both ends, which releases connections taken from a distributor.
 */
#include "engine/core/TransferInstructions.h"

#include "engine/core/Engine.h"
#include "engine/core/PropertyHandler.h"

#include <fmt/format.h>

#include <utility>

namespace NimboEngine {

namespace {

// Null is an ordinary answer for an end without a property. The cast has to be dynamic, because
// the interface derives virtually from IResourceProcessor.
Property* PropertyBehind(IResourceProcessor& processor)
{
    auto* withProperty = dynamic_cast<IPropertyProcessor*>(&processor);
    return withProperty ? &withProperty->property() : nullptr;
}

} // namespace

ResourceTransferInstruction::ResourceTransferInstruction(Link<IResourceProcessor> source,
                                                         Link<IResourceProcessor> target, resource amount)
    : _source(std::move(source)), _target(std::move(target)), _amount(amount)
{}

void ResourceTransferInstruction::OnFinished()
{
    // The base goes first, so whatever it runs still finds both ends undisposed.
    Instruction::OnFinished();
    _source->Dispose();
    _target->Dispose();
}

std::string ResourceTransferInstruction::ToString() const
{
    return fmt::format("Resource transfer from {} to {}", _source->ToString(), _target->ToString());
}

void ResourceTransferInstruction::OnUpdate()
{
    // The call is virtual: a property transfer adds its own cap here without changing the loop.
    const resource step = GetAmountToProcess(Engine::deltaTime(), *_source, *_target);
    // With an empty source or a full target the tick passes silently and no progress is raised.
    if (step <= resource::zero)
        return;

    // The target gets what really came out, not the planned step. If 5 was planned and 3 came out,
    // 3 is pushed and reported.
    const resource pulled = _source->Process(step, DataDirection::Pull);
    _target->Process(pulled, DataDirection::Push);
    OnMoved(pulled);
}

void ResourceTransferInstruction::OnMoved(resource moved)
{
    // The total is updated before the event, so listeners already see this step in it.
    _processed += moved;
    onResourceTransferProgress.Raise(*this, moved);
}

resource ResourceTransferInstruction::GetAmountToProcess(float deltaTime, const IResourceProcessor& source,
                                                         const IResourceProcessor& target) const
{
    return resource::Min(source.GetProcessAmountInTime(deltaTime, DataDirection::Pull),
                         target.GetProcessAmountInTime(deltaTime, DataDirection::Push));
}

// The direction is seen from the property: Push makes it the target, Pull the source. The start
// value is the fill at construction, not at the first update, and the target value is derived from
// it.
PropertyTransferInstruction::PropertyTransferInstruction(Link<IPropertyProcessor> propertyEnd, DataDirection direction,
                                                         Link<IResourceProcessor> otherEnd, resource amount)
    : ResourceTransferInstruction(direction == DataDirection::Push ? otherEnd : propertyEnd,
                                  direction == DataDirection::Push ? propertyEnd : otherEnd, amount),
      _propertyProcessor(std::move(propertyEnd)), _propertyDataDirection(direction), _startValue(property().fill()),
      _currentValue(property().currentValue()), _currentTarget(property().nextValue())
{}

void PropertyTransferInstruction::ResetCallbacks()
{
    // The base clears its own events first; the two added here have to be cleared separately.
    ResourceTransferInstruction::ResetCallbacks();
    onPropertyTransferProgress.RemoveAll();
    onPropertyNextTargetChanged.RemoveAll();
}

void PropertyTransferInstruction::OnUpdate()
{
    // The move must come before the reads below, or changes would be reported one tick late.
    ResourceTransferInstruction::OnUpdate();

    Property& changed = property();
    const int current = changed.currentValue();
    const int next = changed.nextValue();
    // The event carries the difference: from 3 to 5 it reports 2. The new value is stored before
    // listeners run. Moves that leave the whole number unchanged raise nothing.
    if (current != _currentValue)
        onPropertyTransferProgress.Raise(*this, changed, current - std::exchange(_currentValue, current));
    if (next != std::exchange(_currentTarget, next))
        onPropertyNextTargetChanged.Raise(*this, changed, next);
}

resource PropertyTransferInstruction::GetAmountToProcess(float deltaTime, const IResourceProcessor& source,
                                                         const IResourceProcessor& target) const
{
    // The distance still to go stops the last step from overshooting: with a target of 8, a fill
    // of 7.5 and a possible step of 2, only 0.5 moves. Abs lets one formula serve both directions.
    return resource::Min(ResourceTransferInstruction::GetAmountToProcess(deltaTime, source, target),
                         resource::Abs(targetValue() - property().fill()));
}

resource PropertyTransferInstruction::targetValue() const
{
    // Starting at 3 with capacity 8, pushing 10 aims at 8, and pulling 5 aims at 0.
    return _propertyDataDirection == DataDirection::Push ? resource::Min(_startValue + amount(), property().capacity())
                                                         : resource::Max(_startValue - amount(), resource::zero);
}

// The source link is copied into the base rather than moved, because it is still needed afterwards
// to look up its property.
HandlerLoadInstruction::HandlerLoadInstruction(Link<IResourceProcessor> source, IPropertyHandler& handler,
                                               resource amount)
    : PropertyTransferInstruction(handler.GetPropertyProcessor(), DataDirection::Push, source, amount),
      _handler(handler), _sourceProperty(PropertyBehind(*source))
{}

// The mirror of loading: the handler's property is drained, and the other end's property, if it
// has one, is remembered.
HandlerUnloadInstruction::HandlerUnloadInstruction(IPropertyHandler& handler, Link<IResourceProcessor> target,
                                                   resource amount)
    : PropertyTransferInstruction(handler.GetPropertyProcessor(), DataDirection::Pull, target, amount),
      _handler(handler), _targetProperty(PropertyBehind(*target))
{}

HandlerSourceLoadInstruction::HandlerSourceLoadInstruction(Endpoint& sourceObject, Link<IResourceProcessor> source,
                                                           IPropertyHandler& handler, resource amount)
    : HandlerLoadInstruction(std::move(source), handler, amount), _sourceObject(&sourceObject)
{}

// The amount is what the handler carries when the instruction is built. Anything loaded later
// doesn't raise it.
HandlerTargetUnloadInstruction::HandlerTargetUnloadInstruction(Endpoint& targetObject, IPropertyHandler& handler,
                                                               Link<IResourceProcessor> target)
    : HandlerUnloadInstruction(handler, std::move(target), handler.GetCarryProperty().currentValue()),
      _targetObject(&targetObject)
{}

} // namespace NimboEngine
