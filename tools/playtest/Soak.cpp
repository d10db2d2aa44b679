#include "engine/core/Engine.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/model/ExposedAttribute.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/UpdateLoop.h"
#include "tools/player/StallWatch.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <unistd.h>

namespace Nimbo::Content {
namespace {

constexpr int kDefaultReloads = 50;
constexpr double kDefaultHours = 24;
constexpr float kDefaultTimeScale = 10;
// Controllers that wait for each other start a few frames after the loading screen has gone.
constexpr int kFramesToSettle = 20;

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return std::round(10.0 * static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20)) /
           10;
}

// One figure that has to stay flat once the airport has filled up. A later sample may exceed the first hour's by
// `share` of it plus `slack`: enough for the ebb and flow of traffic, far below what a leak comes to over a day.
struct Gauge
{
    std::string_view name;
    double (*read)();
    double share;
    double slack;
};

const std::array kGauges = {
    Gauge{"objects", [] { return double(Runtime::current().scenes().CountObjects()); }, 0.03, 50},
    Gauge{"components", [] { return double(Runtime::current().scenes().CountComponents()); }, 0.03, 100},
    Gauge{"engine_objects", [] { return double(Engine::instance().instanceCount()); }, 0.10, 10},
    Gauge{"figures", [] { return double(AirportSession::figuresMade()); }, 0.10, 20},
    Gauge{"bags", [] { return double(AirportSession::bagsMade()); }, 0.10, 20},
    Gauge{"tasks", [] { return double(Runtime::current().loop().tasks().count()); }, 0.10, 20},
    // The heap settles at one of two levels some 3 MiB apart, from one hour to the next.
    Gauge{"resident_mib", ResidentMiB, 0.05, 4},
};

using Sample = std::array<double, kGauges.size()>;

// What a reload has to bring back: every level bought and every hand hired.
std::pair<int, int> Purchases()
{
    int levels = 0;
    for (const AttributesHolder* holder : AirportSession::InPlay<AttributesHolder>())
    {
        for (const ExposedAttribute* attribute : holder->GetAttributes())
            levels += attribute->level();
    }
    const std::vector automations = AirportSession::InPlay<ControllerAutomation>();
    return {levels, static_cast<int>(std::ranges::count_if(
                        automations, [](const ControllerAutomation* hand) { return hand->isAutomationEnabled(); }))};
}

class Soak
{
public:
    explicit Soak(Playtest& test) : _test(test) {}

    void Run()
    {
        const Playtest::Options& options = _test.options();
        const TimeSpan length = TimeSpan::FromMinutes(options.minutes.value_or(kDefaultHours * 60));
        const int reloads = options.reloads.value_or(kDefaultReloads);
        Playtest::Require(length >= TimeSpan::FromHours(2), "the soak lasts two hours at least, to have a second hour "
                                                            "to hold against the first");
        const auto wallStart = std::chrono::steady_clock::now();

        _test.StartAt(options.airport);
        _test.BuyEveryPlace();
        _test.HireEveryone();
        _test.MaxOutThroughput();
        _test.GiveTheGatesEveryClass();
        const std::pair bought = Purchases();
        Playtest::Require(bought.first > 0 && bought.second > 0, "the airport has been bought and staffed");
        // The purchases all at once filled the pools of their effects far beyond what the rest of the run needs. From
        // the saved game they start empty, as after every later reload.
        Settle();
        Reload();

        int reloaded = 0;
        while (played() < length)
        {
            _test.Step(30);
            _test.CheckLog();
            _stalls->Check();
            if (reloaded < reloads && played().totalSeconds() >= length.totalSeconds() * (reloaded + 1) / (reloads + 1))
            {
                Reload();
                ++reloaded;
                Playtest::Require(Purchases() == bought,
                                  fmt::format("reload {} brings back every level and every hired hand", reloaded));
            }
            Measure();
            if (played() >= TimeSpan::FromHours(static_cast<double>(_samples.size() + 1)))
                EndHour();
        }
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        _test.Report("hours", std::round(played().totalHours() * 100) / 100);
        _test.Report("reloads", reloaded);
        _test.Report("of_which_restarts", _restarts);
        _test.Report("wall_seconds", std::round(wallSeconds));
        _test.Report("aircraft", _aircraft);
        _test.Report("passengers", _passengers);
        for (std::size_t i = 0; i < kGauges.size(); ++i)
        {
            _test.Report(fmt::format("{}_first", kGauges[i].name), _samples.front()[i]);
            _test.Report(fmt::format("{}_last", kGauges[i].name), _samples.back()[i]);
        }
        CheckFlat();
    }

private:
    // Game time, which starts again with each scene's engine.
    TimeSpan played() const { return _before + (Engine::time().now() - _sceneStart); }

