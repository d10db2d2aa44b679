// What the airside and the landside are both built on, and the habits that they share.
#pragma once

#include "content/airports/plan/AirportPlan.h"
#include "content/airports/scenery/Scenery.h"
#include "content/startup/AirportCore.h"
#include "content/startup/GameAssets.h"
#include "content/startup/SceneParts.h"
#include "game/airport/navigation/Bags.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "platform/base/Json.h"

namespace Nimbo::Content {

struct AirportSite
{
    const AirportCore& core;
    const AirportPlan& plan;
    const Scenery& scenery;
    // At the origin. It carries the navigation mesh and the register of road traffic.
    SceneObject& root;
    // The pools of figures and suitcases, which the landside fills.
    TerminalAgentSpawnerConnector& passengers;
    BagSpawnerConnector& bags;
    // Of the tuning files, relative to the assets.
    std::filesystem::path folder;

    Json LoadTuning(std::string_view file) const { return Json::LoadAsset(folder / file); }

    // An asset that lives as long as the scene, so that loading the airport again leaves nothing behind.
    template <class T, class... Args>
    T& MakeAsset(Args&&... args) const
    {
        T& asset = *KeepParts(root, std::make_unique<T>(std::forward<Args>(args)...));
        asset.OnEnable();
        return asset;
    }

    template <class Config>
    Config& MakeConfig(std::string name, const Json& json) const
    {
        return MakeAsset<Config>(std::move(name), json, core.assets.boosters);
    }
};

} // namespace Nimbo::Content
