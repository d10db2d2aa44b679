/*
 * Turns each event into one line of JSON and appends it to the file. Every event passes through
 * Append, which checks consent, moves a full file aside and notes whether writing works.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/base/DateTime.h"
#include "platform/base/Log.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace Nimbo {
namespace {

using Fields = nlohmann::ordered_json;

std::string Line(const char* kind, const Fields& fields)
{
    Fields event{{"time", DateTime::Now().ToString()}, {"kind", kind}};
    event.update(fields);
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced, where the
    // default handler would throw.
    return event.dump(-1, ' ', false, Fields::error_handler_t::replace) + '\n';
}

} // namespace

void LocalAnalytics::AddDesignEvent(const std::string& id)
{
    Append(Line("design", {{"id", id}}));
}

void LocalAnalytics::AddProgressionEvent(const std::vector<std::string>& parts)
{
    Append(Line("progression", {{"status", "complete"}, {"parts", parts}}));
}

void LocalAnalytics::AddResourceEvent(const ResourceEvent& event)
{
    Append(Line("resource", {{"flow", event.flow == Flow::Source ? "source" : "sink"},
                             {"currency", event.currency},
                             {"amount", event.amount},
                             {"itemType", event.itemType},
                             {"itemId", event.itemId}}));
}

void LocalAnalytics::AddBusinessEvent(const BusinessEvent& event)
{
    Fields fields{{"currency", event.currency},
                  {"cents", event.cents},
                  {"itemType", event.itemType},
                  {"itemId", event.itemId},
                  {"cartType", event.cartType}};
    // Without a receipt both keys are left out, not written as empty strings.
    if (event.receipt)
        fields.update({{"receipt", event.receipt->json}, {"signature", event.receipt->signature}});
    Append(Line("business", fields));
}

void LocalAnalytics::AddRewardedVideoEvent(AdAction action, const std::string& network, const std::string& placement)
{
    Append(Line("ad", {{"action", action == AdAction::Show ? "show" : "rewardReceived"},
                       {"adType", "rewardedVideo"},
                       {"network", network},
                       {"placement", placement}}));
}

void LocalAnalytics::Append(const std::string& line)
{
    // Events that come before consent are dropped, not kept for later.
    if (!_consented)
        return;

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_file, missing);
    std::error_code stuck;
    // With the limit at 524,288 and 524,200 bytes in the file, a line of 88 still fits, while one
    // of 100 moves the file aside first. A file that does not exist yet sets the error code and
    // skips this.
    if (!missing && size + line.size() > _maxBytes)
        std::filesystem::rename(_file, _file.string() + ".old", stuck);

    // If the rename failed, the line is dropped, so the file does not grow past its limit. The
    // flush brings a write error out before good() is asked.
    const bool written = !stuck && (std::ofstream(_file, std::ios::app) << line << std::flush).good();
    // Warns once per run of failures; a successful write arms the warning again.
    if (!written && !_failing)
        Log::Warning("Analytics events are being dropped: {} cannot be written", _file.string());
    _failing = !written;
}

} // namespace Nimbo
