// A splitter spreads one input over parallel chains, and a join gathers their ends into one output.
#pragma once

#include "engine/unitflow/UnitFlowChain.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace NimboEngine {

class IParallelUnitFlowOutput : public virtual Trackable
{
public:
    virtual int outputsCount() const = 0;

    // Asked every tick, and valid until the next call.
    virtual std::span<const UnitNode> GetOutputs() const = 0;

    // Throws std::out_of_range for an index outside GetOutputs().
    virtual IUnitProcessor& GetOutput(int index) const;
};

// Owns its chains. Each tick it sorts them by preference, stably, and serves them in that order; what is left goes to
// the fallback chain.
class ParallelUnitFlowSplitter : public EngineObject, public IParallelUnitFlowOutput
{
public:
    // Less is served first. Asked once for each chain in every tick with a unit to give.
    using Preference = std::function<std::int64_t(const UnitFlowChain&)>;

    enum class PullMode
    {
        OnePerChain = 0,
        Max = 1, // the first chain with room gets everything, and must be able to take it
    };

    ParallelUnitFlowSplitter(IUnitProcessor& sharedInput, Preference preference, int maxChainCount);

    // Null, and nothing changes, without nodes or when the splitter is full: AppendChain({&queue, &permit, &desk}).
    UnitFlowChain* AppendChain(std::vector<UnitNode> nodes);
    UnitFlowChain& SetFallback(std::vector<UnitNode> nodes);

    // Asked once in every tick with a unit to give: true serves the fallback chain before the others.
    void SetFallbackSwitch(std::function<bool()> fallbackFirst) { _fallbackFirstSwitch = std::move(fallbackFirst); }
    void SetMaxChainCount(int count) { _maxChainsCount = count; }
    void SetPullMode(PullMode mode) { _pullAmountPerChain = mode == PullMode::Max ? IUnitProcessor::kUnlimited : 1; }

    int chainCount() const { return static_cast<int>(_flowChains.size()); }

    // The fallback chain's end is among the outputs but is not counted.
    int outputsCount() const override { return chainCount(); }
    std::span<const UnitNode> GetOutputs() const override { return _outputs; }

    void EngineUpdate() override;

private:
    void Distribute(int units);

    // Answers the units that the chain took.
    int Serve(UnitFlowChain* chain, int units);

    UnitNode _sharedInput;
    std::vector<std::unique_ptr<UnitFlowChain>> _flowChains;
    std::unique_ptr<UnitFlowChain> _fallbackChain;
    std::vector<UnitNode> _outputs;
    Preference _preference;
    std::vector<std::int64_t> _preferences; // of the chains in their order, while they are sorted
    std::function<bool()> _fallbackFirstSwitch;
    int _maxChainsCount;
    int _pullAmountPerChain = 1;
};

// Each tick takes one unit from every output that has one, in order, while the shared output has room.
class ParallelUnitFlowJoin : public EngineObject
{
public:
    ParallelUnitFlowJoin(IParallelUnitFlowOutput& parallelFlow, IUnitProcessor& sharedOutput)
        : _parallelFlow(&parallelFlow), _sharedOutput(&sharedOutput)
    {}

    // Where units come from while the flow has no outputs.
    void SetFallback(IUnitProcessor& node) { _fallback = &node; }
    IUnitProcessor& output() const { return *_sharedOutput; }

    void EngineUpdate() override;

private:
    int Gather(int room);

    Handle<IParallelUnitFlowOutput> _parallelFlow;
    UnitNode _fallback;
    UnitNode _sharedOutput;
};

} // namespace NimboEngine
