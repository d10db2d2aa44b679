// Reminds an absent player when the double income has run out and when the offline income is full.
#pragma once

#include "game/core/Connector.h"
#include "platform/services/NotificationCenter.h"

#include <map>

namespace Nimbo {

class GameSettings;
class GlobalConfig;
class TimedBooster;

enum class NOTIF_TYPE
{
    DOUBLE_INCOME_BONUS,
    OFFLINE_TIME
};

// Making one schedules it.
class Notification
{
public:
    Notification(NotificationCenter& center, NOTIF_TYPE id, DateTime fireDate);

    DateTime fireDate() const { return _fireDate; }
    void Cancel() const { _center.Cancel(_notification); }
    std::string ToString() const;

private:
    NotificationCenter::Id Register() const;

    NotificationCenter& _center;
    NOTIF_TYPE _id;
    std::string _description;
    DateTime _fireDate;
    NotificationCenter::Id _notification;
};

// It is enabled while the player allows notifications, and holds at most one of each kind.
class Notifications final : public Module
{
public:
    Notifications(NotificationCenter& center, const GlobalConfig& config, GameSettings& settings,
                  const TimedBooster& doubleIncome)
        : Module("Notifications"), _center(center), _config(config), _settings(settings), _booster(doubleIncome)
    {}

    // Unlike other modules it does not start afresh: switching it schedules and cancels nothing.
    bool enabled() const override { return _allowed; }
    void SetEnabled(bool value) override { _allowed = value; }

    bool canRegisterForNotifications() const;
    void RegisterForNotifications();

    void AddOfflineBonusNotification();
    void AddDoubleIncomeBonusNotification();
    void RefreshNotifications();
    // Schedules both afresh, counting from now.
    void OnApplicationPause();

    void Add(NOTIF_TYPE type, double delaySeconds);
    void Remove(NOTIF_TYPE type);
    void CancelAllNotifications();

    void OnReset() override;
    void OnInitialize() override;

private:
    void OnNotificationsEnabled(bool state) { SetEnabled(state); }

    NotificationCenter& _center;
    const GlobalConfig& _config;
    GameSettings& _settings;
    const TimedBooster& _booster;
    std::map<NOTIF_TYPE, Notification> _list;
    bool _allowed = true;
};

} // namespace Nimbo
