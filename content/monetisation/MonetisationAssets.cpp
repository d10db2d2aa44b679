/*
 * Turns the ads and shop configuration into services that every airport shares.
 * ProvideLocalServices has to run first, because the loading looks up the store, ad, analytics and
 * notification interfaces it registers. The product list is then read twice: once into the store's
 * catalog, and once into the definitions the shop shows, which carry the same ids. Mistakes in the
 * configuration fail here, at loading, and not when the shop is opened.
 */
#include "content/monetisation/MonetisationAssets.h"

#include "game/monetisation/AdManager.h"
#include "game/monetisation/Products.h"
#include "game/progression/BoosterCatalog.h"
#include "game/services/Analytics.h"
#include "game/services/Notifications.h"
#include "platform/scene/Runtime.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalNotificationCenter.h"
#include "platform/services/LocalStore.h"

namespace Nimbo::Content {
namespace {

// Registers one object under two types, so a caller that asks for the interface and one that asks
// for the local class share the same state.
template <class Interface, class Local, class... Args>
void ProvideLocal(Runtime& runtime, Args&&... args)
{
    const auto service = std::make_shared<Local>(std::forward<Args>(args)...);
    runtime.Provide<Interface>(service);
    runtime.Provide<Local>(service);
}

// A product without rewards gives an empty list, which is valid for one that only brings boosters.
std::vector<currency> ReadRewards(const Json& product)
{
    std::vector<currency> rewards;
    if (product["rewards"])
        std::ranges::transform(product["rewards"].Items(), std::back_inserter(rewards), ReadCurrency);
    return rewards;
}

// What brings a booster is bought once and for good.
CatalogItem ReadCatalogItem(const std::string& id, const Json& product)
{
    // Indexed by the numeric value of a reward's type, so the order must follow that enumeration.
    // A type beyond the third makes at() throw.
    constexpr std::array kSubtypes = {"Coins", "SuperCash", "ResearchPoints"};
    product.AllowOnly({"price", "icon", "rewards", "boosters", "valueInPercents"});
    // Prices between 0.01 and 1000 are stored in millionths: 0.99 becomes 990000. Rounding
    // matters, because 0.99 has no exact binary form and cutting off the fraction could lose a
    // unit.
    CatalogItem item{.id = id,
                     .type = product["boosters"] ? ProductType::NonConsumable : ProductType::Consumable,
                     .priceMicros = std::llround(product["price"].AsDouble(0.01, 1000) * 1e6)};
    // The store's payout names only the first reward, while the shop's definition gets the whole
    // list. A product with boosters may have no payout; one with neither fails.
    if (const std::vector<currency> rewards = ReadRewards(product); !rewards.empty())
        item.payout = {kSubtypes.at(static_cast<std::size_t>(rewards[0].type())), rewards[0].value()};
    else if (item.type == ProductType::Consumable)
        product.Fail("a product with rewards or boosters");
    return item;
}

// Gives the store side its catalog. The definitions made by ReadShop point to this manager, so it
// has to exist before them.
IAPManager& MakePurchases(const Json& products, GameData& data)
{
    std::vector<CatalogItem> catalog;
    for (const auto& [id, product] : products.Members())
        catalog.push_back(ReadCatalogItem(id, product));
    return Runtime::current().MakeAsset<IAPManager>(Runtime::Service<Store>(), std::move(catalog), data);
}

std::vector<const ConsumableProductConfig*> ReadConsumables(const Json& list)
{
    std::vector<const ConsumableProductConfig*> items;
    for (const Json& item : list.Items())
        items.push_back(&Runtime::current().MakeAsset<ConsumableProductConfig>(item));
    // An empty list is refused because the shop counts on a first item, the one that is free once.
    if (items.empty())
        list.Fail("at least one item");
    return items;
}

// Makes one definition per product, then lets the packs and shelves refer to them by id. A product
// on two shelves is therefore the same object on both, and one on no shelf is still in `products`.
ShopCatalog ReadShop(const Json& file, IAPManager& purchases, const BoosterCatalog& boosters)
{
    std::vector<IAPDefinition*> products;
    for (const auto& [id, product] : file["products"].Members())
        products.push_back(&Runtime::current().MakeAsset<IAPDefinition>(
            id, &purchases, boosters.ReadList<AttributeBooster>(product["boosters"]), ReadRewards(product)));

    const auto readItem = [&](const Json& id) {
        // An id that matches no product fails at the place in the file where it is used, which
        // points to the misspelt entry.
        const auto found = std::ranges::find(products, id.AsString(), &IAPDefinition::productId);
        if (found == products.end())
            id.Fail("the id of a product");
        const Json product = file["products"][id.AsString()];
        // Without a "valueInPercents" the item gets 0.
        return ShopItem{*found, product["icon"].AsString(), product["valueInPercents"].Or(0)};
    };
    const auto readShelf = [&](const Json& ids) {
        std::vector<ShopItem> shelf;
        std::ranges::transform(ids.Items(), std::back_inserter(shelf), readItem);
        if (shelf.empty())
            ids.Fail("at least one product");
        return shelf;
    };
    return {.welcomePack = readItem(file["welcomePack"]),
            .professionalPack = readItem(file["professionalPack"]),
            .permanent = readShelf(file["permanent"]),
            .superCash = readShelf(file["superCash"]),
            .researchPoints = readShelf(file["researchPoints"]),
            .speedUps = ReadConsumables(file["speedUps"]),
            .timeTravels = ReadConsumables(file["timeTravels"]),
            .products = products};
}

// An empty list of test devices is accepted, unlike an empty shelf.
AdManager& MakeAds(const Json& file, GameSettings& settings)
{
    AdManager::Settings ads{.adUnit = file["rewardedAdUnit"].AsString()};
    std::ranges::transform(file["testDevices"].Items(), std::back_inserter(ads.deviceIds), &Json::AsString);
    return Runtime::current().MakeAsset<AdManager>(Runtime::Service<AdService>(), settings, std::move(ads));
}

} // namespace

void ProvideLocalServices(Runtime& runtime, const std::filesystem::path& dataFolder)
{
    ProvideLocal<AdService, LocalAdService>(runtime);
    ProvideLocal<Store, LocalStore>(runtime, dataFolder / "receipts.json");
    ProvideLocal<AnalyticsService, LocalAnalytics>(runtime, dataFolder / "analytics.jsonl");
    ProvideLocal<NotificationCenter, LocalNotificationCenter>(runtime, dataFolder / "notifications.json");
}

MonetisationAssets& LoadMonetisationAssets(const BoosterCatalog& boosters, GlobalConfig& global, GameSettings& settings,
                                           GameData& data)
{
    Runtime& runtime = Runtime::current();
    const Json ads = Json::LoadAsset("config/ads.json");
    const Json shop = Json::LoadAsset("config/shop.json");
    // Made ahead of the result, since both its `purchases` field and ReadShop need the same
    // manager.
    IAPManager& purchases = MakePurchases(shop["products"], data);
    // Shared by the notifications and the `doubleIncome` field, so that both follow one booster.
    auto& doubleIncome = boosters.Read<TimedAdBooster>(ads["doubleIncomeBooster"]);

    return runtime.Provide<MonetisationAssets>(std::make_shared<MonetisationAssets>(MonetisationAssets{
        .ads = MakeAds(ads, settings),
        .purchases = purchases,
        .analytics = runtime.MakeAsset<Analytics>(Analytics::Parts{.service = Runtime::Service<AnalyticsService>(),
                                                                   .store = Runtime::Service<Store>(),
                                                                   .config = global,
                                                                   .settings = settings,
                                                                   .adNetwork = ads["network"].AsString()}),
        .notifications =
            runtime.MakeAsset<Notifications>(Runtime::Service<NotificationCenter>(), global, settings, doubleIncome),
        .doubleIncome = doubleIncome,
        .speedUp = boosters.Read<TimedBooster>(shop["speedUpBooster"]),
        .shop = ReadShop(shop, purchases, boosters),
    }));
}

} // namespace Nimbo::Content
