/*
 * Runs the loading screen as one coroutine, which restarts each time the component is enabled. The
 * order of its steps matters: the legal agreement comes before the save is read, the save names
 * the airport's level, and the LifecycleManager is looked up once that airport's scene is in
 * place. The loading scene goes last, after the lifecycle has got far enough and the screen has
 * been up for its minimum time.
 */
#include "game/core/AirportLoader.h"

#include "game/config/AirportSet.h"
#include "game/core/DependencyResolver.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "game/core/NimboGame.h"
#include "game/core/Utils.h"
#include "game/core/save/GameStatePersister.h"
#include "game/model/GameData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo {
namespace {

constexpr double kLegalPollSeconds = 0.5;

} // namespace

Operation AirportLoader::Show(bool additive)
{
    SceneManager& scenes = Runtime::current().scenes();
    if (scenes.Find(NAME) != nullptr)
        return {};
    return scenes.LoadAsync(NAME, additive ? LoadMode::Additive : LoadMode::Single);
}

void AirportLoader::StartLoadingScene()
{
    // Stops a run that is still under way, so that two loads never compete.
    _loading.Stop();
    _loading = StartTask(Load());
}

Task AirportLoader::Load()
{
    if (!NimboGame::isStarted())
        co_await _settings.FetchData();
    co_await WaitForLegalAgreement();

    const DateTime start = DateTime::Now();
    const Operation reading = _persister.LoadState();
    if (reading.IsOver())
        co_await NextFrame();
    co_await reading;

    co_await SwitchToSavedAirport(start);
    const Handle lifecycle(DependencyResolver::Find<LifecycleManager>());
    // States compare by their order, so Play ends this wait as well, while FirstRun does not.
    co_await lifecycle->WaitForState(LifecycleManager::State::WelcomeBack);

    // Clamped both ways, because the wall clock may have been set back meanwhile.
    const double shown = (DateTime::Now() - start).totalSeconds();
    // With a minimum of 2 seconds, 0.5 already shown leaves 1.5 to wait, and 3 leaves none. A
    // clock set back by 10 gives 12, which is cut to 2.
    co_await Seconds(std::clamp<double>(minShowingTime - shown, 0, minShowingTime));
    Runtime::current().scenes().UnloadAsync(scene());
}

Task AirportLoader::WaitForLegalAgreement()
{
    if (!_settings.legalAgreement())
        onFirstRunBegin.Raise();
    while (!_settings.legalAgreement())
        co_await Seconds(kLegalPollSeconds);
}

Task AirportLoader::SwitchToSavedAirport(DateTime start)
{
    // Written back, so that whoever restores the level later agrees with the scene.
    int& level = _persister.state().prestigeState.currentAirport.level;
    level = _airportScenes.ClampToPlayable(level);
    const AirportSet::AirportDefinition& airport = _airportScenes.GetAirportAt(level);

    SceneManager& scenes = Runtime::current().scenes();
    // Index 0 is the loading scene, which has to stay because this coroutine belongs to it.
    if (scenes.active().buildIndex() > 0 && &scenes.active() != airport.scene())
        co_await scenes.UnloadAsync(scenes.active());
    if (airport.scene() != nullptr)
        co_return;

    co_await scenes.LoadAsync(airport.scenePath, LoadMode::Additive);
    // Makes the airport the active scene, which is how the check above finds it on a later switch.
    scenes.SetActive(*airport.scene());
    Log::Info("Scene loaded in {}", Utils::Format(DateTime::Now() - start));
}

} // namespace Nimbo
