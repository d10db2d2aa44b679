// A boarding means in the simulation: passengers walk through it between the terminal and the aircraft.
#pragma once

#include "engine/unitflow/TimedUnitAccumulator.h"
#include "engine/unitflow/UnitFlowChain.h"
#include "game/airport/airside/AircraftHandlingFacility.h"
#include "game/airport/airside/AircraftPropertyHandler.h"

#include <functional>

namespace Nimbo {

class BoardingHandlerController;

using BoardingHandlerEvent = Event<BoardingHandlerController&, UnitId>;

class BoardingHandlerEventAdapter final : public Trackable
{
public:
    explicit BoardingHandlerEventAdapter(BoardingHandlerController& controller) : _handler(controller) {}

    // One passenger sets out and arrives.
    BoardingHandlerEvent onGoToAircraft;
    BoardingHandlerEvent onEnteredAircraft;
    BoardingHandlerEvent onGoToArrivals;
    BoardingHandlerEvent onEnteredArrivals;

    // Seats are empty and nobody is on the way.
    Event<> onWaitingForPassengersBoarding;
    // The next passenger needs a tap to get off, and got it.
    Event<> onWaitingForManualProceed;
    Event<> onManualProceed;

    void OnBoardingProcess(UnitId passenger, DataDirection direction);
    void OnUnboardingProcess(UnitId passenger, DataDirection direction);
    void OnStallDetected(bool duringBoarding);
    void OnFlowSemaphoreIncremented() { onManualProceed.Raise(); }

private:
    BoardingHandlerController& _handler;
};

// Always finds its jobs by itself. Until it is automated, each passenger needs a tap to get off.
class BoardingHandler final : public AircraftPropertyHandler
{
public:
    using DistanceCallback = std::function<float(UnitId)>;
    using AircraftFilter = std::function<bool(const Aircraft&)>;

    BoardingHandler(Link<const IPropertyHandlerAttributes> attributes, PropertyHandlerInstructionAdapter& adapter,
                    BoardingHandlerEventAdapter& boardingAdapter,
                    const AircraftHandlingFacility::ICallbacks& callbacks);

    void SetBoardingDistanceCallbacks(DistanceCallback boarding, DistanceCallback unboarding);
    void SetAircraftFilter(AircraftFilter filter) { _aircraftFilter = std::move(filter); }
    bool CanHandleAircraft(const Aircraft& aircraft) const { return !_aircraftFilter || _aircraftFilter(aircraft); }

    static float passengerSpeed();
    float GetMovingDistance(const Endpoint& from, const Endpoint& to) const;

    // Lets one more passenger off. Taps do not add up.
    void DoNext();
    void SetAutomationEnabled() { _manualControl.SetEnabled(false); }
    bool IsAutomationEnabled() const { return !_manualControl.enabled(); }

    // Whoever is pushed into one of these can be pulled out once they have walked its length.
    IPropertyProcessor& GetPropertyProcessor() override { return _boardingProcessor; }
    IPropertyProcessor& GetUnboardingProcessor() { return _unboardingProcessor; }

    void OnResourceTransferStart(const Endpoint& source, const Endpoint& target, Property& property);
    void OnResourceTransfer(const Endpoint& source, const Endpoint& target, Property& property, int units);
    void OnResourceTransferComplete(const Endpoint& source, const Endpoint& target, Property& property);
    void OnBoardingStalled();
    void OnUnboardingStalled() { _boardingEventAdapter.OnStallDetected(false); }

private:
    static float WalkingTime(const DistanceCallback& distance, UnitId passenger);

    BoardingHandlerEventAdapter& _boardingEventAdapter;
    const AircraftHandlingFacility::ICallbacks& _callbacks;
    DistanceCallback _boardingDistanceCallback;
    DistanceCallback _unboardingDistanceCallback;
    AircraftFilter _aircraftFilter;

    TimedUnitAccumulator _boardingAccumulator;
    TimedUnitAccumulator _unboardingAccumulator;
    UnitFlowSemaphore _manualControl{1};
    DelegatePropertyProcessor _boardingProcessor;
    PropertyBridge _unboardingProcessor;
};

} // namespace Nimbo
