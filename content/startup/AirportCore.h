// What every airport scene has, whatever stands in it: the root, the lifecycle, the save and the bank.
#pragma once

namespace Nimbo {
class BankController;
class DependencyResolver;
class GameSimulator;
class GameStatePersister;
class InitializationList;
class LifecycleManager;
class NimboGame;
class PerformanceOptimizer;
class Scene;
class SceneObject;
} // namespace Nimbo

namespace Nimbo::Content {

struct GameAssets;

struct AirportCore
{
    GameAssets& assets;
    Scene& scene;
    // Its place in the list of airports.
    int airportIndex;

    // The object that holds all of the following.
    SceneObject& root;
    NimboGame& game;
    LifecycleManager& lifecycle;
    GameStatePersister& persister;
    DependencyResolver& resolver;
    // The loading screen stays until the controllers that were added here are initialised.
    InitializationList& initialization;
    BankController& bank;
    GameSimulator& simulator;
    PerformanceOptimizer& optimizer;

    // After a prestige or a change of airport. At the start of the next frame the game is saved, with the exit time
    // left as it is, and the airport that the save names is loaded afresh.
    void StartOver() const;
};

AirportCore BuildAirportCore(Scene& scene, GameAssets& assets, int airportIndex);

} // namespace Nimbo::Content
