// What the game needs of the device's notification centre: reminders that appear while the game is closed.
#pragma once

#include "platform/base/DateTime.h"

#include <string>

namespace Nimbo {

struct LocalNotification
{
    DateTime fireDate;
    std::string title;
    std::string body;
    std::string sound;
    std::string largeIcon;
};

class NotificationCenter
{
public:
    using Id = int;

    struct Permissions
    {
        bool alert = false;
        bool badge = false;
        bool sound = false;
    };

    virtual ~NotificationCenter() = default;

    virtual void Register(const Permissions& permissions) = 0;
    virtual Id Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(Id id) = 0;
    // Also those of earlier runs.
    virtual void CancelAll() = 0;
    virtual void ClearShown() = 0;
    virtual void SetBadgeNumber(int number) = 0;
};

} // namespace Nimbo
