/*
 * Builds one desk as a chain of queue, permit and gate, and turns what happens in these nodes into
 * events. Passenger events go first to the desk's own listeners and then to those of the section.
 * While the permit is enabled, a passenger needs a tap through Proceed to reach the gate;
 * automation disables it. The section must exist before the desk is initialised, since the chain
 * is appended to it.
 */
#include "game/airport/terminal/GatewayController.h"

namespace Nimbo {

void GatewayController::Proceed()
{
    _manualControl.Increment();
    _eventAdapter.onManualProceed.Raise();
}

void GatewayController::OnConfigure()
{
    // The reset precedes the base step, so anything the base sets on the attributes is not wiped
    // again.
    _config.Reset();
    AttributesHolder::OnConfigure();
}

void GatewayController::Initialize()
{
    GatewaySection& section = *_sectionController.section();
    _queue = CreateQueue(section);
    _gate = CreatePassengerGate(section);
    _queue->SetName(name() + " Queue");
    _gate->SetName(name() + " Gate");
    // Queue and gate must both exist by now, for the chain is given their addresses. The desk owns
    // them and has to keep them as long as the section uses the chain.
    OnCreateChain(section, *_queue, _manualControl, *_gate);

    _queue->onUnitProcessed.Add(*this, &GatewayController::OnQueueProcess);
    _queue->onUnitReadyToPull.Add(*this, &GatewayController::OnInQueue);
    _queue->onAveragePullTimer.Add(*this, &GatewayController::OnQueuePullTimerChanged);
    _gate->onFlowStarted.Add(*this, &GatewayController::OnGateEnter);
    _gate->onFlowProgress.Add(*this, &GatewayController::OnGateProgress);
    _gate->onFlowCompleted.Add(*this, &GatewayController::OnGateExit);
}

void GatewayController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // Attributes are told apart by address, which works because the desk exposes its own copy of
    // the configuration. Power needs no further step, as the gate reads it at each use.
    if (&attribute == &_config.power())
    {
        _eventAdapter.onPowerUpgrade.Raise(*this, attribute);
    }
    else if (&attribute == &_config.queueSize())
    {
        // Before initialisation there is no queue to resize; CreateQueue will read the upgraded
        // size itself.
        if (_queue && _queue->capacity() != queueSize())
            _queue->SetCapacity(queueSize());
        _eventAdapter.onQueueUpgrade.Raise(*this, attribute);
    }
}

std::unique_ptr<PassengerQueue> GatewayController::CreateQueue(GatewaySection& /*section*/)
{
    return std::make_unique<PassengerQueue>(queueSize(),
                                            [this](auto& /*queue*/, UnitId id) { return CalculateQueueTime(id); });
}

std::unique_ptr<Gateway> GatewayController::CreatePassengerGate(GatewaySection& /*section*/)
{
    return std::make_unique<Gateway>(*this);
}

void GatewayController::OnCreateChain(GatewaySection& section, PassengerQueue& queue, UnitFlowSemaphore& permit,
                                      Gateway& gate)
{
    UnitFlowChain* chain = section.AppendChain({&queue, &permit, &gate});
    permit.SetNextNode(gate, false);
    // The chain is null when the section is full, so an override of OnChainCreated must allow for
    // that.
    OnChainCreated(chain);
}

float GatewayController::CalculateQueueTime(UnitId id)
{
    // The time in the queue is the walk to the passenger's place: a distance of 6 at a flow speed
    // of 2 gives 3.
    return _sectionController.QueueDistanceCallback(*this, id) / TerminalSection::flowSpeed();
}

void GatewayController::OnQueueProcess(UnitId id, DataDirection direction)
{
    // A push into the queue is an arrival; the other direction means that the passenger is leaving
    // it.
    const bool entering = direction == DataDirection::Push;
    const GatewaySectionEventAdapter& section = _sectionController.events();
    (entering ? _eventAdapter.onGoToQueue : _eventAdapter.onExitFromQueue).Raise();
    (entering ? section.onGoToQueue : section.onExitFromQueue).Raise(_sectionController, *this, id);
}

void GatewayController::OnInQueue(UnitId id)
{
    _eventAdapter.onInQueue.Raise();
    // The prompt for a tap is raised only if no passenger is counted as ready and the desk is
    // idle. Whoever arrives behind others, or at a busy desk, is covered by the prompt in
    // OnGateExit.
    if (_manualControl.enabled() && _queue->readyToPull() == 0 && _gate->isIdle())
        _eventAdapter.onWatingForManualProceed.Raise();
    _sectionController.events().onInQueue.Raise(_sectionController, *this, id);
}

void GatewayController::OnQueuePullTimerChanged(float timer)
{
    _eventAdapter.onWaitTimerChanged.Raise(timer, static_cast<float>(power()));
}

void GatewayController::OnGateEnter()
{
    _eventAdapter.onGoToGate.Raise();
    // The gate's flow events carry no passenger id, so listeners get 0 here and must not take it
    // for a passenger.
    _sectionController.events().onGoToGate.Raise(_sectionController, *this, 0);
}

void GatewayController::OnGateExit()
{
    _eventAdapter.onExitFromGate.Raise();
    // The desk is free again, so those still waiting need a new tap.
    if (_manualControl.enabled() && _queue->readyToPull() > 0)
        _eventAdapter.onWatingForManualProceed.Raise();
    _sectionController.events().onExitFromGate.Raise(_sectionController, *this, 0);
}

} // namespace Nimbo
