/*
 * Moves passengers between the terminal and the aircraft through two timed lines, one for boarding
 * and one for unboarding. Each line holds a passenger for the length of the path divided by the
 * walking speed, and its pushes and pulls become the events for setting out and arriving.
 * Unboarding also has to pass a semaphore, which DoNext opens for one passenger at a time until
 * automation disables it.
 */
#include "game/airport/airside/BoardingHandler.h"

#include "game/config/ResourceKind.h"
#include "game/core/NimboGame.h"

namespace Nimbo {
namespace {

std::shared_ptr<IResourceProcessor> AsProcessor(IUnitProcessor& node)
{
    return std::make_shared<ResourceAccumulatorWrapper>(node, ResourceKind::Passenger);
}

} // namespace

// A push into the line is a passenger setting out, a pull is one arriving. Unboarding below reads
// the direction in the same way.
void BoardingHandlerEventAdapter::OnBoardingProcess(UnitId passenger, DataDirection direction)
{
    (direction == DataDirection::Push ? onGoToAircraft : onEnteredAircraft).Raise(_handler, passenger);
}

void BoardingHandlerEventAdapter::OnUnboardingProcess(UnitId passenger, DataDirection direction)
{
    (direction == DataDirection::Push ? onGoToArrivals : onEnteredArrivals).Raise(_handler, passenger);
}

void BoardingHandlerEventAdapter::OnStallDetected(bool duringBoarding)
{
    (duringBoarding ? onWaitingForPassengersBoarding : onWaitingForManualProceed).Raise();
}

// The lambdas reach the distance callbacks through this handler for each passenger, so the
// callbacks can be set after construction. It also means that the handler must stay at its
// address.
BoardingHandler::BoardingHandler(Link<const IPropertyHandlerAttributes> attributes,
                                 PropertyHandlerInstructionAdapter& adapter,
                                 BoardingHandlerEventAdapter& boardingAdapter,
                                 const AircraftHandlingFacility::ICallbacks& callbacks)
    : AircraftPropertyHandler(ResourceKind::Passenger, std::move(attributes), adapter),
      _boardingEventAdapter(boardingAdapter), _callbacks(callbacks),
      _boardingAccumulator(Property::MaxCapacity, ResourceKind::Passenger,
                           [this](auto&, UnitId id) { return WalkingTime(_boardingDistanceCallback, id); }),
      _unboardingAccumulator(Property::MaxCapacity, ResourceKind::Passenger,
                             [this](auto&, UnitId id) { return WalkingTime(_unboardingDistanceCallback, id); }),
      _boardingProcessor(AsProcessor(_boardingAccumulator), _boardingAccumulator.depot()),
      _unboardingProcessor(AsProcessor(_unboardingAccumulator), AsProcessor(_manualControl),
                           _unboardingAccumulator.depot())
{
    SetAutoFindJob(true);
    // Puts the semaphore ahead of the unboarding line, so that a passenger is let through before
    // the walk begins.
    _manualControl.SetNextNode(_unboardingAccumulator, true);
    _boardingAccumulator.onUnitProcessed.Add(boardingAdapter, &BoardingHandlerEventAdapter::OnBoardingProcess);
    _unboardingAccumulator.onUnitProcessed.Add(boardingAdapter, &BoardingHandlerEventAdapter::OnUnboardingProcess);
}

void BoardingHandler::SetBoardingDistanceCallbacks(DistanceCallback boarding, DistanceCallback unboarding)
{
    _boardingDistanceCallback = std::move(boarding);
    _unboardingDistanceCallback = std::move(unboarding);
}

float BoardingHandler::passengerSpeed()
{
    return NimboGame::config().passengerSpeed();
}

float BoardingHandler::WalkingTime(const DistanceCallback& distance, UnitId passenger)
{
    // A path of 12 at a speed of 2 takes 6. Without a callback the walk takes no time.
    return distance ? distance(passenger) / passengerSpeed() : 0;
}

float BoardingHandler::GetMovingDistance(const Endpoint& from, const Endpoint& to) const
{
    return _callbacks.GetDistance(*this, from, to);
}

void BoardingHandler::DoNext()
{
    // A second tap before anyone has got off adds nothing to the semaphore, but the event below is
    // still raised for it.
    _manualControl.Increment();
    _boardingEventAdapter.OnFlowSemaphoreIncremented();
}

// A transfer here has no separate loading and unloading phases, so each step is reported twice: as
// a load at the source and as an unload at the target. The three methods keep these reports in
// pairs, with the same units on both sides.
void BoardingHandler::OnResourceTransferStart(const Endpoint& source, const Endpoint& target, Property& property)
{
    instructionAdapter().OnHandlerLoadInstructionStarted(source, property);
    instructionAdapter().OnHandlerUnloadInstructionStarted(target, property);
}

void BoardingHandler::OnResourceTransfer(const Endpoint& source, const Endpoint& target, Property& property, int units)
{
    instructionAdapter().OnHandlerLoadedInstruction(source, property, units);
    instructionAdapter().OnHandlerUnloadedInstruction(target, property, units);
}

void BoardingHandler::OnResourceTransferComplete(const Endpoint& source, const Endpoint& target, Property& property)
{
    instructionAdapter().OnHandlerLoadInstructionFinished(source, property);
    instructionAdapter().OnHandlerUnloadInstructionFinished(target, property);
}

void BoardingHandler::OnBoardingStalled()
{
    // Passengers still on the way will fill seats yet, so with 3 of them walking nothing is
    // reported. Unboarding has no such test.
    if (_boardingAccumulator.fill() == 0)
        _boardingEventAdapter.OnStallDetected(true);
}

} // namespace Nimbo
