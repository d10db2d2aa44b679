// Steps an airport through loading, catching up on the absence and play, and in and out of pauses.
#pragma once

#include "game/monetisation/AdManager.h"
#include "game/monetisation/IAPManager.h"
#include "platform/scene/Component.h"

#include <atomic>

namespace Nimbo {

class GameSimulator;
class GameStatePersister;
class GlobalConfig;

// It does none of the work: entering a state raises an event, and whoever is bound to it reports back when done.
class LifecycleManager final : public Component, public IAdsListener, public IAPManager::Listener
{
public:
    // WaitForState compares these by their order.
    enum class State
    {
        StateLoad,
        Initialization,
        Simulation,
        Optimization,
        FirstRun,
        WelcomeBack,
        Pause,
        // An ad or a purchase is about to pause the application, which is no absence.
        NoSimPause,
        Play
    };

    struct Parts
    {
        const GlobalConfig& config;
        GameStatePersister& persister;
        GameSimulator& simulator;
        AdManager* adManager = nullptr;
        IAPManager* iapManager = nullptr;
    };

    explicit LifecycleManager(const Parts& parts) : _parts(parts) {}

    State state() const { return _state; }
    GameSimulator& simulator() const { return _parts.simulator; }
    // Waits while the state is an earlier one, and the manager exists.
    Task WaitForState(State state) const;

    // The work of a state is done. In any other state they raise their event, warn, and change nothing.
    void OnStateLoaded();
    void OnGameLogicInitialized();
    void OnSimulationFinished();
    void OnOptimizationFinished();
    void OnWelcomeScreenDone();

    // These announce a state and change nothing.
    void OnStateLoadBegin() { onStateLoadBegin.Raise(); }
    void OnGameLogicInitializationBegin() { onInitializationBegin.Raise(); }
    void OnSimulationBegin() { onSimulationBegin.Raise(); }
    void OnOptimizationBegin() { onOptimizationBegin.Raise(); }
    void OnWelcomeScreenBegin() { onWelcomeBack.Raise(); }
    void OnPlayBegin() { onPlayBegin.Raise(); }
    // Also starts the skip that fills a new airport with life.
    void OnFirstGameBegin();

    // These set the state, whatever it was.
    void OnPause();
    void OnFastForwardBegin() { _state = State::Simulation; }
    void OnAdShown() override { _state = State::NoSimPause; }
    void OnProductPurchaseInitiated(const StoreProduct& /*product*/) override { _state = State::NoSimPause; }

    int executionRank() const override { return -200; }

    Event<> onAwake;
    Event<> onStateLoadBegin;
    Event<> onStateLoadFinished;
    Event<> onStateSaveBegin;
    Event<> onInitializationBegin;
    Event<> onInitializationFinished;
    Event<> onSimulationBegin;
    Event<> onSimulationFinished;
    Event<> onOptimizationBegin;
    Event<> onOptimizationFinished;
    Event<> onFirstRunBegin;
    Event<> onWelcomeBack;
    Event<> onPlayBegin;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnPause(); }

    void MoveOutOfState(State from);
    State StateAfter(State from) const;
    State StateAfterSimulation() const;
    void Announce(State state);
    Task SkipAhead();

    Parts _parts;
    // The ad service writes it from its own thread.
    std::atomic<State> _state = State::StateLoad;
    bool _runOptimization = true;
};

std::string_view NameOf(LifecycleManager::State state);

} // namespace Nimbo
