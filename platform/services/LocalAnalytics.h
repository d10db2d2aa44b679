// The analytics service of a build without a server. Nothing leaves the device: each event is a line of JSON in a file.
#pragma once

#include "platform/services/AnalyticsService.h"

#include <filesystem>

namespace Nimbo {

class LocalAnalytics final : public AnalyticsService
{
public:
    // A full file takes the place of "<file>.old", so the two never hold more than twice `maxBytes`.
    explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = 512 << 10)
        : _file(std::move(file)), _maxBytes(maxBytes)
    {}

    // The file is made by the first event.
    void Initialize() override {}
    void SetPrivacy(const Privacy& privacy) override { _consented = privacy.submitEvents; }

    void AddDesignEvent(const std::string& id) override;
    void AddProgressionEvent(const std::vector<std::string>& parts) override;
    void AddResourceEvent(const ResourceEvent& event) override;
    void AddBusinessEvent(const BusinessEvent& event) override;
    void AddRewardedVideoEvent(AdAction action, const std::string& network, const std::string& placement) override;

private:
    void Append(const std::string& line);

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    bool _consented = false;
    bool _failing = false;
};

} // namespace Nimbo
