/*
 * Two events drive a controller here, and either may come first: the end of the load enables it,
 * while being configured restores its record and registers for its changes. OnEnable catches up on
 * whichever has already happened, and OnDisable lets go of both events and of the change handlers.
 */
#include "game/core/save/ControllerPersister.h"

#include "game/core/save/GameStatePersister.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Nimbo {

void ControllerPersisterBase::OnEnable()
{
    if (_controller.initialized())
    {
        throw std::logic_error(
            fmt::format("Target {0} already initialized, can't set initial state!", _controller.name()));
    }

    const bool isLoaded = _statePersister.IsStateLoaded();
    // OnStateLoaded switches it back on.
    if (!isLoaded)
        _controller.SetEnabled(false);

    if (_controller.configured())
        RestoreAndRegister();
    // Even then: one that was hidden before it could initialise is configured afresh, and would lose its levels.
    _controller.onConfigured.Add(*this, &ControllerPersisterBase::OnTargetConfigured);

    if (isLoaded)
        OnStateLoaded();
    else
        _statePersister.onStateLoaded.Add(*this, &ControllerPersisterBase::OnStateLoaded);
}

void ControllerPersisterBase::OnDisable()
{
    _controller.onConfigured.Remove(*this, &ControllerPersisterBase::OnTargetConfigured);
    _statePersister.onStateLoaded.Remove(*this, &ControllerPersisterBase::OnStateLoaded);
    Unregister();
}

void ControllerPersisterBase::OnStateLoaded()
{
    _statePersister.onStateLoaded.Remove(*this, &ControllerPersisterBase::OnStateLoaded);
    _controller.SetEnabled(true);
}

void ControllerPersisterBase::OnTargetConfigured()
{
    _controller.onConfigured.Remove(*this, &ControllerPersisterBase::OnTargetConfigured);
    // OnEnable has registered already if the controller was configured by then; dropping that
    // first keeps the handlers from being added twice.
    Unregister();
    RestoreAndRegister();
}

} // namespace Nimbo
