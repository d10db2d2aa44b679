// The properties of one served thing, and what it still needs done to each.
#pragma once

#include "engine/core/Property.h"

#include <optional>
#include <vector>

namespace NimboEngine {

struct PropertyDemand
{
    ResourceType propertyType;
    int target = 0; // whole units still to move
    DataDirection dataDirection = DataDirection::Pull;

    std::string ToString() const;
    friend bool operator==(const PropertyDemand&, const PropertyDemand&) = default;
};

class PropertyCarrier : public ICompletable, public IProgressAttribute
{
public:
    explicit PropertyCarrier(std::vector<Property> properties) : _properties(std::move(properties)) {}

    int propertyCount() const { return static_cast<int>(_properties.size()); }

    // Throws std::out_of_range for a position outside the list.
    Property& GetProperty(int position) { return _properties.at(static_cast<std::size_t>(position)); }
    const Property& GetProperty(int position) const { return _properties.at(static_cast<std::size_t>(position)); }

    // The last property of that kind, or null.
    Property* GetProperty(ResourceType type);
    const Property* GetProperty(ResourceType type) const;
    bool HasProperty(ResourceType type) const { return GetProperty(type) != nullptr; }

    // What arrived on board is taken off first; then the property is filled to its target, once.
    std::optional<PropertyDemand> GetDemand(ResourceType type) const;

    // The mean of the properties' progress; 1 without any.
    float progress() const override;
    bool IsCompleted() const override;

private:
    std::vector<Property> _properties;
};

} // namespace NimboEngine
