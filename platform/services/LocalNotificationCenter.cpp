/*
 * Holds the scheduled notifications in memory and rewrites the whole list as JSON when it changes.
 */
#include "platform/services/LocalNotificationCenter.h"

#include "platform/base/Log.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

namespace Nimbo {

NotificationCenter::Id LocalNotificationCenter::Schedule(const LocalNotification& notification)
{
    _scheduled.emplace(++_lastId, notification);
    Write();
    return _lastId;
}

void LocalNotificationCenter::Cancel(Id id)
{
    if (_scheduled.erase(id) > 0)
        Write();
}

void LocalNotificationCenter::CancelAll()
{
    _scheduled.clear();
    // Written even if nothing was scheduled, which also removes a file that was there before.
    Write();
}

void LocalNotificationCenter::Write() const
{
    auto list = nlohmann::json::array();
    for (const auto& [id, notification] : _scheduled)
        list.push_back({{"id", id},
                        {"fireDate", notification.fireDate.ToString()},
                        {"title", notification.title},
                        {"body", notification.body},
                        {"sound", notification.sound},
                        {"largeIcon", notification.largeIcon}});
    try
    {
        // Removing a file that does not exist is no error, so an empty list needs no check first.
        if (list.empty())
            std::filesystem::remove(_file);
        else
            Files::WriteAtomically(_file, list.dump(4));
    }
    catch (const std::system_error& failure)
    {
        // Both branches report failure as std::system_error or a type derived from it. The list in
        // memory is kept, so the next write includes these notifications again.
        Log::Warning("The notifications were not scheduled: {}", failure.what());
    }
}

} // namespace Nimbo
