/*
 * Builds the part of an airport's scene that earns by ads and purchases, once the airport and its
 * progression exist. The coin offer, the passenger offer and the lost bag each get a child object
 * of one root, while a shared bank observer tells them when money is short. Their coins go to the
 * progression's reward collector. The coin offer is made first, because the lost bag and the two
 * special packs depend on it. Analytics and notifications are wired last, onto the finished parts.
 */
#include "content/monetisation/Monetisation.h"

#include "content/airports/AirportParts.h"
#include "content/airports/AirportSite.h"
#include "content/models/Palette.h"
#include "content/monetisation/MonetisationAssets.h"
#include "content/progression/Progression.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewaySectionController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/GlobalConfig.h"
#include "game/config/SectionConfigs.h"
#include "game/core/LifecycleManager.h"
#include "game/core/save/GameStatePersister.h"
#include "game/economy/BankObservers.h"
#include "game/economy/Collectors.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/monetisation/PurchaseListeners.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "game/progression/QuestSubjects.h"
#include "game/progression/QuickCollectibles.h"
#include "game/progression/TechnologyController.h"
#include "game/services/Analytics.h"
#include "game/services/Notifications.h"
#include "platform/animation/Motions.h"
#include "platform/render/MeshBuilder.h"
#include "ui/framework/ClickableComponent.h"

