/*
 * Reads one aircraft model from JSON, with limits on its keys and numbers, and keeps its
 * properties as plain definitions. GetProperties turns these into new engine properties at each
 * call, so aircraft do not share them.
 */
#include "game/config/AircraftConfig.h"

#include "game/config/ResourceKind.h"
#include "game/config/ScalableAttribute.h"
#include "platform/base/Json.h"

namespace Nimbo {
namespace {

// In the order of AirportClass, because NameOf uses the enum's value as an index.
const std::initializer_list<std::string_view> kClassNames = {"Local", "Business", "Domestic", "International",
                                                             "Intercontinental"};

PropertyDefinition ReadProperty(const Json& json)
{
    json.AllowOnly({"resource", "start", "target", "pullable"});
    // Read first because it limits the start value: a target of 40 allows a start from 0 to 40.
    const int target = json["target"].AsInt(0, Property::MaxCapacity);
    return {.resourceType = json["resource"].AsEnum<AircraftResource>({"Passenger", "Baggage", "Fuel"}),
            .startValue = json["start"].AsInt(0, target),
            .targetValue = target,
            .pullable = json["pullable"].Or(true)};
}

ResourceType ResolveResource(AircraftResource kind)
{
    switch (kind)
    {
    case AircraftResource::Baggage:
        return ResourceKind::Baggage;
    case AircraftResource::Fuel:
        return ResourceKind::Fuel;
    default:
        return ResourceKind::Passenger;
    }
}

} // namespace

std::string_view NameOf(AirportClass airportClass)
{
    // A gate's class comes from its level, which tuning can push out of range.
    const int last = static_cast<int>(kClassNames.size()) - 1;
    // A value of 7 gives "Intercontinental", and -1 gives "Local".
    return std::data(kClassNames)[std::clamp(static_cast<int>(airportClass), 0, last)];
}

// Without a handlingBonus the share is 0.5, so a reward of 100 would gain 50.
AircraftConfig::AircraftConfig(std::string name, const Json& json, Template<SceneObject> prefab)
    : ConfigBase(std::move(name)), _prefab(std::move(prefab)), _renderImage(json["icon"].Or("")),
      _modelName(json["modelName"].AsString()), _class(json["class"].AsEnum<AirportClass>(kClassNames)),
      _reward(ReadCurrency(json["reward"])), _targetHandlingTime(json["targetHandlingTime"].AsInt(1)),
      _handlingBonus(json["handlingBonus"] ? json["handlingBonus"].AsFloat(0.1f, 1) : 0.5f)
{
    json.AllowOnly({"modelName", "class", "icon", "reward", "targetHandlingTime", "handlingBonus", "properties"});
    for (const Json& property : json["properties"].Items())
        _properties.push_back(ReadProperty(property));
}

std::vector<Property> AircraftConfig::GetProperties() const
{
    std::vector<Property> properties;
    // The kinds are resolved to engine resources here, not when the configuration is read.
    for (const auto& [kind, start, target, pullable] : _properties)
        properties.emplace_back(resource(start), target, ResolveResource(kind), pullable);
    return properties;
}

} // namespace Nimbo
