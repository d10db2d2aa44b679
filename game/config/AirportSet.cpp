/*
 * Reads the list of airports and the attribute whose level selects the current one. The
 * constructor rejects a list that does not start with a playable airport, and Restore relies on
 * this when it lowers a saved level to one that can be played.
 */
#include "game/config/AirportSet.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo {
namespace {

AirportSet::AirportDefinition ReadAirport(const Json& json)
{
    json.AllowOnly({"name", "banner", "scene", "coins", "superCash", "researchPoints"});
    // A balance that is left out counts as zero.
    const auto balance = [&](std::string_view key) { return json[key] ? json[key].AsDouble(0) : 0.0; };
    return {.name = json["name"].AsString(),
            .banner = Sprite(json["banner"].Or("")),
            .bankDefaults = {balance("coins"), balance("superCash"), balance("researchPoints")},
            .scenePath = json["scene"].Or("")};
}

} // namespace

Scene* AirportSet::AirportDefinition::scene() const
{
    return Runtime::current().scenes().Find(scenePath);
}

AirportSet::AirportSet(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _currentAirport(json["currentAirport"], boosters)
{
    json.AllowOnly({"airports", "currentAirport"});
    for (const Json& airport : json["airports"].Items())
        _airports.push_back(ReadAirport(airport));
    if (_airports.empty() || _airports.front().isComingSoon())
        json["airports"].Fail("a list whose first airport has a scene");
    // The loader picks the scene by the level and everything else goes by the value, so the two must agree.
    if (_currentAirport.GetValueAtLevel(0) != 0 || _currentAirport.GetValueAtLevel(1) != 1)
        json["currentAirport"].Fail(R"(an attribute with "base": 0 and "add": 1)");
}

int AirportSet::ClampToPlayable(int level) const
{
    // Both the list and the attribute limit the level. With 4 airports, a top level of 5 and a
    // saved level of 9, the search starts at 3, and if that one is coming soon it goes down to 2.
    int playable = std::clamp(level, 0, std::min(airportCount() - 1, _currentAirport.maxLevel()));
    // Stops at index 0 at the latest, since the first airport has a scene.
    while (GetAirportAt(playable).isComingSoon())
        --playable;
    if (playable != level)
        Log::Warning("There is no playable airport at level {}, using level {}", level, playable);
    return playable;
}

void AirportSet::Restore(const ScalableAttributeState& state)
{
    _currentAirport.SetLevel(ClampToPlayable(state.level));
}

} // namespace Nimbo
