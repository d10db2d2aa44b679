// The scripted player. It plays the real game without a window, as fast as it can, and prints one line of JSON last.

#include "tools/playtest/Playtest.h"
#include "tools/playtest/Scenarios.h"

#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace Nimbo::Content {
namespace {

// The keys are also the values that --scenario accepts, so a new entry here is all the command
// line needs, and the lookup in Play cannot miss a name that has been parsed.
const std::map<std::string, void (*)(Playtest&)> kScenarios = {
    {"career", PlayCareer}, {"idle", PlayIdle}, {"tour", PlayTour},         {"late-tour", PlayLateTour},
    {"monkey", PlayMonkey}, {"soak", PlaySoak}, {"tutorial", PlayTutorial}, {"upgrades", PlayUpgrades},
};

// Where a scenario plays unless told otherwise.
int DefaultAirport(const std::string& scenario)
{
    constexpr int kLargest = 2;
    // Gives 2 for the soak and 0 for the others.
    return scenario == "soak" ? kLargest : 0;
}

int Play(const std::string& scenario, const Playtest::Options& options, const std::filesystem::path& keep)
{
    // The ordered kind keeps its keys as they were added, so these three stand before the figures
    // of the report.
    nlohmann::ordered_json result{{"scenario", scenario}, {"seed", options.seed}, {"ok", true}};
    Playtest test(options);
    // A step that throws is printed to stderr and clears "ok", and the steps after it still run.
    // Nothing sets "ok" back to true, so one failure decides the exit code.
    const auto attempt = [&result](const std::function<void()>& step) {
        try
        {
            step();
        }
        catch (const std::exception& failure)
        {
            std::fprintf(stderr, "nimbo_playtest: %s\n", failure.what());
            result["ok"] = false;
        }
    };
    attempt([&] { kScenarios.at(scenario)(test); });
    // The picture has to come before the quit below, which ends the host that draws it. It has an
    // attempt of its own, so a failing picture does not stop the quit.
    if (result["ok"] == false)
        attempt([&] { test.Shoot("failure"); });
    // The log is checked once more after the quit, to catch what was logged while the game shut
    // down.
    attempt([&] {
        test.Quit();
        test.CheckLog();
    });
    // Copied after the quit, so that it has what the game wrote on its way out, and while the test
    // still holds its temporary folder.
    if (!keep.empty())
        attempt([&] { std::filesystem::copy(test.folder.path(), keep); });

    for (const auto& [key, value] : test.report())
    {
        // Whole values are printed as integers: 3.0 becomes 3, while 2.5 stays as it is. A value
        // such as 1e300 saturates in the cast, no longer equals the original and so stays a
        // double.
        const auto whole = SaturatingCast<std::int64_t>(value);
        result[key] =
            static_cast<double>(whole) == value ? nlohmann::ordered_json(whole) : nlohmann::ordered_json(value);
    }
    std::puts(result.dump().c_str());
    return result["ok"] == true ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Nimbo::Content

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    using namespace Nimbo::Content;
    std::string scenario;
    Playtest::Options options;
    std::filesystem::path keep;

    CLI::App app("Plays Nimbo from a script.", "nimbo_playtest");
    app.add_option("--scenario", scenario, "What to do")->required()->check(CLI::IsMember(kScenarios));
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--minutes", options.minutes, "How much game time to play")->check(CLI::PositiveNumber);
    app.add_option("--time-scale", options.timeScale, "Game seconds to a second of frames")
        ->check(CLI::Range(0.1, 1000.0));
    app.add_option("--inputs", options.inputs, "How many random inputs to make")->check(CLI::PositiveNumber);
    app.add_option("--airport", options.airport, "Which airport, from 0")->check(CLI::NonNegativeNumber);
    app.add_option("--reloads", options.reloads, "How often the soak reloads the airport")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--until", options.until, "The milestone at which a career ends")->capture_default_str();
    app.add_flag("--diary", options.diary,
                 "Print the purchases and flights of a career and how it stands, or the hours of a soak");
    app.add_option("--shots", options.shots, "Write pictures to this folder")->option_text("DIR");
    app.add_option("--keep", keep, "Leave the save in this new folder, for nimbo --data-dir")->option_text("DIR");
    // The x splits the argument, so 540x960 gives two numbers, and the range applies to each of
    // them.
    app.add_option("--size", options.size, "The screen's size (540x960 unless given)")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(160, 8192));
    app.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "pl"}));
    app.add_option("--pace", options.pace, "How a new player follows the tutorial: at once, or reading each new card")
        ->check(CLI::IsMember({"fast", "human"}))
        ->capture_default_str();
    // Returns from main by itself on a bad argument or on --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Asks whether the option was given, because its value cannot tell. A soak without it plays
    // airport 2, and a soak with --airport 0 plays airport 0.
    if (app.count("--airport") == 0)
        options.airport = DefaultAirport(scenario);
    return Play(scenario, options, keep);
}
