// The button that plays a rewarded ad. It shows whether one is ready, and reports on the main thread how it went.
#pragma once

#include "game/core/MonoInvoker.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/AdType.h"
#include "platform/scene/Threads.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace Nimbo::UI {

// Reveals the label a character at a time, over and over.
Task AnimateDotsOn(Label& label);

// Bind the button's click to OnClick.
class RewardedAdButton final : public MonoInvoker, public IAdsListener
{
public:
    struct Parts
    {
        AD_TYPE adType;
        AdManager& adManager;
        Button& button;
        // One of the three is active at a time.
        Label& label;
        Label& unavailableLabel;
        Label& loadingLabel;
        // With one, it shines while an ad is ready.
        Handle<ShineEffect> shine;
    };

    explicit RewardedAdButton(const Parts& parts) : _parts(parts) {}

    // Each at most once for an ad, and only for one that this button started.
    AdEvent onRewardedAdShown;
    AdEvent onRewardedAdWatched;
    AdEvent onRewardedAdClosed;

    Button& button() const { return _parts.button; }
    const std::string& text() const { return _parts.label.text(); }
    void SetText(std::string_view text) { _parts.label.SetText(text); }
    bool isAdAvailable() const { return _parts.button.interactable(); }
    void SetAdAvailable(bool available);
    void SetAdIsReady(bool adReady, bool willLoadNext);

    void OnClick();

private:
    enum class Stage
    {
        None,
        Started,
        Shown,
        Watched
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAdLoaded() override;
    void OnAdFailedToLoad() override;
    void OnAdShown() override;
    void OnAdFailedToShow() override;
    void OnAdClosed() override;
    void OnUserEarnedReward() override;

    void Post(void (*step)(RewardedAdButton&)) const;
    void Advance(Stage stage, const AdEvent& event);
    Task AnimateDots() { return AnimateDotsOn(_parts.loadingLabel); }

    Parts _parts;
    Stage _stage = Stage::None;
    // Both are taken on waking, because the ad service's thread may only copy them.
    MainThreadQueue _mainThreadContext;
    Handle<RewardedAdButton> _self;
};

} // namespace Nimbo::UI
