/*
 * Reads the system's steady and wall clocks and moves the hand-driven clock, with results given as
 * seconds or as a DateTime.
 */
#include "platform/base/Clock.h"

#include <ctime>

namespace Nimbo {

double SystemClock::realTime() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

DateTime SystemClock::localNow() const
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch());
    // The epoch ticks count in UTC, so the offset that localtime_r found for this moment is added:
    // 12:00 UTC with a tm_gmtoff of 7200 gives 14:00.
    return DateTime::FromDate(1970, 1, 1) + TimeSpan::FromTicks(sinceEpoch.count()) +
           std::chrono::seconds(local.tm_gmtoff);
}

void FakeClock::Advance(TimeSpan span)
{
    _elapsed = _elapsed.load() + span;
    _now = _now.load() + span;
}

} // namespace Nimbo
