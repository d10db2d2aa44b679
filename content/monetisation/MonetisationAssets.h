// The ad, store, analytics and notification services and what the shop sells. They outlast every scene.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Nimbo {
class AdManager;
class Analytics;
class BoosterCatalog;
class ConsumableProductConfig;
class GameData;
class GameSettings;
class GlobalConfig;
class IAPDefinition;
class IAPManager;
class Notifications;
class Runtime;
class TimedAdBooster;
class TimedBooster;
} // namespace Nimbo

namespace Nimbo::Content {

// A store product and how the shop shows it. Its title is the term "Product.<id>".
struct ShopItem
{
    IAPDefinition* product;
    std::string icon;
    // What a special offer is worth against its price.
    int valueInPercents;
};

struct ShopCatalog
{
    ShopItem welcomePack;
    ShopItem professionalPack;
    // The HUD advertises the first.
    std::vector<ShopItem> permanent;
    std::vector<ShopItem> superCash;
    std::vector<ShopItem> researchPoints;
    // The first of each is free once.
    std::vector<const ConsumableProductConfig*> speedUps;
    std::vector<const ConsumableProductConfig*> timeTravels;

    std::vector<IAPDefinition*> products;
};

// Reached as `Runtime::Service<MonetisationAssets>()`.
struct MonetisationAssets
{
    AdManager& ads;
    IAPManager& purchases;
    Analytics& analytics;
    Notifications& notifications;
    TimedAdBooster& doubleIncome;
    TimedBooster& speedUp;
    ShopCatalog shop;
};

// No ad network, store, server or notification centre is reached: each service is provided both as its interface and as
// its local implementation, which keeps its file in the data folder.
void ProvideLocalServices(Runtime& runtime, const std::filesystem::path& dataFolder);

// Reads assets/config/ads.json and shop.json, and provides the result.
MonetisationAssets& LoadMonetisationAssets(const BoosterCatalog& boosters, GlobalConfig& global, GameSettings& settings,
                                           GameData& data);

} // namespace Nimbo::Content
