// Times each round of a benchmark, for the figures that a mean would hide.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

namespace Nimbo {

// In seconds, which is how Google Benchmark's counters print best: "1.5m" is 1.5 ms.
class Timings
{
public:
    // What the player waits for.
    static constexpr clockid_t kWall = CLOCK_MONOTONIC;
    // These two hardly change when the machine is busy with something else.
    static constexpr clockid_t kThisThread = CLOCK_THREAD_CPUTIME_ID;
    static constexpr clockid_t kAllThreads = CLOCK_PROCESS_CPUTIME_ID;

    explicit Timings(clockid_t clock) : _clock(clock) {}

    template <class Work>
    double Time(const Work& work)
    {
        const double start = Now();
        work();
        const double taken = Now() - start;
        _sorted.insert(std::ranges::upper_bound(_sorted, taken), taken);
        return taken;
    }

    double mean() const { return std::reduce(_sorted.begin(), _sorted.end()) / static_cast<double>(_sorted.size()); }
    double Percentile(std::size_t percent) const { return _sorted.at((_sorted.size() - 1) * percent / 100); }

    void Report(benchmark::State& state) const
    {
        state.counters["median"] = Percentile(50);
        state.counters["p99"] = Percentile(99);
        state.counters["worst"] = Percentile(100);
    }

private:
    double Now() const
    {
        timespec time{};
        clock_gettime(_clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    clockid_t _clock;
    std::vector<double> _sorted;
};

} // namespace Nimbo
