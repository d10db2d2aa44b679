// What the game needs of an analytics service: five kinds of event, none of which is sent without consent.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Nimbo {

class AnalyticsService
{
public:
    struct Privacy
    {
        bool submitEvents = false;
        // What the platform would report by itself.
        bool usageStatistics = false;
        bool deviceStatistics = false;
        bool limitUserTracking = true;
    };

    enum class Flow
    {
        Source,
        Sink
    };

    struct ResourceEvent
    {
        Flow flow;
        std::string currency;
        float amount;
        std::string itemType;
        std::string itemId;
    };

    struct SignedReceipt
    {
        std::string json;
        std::string signature;
    };

    struct BusinessEvent
    {
        std::string currency;
        int cents;
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::optional<SignedReceipt> receipt;
    };

    enum class AdAction
    {
        Show,
        RewardReceived
    };

    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SetPrivacy(const Privacy& privacy) = 0;

    virtual void AddDesignEvent(const std::string& id) = 0;
    // A step that was completed, named by three parts of which the later ones may be empty.
    virtual void AddProgressionEvent(const std::vector<std::string>& parts) = 0;
    virtual void AddResourceEvent(const ResourceEvent& event) = 0;
    virtual void AddBusinessEvent(const BusinessEvent& event) = 0;
    virtual void AddRewardedVideoEvent(AdAction action, const std::string& network, const std::string& placement) = 0;
};

} // namespace Nimbo
