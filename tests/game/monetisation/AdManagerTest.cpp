#include "game/monetisation/AdManager.h"

#include "game/core/GameSettings.h"
#include "platform/services/LocalAdService.h"
#include "tests/support/RuntimeTest.h"

#include <thread>

namespace Nimbo {
namespace {

using testing::ElementsAre;

class AdManagerTest : public RuntimeTest, public IAdsListener
{
protected:
    AdManagerTest() { ads.RegisterForChanges(*this); }

    void OnAdLoaded() override { Hear("loaded"); }
    void OnAdFailedToLoad() override { Hear("not loaded"); }
    void OnAdShown() override { Hear("shown"); }
    void OnAdFailedToShow() override { Hear("not shown"); }
    void OnAdClosed() override { Hear("closed"); }
    void OnUserEarnedReward() override { Hear("reward"); }

    void Hear(const char* what)
    {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        heard.emplace_back(what);
    }

    std::string RequestedConsents() const
    {
        std::string extras;
        for (const AdService::Request& request : service.requests())
            extras += request.extras.at("npa");
        return extras;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    LocalAdService& service = Runtime::Service<LocalAdService>();
    GameSettings& settings = runtime.MakeAsset<GameSettings>();
    AdManager& ads = runtime.MakeAsset<AdManager>(service, settings, AdManager::Settings{.adUnit = "unit"});
};

TEST_F(AdManagerTest, AnAdRewardsOnlyWhenWatchedToTheEndAndTheNextIsLoadedAfterIt)
{
    for (const int frames : {60, 330})
    {
        Step(2);
        ads.ShowRewardedAd();
        EXPECT_FALSE(ads.IsRewardedAdReady());
        Step(frames);
        service.Close();
        service.Close();
    }
    Step(2);
    EXPECT_THAT(heard, ElementsAre("loaded", "shown", "closed", "loaded", "shown", "reward", "closed", "loaded"));
}

TEST_F(AdManagerTest, AFailedLoadWaitsToBeAskedAgainAndAFailedShowReloads)
{
    service.faults = {.failToLoad = true};
    ads.RequestAndLoadRewardedAd();
    Step(60);
    EXPECT_EQ(service.requests().size(), 1U);
    EXPECT_FALSE(ads.IsRewardedAdLoading() || ads.IsRewardedAdReady());

    service.faults = {.failToShow = true};
    ads.ShowRewardedAd();
    Step();
    ads.ShowRewardedAd();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("not loaded", "loaded", "not shown", "loaded"));
}

TEST_F(AdManagerTest, AnAdThatWasLoadingWhenConsentWasWithdrawnIsNeverOffered)
{
    Step();
    service.answers.delay = 1;
    settings.SetPersonalizedAds(true);
    Step(30);
    settings.SetPersonalizedAds(false);
    EXPECT_EQ(RequestedConsents(), "101");

    heard.clear();
    Step(45);
    EXPECT_TRUE(heard.empty() && ads.IsRewardedAdLoading() && !ads.IsRewardedAdReady());
    Step(30);
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

} // namespace
} // namespace Nimbo
