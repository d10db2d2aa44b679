// Reads the command line, opens the window and plays the game in it.

#include "content/startup/FrameRateDisplay.h"
#include "content/startup/InstallGame.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Version.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Files.h"

#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

namespace Nimbo {
namespace {

struct Arguments
{
    std::string dataDir;
    std::vector<int> size{540, 960};
    bool showFps = false;
};

struct PreparedFolder
{
    std::filesystem::path path;
    DataFolder::Lock lock;
};

// A game that cannot be saved is not worth starting, and the player is told so before the window opens. Nor is a second
// copy on the same folder, whose saves would spoil those of the first.
PreparedFolder PrepareDataFolder(const std::string& chosen)
{
    const DataFolder folder = [&chosen] {
        if (chosen.empty())
            return DataFolder::OfUser();
        std::error_code error;
        std::filesystem::create_directories(chosen, error);
        if (error)
            throw std::system_error(error, "Unable to create the data folder " + chosen);
        return DataFolder(chosen);
    }();
    folder.CheckWritable();
    return {folder.path, folder.TakeLock()};
}

void Play(const Arguments& arguments)
{
    const PreparedFolder prepared = PrepareDataFolder(arguments.dataDir);
    const std::filesystem::path& dataFolder = prepared.path;
    const LogSink log(LogSink::ToFile(dataFolder / "nimbo.log"));
    Log::Info("Nimbo {} starts", ApplicationVersion());

    const Device device = Device::Detect();
    const SystemClock clock;
    Runtime runtime(
        clock, {.seed = std::random_device()(), .culture = Culture::ForLocale(device.language + "_" + device.region)});
    // Before the window opens, so that a wrong configuration does not flash one.
    Content::InstallGame(runtime, {.dataFolder = dataFolder, .device = device, .urls = UrlOpener::Mode::Launch});
    if (arguments.showFps)
        Content::AddFrameRateDisplay(runtime.scenes());
    WindowHost(runtime, "Nimbo", {arguments.size[0], arguments.size[1]}).Run();
}

} // namespace
} // namespace Nimbo

int main(int argc, char** argv)
{
    try
    {
        Nimbo::Arguments arguments;
        CLI::App app("Nimbo, an idle airport game.", "nimbo");
        app.set_version_flag("--version", fmt::format("Nimbo {}", Nimbo::ApplicationVersion()));
        app.add_option("--data-dir", arguments.dataDir, "Keep the save, the settings and the log in this folder")
            ->option_text("DIR");
        app.add_option("--size", arguments.size, "The window's size (540x960 unless given)")
            ->option_text("WxH")
            ->delimiter('x')
            ->expected(2)
            ->check(CLI::Range(160, 8192));
        app.add_flag("--show-fps", arguments.showFps, "Show the frame rate in a corner");
        CLI11_PARSE(app, argc, argv);

        Nimbo::Play(arguments);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "nimbo: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
