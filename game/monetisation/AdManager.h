// The game's one rewarded-ad service. It keeps one ad loaded ahead; what an ad grants is up to whoever shows it.
#pragma once

#include "game/config/ConfigBase.h"

#include <memory>
#include <mutex>

namespace Nimbo {

class AdService;
class GameSettings;
class RewardedAd;
enum class AdReport;

// Called on the ad service's own thread.
class IAdsListener
{
public:
    virtual ~IAdsListener() = default;

    virtual void OnAdLoaded() {}
    virtual void OnAdFailedToLoad() {}
    virtual void OnAdShown() {}
    virtual void OnAdFailedToShow() {}
    virtual void OnAdClosed() {}
    virtual void OnUserEarnedReward() {}
};

class AdManager final : public ConfigBase
{
public:
    struct Settings
    {
        std::string adUnit;
        // Development devices, which get test ads.
        std::vector<std::string> deviceIds;
    };

    AdManager(AdService& service, GameSettings& gameSettings, Settings settings);

    // Does nothing while a load is pending. A failed load is not retried until somebody asks again.
    void RequestAndLoadRewardedAd();
    // With no ad ready it shows nothing, and starts a load.
    void ShowRewardedAd();
    bool IsRewardedAdReady() const;
    bool IsRewardedAdLoading() const;

    // A listener must unregister before it is destroyed; once that call has returned, no thread is inside it.
    void RegisterForChanges(IAdsListener& listener);
    void UnregisterFromChanges(IAdsListener& listener);

private:
    void OnReset() override;
    void OnInitialize() override;
    void InitMobileAds();
    void OnAdsPersonalizationSettingChanged(bool enabled);
    void OnRewardedAdLoadDone() { _isLoadPending = false; }
    void OnReport(int request, AdReport report);
    void Tell(void (IAdsListener::*message)());

    AdService& _service;
    GameSettings& _gameSettings;
    Settings _settings;

    // Guards all below, which the service's thread uses too. That is also why the consent is copied here.
    mutable std::recursive_mutex _mutex;
    bool _personalizedAds = false;
    std::shared_ptr<RewardedAd> _rewardedAd;
    bool _isLoadPending = false;
    int _latestRequest = 0;
    std::vector<IAdsListener*> _listeners;
};

} // namespace Nimbo
