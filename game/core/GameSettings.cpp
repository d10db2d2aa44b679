/*
 * Stores the on/off settings as 0 or 1 and works out whether GDPR applies. Getters read the store
 * each time, and setters go through Change, which writes only real changes. FetchData asks the
 * consent host if one is set, and leaves the decision to the device's region when no usable answer
 * comes.
 */
#include "game/core/GameSettings.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/HttpRequest.h"
#include "platform/services/SettingsStore.h"

#include <array>
#include <optional>

namespace Nimbo {
namespace {

constexpr double kConsentTimeoutSeconds = 4;

// The European Economic Area, Switzerland and the United Kingdom.
constexpr std::array<std::string_view, 32> kGdprCountries = {
    "BE", "BG", "CZ", "DK", "EE", "FI", "FR", "HR", "IE", "IS", "IT", "CY", "LI", "LT", "LV", "LU",
    "HU", "MT", "DE", "NL", "NO", "PL", "PT", "AT", "RO", "GR", "SK", "SI", "ES", "SE", "CH", "GB"};

bool IsDeviceInGdprCountry()
{
    return std::ranges::find(kGdprCountries, Runtime::Service<Device>().region) != kGdprCountries.end();
}

// An empty result means undecided, which is not the same as false: a false from the host stands,
// while an empty result hands over to the region.
std::optional<bool> ReadConsentAnswer(const HttpRequest& request)
{
    std::string trouble = request.error().empty() ? "no answer came in time" : request.error();
    try
    {
        if (request.succeeded())
            return Json::Parse(request.body(), "the answer")["is_request_in_eea_or_unknown"].Or(false);
    }
    catch (const JsonError& failure)
    {
        trouble = failure.what();
    }
    Log::Info("The consent query failed, so the device's region decides: {}", trouble);
    return std::nullopt;
}

} // namespace

bool GameSettings::notifications() const
{
    // Until the player chooses, notifications count as on under Android and off elsewhere.
    return Read(NOTIFICATIONS_KEY, Runtime::Service<Device>().system == OperatingSystem::Android);
}

Task GameSettings::FetchData()
{
    std::optional<bool> answer;
    if (!_consentHost.empty())
    {
        HttpRequest request(_consentHost + "/getconfig/pubvendors");
        const double deadline = Time::realTime() + kConsentTimeoutSeconds;
        // Polls once a frame, until the request is over or 4 seconds have passed.
        while (!request.Poll() && Time::realTime() < deadline)
            co_await NextFrame();
        answer = ReadConsentAnswer(request);
    }
    _gdprApplicable = answer.value_or(IsDeviceInGdprCountry());
    co_await NextFrame();
}

bool GameSettings::Read(std::string_view key, bool fallback)
{
    return Runtime::Service<SettingsStore>().GetInt(key, fallback ? 1 : 0) != 0;
}

// The old value already includes the fallback. With nothing stored music reads as true, so
// SetMusic(true) returns at once and writes nothing.
void GameSettings::Change(std::string_view key, bool from, bool to, const BoolEvent& onChanged)
{
    if (from == to)
        return;
    SettingsStore& store = Runtime::Service<SettingsStore>();
    store.SetInt(key, to ? 1 : 0);
    // Saved before the event, so a listener that reads the setting back gets the new value.
    store.Save();
    onChanged.Raise(to);
}

} // namespace Nimbo
