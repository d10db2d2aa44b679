// A boarding desk. It admits as many passengers as the aircraft at its stand wants, and unlocking it opens that stand.
#pragma once

#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/GatewayController.h"

namespace Nimbo {

class Aircraft;
class AircraftBoardingEventAdapter;
class AircraftBoardingGate;
class AircraftGateController;

class PassengerBoardingGateController final : public GatewayController
{
public:
    PassengerBoardingGateController(const GatewayConfig& config, BoardingSectionController& sectionController);
    ~PassengerBoardingGateController() override;

    BoardingSectionController& sectionController() const;
    AircraftBoardingEventAdapter& boardingEvents() { return *_boardingAdapter; }
    // The stand's passenger facility. Null until the desk is initialised.
    AircraftBoardingGate* boardingGate() const { return _boardingGate.get(); }
    // The apron's gate of the same index, and its stand. Null while there is none.
    AircraftGateController* aircraftGate() const;
    AircraftStand* stand() const;

    // Replaces whatever was left of the last aircraft's seats.
    void OnAircraftReadyToHandle(const Aircraft& aircraft);
    void OnAircraftHandlingDone(const Aircraft& /*aircraft*/) {}

private:
    void OnDependenciesResolved() override;
    void OnControllerActive(bool active) override;
    bool IsReadyToInitialize() const override;
    void Initialize() override;
    std::unique_ptr<Gateway> CreatePassengerGate(GatewaySection& section) override;
    void OnCreateChain(GatewaySection& section, PassengerQueue& queue, UnitFlowSemaphore& permit,
                       Gateway& gate) override;

    std::unique_ptr<AircraftBoardingEventAdapter> _boardingAdapter;
    std::unique_ptr<AircraftBoardingGate> _boardingGate;
    UnitFlowSemaphore _gateLock{IUnitProcessor::Unlimited};
};

} // namespace Nimbo
