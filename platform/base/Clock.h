// The two clocks of the outside world, as the host supplies them.
#pragma once

#include "platform/base/DateTime.h"

#include <atomic>
#include <chrono>

namespace Nimbo {

// May be read from any thread.
class Clock
{
public:
    virtual ~Clock() = default;

    // Seconds since the application started. Never jumps, and runs on while the application is paused.
    virtual double realTime() const = 0;
    // The device's date and time, which its owner can change.
    virtual DateTime localNow() const = 0;
};

class SystemClock final : public Clock
{
public:
    double realTime() const override;
    DateTime localNow() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Stands still until it is moved.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(DateTime now = DateTime::FromDate(2030, 6, 1) + TimeSpan::FromHours(9)) : _now(now) {}

    double realTime() const override { return _elapsed.load().totalSeconds(); }
    DateTime localNow() const override { return _now; }

    // Lets time pass on both clocks.
    void Advance(TimeSpan span);
    // Sets the wall clock alone, as the device's owner might.
    void SetLocalNow(DateTime now) { _now = now; }

private:
    std::atomic<TimeSpan> _elapsed;
    std::atomic<DateTime> _now;
};

} // namespace Nimbo
