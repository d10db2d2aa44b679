// The ad service of a build without an ad network. Its "ad" is a countdown, which the interface shows as a test card.
#pragma once

#include "platform/base/Event.h"
#include "platform/services/AdService.h"
#include "platform/services/AnswerQueue.h"

namespace Nimbo {

// As on a phone, the application is paused once an ad has opened, and resumed when it ends or fails.
class LocalAdService final : public AdService
{
public:
    static constexpr double kAdSeconds = 5;

    struct Faults
    {
        bool failToLoad = false;
        bool failToShow = false;
    };

    void Initialize(const Configuration& /*configuration*/) override {}
    std::shared_ptr<RewardedAd> Load(const Request& request, Reporter reporter) override;

    bool isShowing() const override { return _showing != nullptr; }
    double secondsLeft() const;
    // The viewer's close button. There is a reward only when no time is left.
    void Close();
    Event<bool> onShowingChanged;

    // All so far, the oldest first.
    std::vector<Request> requests() const;

    Faults faults;
    AnswerQueue answers;

private:
    class Ad;

    void Open(const std::shared_ptr<Ad>& ad);
    void Report(const Ad& ad, AdReport report) const;

    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::shared_ptr<Ad> _showing;
    double _endTime = 0;
};

} // namespace Nimbo
