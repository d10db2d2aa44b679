// The notification centre of a device that has none. Nothing is ever shown: the schedule is only kept in a file.
#pragma once

#include "platform/services/NotificationCenter.h"

#include <filesystem>
#include <map>

namespace Nimbo {

class LocalNotificationCenter final : public NotificationCenter
{
public:
    explicit LocalNotificationCenter(std::filesystem::path file) : _file(std::move(file)) {}

    Id Schedule(const LocalNotification& notification) override;
    void Cancel(Id id) override;
    void CancelAll() override;
    // There is no permission to ask for, no tray and no badge.
    void Register(const Permissions& /*permissions*/) override {}
    void ClearShown() override {}
    void SetBadgeNumber(int /*number*/) override {}

    // Those of this run.
    const std::map<Id, LocalNotification>& scheduled() const { return _scheduled; }

private:
    void Write() const;

    std::filesystem::path _file;
    std::map<Id, LocalNotification> _scheduled;
    Id _lastId = 0;
};

} // namespace Nimbo
