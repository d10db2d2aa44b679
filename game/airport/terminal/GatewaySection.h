// A section whose hall feeds parallel desks, and the two nodes that a desk adds to it.
#pragma once

#include "engine/unitflow/ParallelUnitFlow.h"
#include "engine/unitflow/UnitFlowResistor.h"
#include "game/airport/terminal/TerminalSection.h"

#include <optional>

namespace Nimbo {

class TerminalSectionConfig;

class PassengerQueue final : public TimedUnitAccumulator
{
public:
    PassengerQueue(int capacity, TimerCallback calculateQueueTime);
};

// The desk itself. Its power is read at every use, so an upgrade acts at once.
class Gateway : public UnitFlowResistor
{
public:
    explicit Gateway(const IPowerAttribute& power);

    double power() const override { return _power.power(); }

private:
    const IPowerAttribute& _power;
};

class GatewaySection : public TerminalSection, public IParallelUnitFlowOutput
{
public:
    static constexpr int kMaxChainCount = 18;

    GatewaySection(const TerminalSectionConfig& config, SectionEventAdapter& adapter, HallCallback hallCallback);

    // Null when the section has all the chains that it can take.
    UnitFlowChain* AppendChain(std::vector<UnitNode> nodes);
    // While there is no desk, passengers go straight from this hall to the next.
    void ConnectToOutput(UnitAccumulator& output) override;
    void OnAttributesUpgraded();

    // The desks, or once they are joined, the hall that they lead into.
    int outputsCount() const override { return _flowJoin ? 1 : _flowSplitter.outputsCount(); }
    std::span<const UnitNode> GetOutputs() const override;

protected:
    ParallelUnitFlowSplitter& flowSplitter() { return _flowSplitter; }

    // Less is served first: here the chain with the most room in its first node.
    virtual std::int64_t FlowChainPreference(const UnitFlowChain& chain) const;
    virtual void OnChainAdded(UnitFlowChain* /*chain*/) {}

private:
    const TerminalSectionConfig& _sectionConfig;
    ParallelUnitFlowSplitter _flowSplitter;
    std::optional<ParallelUnitFlowJoin> _flowJoin;
    UnitNode _joinOutput;
};

} // namespace Nimbo