    // After a start or a reload, once the airport runs on its own.
    void Settle()
    {
        _test.Step(kFramesToSettle);
        Engine::SetTimeScale(_test.options().timeScale.value_or(kDefaultTimeScale));
        _sceneStart = Engine::time().now();
        _stalls.emplace();
        Playtest::airside().tower.controller.events().onAircraftGone.Add(*_stalls, [this] { ++_aircraft; });
        Playtest::landside().boarding.controller.events().onExitFromGate.Add(*_stalls, [this] { ++_passengers; });
    }

    // Every other time as a prestige does, but keeping what was bought; else the program quits and starts again on its
    // save.
    void Reload()
    {
        _before = played();
        _stalls.reset();
        if (_restart)
        {
            _test.Restart();
            ++_restarts;
        }
        else
        {
            Playtest::core().StartOver();
            _test.FinishLoading();
        }
        _restart = !_restart;
        Settle();
    }

    // The hour's sample is the median of each gauge in it, which the empty airport just after a reload hardly moves,
    // while a leak moves it as much as any reading.
    void Measure()
    {
        for (std::size_t i = 0; i < kGauges.size(); ++i)
            _hour[i].push_back(kGauges[i].read());
    }

    void EndHour()
    {
        Sample& sample = _samples.emplace_back();
        for (std::size_t i = 0; i < kGauges.size(); ++i)
        {
            std::vector<double>& readings = _hour[i];
            std::ranges::nth_element(readings, readings.begin() + std::ssize(readings) / 2);
            sample[i] = readings[readings.size() / 2];
            readings.clear();
        }
        Playtest::Require(_aircraft > _aircraftAtLastSample, fmt::format("aircraft leave in hour {}", _samples.size()));
        _aircraftAtLastSample = _aircraft;
        if (_test.options().diary)
        {
            std::string line = fmt::format("hour {:>2}", _samples.size());
            for (std::size_t i = 0; i < kGauges.size(); ++i)
                line += fmt::format("  {} {}", kGauges[i].name, sample[i]);
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }

    void CheckFlat() const
    {
        for (std::size_t i = 0; i < kGauges.size(); ++i)
        {
            const Gauge& gauge = kGauges[i];
            const double first = _samples.front()[i];
            const double most = first * (1 + gauge.share) + gauge.slack;
            for (std::size_t hour = 1; hour < _samples.size(); ++hour)
            {
                Playtest::Require(_samples[hour][i] <= most,
                                  fmt::format("{} stay at most {:.1f} after the first hour, where they were {}, but in "
                                              "hour {} they were {}",
                                              gauge.name, most, first, hour + 1, _samples[hour][i]));
            }
        }
    }

    Playtest& _test;
    std::optional<StallWatch> _stalls;
    bool _restart = false;
    int _restarts = 0;
    TimeSpan _before;
    DateTime _sceneStart;
    std::array<std::vector<double>, kGauges.size()> _hour;
    std::vector<Sample> _samples;
    int _aircraft = 0;
    int _aircraftAtLastSample = 0;
    int _passengers = 0;
};

} // namespace

void PlaySoak(Playtest& test)
{
    Soak(test).Run();
}

} // namespace Nimbo::Content
