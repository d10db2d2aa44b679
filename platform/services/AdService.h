// What the game needs of an ad network: rewarded videos that are loaded ahead and shown once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nimbo {

// A reward is reported before the close.
enum class AdReport
{
    Loaded,
    FailedToLoad,
    Opening,
    FailedToShow,
    Closed,
    EarnedReward
};

class RewardedAd
{
public:
    virtual ~RewardedAd() = default;

    virtual bool IsLoaded() const = 0;
    // The ad plays on even when it is let go of afterwards.
    virtual void Show() = 0;
};

class AdService
{
public:
    struct Configuration
    {
        // For systems that do not do so by themselves.
        bool pauseAppDuringAds = false;
        std::optional<bool> childDirected;
        std::vector<std::string> testDevices;
    };

    struct Request
    {
        std::string adUnit;
        std::map<std::string, std::string> extras;
    };

    // Called on a thread of the service, and never from inside one of its operations.
    using Reporter = std::function<void(AdReport)>;

    virtual ~AdService() = default;

    virtual void Initialize(const Configuration& configuration) = 0;
    // From any thread.
    virtual std::shared_ptr<RewardedAd> Load(const Request& request, Reporter reporter) = 0;
    // Whether an ad is on the screen. From the main thread.
    virtual bool isShowing() const = 0;
};

} // namespace Nimbo
