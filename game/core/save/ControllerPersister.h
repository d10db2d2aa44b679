// The link between a live controller and its record in the saved game.
#pragma once

#include "game/core/ControllerBase.h"

namespace Nimbo {

class GameStatePersister;

// Holds the controller back until the save is loaded, restores it once it is configured, and then follows its changes.
class ControllerPersisterBase : public Component
{
public:
    int executionRank() const override { return -90; }

protected:
    ControllerPersisterBase(GameStatePersister& statePersister, ControllerBase& controller)
        : _statePersister(statePersister), _controller(controller)
    {}

    GameStatePersister& statePersister() const { return _statePersister; }
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void RestoreAndRegister() = 0;
    virtual void Unregister() = 0;

    void OnStateLoaded();
    void OnTargetConfigured();

    GameStatePersister& _statePersister;
    ControllerBase& _controller;
};

template <class Controller, class State>
class ControllerPersister : public ControllerPersisterBase
{
public:
    ControllerPersister(GameStatePersister& statePersister, State& state, Controller& target)
        : ControllerPersisterBase(statePersister, target), _state(state), _target(target)
    {}

    State& state() const { return _state; }
    Controller& target() const { return _target; }

protected:
    virtual void RegisterForChanges(Controller& target) = 0;
    // Also called when nothing is registered.
    virtual void UnregisterFromChanges(Controller& target) = 0;
    virtual void RestoreState(Controller& target) = 0;

private:
    void RestoreAndRegister() final
    {
        RestoreState(_target);
        RegisterForChanges(_target);
    }
    void Unregister() final { UnregisterFromChanges(_target); }

    State& _state;
    Controller& _target;
};

} // namespace Nimbo
