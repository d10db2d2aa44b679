// A boarding desk. It admits as many passengers as the aircraft at its stand wants, and unlocking it opens that stand.
#pragma once

#include "game/airport/airside/AircraftBoardingGate.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/GatewayController.h"

namespace Nimbo {

class PassengerBoardingGateController final : public GatewayController, public IBoardingDesk
{
public:
    PassengerBoardingGateController(const GatewayConfig& config, BoardingSectionController& sectionController)
        : GatewayController(config, sectionController)
    {}

    BoardingSectionController& sectionController() const;
    AircraftBoardingEventAdapter& boardingEvents() { return _boardingAdapter; }
    // The stand's passenger facility. Throws until the desk is initialised.
    AircraftBoardingGate& boardingGate() override { return _boardingGate.value(); }
    // The apron's gate of the same index. Null when there is none.
    AircraftGateController* aircraftGate() const;
    // Throws until that gate has its stand.
    AircraftStand& stand() const { return Handle(aircraftGate())->stand().stand(); }

    // Replaces whatever was left of the last aircraft's seats.
    void OnAircraftReadyToHandle(Aircraft& aircraft) override;

private:
    void OnDependenciesResolved() override;
    void OnControllerActive(bool active) override;
    bool IsReadyToInitialize() const override;
    void Initialize() override;
    std::unique_ptr<Gateway> CreatePassengerGate(GatewaySection& section) override;
    void OnCreateChain(GatewaySection& section, PassengerQueue& queue, UnitFlowSemaphore& permit,
                       Gateway& gate) override;

    AircraftBoardingEventAdapter _boardingAdapter;
    std::optional<AircraftBoardingGate> _boardingGate;
    UnitFlowSemaphore _gateLock{IUnitProcessor::kUnlimited};
};

} // namespace Nimbo
