// The real game without a window, on a fake clock, in a data folder of its own: for tests, benchmarks and scripts.
#pragma once

#include "content/startup/AirportCore.h"
#include "content/startup/GameAssets.h"
#include "content/startup/InstallGame.h"
#include "content/startup/SceneParts.h"
#include "platform/base/Clock.h"
#include "platform/host/HeadlessHost.h"
#include "tests/support/TemporaryFolder.h"

namespace Nimbo::Content {

using namespace std::chrono_literals;

// Nothing runs until it is started. A restart or a reload ends every reference into the game, so reach its parts
// afresh through core() and GetParts<T>().
class GameSession
{
public:
    // Starts the program with the legal agreement accepted, and plays until the loading screen has gone.
    void Start();
    // The same for a new player at that airport.
    void StartAt(int airportIndex);
    // Only starts the program: no frame has run, and nothing has been accepted.
    void Launch();
    // Waits for the loading screen to come, if it has been asked for, and to go.
    void FinishLoading();
    // As when the window is closed.
    void Quit();
    void Restart(TimeSpan away = {});

    void Step(int frames = 1) { host().Step(frames); }
    void RunFor(TimeSpan span) { host().RunFor(span); }
    // Whether the condition came to hold within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit)
    {
        return host().RunUntil(condition, limit);
    }

    // Each name is that of a descendant of the one before, as in "ShopWindow/cash_small/Buy".
    static SceneObject& Find(std::string_view path);
    static SceneObject* TryFind(std::string_view path);
    static bool IsShown(std::string_view path) { return Find(path).activeInHierarchy(); }
    // All that is written on it now, joined by spaces.
    static std::string TextOf(std::string_view path);
    // Scrolls it into view if need be, taps it that often in quick succession, and lets windows settle.
    void Tap(std::string_view path, int times = 1);

    // For taps, minimising and pictures.
    HeadlessHost& host() { return _host.value(); }
    static GameAssets& assets() { return Runtime::Service<GameAssets>(); }
    static AirportCore& core() { return GetParts<AirportCore>(); }
    static bool isLoading();
    std::filesystem::path savePath() const { return folder / "save.json"; }

    FakeClock clock;
    TemporaryFolder folder;
    // Set these before a start.
    std::uint64_t seed = 1;
    // A new game starts with the tutorial behind it.
    bool skipTutorial = true;
    Screen::Display display;
    Installation installation{.dataFolder = folder.path()};

private:
    std::optional<Runtime> _runtime;
    std::optional<HeadlessHost> _host;
};

} // namespace Nimbo::Content
