// One run of the scripted player: the game, what was asked for, and what there is to report.
#pragma once

#include "platform/base/Log.h"
#include "tools/player/AirportSession.h"

#include <array>
#include <mutex>

namespace Nimbo::Content {

class Playtest : public AirportSession, public Trackable
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        // Of game time. Each scenario has its own default.
        std::optional<double> minutes;
        std::optional<float> timeScale;
        // Of gestures and other happenings, for scenarios that make them up.
        std::optional<int> inputs;
        int airport = 0;
        // Of the airport's scene, spread over the run.
        std::optional<int> reloads;
        std::string until = "third_airport";
        bool diary = false;
        std::filesystem::path shots;
        std::array<int, 2> size{540, 960};
        std::string language = "en";
        // "human" reads each new card of the tutorial before acting on it.
        std::string pace = "fast";
    };

    explicit Playtest(Options options);

    const Options& options() const { return _options; }

    // Writes NAME.png, if pictures were asked for.
    void Shoot(std::string_view name);
    void Report(std::string key, double value);
    // Throws unless the condition holds. `what` says what should have been so.
    static void Require(bool condition, std::string_view what);

    // For a failure that the scenario brings about itself: errors that begin like this do not fail the run.
    void Tolerate(std::string errorPrefix);
    // Throws if any other error or exception has been logged.
    void CheckLog();

    const std::vector<std::pair<std::string, double>>& report() const { return _report; }

private:
    void OnLogged(LogLevel level, std::string_view message);

    Options _options;
    std::vector<std::pair<std::string, double>> _report;
    std::mutex _logMutex;
    std::vector<std::string> _tolerated;
    std::optional<std::string> _firstFailure;
    LogSink _sink;
};

} // namespace Nimbo::Content
