// One model of aircraft: what it carries and what it pays.
#pragma once

#include "engine/core/Currency.h"
#include "engine/core/Property.h"
#include "game/config/ConfigBase.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Sprite.h"

namespace Nimbo {

class Json;

enum class AirportClass
{
    Local,
    Business,
    Domestic,
    International,
    Intercontinental
};

// As the configuration and the translation terms spell it.
std::string_view NameOf(AirportClass airportClass);

enum class AircraftResource
{
    Passenger,
    Baggage,
    Fuel
};

struct PropertyDefinition
{
    AircraftResource resourceType = AircraftResource::Passenger;
    int startValue = 0;
    int targetValue = 0;
    bool pullable = true;
};

// Keys: modelName, class (as in "Local"), [icon], reward, targetHandlingTime (seconds), [handlingBonus], and
// properties, a list such as [{"resource": "Fuel", "start": 0, "target": 40, "pullable": false}].
class AircraftConfig final : public ConfigBase
{
public:
    AircraftConfig(std::string name, const Json& json, Template<SceneObject> prefab = {});

    const Sprite& icon() const { return _renderImage; }
    void SetIcon(Sprite icon) { _renderImage = std::move(icon); }
    const std::string& modelName() const { return _modelName; }
    AirportClass aircraftClass() const { return _class; }
    currency reward() const { return _reward; }
    // The share of the reward that is added for handling the aircraft in the target time.
    float handlingBonus() const { return _handlingBonus; }
    int targetHandlingTime() const { return _targetHandlingTime; }

    // A fresh set, for one aircraft.
    std::vector<Property> GetProperties() const;
    SceneObject& Instantiate(const Placement& placement = {}) const { return _prefab.Instantiate(placement); }

private:
    void OnReset() override {}

    Template<SceneObject> _prefab;
    Sprite _renderImage;
    std::string _modelName;
    AirportClass _class;
    std::vector<PropertyDefinition> _properties;
    currency _reward;
    int _targetHandlingTime;
    float _handlingBonus;
};

} // namespace Nimbo
