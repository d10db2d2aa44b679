/*
 * Loading, showing and closing each post an answer, so their effects come in a later frame. A
 * successful load sets the ad's flag, Open uses it up and starts the countdown, and Close ends the
 * showing.
 */
#include "platform/services/LocalAdService.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Runtime.h"

#include <atomic>
#include <thread>

namespace Nimbo {

class LocalAdService::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad>
{
public:
    Ad(LocalAdService& service, Reporter listener) : reporter(std::move(listener)), _service(service) {}

    bool IsLoaded() const override { return loaded; }
    void Show() override
    {
        // The shared pointer in the answer keeps the ad alive if the caller drops it before the
        // answer is given.
        _service.answers.Post([self = shared_from_this()] { self->_service.Open(self); });
    }

    const Reporter reporter;
    std::atomic<bool> loaded = false;

private:
    LocalAdService& _service;
};

std::shared_ptr<RewardedAd> LocalAdService::Load(const Request& request, Reporter reporter)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    auto ad = std::make_shared<Ad>(*this, std::move(reporter));
    answers.Post([this, ad] {
        ad->loaded = !faults.failToLoad;
        Report(*ad, ad->loaded ? AdReport::Loaded : AdReport::FailedToLoad);
    });
    return ad;
}

double LocalAdService::secondsLeft() const
{
    // An ad opened at frame time 100 ends at 105: at 103 this gives 2, and from 105 on it gives 0.
    return isShowing() ? std::max(_endTime - Time::frameTime(), 0.0) : 0;
}

void LocalAdService::Close()
{
    if (!isShowing())
        return;
    // Settled now and not in the answer, so a delay cannot earn a reward: closing with 3 seconds
    // left gives none, even if the answer comes 4 seconds later.
    const bool watched = secondsLeft() == 0;
    answers.Post([this, watched, ad = _showing] {
        // A second Close before the first is answered posts again, and that answer must not end
        // the showing twice.
        if (ad != _showing)
            return;
        _showing = nullptr;
        onShowingChanged.Raise(false);
        Runtime::current().NotifyPause(false);
        if (watched)
            Report(*ad, AdReport::EarnedReward);
        Report(*ad, AdReport::Closed);
    });
}

std::vector<AdService::Request> LocalAdService::requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LocalAdService::Open(const std::shared_ptr<Ad>& ad)
{
    Runtime& runtime = Runtime::current();
    // The exchange clears the flag even when the show then fails, so each successful load allows
    // one attempt.
    if (!ad->loaded.exchange(false) || isShowing() || faults.failToShow)
    {
        Report(*ad, AdReport::FailedToShow);
        runtime.NotifyPause(true);
        runtime.NotifyPause(false);
        return;
    }
    _showing = ad;
    _endTime = Time::frameTime() + kAdSeconds;
    Report(*ad, AdReport::Opening);
    runtime.NotifyPause(true);
    onShowingChanged.Raise(true);
}

// The report comes from another thread, as a network's would. Waiting for it keeps a run repeatable.
void LocalAdService::Report(const Ad& ad, AdReport report) const
{
    std::thread([&] { RunGuarded([&] { answers.Give([&] { ad.reporter(report); }); }); }).join();
}

} // namespace Nimbo
