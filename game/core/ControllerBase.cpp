/*
 * Takes a controller from waking to initialised. Waking fills its dependencies before the creation
 * hook runs, and each enabling starts a coroutine that configures it, polls until it is ready and
 * initialises it. InitializationList subscribes to its controllers when it wakes and checks the
 * whole list after each one reports.
 */
#include "game/core/ControllerBase.h"

#include "platform/scene/SceneObject.h"

namespace Nimbo {

void ControllerBase::SetControllerActive(bool active)
{
    object().SetActive(active);
    OnControllerActive(active);
}

void ControllerBase::RunWhenInitialized(Action action)
{
    RunWhen(std::move(action), {*this, &ControllerBase::initialized});
}

void ControllerBase::OnWake()
{
    DependencyResolver::ResolveDependencies(*this);
    OnDependenciesResolved();
    OnCreated();
}

void ControllerBase::OnEnable()
{
    OnControllerEnable();
    StartTask(ConfigureAndInitialize());
}

Task ControllerBase::ConfigureAndInitialize()
{
    co_await NextFrame();
    OnConfigure();
    onConfigured.Raise(*this);
    _configured = true;

    // Waits before the first test, so even a controller that is ready at once initialises a frame
    // after it was configured.
    do
        co_await NextFrame();
    while (!IsReadyToInitialize());

    Initialize();
    // Set before the event, because InitializationList reads this flag while handling it.
    _initialized = true;
    OnInitialized();
    onInitialized.Raise(*this);
}

bool InitializationList::isInitializationComplete() const
{
    return std::ranges::all_of(_controllers, [](const auto& listed) { return !listed || listed->initialized(); });
}

void InitializationList::OnWake()
{
    for (const Handle<ControllerBase>& controller : _controllers)
    {
        if (controller)
            controller->onInitialized.Add(*this, &InitializationList::OnControllerInitialized);
    }
}

void InitializationList::OnControllerInitialized(ControllerBase& controller)
{
    // Enabling a controller again raises the event again, and the list wants only the first.
    controller.onInitialized.Remove(*this, &InitializationList::OnControllerInitialized);
    if (isInitializationComplete())
        onInitializationComplete.Raise();
}

} // namespace Nimbo
