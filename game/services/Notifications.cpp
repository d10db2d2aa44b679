/*
 * Schedules the reminders and keeps a handle to each in a map by type, so that it can be cancelled
 * or replaced. Starting up reads the player's setting and schedules both; a pause drops everything
 * and schedules again from that moment. Both paths go through Add, which does nothing while the
 * module is disabled.
 */
#include "game/services/Notifications.h"

#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/Utils.h"
#include "game/progression/Booster.h"

namespace Nimbo {
namespace {

struct Wording
{
    std::string_view name;
    std::string_view titleTerm;
    std::string_view textTerm;
};

// Every type but DOUBLE_INCOME_BONUS gets the offline wording, so a new type needs a branch of its
// own.
Wording WordingOf(NOTIF_TYPE type)
{
    if (type == NOTIF_TYPE::DOUBLE_INCOME_BONUS)
        return {"DOUBLE_INCOME_BONUS", "Panel.Title.AdDoubleIncome", "Notification.DoubleIncome"};
    return {"OFFLINE_TIME", "Panel.Title.OfflineTime", "Notification.OfflineTime"};
}

} // namespace

// Register reads the other members, so _notification must stay the last one declared: members are
// initialised in the order of their declaration.
Notification::Notification(NotificationCenter& center, NOTIF_TYPE id, DateTime fireDate)
    : _center(center), _id(id), _description(Utils::Translate(WordingOf(id).textTerm)), _fireDate(fireDate),
      _notification(Register())
{}

std::string Notification::ToString() const
{
    std::string moment = _fireDate.ToString();
    std::ranges::replace(moment, 'T', ' ');
    return FormatText("Type: {0}, fireDate: {1}, desc: {2}", WordingOf(_id).name, moment, _description);
}

NotificationCenter::Id Notification::Register() const
{
    return _center.Schedule({.fireDate = _fireDate,
                             .title = Utils::Translate(WordingOf(_id).titleTerm),
                             .body = _description,
                             .sound = "default",
                             .largeIcon = "notification_big.png"});
}

bool Notifications::canRegisterForNotifications() const
{
    return _settings.notifications();
}

void Notifications::RegisterForNotifications()
{
    _center.Register({.alert = true, .badge = true, .sound = true});
}

void Notifications::AddOfflineBonusNotification()
{
    Add(NOTIF_TYPE::OFFLINE_TIME, _config.offlineIncomeTime().totalSeconds());
}

// With 90 seconds of the booster left it fires in 90 seconds. Once the time is up it adds nothing,
// and leaves an earlier reminder in place.
void Notifications::AddDoubleIncomeBonusNotification()
{
    if (const TimeSpan left = _booster.boosterTimeEnd() - DateTime::Now(); left > TimeSpan())
        Add(NOTIF_TYPE::DOUBLE_INCOME_BONUS, left.totalSeconds());
}

void Notifications::RefreshNotifications()
{
    AddDoubleIncomeBonusNotification();
    AddOfflineBonusNotification();
}

void Notifications::OnApplicationPause()
{
    // Add would replace a reminder of the same type, but not drop one whose booster has since
    // ended.
    CancelAllNotifications();
    AddOfflineBonusNotification();
    AddDoubleIncomeBonusNotification();
}

void Notifications::Add(NOTIF_TYPE type, double delaySeconds)
{
    if (!enabled())
        return;
    // try_emplace keeps an existing entry, so without this the old reminder would stay and the new
    // one never be made.
    Remove(type);
    _list.try_emplace(type, _center, type, DateTime::Now().AddSeconds(delaySeconds));
}

void Notifications::Remove(NOTIF_TYPE type)
{
    if (const auto held = _list.extract(type))
        held.mapped().Cancel();
}

void Notifications::CancelAllNotifications()
{
    // The map is emptied before the first Cancel, and the loop runs over the old contents.
    for (const auto& [type, notification] : std::exchange(_list, {}))
        notification.Cancel();
    // Some systems clear the badge only when its number changes.
    _center.SetBadgeNumber(1);
    _center.SetBadgeNumber(0);
    _center.CancelAll();
    _center.ClearShown();
}

void Notifications::OnReset()
{
    CancelAllNotifications();
    _settings.onNotificationsEnabled.Remove(*this, &Notifications::OnNotificationsEnabled);
}

void Notifications::OnInitialize()
{
    // Must come before the refresh, since Add checks enabled().
    SetEnabled(canRegisterForNotifications());
    if (enabled())
    {
        RegisterForNotifications();
        RefreshNotifications();
    }
    _settings.onNotificationsEnabled.Add(*this, &Notifications::OnNotificationsEnabled);
}

} // namespace Nimbo
