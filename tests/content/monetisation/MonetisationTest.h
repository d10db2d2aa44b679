// The real airport, with its offers, its shop and the local services at hand.
#pragma once

#include "content/monetisation/Monetisation.h"
#include "content/monetisation/MonetisationAssets.h"
#include "game/core/LifecycleManager.h"
#include "game/economy/Bank.h"
#include "game/monetisation/Products.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalStore.h"
#include "tests/support/AirportTest.h"

namespace Nimbo::Content {

class MonetisationTest : public AirportTest
{
protected:
    static MonetisationParts& offers() { return GetParts<MonetisationParts>(); }
    static MonetisationAssets& money() { return Runtime::Service<MonetisationAssets>(); }
    static LocalAdService& adService() { return Runtime::Service<LocalAdService>(); }
    static LocalStore& store() { return Runtime::Service<LocalStore>(); }
    static double superCash() { return assets().bank.superCash().value(); }
    static int LevelOf(std::string_view booster) { return assets().boosters.Find<AttributeBooster>(booster)->level(); }
    static bool isPlaying() { return core().lifecycle.state() == LifecycleManager::State::Play; }

    // After a simulation, whose income is left unclaimed.
    [[nodiscard]] bool ReturnToPlay();
    void Buy(const std::string& id)
    {
        money().purchases.InitiatePurchase(id);
        store().Buy();
        Step(5);
    }

    // Taps the window's ad button and sits through the ad.
    void WatchAd(const std::string& window);
};

} // namespace Nimbo::Content
