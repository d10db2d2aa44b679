// The passenger facility of one stand. Its vehicles are the gate's boarding means.
#pragma once

#include "game/airport/airside/AircraftHandlingFacility.h"

namespace Nimbo {

class BoardingHandler;

// The boarding desk owns it, and gives it a resource processor before adding it to the apron: passengers to board are
// pulled from that, and those who got off are pushed into it.
class AircraftBoardingGate final : public AircraftHandlingFacility
{
public:
    AircraftBoardingGate(const IPowerAttribute& handlerPower, AircraftStand& stand)
        : _handlerPower(handlerPower), _aircraftStand(&stand)
    {}

    AircraftStand& aircraftStand() const { return *_aircraftStand; }
    // How fast passengers get off.
    const IPowerAttribute& handlerPower() const { return _handlerPower; }
    int fill() const override { return 0; }

private:
    bool IsPossibleTargetForHandling(const Place& stand) const override;
    bool IsHandlerEligibleForSubject(const IPropertyHandler& handler, const Place& stand) const override;
    InstructionPtr GetHandlerMovementInstruction(Endpoint& from, Endpoint& to, IPropertyHandler& handler) override;
    InstructionSequence GetInstructions(Places candidates, IPropertyHandler& handler) override;

    InstructionPtr Unboard(BoardingHandler& means, int passengers);
    InstructionPtr Board(BoardingHandler& means, int seats);
    std::shared_ptr<Property> SharePassengers() const;

    const IPowerAttribute& _handlerPower;
    Handle<AircraftStand> _aircraftStand;
};

// Held by the boarding desk, which connects it to its gate's events of the same names.
struct AircraftBoardingEventAdapter final : Trackable
{
    Event<> onBoardingStarted;
    Event<> onBoardingFinished;
    Event<> onUnboardingStarted;
    Event<> onUnboardingFinished;

    void OnPropertyHandlingStarted(SubjectHandler<Aircraft>&, const PropertyDemand& demand)
    {
        (demand.dataDirection == DataDirection::Push ? onBoardingStarted : onUnboardingStarted).Raise();
    }

    void OnPropertyHandlingFinished(SubjectHandler<Aircraft>&, const PropertyDemand& demand)
    {
        (demand.dataDirection == DataDirection::Push ? onBoardingFinished : onUnboardingFinished).Raise();
    }
};

} // namespace Nimbo
