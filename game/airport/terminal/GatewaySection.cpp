/*
 * Spreads the passengers of one hall over parallel desk chains and joins them into the next hall.
 * Desks append their chains to the splitter, at most 18 of them, and the splitter ranks them by
 * FlowChainPreference. ConnectToOutput adds the join, after which the section reports the next
 * hall as its sole output.
 */
#include "game/airport/terminal/GatewaySection.h"

#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

PassengerQueue::PassengerQueue(int capacity, TimerCallback calculateQueueTime)
    : TimedUnitAccumulator(capacity, ResourceKind::Passenger, std::move(calculateQueueTime))
{}

Gateway::Gateway(const IPowerAttribute& power) : UnitFlowResistor(ResourceKind::Passenger), _power(power) {}

// The lambda defers the virtual call, so a derived section's own preference is used once it is
// built.
GatewaySection::GatewaySection(const TerminalSectionConfig& config, SectionEventAdapter& adapter,
                               HallCallback hallCallback)
    : TerminalSection(config.capacity(), adapter, std::move(hallCallback)), _sectionConfig(config),
      _flowSplitter(
          input(), [this](const UnitFlowChain& chain) { return FlowChainPreference(chain); }, kMaxChainCount)
{
    input().SetName(config.name() + " Hall");
}

UnitFlowChain* GatewaySection::AppendChain(std::vector<UnitNode> nodes)
{
    UnitFlowChain* chain = _flowSplitter.AppendChain(std::move(nodes));
    // The hook also runs when the splitter refused the chain, so an override has to accept null.
    OnChainAdded(chain);
    return chain;
}

void GatewaySection::ConnectToOutput(UnitAccumulator& output)
{
    _flowJoin.emplace(_flowSplitter, output).SetFallback(input());
    // GetOutputs hands out a span over this member, so it must be set along with the join.
    _joinOutput = &output;
}

void GatewaySection::OnAttributesUpgraded()
{
    if (capacity() != _sectionConfig.capacity())
        input().SetCapacity(_sectionConfig.capacity());
}

std::span<const UnitNode> GatewaySection::GetOutputs() const
{
    return _flowJoin ? std::span(&_joinOutput, 1) : _flowSplitter.GetOutputs();
}

std::int64_t GatewaySection::FlowChainPreference(const UnitFlowChain& chain) const
{
    // The sign turns most room into least value: room for 5 gives -5 and comes before room for 2,
    // which gives -2.
    return -std::int64_t{chain.GetAmountAvailable(DataDirection::Push)};
}

} // namespace Nimbo
