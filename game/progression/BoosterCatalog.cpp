/*
 * Turns a JSON object into booster assets and registers them by name. Load() hands each member to
 * MakeBooster(), which picks the class from "kind" and refuses keys which that kind does not use.
 * It also passes the catalog as filled so far, so a booster can look up those added before it.
 */
#include "game/progression/BoosterCatalog.h"

#include "platform/scene/Runtime.h"

namespace Nimbo {
namespace {

enum class BoosterKind
{
    Attribute,
    Level,
    Timed,
    TimedSpeedUp,
    TimedAd
};

Booster& MakeBooster(const std::string& name, const Json& json, const BoosterCatalog& earlier)
{
    Runtime& runtime = Runtime::current();
    const auto kind = json["kind"].AsEnum<BoosterKind>({"Attribute", "Level", "Timed", "TimedSpeedUp", "TimedAd"});
    if (kind == BoosterKind::Attribute)
    {
        json.AllowOnly({"kind", "icon", "title", "description", "boost"});
        return runtime.MakeAsset<AttributeBooster>(name, json, earlier);
    }
    if (kind == BoosterKind::Level)
    {
        json.AllowOnly({"kind", "icon", "title", "description", "milestones"});
        return runtime.MakeAsset<LevelBooster>(name, json);
    }

    // The three timed kinds share one set of keys, so they are checked together before being told
    // apart.
    json.AllowOnly({"kind", "icon", "title", "description", "boost", "minutes", "minutesMax"});
    if (kind == BoosterKind::TimedSpeedUp)
        return runtime.MakeAsset<TimedSpeedUpBooster>(name, json, earlier);
    if (kind == BoosterKind::TimedAd)
        return runtime.MakeAsset<TimedAdBooster>(name, json, earlier);
    return runtime.MakeAsset<TimedBooster>(name, json, earlier);
}

} // namespace

void BoosterCatalog::Load(const Json& json)
{
    for (const auto& [name, definition] : json.Members())
    {
        // Tested before the asset is made, so that a duplicate is reported at its place in the
        // JSON.
        if (Find(name) != nullptr)
            definition.Fail("a name that no other booster has");
        Add(MakeBooster(name, definition, *this));
    }
}

void BoosterCatalog::Add(Booster& booster)
{
    if (Find(booster.name()) != nullptr)
        throw FatalError("Two boosters are called " + booster.name() + ".");
    // Only the address is kept, so the booster must outlive its use here.
    _boosters.push_back(&booster);
}

} // namespace Nimbo
