/*
 * Links a desk in the terminal with the aircraft gate of the same index. Once that gate and its
 * stand are initialised, the desk builds its boarding gate, bridges the passenger resource to it
 * and registers itself with the aircraft gate. An aircraft that is ready then sets the count in a
 * lock at the head of the desk's chain, which limits who may join the queue.
 */
#include "game/airport/terminal/PassengerBoardingGateController.h"

#include "game/airport/airside/ApronController.h"
#include "game/config/ResourceKind.h"
#include "platform/base/Log.h"

namespace Nimbo {

BoardingSectionController& PassengerBoardingGateController::sectionController() const
{
    return static_cast<BoardingSectionController&>(GatewayController::sectionController());
}

AircraftGateController* PassengerBoardingGateController::aircraftGate() const
{
    // The section's apron, because a locked desk has to close its gate without ever having woken.
    const ApronController* apron = sectionController().apron.get();
    return apron != nullptr && index() < apron->aircraftStandsCount() ? &apron->GetAircraftGate(index()) : nullptr;
}

void PassengerBoardingGateController::OnAircraftReadyToHandle(Aircraft& aircraft)
{
    const Property* seats = aircraft.GetProperty(ResourceKind::Passenger);
    // Without a passenger property the count is 0, which admits nobody; until the first call the
    // lock is unlimited.
    _gateLock.Set(seats != nullptr ? seats->targetValue() : 0);
}

void PassengerBoardingGateController::OnDependenciesResolved()
{
    Log::Info("Dependencies of {0} resolved", name());
}

void PassengerBoardingGateController::OnControllerActive(bool active)
{
    Log::Info("OnControllerActive: {0} {1}", active, name());
    GatewayController::OnControllerActive(active);
    if (AircraftGateController* gate = aircraftGate())
        gate->SetControllerActive(active);
}

// Initialize takes stand() from this gate, and that throws while the gate has no stand, so the
// desk waits for both. The null test has to come before the calls on the gate.
bool PassengerBoardingGateController::IsReadyToInitialize() const
{
    const AircraftGateController* gate = aircraftGate();
    return GatewayController::IsReadyToInitialize() && gate != nullptr && gate->initialized() &&
           gate->stand().initialized();
}

void PassengerBoardingGateController::Initialize()
{
    GatewayController::Initialize();

    _boardingGate.emplace(*this, stand());
    _boardingGate->onPropertyHandlingStarted.Add(_boardingAdapter,
                                                 &AircraftBoardingEventAdapter::OnPropertyHandlingStarted);
    _boardingGate->onPropertyHandlingFinished.Add(_boardingAdapter,
                                                  &AircraftBoardingEventAdapter::OnPropertyHandlingFinished);

    const auto asResource = [](IUnitProcessor& node) {
        return std::make_shared<ResourceAccumulatorWrapper>(node, ResourceKind::Passenger);
    };
    UnitAccumulator& arrivals = sectionController().section()->unboardingHall();
    _boardingGate->SetResourceProcessor(std::make_shared<ResourceBridge>(asResource(*output()), asResource(arrivals)));
    // Last, because from here on the aircraft gate can ask for boardingGate(), which throws until
    // the member above is filled.
    aircraftGate()->SetBoardingDesk(*this);
}

std::unique_ptr<Gateway> PassengerBoardingGateController::CreatePassengerGate(GatewaySection& /*section*/)
{
    return std::make_unique<PassengerBoardingGate>(*this, stand());
}

void PassengerBoardingGateController::OnCreateChain(GatewaySection& section, PassengerQueue& queue,
                                                    UnitFlowSemaphore& permit, Gateway& gate)
{
    // The lock stands before the queue, so passengers beyond the aircraft's count do not take a
    // place in line.
    UnitFlowChain* chain = section.AppendChain({&_gateLock, &queue, &permit, &gate});
    permit.SetNextNode(gate, false);
    _gateLock.SetNextNode(queue, false);
    OnChainCreated(chain);
}

} // namespace Nimbo
