// The sections at the end of the arriving passengers' road: the baggage claim and the two kinds of exit.
#pragma once

#include "engine/unitflow/UnitFlowChain.h"
#include "game/airport/terminal/TerminalSectionController.h"
#include "platform/animation/SplinePath.h"

#include <optional>
#include <vector>

namespace Nimbo {

class VehicleMovementController;

// Lets everybody out of the game, until a later section connects to it.
class TerminalExit final : public TerminalSection
{
public:
    TerminalExit(SectionEventAdapter& adapter, HallCallback hallCallback);

    void ConnectToOutput(UnitAccumulator& output) override { _disposeChain.emplace(input(), output); }

private:
    InfiniteAccumulator _outside;
    std::optional<UnitFlowChain> _disposeChain;
};

// Keeps everybody, until a later section connects to it.
class BaggageClaim final : public TerminalSection
{
public:
    BaggageClaim(SectionEventAdapter& adapter, HallCallback hallCallback);

    void ConnectToOutput(UnitAccumulator& output) override { _chain.emplace(input(), output); }

private:
    std::optional<UnitFlowChain> _chain;
};

// The end of the line: passengers fill a transporter, and wait in the hall while it is full.
class AirportExit final : public TerminalSection
{
public:
    AirportExit(const TerminalSectionConfig& config, SectionEventAdapter& adapter, HallCallback hallCallback);

    int transporterFill() const { return _transporterAccumulator.fill(); }
    bool IsTransporterFull() const { return _transporterAccumulator.isFull(); }
    void ResetTransporterFill() { _transporterAccumulator.ResetFill(); }
    void ConnectToOutput(UnitAccumulator& /*output*/) override {}

    Event<> onTransporterFull;

private:
    UnitAccumulator _transporterAccumulator;
    UnitFlowChain _disposeChain;
};

class TerminalExitController final : public TerminalSectionController
{
public:
    TerminalExitController(TerminalSectionConfig& config, TerminalSectionController& previousSection)
        : TerminalSectionController(config, &previousSection)
    {}

    SectionEventAdapter& events() override { return _adapter; }

private:
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;

    SectionEventAdapter _adapter{*this};
};

class BaggageClaimController final : public TerminalSectionController
{
public:
    BaggageClaimController(TerminalSectionConfig& config, TerminalSectionController& previousSection)
        : TerminalSectionController(config, &previousSection)
    {}

    SectionEventAdapter& events() override { return _eventAdapter; }

private:
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;

    SectionEventAdapter _eventAdapter{*this};
};

class AirportExitController final : public TerminalSectionController
{
public:
    static constexpr float kTransporterSpeed = 10;

    // The first of the transporters drives the path whenever it is full.
    AirportExitController(TerminalSectionConfig& config, TerminalSectionController& previousSection, PathPtr path,
                          const std::vector<VehicleMovementController*>& transporters);

    AirportExit* section() const { return static_cast<AirportExit*>(TerminalSectionController::section()); }
    SectionEventAdapter& events() override { return _adapter; }

    // The scene calls this when the transporter is back. Until then nobody leaves.
    void ResetSectionFill();

    // Raised as a passenger enters or leaves the hall, so it does not yet count the one who is leaving.
    StringEvent onTransporterFillChanged;

private:
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;
    void OnTransporterFull();

    SectionEventAdapter _adapter{*this};
    PathPtr _path;
    std::vector<Handle<VehicleMovementController>> _transporters;
};

} // namespace Nimbo
