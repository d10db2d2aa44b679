#include "game/monetisation/AdManager.h"

#include "game/core/GameSettings.h"
#include "platform/services/LocalAdService.h"
#include "tests/support/RuntimeTest.h"

#include <atomic>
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

// Answers only when the test gives an answer, each from a thread of its own. A network may call an ad loaded a while
// before its report of that arrives, which the test imitates by loading an ad by hand.
class HandAnsweredAdService final : public AdService
{
public:
    struct Ad final : RewardedAd
    {
        explicit Ad(Reporter listener) : reporter(std::move(listener)) {}

        bool IsLoaded() const override { return loaded; }
        void Show() override { shown = true; }

        const Reporter reporter;
        std::atomic<bool> loaded = false;
        bool shown = false;
    };

    void Initialize(const Configuration& /*configuration*/) override {}
    std::shared_ptr<RewardedAd> Load(const Request& /*request*/, Reporter reporter) override
    {
        return ads.emplace_back(std::make_shared<Ad>(std::move(reporter)));
    }
    bool isShowing() const override { return false; }

    static void Answer(const Ad& ad, AdReport report)
    {
        std::thread([&] { ad.reporter(report); }).join();
    }

    std::vector<std::shared_ptr<Ad>> ads;
};

class LateReportTest : public RuntimeTest, public IAdsListener
{
protected:
    void OnAdLoaded() override { heard.emplace_back("loaded"); }
    void OnAdShown() override { heard.emplace_back("shown"); }
    void OnAdClosed() override { heard.emplace_back("closed"); }

    HandAnsweredAdService hand;
    GameSettings& settings = runtime.MakeAsset<GameSettings>();
    AdManager& early = runtime.MakeAsset<AdManager>(hand, settings, AdManager::Settings{.adUnit = "unit"});
    std::vector<std::string> heard;
};

TEST_F(LateReportTest, AnAdShownBeforeItsLoadWasReportedStillHasTheNextLoadedAfterIt)
{
    early.RegisterForChanges(*this);
    ASSERT_EQ(hand.ads.size(), 1U);
    HandAnsweredAdService::Ad& first = *hand.ads[0];
    first.loaded = true;
    early.ShowRewardedAd();
    ASSERT_TRUE(first.shown);

    for (const AdReport report : {AdReport::Opening, AdReport::Closed, AdReport::Loaded})
        HandAnsweredAdService::Answer(first, report);
    EXPECT_EQ(hand.ads.size(), 2U);
    EXPECT_TRUE(early.IsRewardedAdLoading());
    // The late report is of an ad that is gone: it must not announce one.
    EXPECT_THAT(heard, ElementsAre("shown", "closed"));

    hand.ads.back()->loaded = true;
    HandAnsweredAdService::Answer(*hand.ads.back(), AdReport::Loaded);
    EXPECT_TRUE(early.IsRewardedAdReady());
    EXPECT_THAT(heard, ElementsAre("shown", "closed", "loaded"));
}

// Answers from threads that nobody waits for, as an ad network's library does, so that a race between them and the game
// can show.
class FreeThreadedAdService final : public AdService
{
public:
    ~FreeThreadedAdService() override { JoinAll(); }

    void Initialize(const Configuration& /*configuration*/) override {}
    std::shared_ptr<RewardedAd> Load(const Request& /*request*/, Reporter reporter) override
    {
        auto ad = std::make_shared<Ad>(*this, std::move(reporter));
        Answer([ad] {
            ad->loaded = true;
            ad->reporter(AdReport::Loaded);
        });
        return ad;
    }
    bool isShowing() const override { return false; }

    // Until every answer, and every answer that those led to, has been given.
    void JoinAll()
    {
        for (std::vector<std::thread> threads;; threads.clear())
        {
            {
                const std::lock_guard lock(_mutex);
                threads.swap(_threads);
            }
            if (threads.empty())
                return;
            for (std::thread& thread : threads)
                thread.join();
        }
    }

    std::atomic<int> shows = 0;

private:
    struct Ad final : RewardedAd, std::enable_shared_from_this<Ad>
    {
        Ad(FreeThreadedAdService& owner, Reporter listener) : service(owner), reporter(std::move(listener)) {}

        bool IsLoaded() const override { return loaded; }
        void Show() override
        {
            ++service.shows;
            service.Answer([self = shared_from_this()] {
                for (const AdReport report : {AdReport::Opening, AdReport::EarnedReward, AdReport::Closed})
                    self->reporter(report);
            });
        }

        FreeThreadedAdService& service;
        const Reporter reporter;
        std::atomic<bool> loaded = false;
    };

    void Answer(std::function<void()> answer)
    {
        const std::lock_guard lock(_mutex);
        _threads.emplace_back(std::move(answer));
    }

    std::mutex _mutex;
    std::vector<std::thread> _threads;
};

class FreeThreadedAdsTest : public RuntimeTest, public IAdsListener
{
protected:
    // Not in the constructor: the service's threads may call in at once.
    void SetUp() override { ads.RegisterForChanges(*this); }

    void OnAdShown() override { ++shown; }
    void OnUserEarnedReward() override { ++rewarded; }
    void OnAdClosed() override { ++closed; }

    FreeThreadedAdService service;
    GameSettings& settings = runtime.MakeAsset<GameSettings>();
    AdManager& ads = runtime.MakeAsset<AdManager>(service, settings, AdManager::Settings{.adUnit = "unit"});
    // Plain counts: the manager never lets two of the service's threads into a listener at once.
    int shown = 0;
    int rewarded = 0;
    int closed = 0;
};

TEST_F(FreeThreadedAdsTest, ReportsFromTheNetworksThreadsWhileThePlayerKeepsTappingAreEachHeardOnce)
{
    // A load lands only when its thread beats the next change of consent, which a busy machine may not allow for many
    // taps: keep tapping until enough ads have been shown. A busy machine has needed some thousands of taps; the bound
    // only keeps a broken manager from starting threads without end.
    constexpr int kShows = 20;
    constexpr int kMaxTaps = 100'000;
    IAdsListener other;
    int tap = 0;
    for (; tap < 300 || (service.shows < kShows && tap < kMaxTaps); ++tap)
    {
        ads.RegisterForChanges(other);
        ads.ShowRewardedAd();
        if (tap % 7 == 0)
            settings.SetPersonalizedAds(tap % 2 == 0);
        ads.IsRewardedAdReady();
        ads.UnregisterFromChanges(other);
        if (tap % 10 == 0)
            std::this_thread::yield();
    }
    service.JoinAll();

    EXPECT_GE(service.shows, kShows) << "in " << tap << " taps";
    EXPECT_EQ(shown, service.shows);
    EXPECT_EQ(rewarded, service.shows);
    EXPECT_EQ(closed, service.shows);
}

} // namespace
} // namespace Nimbo
