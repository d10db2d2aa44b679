/*
 * Moves amounts into and out of one value, clipped to the room left or to what is there, and keeps
 * the last direction, which decides how whole units are rounded.
 */
#include "engine/core/Property.h"

#include <fmt/format.h>

#include <algorithm>

namespace NimboEngine {

Property::Property(resource current, int target, ResourceType type, bool pullable)
    : _currentValue(current), _targetValue(std::min(target, MaxCapacity)), _pullable(pullable),
      _lastDirection(pullable ? DataDirection::Pull : DataDirection::Push), _resourceType(type)
{}

Property::Property(const Property& other, int target) : Property(other)
{
    _targetValue = target;
}

resource Property::PullResources(resource amount)
{
    if (!_pullable)
        return resource::zero;

    const resource pulled = resource::Min(amount, _currentValue);
    _currentValue -= pulled;
    _lastDirection = DataDirection::Pull;
    // A pull reopens the cycle even if it moves nothing; a property that is not pullable has
    // already returned and keeps its state.
    _cycleComplete = false;
    return pulled;
}

resource Property::PushResources(resource amount)
{
    const resource pushed = resource::Min(amount, remaining());
    _currentValue += pushed;
    _lastDirection = DataDirection::Push;
    // With a target of 10 and 8 held, a push of 5 moves 2 and completes the cycle. Pushing zero
    // into a full property completes it too.
    if (isFilled())
        _cycleComplete = true;
    return pushed;
}

float Property::progress() const
{
    return _targetValue == 0 ? 1.0f : (_currentValue / capacity()).floatValue();
}

std::string Property::ToString() const
{
    return fmt::format("{} property, {}/{}, cycle completed: {}", _resourceType.name, currentValue(), _targetValue,
                       _cycleComplete ? "True" : "False");
}

} // namespace NimboEngine
