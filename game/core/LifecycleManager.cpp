/*
 * Drives a session as a state machine. Each phase is reported as over through one of the methods
 * below, MoveOutOfState asks StateAfter for the next state, and Announce starts that state's work.
 * A report that does not fit the current state is logged and changes nothing in it. A start goes
 * from StateLoad through Initialization to FirstRun, Simulation or Play, and Simulation may lead
 * through Optimization and WelcomeBack to Play.
 */
#include "game/core/LifecycleManager.h"

#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/save/GameStatePersister.h"
#include "game/progression/GameSimulator.h"
#include "platform/base/Log.h"

#include <array>

namespace Nimbo {

std::string_view NameOf(LifecycleManager::State state)
{
    // Must list the names in the order of State. A value beyond the list makes at() throw.
    constexpr std::array kNames = {"StateLoad",   "Initialization", "Simulation", "Optimization", "FirstRun",
                                   "WelcomeBack", "Pause",          "NoSimPause", "Play"};
    return kNames.at(static_cast<std::size_t>(state));
}

Task LifecycleManager::WaitForState(State state) const
{
    // The handle shows when the manager is destroyed during the wait. The task then ends too, so
    // its end does not prove that the state was reached.
    const Handle self(this);
    while (self && self->state() < state)
        co_await NextFrame();
}

void LifecycleManager::OnStateLoaded()
{
    // Raised before the move, so listeners still see StateLoad. The other finishing methods keep
    // the same order.
    onStateLoadFinished.Raise();
    MoveOutOfState(State::StateLoad);
}

void LifecycleManager::OnGameLogicInitialized()
{
    onInitializationFinished.Raise();
    MoveOutOfState(State::Initialization);
}

void LifecycleManager::OnSimulationFinished()
{
    onSimulationFinished.Raise();
    MoveOutOfState(State::Simulation);
}

void LifecycleManager::OnOptimizationFinished()
{
    onOptimizationFinished.Raise();
    MoveOutOfState(State::Optimization);
}

void LifecycleManager::OnWelcomeScreenDone()
{
    MoveOutOfState(State::WelcomeBack);
}

void LifecycleManager::OnFirstGameBegin()
{
    onFirstRunBegin.Raise();
    StartTask(SkipAhead());
}

void LifecycleManager::OnPause()
{
    _state = State::Pause;
    onStateSaveBegin.Raise();
}

void LifecycleManager::OnWake()
{
    onAwake.Raise();
    if (_parts.adManager != nullptr)
        _parts.adManager->RegisterForChanges(*this);
    if (_parts.iapManager != nullptr)
        _parts.iapManager->RegisterListener(*this);
    // Comes last, so that both managers already know this object if a listener finishes loading at
    // once.
    onStateLoadBegin.Raise();
}

void LifecycleManager::OnDestroy()
{
    if (_parts.adManager != nullptr)
        _parts.adManager->UnregisterFromChanges(*this);
    if (_parts.iapManager != nullptr)
        _parts.iapManager->UnregisterListener(*this);
}

void LifecycleManager::OnApplicationPause(bool paused)
{
    const State current = _state;
    // Play is the one state that a pause interrupts; during Simulation, for example, neither
    // branch applies. On return, Pause leads to Simulation and NoSimPause straight to Play.
    if (paused && current == State::Play)
        OnPause();
    else if (current == State::Pause || current == State::NoSimPause)
        MoveOutOfState(current);
}

void LifecycleManager::MoveOutOfState(State from)
{
    if (const State current = _state; current != from)
    {
        Log::Warning("Unable to move out from state {0}, when in {1} state", NameOf(from), NameOf(current));
        return;
    }
    // Cleared before StateAfter reads it, or Optimization would follow itself again and again.
    if (from == State::Optimization)
        _runOptimization = false;
    // Stored first, because the work may be done before the event returns.
    const State next = StateAfter(from);
    _state = next;
    Announce(next);
}

LifecycleManager::State LifecycleManager::StateAfter(State from) const
{
    switch (from)
    {
    case State::StateLoad:
        return State::Initialization;
    case State::Initialization:
        // Without a save file this is a first run. With one, Simulation is entered only if there
        // is a session to resume.
        if (!_parts.persister.stateFileExists())
            return State::FirstRun;
        return _parts.persister.hasSessionToResume() ? State::Simulation : State::Play;
    case State::Simulation:
    case State::Optimization:
        return StateAfterSimulation();
    case State::Pause:
        return State::Simulation;
    default:
        return State::Play;
    }
}

LifecycleManager::State LifecycleManager::StateAfterSimulation() const
{
    if (_runOptimization)
        return State::Optimization;
    const auto& result = _parts.simulator.GetSimulationResult();
    // A missing result or one of zero skips the welcome screen.
    return result && result->isNonZero() ? State::WelcomeBack : State::Play;
}

void LifecycleManager::Announce(State state)
{
    switch (state)
    {
    case State::Initialization:
        return OnGameLogicInitializationBegin();
    case State::Simulation:
        return OnSimulationBegin();
    case State::Optimization:
        return OnOptimizationBegin();
    case State::FirstRun:
        return OnFirstGameBegin();
    case State::WelcomeBack:
        return OnWelcomeScreenBegin();
    case State::Play:
        return OnPlayBegin();
    // StateLoad and the two pauses have no work to start here.
    default:
        return;
    }
}

Task LifecycleManager::SkipAhead()
{
    // The old scale is kept for the way back: from 1, with a skip time of 30, the engine runs at
    // 30 during the wait and returns to 1 before Play begins.
    const float timeScale = Engine::timeScale();
    Engine::SetTimeScale(timeScale * _parts.config.initialSkipTime());
    co_await Seconds(1);
    Engine::SetTimeScale(timeScale);
    MoveOutOfState(State::FirstRun);
}

} // namespace Nimbo
