// The last section for those who depart and the first for those who arrive. It has one desk for each aircraft stand.
#pragma once

#include "game/airport/terminal/GatewaySectionController.h"

namespace Nimbo {

class AircraftStand;
class ApronController;
class BoardingSectionConfig;

class PassengerBoardingGate final : public Gateway
{
public:
    PassengerBoardingGate(const IPowerAttribute& power, AircraftStand& stand) : Gateway(power), _stand(stand) {}

    AircraftStand& stand() const { return _stand; }

private:
    AircraftStand& _stand;
};

class BoardingSection final : public GatewaySection
{
public:
    BoardingSection(const BoardingSectionConfig& config, SectionEventAdapter& adapter, HallCallback hallCallback);

    // Where passengers are put off their aircraft.
    UnitAccumulator& unboardingHall() { return _unboardingHall; }
    // Only arriving passengers go on to the next section: the others leave by air.
    void ConnectToOutput(UnitAccumulator& output) override { _chain.emplace(_unboardingHall, output); }

private:
    // The desk whose aircraft was announced first is served first.
    // The desk whose aircraft came first.
    std::int64_t FlowChainPreference(const UnitFlowChain& chain) const override;

    UnitAccumulator _unboardingHall;
    std::optional<UnitFlowChain> _chain;
};

// Its children are PassengerBoardingGateControllers.
class BoardingSectionController final : public GatewaySectionController
{
public:
    BoardingSectionController(BoardingSectionConfig& config, TerminalSectionController& previousSection);

    BoardingSection* section() const { return static_cast<BoardingSection*>(TerminalSectionController::section()); }
    BoardingSectionConfig& config() const;

    // Brings the desk's stand into the apron's service.
    void OnGateInitialized(GatewayController& desk) override;
    float GetPerformance() const override;

    Resolve<ApronController> apron;

private:
    bool IsReadyToInitialize() const override;
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;
};

} // namespace Nimbo