namespace Nimbo::Content {
namespace {

// What the three offers are built from.
struct Offers
{
    // The root gets one child object per offer, and carries the bank observer itself. The
    // references are only used while BuildMonetisation runs, so nothing that outlives it may keep
    // a reference to this struct.
    SceneObject& root;
    const AirportParts& airport;
    const ProgressionParts& progression;
    BankActivityObserver& observer;
    // The whole of config/ads.json. Each builder takes the section it needs by key, such as
    // "coinOffer" or "lostBag".
    Json tuning;
};

// The controller is returned because it is needed twice more: the lost bag is built with it, and
// ScalePacksAtStart asks it for the reward of the packs.
AdCoinsBonusController& AddCoinOffer(const Offers& offers)
{
    const AirportSite& site = offers.airport.site;
    const Landside& landside = offers.airport.landside;
    const AirsideParts& airside = offers.airport.airside;
    // The offer gets pointers to the configs of the running controllers, not copies, so those
    // controllers have to live as long as the offer does.
    auto& offer =
        offers.root.AddChild("CoinOffer")
            .Add<AdCoinsBonusController>(site.MakeAsset<AdCurrencyBonusConnector>("CoinOffer"),
                                         site.MakeAsset<OneTimeBonusConfig>("CoinOffer", offers.tuning["coinOffer"]),
                                         std::vector<const ProfitConfig*>{&landside.checkIn.controller.config(),
                                                                          &landside.security.controller.config(),
                                                                          &landside.boarding.controller.config(),
                                                                          &airside.fuelStation.controller.config(),
                                                                          &airside.baggageSorting.controller.config()});
    // Named here, because a lookup would miss the gates that are still locked.
    for (const GateParts& gate : airside.gates)
        offer.aircraftGates.emplace_back(&gate.controller);

    // The offer only announces its coins. Without this binding the collector would not hear of
    // them and nothing here would pay them out.
    offer.onCurrencyCollect.Bind(offers.progression.rewards, &CurrencyCollector::Collect);
    // The observer watches the bank for all offers. A critical amount of coins concerns this offer
    // alone, while a low earn rate is also passed to the lost bag.
    offers.observer.onCoinsAmountCritical.Bind(offer, &AdCoinsBonusController::OnCoinsAmountCritical);
    offers.observer.onEarnRateLow.Bind(offer, &AdCoinsBonusController::OnEarnRateLow);
    return offer;
}

// The express comes to the first spot, which is never locked.
AdPassengerBonusController& AddPassengerOffer(const Offers& offers)
{
    using Offer = AdPassengerBonusController;
    const AirportSite& site = offers.airport.site;
    // Taking the front needs a forecourt with at least one spot. The same spot is given to the
    // offer and reports the departure below, so the two must not be changed apart.
    TransporterHandlingSpotController& spot = offers.airport.landside.forecourt.spots.front().controller;
    SceneObject& object = offers.root.AddChild("PassengerOffer");
    // The factory is added before the offer, which takes it by reference. Both sit on one object
    // and so share its lifetime.
    auto& factory = object.Add<AdTransporterFactory>(
        offers.progression.prestige,
        site.MakeConfig<PassengerTransporterConfig>("ExpressTransporter", offers.tuning["expressTransporter"]));
    auto& offer = object.Add<Offer>(site.MakeAsset<AdPassengerBonusConnector>("PassengerOffer"), spot, factory);

    spot.events().onTransportLeave.Bind(offer, &Offer::OnTransporterLeave);
    for (const GateParts& gate : offers.airport.airside.gates)
    {
        // One offer listens to each boarding means of each gate. With two gates of two means each,
        // that makes four pairs of bindings, and the events of different gates can reach the offer
        // interleaved.
        for (BoardingHandlerController* means : gate.boardingMeans)
        {
            means->boardingEvents().onWaitingForPassengersBoarding.Bind(offer, &Offer::OnWaitingForPassengersBoarding);
            means->boardingEvents().onGoToAircraft.Bind(offer, &Offer::OnPassengersBoardingInProgress);
        }
    }
    return offer;
}

// Builds the part of the lost bag that is tapped: a low glow on the ground and a tap anchor whose
// clicks reach Collectible::OnClick. The hopping figure is a separate template, made by BuildBag.
void BuildCollectible(SceneObject& root)
{
    AddPart(root, "Glow", Compose([](MeshBuilder& mesh) {
                mesh.Lathe(Vec3(0), {{2.1f, 0}, {2.1f, 0.08f}}, Paint::Glowing(Palette::kWhite, 0.6f), 18);
            }));
    auto& collectible = root.Add<Collectible>();
    AddAnchors(root, {5, 5, 5}).tap.Add<UI::GameObjectClickHandler>().onClick.Bind(collectible, &Collectible::OnClick);
}

// It hops and turns, to be noticed in a crowd.
void BuildBag(SceneObject& root)
{
    const auto hop = [](SceneObject& bag, float progress) {
        // The absolute sine over 4π makes four hops in a loop, between heights of 0.2 and 1.3. At
        // a progress of 0.125 the sine is 1 and the bag is at the top; at 0.25 it is back at 0.2.
        // Height and turn are the same at 0 and 1, so the loop closes without a jerk.
        bag.transform().SetLocalPosition({0, 0.2f + 1.1f * std::abs(std::sin(4 * kPi * progress)), 0});
        bag.transform().SetLocalRotation(Euler(0, 360 * progress, 0));
    };
    // The motion overwrites the local position and rotation, so it runs on a part of its own and
    // leaves the root wherever it was placed. The scale is not touched by it and needs setting
    // only once.
    SceneObject& model = AddPart(root, "Model", LostBag());
    model.transform().SetLocalScale(Vec3(1.9f));
    Loop(model, 3.2f, hop);
}

// Joins two templates under one controller: the collectible, which takes the click, and the bag,
// which is only seen.
QuickCollectiblesController& AddLostBag(const Offers& offers, const AdCoinsBonusController& coinOffer)
{
    // Each area of the plan becomes a flat box just above the ground: an area of 4 by 6 gives a
    // size of {4, 0, 6} around a centre at height 0.1. A plan without such areas leaves the
    // controller with no bounds.
    std::vector<Bounds> places;
    for (const Area& area : offers.airport.plan.lostBagPlaces)
        places.push_back(Bounds::Around(area.center(0.1f), {area.size().x, 0, area.size().y}));

    const AirportSite& site = offers.airport.site;
    SceneObject& object = offers.root.AddChild("LostBag");
    // The controller that is handed to the quests on collection sits on this object, next to the
    // subject that says what was collected.
    object.Add<QuestSubjectDefinition>(QuestSubject::Baggage);
    auto& bag = object.Add<QuickCollectiblesController>(
        site.MakeAsset<QuickCollectiblesConnector>("LostBag"),
        QuickCollectiblesController::Parts{
            .config = site.MakeAsset<OneTimeBonusConfig>("LostBag", offers.tuning["lostBag"]),
            .spawner = object.Add<CollectibleSpawner>(Template<Collectible>("Collectible", BuildCollectible), &object),
            .bagSpawner = object.Add<ObjectSpawner<SceneObject>>(Template<SceneObject>("Bag", BuildBag), &object),
            .coinBonus = coinOffer,
            .spawnBounds = places});

    bag.onCurrencyCollect.Bind(offers.progression.rewards, &CurrencyCollector::Collect);
    // The captures refer to the controllers themselves and not to `offers`, which is gone by the
    // time a bag is collected.
    bag.onCollected.Bind(bag, [&bag, &quests = offers.progression.quests] { quests.OnCollectEvent(bag); });
    offers.observer.onEarnRateLow.Bind(bag, &QuickCollectiblesController::OnEarnRateLow);
    return bag;
}

// Sets up the cashier and the listener on the root and ties purchasing to the airport's lifecycle.
// Both work on the one IAPManager, which belongs to the assets and outlasts this scene.
PurchasingListener& AddPurchases(SceneObject& root, const AirportCore& core, const MonetisationAssets& assets)
{
    root.Add<PurchaseCashier>(PurchaseCashier::Parts{.iapManager = assets.purchases,
                                                     .lifecycle = core.lifecycle,
                                                     .persister = core.persister,
                                                     .bank = core.assets.bank,
                                                     .products = assets.shop.products});
    auto& listener = root.Add<PurchasingListener>(assets.purchases);
    // Purchasing starts only after initialization has finished, not while the scene is still being
    // built.
    core.lifecycle.onInitializationFinished.Bind(assets.purchases, &IAPManager::InitializePurchasing);
    // Sent after any purchase, without a test of whether the product changes the walking speed.
    listener.onProductPurchased.Bind(core.assets.global, &GlobalConfig::DispatchPassengerSpeedChanged);
    listener.onPurchasesRestored.Bind(core.persister, &GameStatePersister::SaveLazy);

    // Products share boosters, so buying one may make another owned.
    for (IAPDefinition* product : assets.shop.products)
    {
        // A product without boosters has no ownership to bring up to date.
        if (product->boosters().empty())
            continue;
        // The first refresh follows initialization, the later ones follow every purchase and not
        // just the product's own. If two packs bring the same booster, buying one thereby
        // refreshes the other.
        core.lifecycle.onInitializationFinished.Bind(*product, &IAPDefinition::Refresh);
        listener.onProductPurchased.Bind(*product, &IAPDefinition::Refresh);
    }
    return listener;
}

// A pack that was paid for before a crash is delivered without the shop having been opened.
void ScalePacksAtStart(const AirportCore& core, const ShopCatalog& shop, const AdCoinsBonusController& coinOffer)
{
    // The reward is asked for when the event fires, not when it is bound, so it reflects the
    // airport after initialization. Capturing by reference works because the catalog is part of
    // the lasting assets and the offer is a component, not a local.
    core.lifecycle.onInitializationFinished.Bind(core.root, [&shop, &coinOffer] {
        for (IAPDefinition* pack : {shop.welcomePack.product, shop.professionalPack.product})
            pack->ScaleCoinRewards(coinOffer.GetIapPackReward());
    });
}

// What the player pays for is reported by the window that takes the payment.
void WireAnalytics(const AirportCore& core, const Offers& offers, const MonetisationParts& parts)
{
    // Needs the finished parts, since it binds to events of the purchases and the lost bag as well
    // as to those of the tower, the prestige, the quests and the technologies.
    AnalyticsSender& sender = parts.analytics;
    const ProgressionParts& progression = offers.progression;
    core.lifecycle.onPlayBegin.Bind(sender, &AnalyticsSender::LogFirstSession);
    parts.purchases.onProductPurchased.Bind(sender, &AnalyticsSender::LogIAP);
    parts.lostBag.onCollected.Bind(sender, &AnalyticsSender::LogLostBagCollected);
    offers.airport.airside.tower.collector.onCurrencyCollected.Bind(sender,
                                                                    &AnalyticsSender::LogResourceGetAircraftHandling);
    progression.prestige.events().onPrestigeUpgraded.Bind(sender, &AnalyticsSender::LogPrestige);
    progression.quests.events().onQuestClaimed.Bind(sender, &AnalyticsSender::LogResourceGetQuest);

    // One start of research makes two reports: the development itself and the resources spent on
    // it.
    TechnologyEvent& researchStarted = progression.technologies.events().onResearchStarted;
    researchStarted.Bind(sender, &AnalyticsSender::LogTechnologyDevelopmentStarted);
    researchStarted.Bind(sender, &AnalyticsSender::LogResourceSpendTechnology);
}

// Both events call into a service that outlasts the airport, so this wiring is made anew for each
// airport that is built.
void WireNotifications(const AirportCore& core, const MonetisationAssets& assets)
{
    Notifications& notifications = assets.notifications;
    // The start of a state save is treated as the moment of a pause.
    core.lifecycle.onStateSaveBegin.Bind(notifications, &Notifications::OnApplicationPause);
    // Notifications was given this very booster when the assets were loaded, so an upgrade of it
    // calls for a refresh.
    assets.doubleIncome.onUpgrade.Bind(core.root, [&notifications] { notifications.RefreshNotifications(); });
}

} // namespace

MonetisationParts BuildMonetisation(const AirportCore& core, const AirportParts& airport,
                                    const ProgressionParts& progression)
{
    // LoadMonetisationAssets must have provided this service before an airport is built.
    const auto& assets = Runtime::Service<MonetisationAssets>();
    SceneObject& root = core.scene.AddObject("Monetisation");
    const Offers offers{.root = root,
                        .airport = airport,
                        .progression = progression,
                        .observer = root.Add<BankActivityObserver>(core.assets.global, core.assets.bank,
                                                                   progression.prestige.booster()),
                        .tuning = Json::LoadAsset("config/ads.json")};

    // Kept in a variable of its own because the initializers below and ScalePacksAtStart need it
    // too.
    AdCoinsBonusController& coinOffer = AddCoinOffer(offers);
    // Designated initializers run from top to bottom, so the components are added in this order.
    const MonetisationParts parts{.coinOffer = coinOffer,
                                  .passengerOffer = AddPassengerOffer(offers),
                                  .lostBag = AddLostBag(offers, coinOffer),
                                  .purchases = AddPurchases(root, core, assets),
                                  .analytics = root.Add<AnalyticsSender>(assets.analytics)};
    ScalePacksAtStart(core, assets.shop, coinOffer);
    WireAnalytics(core, offers, parts);
    WireNotifications(core, assets);
    // The result holds references to components under the root and must not be used once that
    // object is destroyed.
    return parts;
}

} // namespace Nimbo::Content
