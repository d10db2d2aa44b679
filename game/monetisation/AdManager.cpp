/*
 * Keeps a rewarded ad loaded ahead and passes the ad service's reports on to listeners. Each load
 * gets a number, by which OnReport drops a load result that a newer load or a showing has
 * outdated. Game calls and service reports meet under one mutex, which is recursive because these
 * methods call each other, and listeners call back, while it is held.
 */
#include "game/monetisation/AdManager.h"

#include "game/core/GameSettings.h"
#include "platform/services/AdService.h"

namespace Nimbo {

AdManager::AdManager(AdService& service, GameSettings& gameSettings, Settings settings)
    : ConfigBase("AdManager"), _service(service), _gameSettings(gameSettings), _settings(std::move(settings))
{}

void AdManager::RequestAndLoadRewardedAd()
{
    const std::lock_guard lock(_mutex);
    if (_isLoadPending)
        return;
    // Set before the call to Load: were a report to arrive inside that call, setting it afterwards
    // would leave a load pending that had already ended.
    _isLoadPending = true;
    // The callback carries its own number, so once request 5 has started, a load result of request
    // 4 no longer matches.
    _rewardedAd = _service.Load({_settings.adUnit, {{"npa", _personalizedAds ? "0" : "1"}}},
                                [this, request = ++_latestRequest](AdReport report) { OnReport(request, report); });
}

void AdManager::ShowRewardedAd()
{
    const std::lock_guard lock(_mutex);
    if (IsRewardedAdReady())
    {
        // The network may call an ad loaded before its report of that arrives. Showing the ad ends its load, so that a
        // late report can neither hold back the next load nor announce an ad that is gone.
        OnRewardedAdLoadDone();
        ++_latestRequest;
        // The member is emptied before Show runs. If a report during Show starts the next load,
        // the new ad is stored in the member and is not wiped afterwards.
        std::exchange(_rewardedAd, nullptr)->Show();
    }
    else
        RequestAndLoadRewardedAd();
}

bool AdManager::IsRewardedAdReady() const
{
    const std::lock_guard lock(_mutex);
    return _rewardedAd && _rewardedAd->IsLoaded();
}

bool AdManager::IsRewardedAdLoading() const
{
    const std::lock_guard lock(_mutex);
    return _isLoadPending;
}

void AdManager::RegisterForChanges(IAdsListener& listener)
{
    const std::lock_guard lock(_mutex);
    _listeners.push_back(&listener);
}

void AdManager::UnregisterFromChanges(IAdsListener& listener)
{
    const std::lock_guard lock(_mutex);
    std::erase(_listeners, &listener);
}

void AdManager::OnReset()
{
    const std::lock_guard lock(_mutex);
    _rewardedAd = nullptr;
    _isLoadPending = false;
    _listeners.clear();
    _gameSettings.onPersonalizedAdsEnabled.Remove(*this, &AdManager::OnAdsPersonalizationSettingChanged);
}

void AdManager::OnInitialize()
{
    const std::lock_guard lock(_mutex);
    // The consent must be copied before InitMobileAds, which already starts the first load with
    // it.
    _personalizedAds = _gameSettings.personalizedAds();
    _gameSettings.onPersonalizedAdsEnabled.Add(*this, &AdManager::OnAdsPersonalizationSettingChanged);
    InitMobileAds();
}

void AdManager::InitMobileAds()
{
    AdService::Configuration configuration{.pauseAppDuringAds = true, .testDevices = {"SIMULATOR"}};
    std::ranges::copy(_settings.deviceIds, std::back_inserter(configuration.testDevices));
    _service.Initialize(configuration);
    RequestAndLoadRewardedAd();
}

void AdManager::OnAdsPersonalizationSettingChanged(bool enabled)
{
    const std::lock_guard lock(_mutex);
    _personalizedAds = enabled;
    // An ad that was asked for under the withdrawn consent must never be shown.
    if (!enabled)
        _isLoadPending = false;
    // After a withdrawal the cleared flag lets this start a new load, which replaces the held ad
    // and outdates the earlier request. When consent is given, a pending load is left to finish,
    // and the new setting applies from the next one.
    RequestAndLoadRewardedAd();
}

void AdManager::OnReport(int request, AdReport report)
{
    const std::lock_guard lock(_mutex);
    switch (report)
    {
    case AdReport::Loaded:
    case AdReport::FailedToLoad:
        // Only load results are compared. Showing an ad raises the number as well, so the reports
        // of its display must pass unchecked.
        if (request != _latestRequest)
            return;
        OnRewardedAdLoadDone();
        return Tell(report == AdReport::Loaded ? &IAdsListener::OnAdLoaded : &IAdsListener::OnAdFailedToLoad);
    case AdReport::Opening:
        return Tell(&IAdsListener::OnAdShown);
    case AdReport::FailedToShow:
    case AdReport::Closed:
        // The next load is requested before the listeners hear that this ad is over.
        RequestAndLoadRewardedAd();
        return Tell(report == AdReport::Closed ? &IAdsListener::OnAdClosed : &IAdsListener::OnAdFailedToShow);
    case AdReport::EarnedReward:
        return Tell(&IAdsListener::OnUserEarnedReward);
    }
}

void AdManager::Tell(void (IAdsListener::*message)())
{
    // A listener may register or unregister others.
    for (IAdsListener* listener : std::vector(_listeners))
    {
        // The loop runs over a copy, so one removed by an earlier listener in the same round must
        // be skipped here. One added during the round waits for the next message.
        if (std::ranges::find(_listeners, listener) != _listeners.end())
            (listener->*message)();
    }
}

} // namespace Nimbo
