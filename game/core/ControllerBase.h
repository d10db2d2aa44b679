// The base of the scene's controllers, which start in the order in which they become ready.
#pragma once

#include "game/core/DependencyResolver.h"
#include "game/core/MonoInvoker.h"

namespace Nimbo {

class ControllerBase;
using ControllerEvent = Event<ControllerBase&>;

// When it wakes, its Resolve members are filled. Each time it is enabled, it is configured a frame later, and then
// initialised in the first later frame in which it is ready.
class ControllerBase : public MonoInvoker, public Dependent
{
public:
    ControllerEvent onConfigured;
    ControllerEvent onInitialized;

    // Neither is ever set back.
    bool configured() const { return _configured; }
    bool initialized() const { return _initialized; }

    // Shows or hides the controller's object.
    void SetControllerActive(bool active);
    // Never runs the action in this frame.
    void RunWhenInitialized(Action action);

protected:
    virtual void OnDependenciesResolved() {}
    virtual void OnCreated() {}
    virtual void OnControllerEnable() {}
    virtual void OnControllerActive(bool /*active*/) {}
    virtual void OnConfigure() {}
    virtual bool IsReadyToInitialize() const = 0;
    virtual void Initialize() = 0;
    virtual void OnInitialized() {}

private:
    void OnWake() final;
    void OnEnable() final;
    Task ConfigureAndInitialize();

    bool _configured = false;
    bool _initialized = false;
};

// Reports when the last of its controllers has been initialised.
class InitializationList final : public Component
{
public:
    explicit InitializationList(const std::vector<ControllerBase*>& controllers = {})
        : _controllers(controllers.begin(), controllers.end())
    {}

    // Before the list wakes.
    void Add(ControllerBase& controller) { _controllers.emplace_back(&controller); }
    bool isInitializationComplete() const;

    Event<> onInitializationComplete;

private:
    void OnWake() override;
    void OnControllerInitialized(ControllerBase& controller);

    std::vector<Handle<ControllerBase>> _controllers;
};

} // namespace Nimbo
