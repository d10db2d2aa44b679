/*
 * Offers a rewarded ad and follows it from click to close. OnClick marks the ad as started, and
 * the ad manager's callbacks are posted to the main thread, where the stage decides which events
 * are raised. The button listens only while it is enabled.
 */
#include "ui/screens/RewardedAdButton.h"

#include "platform/scene/Runtime.h"

namespace Nimbo::UI {

Task AnimateDotsOn(Label& label)
{
    constexpr float kStepSeconds = 0.3f;
    int visible = 0;
    while (true)
    {
        // A label of 3 characters shows 1, 2, 3, then 0, and begins again.
        visible = visible < label.characterCount() ? visible + 1 : 0;
        label.SetMaxVisibleCharacters(visible);
        co_await Seconds(kStepSeconds);
    }
}

void RewardedAdButton::SetAdAvailable(bool available)
{
    _parts.button.SetInteractable(available);
    if (_parts.shine)
        available ? _parts.shine->Play() : _parts.shine->Stop();
}

void RewardedAdButton::SetAdIsReady(bool adReady, bool willLoadNext)
{
    _parts.label.object().SetActive(adReady);
    _parts.unavailableLabel.object().SetActive(!adReady && !willLoadNext);
    _parts.loadingLabel.object().SetActive(!adReady && willLoadNext);
    if (adReady)
        CancelRun({*this, &RewardedAdButton::AnimateDots});
    else if (willLoadNext)
        Run({*this, &RewardedAdButton::AnimateDots});
    SetAdAvailable(adReady);
}

void RewardedAdButton::OnClick()
{
    // The stage starts only with an ad in hand; otherwise later callbacks would raise events for
    // an ad that this button did not start.
    if (_parts.adManager.IsRewardedAdReady())
        _stage = Stage::Started;
    SetAdIsReady(false, true);
    _parts.adManager.ShowRewardedAd();
}

void RewardedAdButton::OnWake()
{
    _mainThreadContext = Runtime::current().mainThread();
    _self = this;
}

void RewardedAdButton::OnEnable()
{
    // Registered first, so that a load that ends just now is not missed.
    _parts.adManager.RegisterForChanges(*this);
    const bool ready = _parts.adManager.IsRewardedAdReady();
    SetAdIsReady(ready, true);
    if (!ready)
        _parts.adManager.RequestAndLoadRewardedAd();
}

void RewardedAdButton::OnDisable()
{
    _parts.adManager.UnregisterFromChanges(*this);
    // Callbacks already in the queue then find no ad in progress and raise no events.
    _stage = Stage::None;
}

void RewardedAdButton::OnAdLoaded()
{
    Post([](RewardedAdButton& self) { self.SetAdIsReady(true, false); });
}

void RewardedAdButton::OnAdFailedToLoad()
{
    Post([](RewardedAdButton& self) { self.SetAdIsReady(false, false); });
}

void RewardedAdButton::OnAdShown()
{
    Post([](RewardedAdButton& self) { self.Advance(Stage::Shown, self.onRewardedAdShown); });
}

void RewardedAdButton::OnAdFailedToShow()
{
    Post([](RewardedAdButton& self) { self._stage = Stage::None; });
}

void RewardedAdButton::OnUserEarnedReward()
{
    Post([](RewardedAdButton& self) { self.Advance(Stage::Watched, self.onRewardedAdWatched); });
}

void RewardedAdButton::OnAdClosed()
{
    Post([](RewardedAdButton& self) {
        // Resetting the stage while reading it makes a second close raise nothing.
        if (std::exchange(self._stage, Stage::None) != Stage::None)
            self.onRewardedAdClosed.Raise(self._parts.adType);
    });
}

void RewardedAdButton::Post(void (*step)(RewardedAdButton&)) const
{
    // Only copies of the handle and the step go into the queue. The button may be gone by the time
    // they run, so the handle is tested there.
    _mainThreadContext.Post([self = _self, step] {
        if (self)
            step(*self);
    });
}

void RewardedAdButton::Advance(Stage stage, const AdEvent& event)
{
    // Stages only move forward: Watched may follow Started directly, and a Shown that arrives
    // after it is ignored.
    if (_stage == Stage::None || _stage >= stage)
        return;
    _stage = stage;
    event.Raise(_parts.adType);
}

} // namespace Nimbo::UI
