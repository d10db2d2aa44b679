// Moments on the local wall clock and the spans between them, in ticks of 100 ns. All arithmetic saturates.
#pragma once

#include "platform/base/Numbers.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Nimbo {

class TimeSpan
{
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    // Lets callers write 90s or 2h.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> span)
        : TimeSpan(FromSeconds(std::chrono::duration<double>(span).count()))
    {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks)
    {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }
    // Rounds to the nearest tick.
    static constexpr TimeSpan FromSeconds(double seconds)
    {
        return FromTicks(SaturatingCast<std::int64_t>(seconds * kTicksPerSecond + (seconds < 0 ? -0.5 : 0.5)));
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr double totalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalSeconds() / 3600; }

    // The components of the span as a clock shows them; all are negative for a negative span.
    constexpr int days() const { return static_cast<int>(_ticks / kTicksPerSecond / 86400); }
    constexpr int hours() const { return static_cast<int>(_ticks / kTicksPerSecond / 3600 % 24); }
    constexpr int minutes() const { return static_cast<int>(_ticks / kTicksPerSecond / 60 % 60); }
    constexpr int seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(SaturatingAdd(_ticks, other._ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(SaturatingSubtract(_ticks, other._ticks)); }
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

// A moment from the start of year 1, which is the default and stands for "never", to the end of year 9999.
class DateTime
{
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    static constexpr DateTime FromTicks(std::int64_t ticks)
    {
        DateTime moment;
        moment._ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        return moment;
    }
    static DateTime FromDate(int year, unsigned month, unsigned day);
    // The wall clock of the running game.
    static DateTime Now();

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    // As in "2030-01-31T18:05:09".
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(SaturatingAdd(_ticks, span.ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace Nimbo
