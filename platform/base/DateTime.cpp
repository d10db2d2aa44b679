/*
 * Converts between calendar dates and ticks by counting days from the first day of year 1, and
 * takes the present moment from the running Environment's clock.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Environment.h"

#include <fmt/format.h>

namespace Nimbo {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

} // namespace

DateTime DateTime::FromDate(int year, unsigned month, unsigned day)
{
    const std::chrono::sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    // 1 January 1970 lies 719162 days after kFirstDay. A day past the month's end runs on, so 30
    // February 2030 becomes 2 March, and FromTicks clamps dates before year 1 to tick 0.
    return FromTicks((date - kFirstDay).count() * 86400 * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Now()
{
    return Environment::current().clock().localNow();
}

std::string DateTime::ToString() const
{
    const TimeSpan elapsed = TimeSpan::FromTicks(_ticks);
    const std::chrono::year_month_day date(kFirstDay + std::chrono::days(elapsed.days()));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), elapsed.hours(),
                       elapsed.minutes(), elapsed.seconds());
}

} // namespace Nimbo
