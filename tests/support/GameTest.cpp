/*
 * Takes a game through its life: Launch builds the runtime and its host, FinishLoading steps until
 * the loading scene is gone, and Quit takes both down. Start and StartAt change settings and data
 * between the first two, before loading is stepped.
 */
#include "tests/support/GameTest.h"

#include "game/core/AirportLoader.h"
#include "game/core/GameSettings.h"
#include "game/model/GameData.h"

namespace Nimbo::Content {

// Ends the game here, while the members of a derived fixture that it may refer to still exist.
void GameTest::TearDown()
{
    Quit();
    log.ExpectNoFailures();
}

void GameTest::Start()
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    FinishLoading();
}

void GameTest::StartAt(int airportIndex)
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    assets().data.prestigeState.currentAirport.level = airportIndex;
    FinishLoading();
}

void GameTest::Launch()
{
    _runtime.emplace(clock, Runtime::Options{.seed = seed, .lockstep = true});
    InstallGame(*_runtime, installation);
    _host.emplace(*_runtime, clock, display);
}

void GameTest::FinishLoading()
{
    // isLoading() is also false before the loading scene has come up, so it gets a frame first.
    Step();
    if (RunUntil([] { return !isLoading(); }, 30s))
        return;
    log.ExpectNoFailures();
    throw std::runtime_error("The loading screen never went away");
}

void GameTest::Quit()
{
    if (_runtime)
        _runtime->NotifyQuit();
    // The host was built on the runtime, so it goes first.
    _host.reset();
    _runtime.reset();
}

void GameTest::Restart(TimeSpan away)
{
    Quit();
    // Passes while no game is running.
    clock.Advance(away);
    Start();
}

bool GameTest::isLoading()
{
    return Runtime::current().scenes().Find(AirportLoader::NAME) != nullptr;
}

} // namespace Nimbo::Content
