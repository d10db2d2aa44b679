/*
 * Finds properties by resource type and derives from each one's state what has to be moved next.
 */
#include "engine/core/PropertyCarrier.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace NimboEngine {

std::string PropertyDemand::ToString() const
{
    return fmt::format("{} {}, target {}", dataDirection == DataDirection::Pull ? "Pull" : "Push", propertyType.name,
                       target);
}

const Property* PropertyCarrier::GetProperty(ResourceType type) const
{
    // Searching from the back makes the last property win when several share a type.
    const auto found = std::ranges::find(_properties.rbegin(), _properties.rend(), type, &Property::resourceType);
    return found == _properties.rend() ? nullptr : &*found;
}

Property* PropertyCarrier::GetProperty(ResourceType type)
{
    return const_cast<Property*>(std::as_const(*this).GetProperty(type));
}

// With a target of 10 and 4 on board after a pull, the demand is Pull 4; once empty it is Push 10,
// and once filled by pushes there is none.
std::optional<PropertyDemand> PropertyCarrier::GetDemand(ResourceType type) const
{
    const Property* property = GetProperty(type);
    if (!property || property->isCompleted())
        return std::nullopt;

    // Only a pullable property ever has Pull as its last direction.
    if (property->lastDirection() == DataDirection::Pull && property->currentValue() > 0)
        return PropertyDemand{type, property->currentValue(), DataDirection::Pull};
    // The first push turns the last direction to Push, so units just loaded are not demanded back.
    if (property->remainingValue() > 0)
        return PropertyDemand{type, property->remainingValue(), DataDirection::Push};
    return std::nullopt;
}

float PropertyCarrier::progress() const
{
    if (_properties.empty())
        return 1.0f;

    float sum = 0;
    for (const Property& property : _properties)
        sum += property.progress();
    return sum / static_cast<float>(_properties.size());
}

bool PropertyCarrier::IsCompleted() const
{
    // This goes by finished cycles, not by progress: a property that was constructed full reads 1
    // but still needs a push. Without properties the answer is true.
    return std::ranges::all_of(_properties, &Property::isCompleted);
}

} // namespace NimboEngine
