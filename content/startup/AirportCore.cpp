/*
 * Builds the root object that runs an airport and connects its components. BuildAirportCore adds
 * them in the order they depend on each other, gathers them in an AirportCore and then wires it
 * twice. WireLifecycle makes a chain of loading, initialisation, simulation, optimisation and
 * play, in which each piece of work reports back to the LifecycleManager. WireSaving decides when
 * the game is saved and when a session begins and ends.
 */
#include "content/startup/AirportCore.h"

#include "content/startup/GameAssets.h"
#include "game/config/AirportSet.h"
#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "game/core/NimboGame.h"
#include "game/core/PerformanceOptimizer.h"
#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/economy/BankPersister.h"
#include "game/model/GameData.h"
#include "game/progression/GameSimulator.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace Nimbo::Content {
namespace {

// Each state starts its work, and the work reports back. The welcome-back window reports by itself.
void WireLifecycle(const AirportCore& core)
{
    LifecycleManager& lifecycle = core.lifecycle;
    lifecycle.onStateLoadBegin.Bind(core.persister, &GameStatePersister::StartLoadState);
    core.persister.onStateLoaded.Bind(lifecycle, &LifecycleManager::OnStateLoaded);

    // The bank is put on the list before anything else can be, since the rest of the airport is
    // built later and gets the list through the core.
    core.initialization.Add(core.bank);
    core.initialization.onInitializationComplete.Bind(lifecycle, &LifecycleManager::OnGameLogicInitialized);

    lifecycle.onSimulationBegin.Bind(core.simulator, [&simulator = core.simulator] { simulator.Simulate(); });
    // The simulator reports twice, when it starts to fast-forward and when it is done. Only the
    // second means that the simulation is finished.
    core.simulator.onFastForwardStarted.Bind(lifecycle, &LifecycleManager::OnFastForwardBegin);
    core.simulator.onSimulationFinished.Bind(lifecycle, &LifecycleManager::OnSimulationFinished);

    lifecycle.onOptimizationBegin.Bind(core.optimizer, &PerformanceOptimizer::Optimize);
    core.optimizer.onOptimizationDone.Bind(lifecycle, &LifecycleManager::OnOptimizationFinished);
    lifecycle.onPlayBegin.Bind(lifecycle, [] { Log::Info("Play begins"); });
}

// A session runs from when the last absence has been worked out until the player leaves again. Its income may wait in
// the welcome window meanwhile, but that is saved as income owed and not as time away.
void WireSaving(const AirportCore& core)
{
    GameStatePersister& persister = core.persister;
    // Income not yet paid out is kept in the game data, so it is saved with the rest.
    core.simulator.KeepUnpaidIncomeIn(core.assets.data.unpaidOfflineIncome);
    core.simulator.onSimulationFinished.Bind(persister, &GameStatePersister::BeginSession);
    core.lifecycle.onPlayBegin.Bind(persister, &GameStatePersister::BeginSession);
    // The four bindings to this event are in the order the work has to be done: settle the
    // simulation, settle the bank's promises, save, end the session. Settling after SaveState
    // would leave the results out of the save. If Settle returns true, the session begins here,
    // before the save is made.
    core.lifecycle.onStateSaveBegin.Bind(persister, [&persister, &simulator = core.simulator] {
        if (simulator.Settle())
            persister.BeginSession();
    });
    core.lifecycle.onStateSaveBegin.Bind(core.assets.bank, &Bank::SettlePromises);
    core.lifecycle.onStateSaveBegin.Bind(persister, &GameStatePersister::SaveState);
    core.lifecycle.onStateSaveBegin.Bind(persister, &GameStatePersister::EndSession);

    // Upgrades and hired staff ask for a save through their own persisters.
    GameData& data = core.assets.data;
    // Changes during play only ask for a lazy save, so a burst of coins need not write the file
    // each time. Leaving the game saves at once through SaveState above.
    core.bank.onCurrencyAdded.Bind(persister, &GameStatePersister::SaveLazy);
    core.bank.onCurrencySpent.Bind(persister, &GameStatePersister::SaveLazy);
    data.boostersState.onChanged.Bind(persister, &GameStatePersister::SaveLazy);
    data.timedBoostersState.onChanged.Bind(persister, &GameStatePersister::SaveLazy);
    data.technologiesState.onChanged.Bind(persister, &GameStatePersister::SaveLazy);
}

} // namespace

void AirportCore::StartOver() const
{
    // Has to come before the save is asked for: with the session ended, the save leaves the exit
    // time alone. The reload comes last, so that the airport is loaded from the new save.
    persister.EndSession();
    persister.SaveLazy();
    game.Reload();
}

AirportCore BuildAirportCore(Scene& scene, GameAssets& assets, int airportIndex)
{
    // The bank gets this airport's defaults before any controller is built on it. A saved balance
    // comes later, when the lifecycle starts to load the state.
    assets.bank.SetInitialValues(assets.airports.GetAirportAt(airportIndex).bankDefaults);

    SceneObject& root = scene.AddObject("NimboGame");
    // The resolver is given the shared assets from the start. Controllers of the airport are added
    // to it later, as the quest wiring does for its sections.
    auto& resolver =
        root.Add<DependencyResolver>(std::vector<Asset*>{&assets.global, &assets.airports, &assets.settings,
                                                         &assets.data, &assets.bank, &assets.ads, &assets.purchases});
    // These are made ahead of the core because other components take them by reference: the
    // persister needs the serializer, and the BankPersister needs the persister and the bank.
    auto& serializer = root.Add<ObjectSerializer>(assets.data, assets.saveFile);
    auto& persister = root.Add<GameStatePersister>(serializer, assets.lazySaveDelay);
    auto& bank = root.Add<BankController>(assets.bank);
    root.Add<BankPersister>(persister, assets.data.bankState, bank);
    auto& simulator = root.Add<GameSimulator>(assets.global, assets.bank);

    // Initialisers in braces run in the order written, so the remaining components are added to
    // the root from NimboGame down to the PerformanceOptimizer.
    const AirportCore core{
        .assets = assets,
        .scene = scene,
        .airportIndex = airportIndex,
        .root = root,
        .game =
            root.Add<NimboGame>(NimboGame::Config(assets.global, assets.data), assets.settings, bank, assets.timeScale),
        .lifecycle = root.Add<LifecycleManager>(LifecycleManager::Parts{.config = assets.global,
                                                                        .persister = persister,
                                                                        .simulator = simulator,
                                                                        .adManager = &assets.ads,
                                                                        .iapManager = &assets.purchases}),
        .persister = persister,
        .resolver = resolver,
        .initialization = root.Add<InitializationList>(),
        .bank = bank,
        .simulator = simulator,
        .optimizer = root.Add<PerformanceOptimizer>(assets.triggerFps),
    };
    // The bindings refer to the components and not to this local `core`, so it can be returned by
    // value afterwards.
    WireLifecycle(core);
    WireSaving(core);
    return core;
}

} // namespace Nimbo::Content
