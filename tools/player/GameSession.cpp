#include "tools/player/GameSession.h"

#include "game/core/AirportLoader.h"
#include "game/core/GameSettings.h"
#include "game/model/GameData.h"

namespace Nimbo::Content {

void GameSession::Start()
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    FinishLoading();
}

void GameSession::StartAt(int airportIndex)
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    assets().data.prestigeState.currentAirport.level = airportIndex;
    FinishLoading();
}

void GameSession::Launch()
{
    _runtime.emplace(clock, Runtime::Options{.seed = seed, .lockstep = true});
    InstallGame(*_runtime, installation);
    _host.emplace(*_runtime, clock, display);
}

void GameSession::FinishLoading()
{
    Step();
    if (!RunUntil([] { return !isLoading(); }, 30s))
        throw std::runtime_error("The loading screen never went away");
}

void GameSession::Quit()
{
    if (_runtime)
        _runtime->NotifyQuit();
    _host.reset();
    _runtime.reset();
}

void GameSession::Restart(TimeSpan away)
{
    Quit();
    clock.Advance(away);
    Start();
}

bool GameSession::isLoading()
{
    return Runtime::current().scenes().Find(AirportLoader::NAME) != nullptr;
}

} // namespace Nimbo::Content
