// The game's one rewarded-ad service.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Asset.h"

namespace Nimbo {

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

class AdManager : public Asset
{
public:
    using Asset::Asset;

    void RegisterForChanges(IAdsListener& listener) { _listeners.emplace_back(&listener); }
    void UnregisterFromChanges(IAdsListener& listener) { std::erase(_listeners, &listener); }

private:
    std::vector<Handle<IAdsListener>> _listeners;
};

} // namespace Nimbo
