/*
 * Moves units from one shared input into parallel chains and collects what comes out of them. The
 * splitter reads the input's stock once per tick, lets Distribute() rank the chains, and moves
 * units through Serve(), which is also the way into the fallback chain. The join sees only the
 * list of end nodes that the splitter publishes, so the two share no state beyond those nodes.
 */
#include "engine/unitflow/ParallelUnitFlow.h"

#include <algorithm>
#include <stdexcept>

namespace NimboEngine {

namespace {

int TakeOne(const UnitNode& node)
{
    return AvailableAt(node, DataDirection::Pull) > 0 ? node->Process(1, DataDirection::Pull) : 0;
}

} // namespace

IUnitProcessor& IParallelUnitFlowOutput::GetOutput(int index) const
{
    const std::span<const UnitNode> outputs = GetOutputs();
    if (index < 0 || index >= std::ssize(outputs))
        throw std::out_of_range("No unit-flow output at index " + std::to_string(index));
    return *outputs[static_cast<std::size_t>(index)];
}

ParallelUnitFlowSplitter::ParallelUnitFlowSplitter(IUnitProcessor& sharedInput, Preference preference,
                                                   int maxChainCount)
    : _sharedInput(&sharedInput), _preference(std::move(preference)), _maxChainsCount(maxChainCount)
{}

UnitFlowChain* ParallelUnitFlowSplitter::AppendChain(std::vector<UnitNode> nodes)
{
    if (nodes.empty() || chainCount() >= _maxChainsCount)
        return nullptr;
    // Read before the nodes are moved away. Ends stay in the order they were added, while
    // Distribute() reorders _flowChains, so an output's index does not identify a chain.
    _outputs.push_back(nodes.back());
    return _flowChains.emplace_back(std::make_unique<UnitFlowChain>(std::move(nodes))).get();
}

UnitFlowChain& ParallelUnitFlowSplitter::SetFallback(std::vector<UnitNode> nodes)
{
    // Copied, not moved, because back() is still needed. An empty list throws in the chain's
    // constructor, before back() is reached.
    _fallbackChain = std::make_unique<UnitFlowChain>(nodes);
    _outputs.push_back(nodes.back());
    return *_fallbackChain;
}

void ParallelUnitFlowSplitter::EngineUpdate()
{
    if (const int units = AvailableAt(_sharedInput, DataDirection::Pull); units > 0)
        Distribute(units);
    OnEngineUpdate();
}

void ParallelUnitFlowSplitter::Distribute(int units)
{
    if (_fallbackFirstSwitch && _fallbackFirstSwitch())
        units -= Serve(_fallbackChain.get(), units);
    if (units <= 0)
        return;

    // Stably, by insertion, which leaves chains that are already in order as they are.
    _preferences.clear();
    for (const std::unique_ptr<UnitFlowChain>& chain : _flowChains)
        _preferences.push_back(_preference(*chain));
    // Preferences 5, 3, 3 for chains A, B, C give B, C, A. Both arrays swap together so that each
    // value stays with its chain. The new order is kept, so ties in the next tick follow this
    // tick's order.
    for (std::size_t sorted = 1; sorted < _flowChains.size(); ++sorted)
    {
        for (std::size_t i = sorted; i > 0 && _preferences[i] < _preferences[i - 1]; --i)
        {
            std::swap(_preferences[i], _preferences[i - 1]);
            std::swap(_flowChains[i], _flowChains[i - 1]);
        }
    }

    // By index, because a listener may append a chain.
    for (std::size_t i = 0; i < _flowChains.size() && units > 0; ++i)
        units -= Serve(_flowChains[i].get(), units);
    if (units > 0)
        Serve(_fallbackChain.get(), units);
}

int ParallelUnitFlowSplitter::Serve(UnitFlowChain* chain, int units)
{
    if (!chain || chain->GetAmountAvailable(DataDirection::Push) <= 0)
        return 0;
    // With one unit per chain, 5 units and three chains with room, each chain takes 1, the
    // fallback takes 1 if it has room, and the last stays in the input.
    const int taken = _sharedInput->Process(std::min(_pullAmountPerChain, units), DataDirection::Pull);
    chain->Process(taken, DataDirection::Push);
    return taken;
}

void ParallelUnitFlowJoin::EngineUpdate()
{
    OnEngineUpdate();

    const int room = AvailableAt(_sharedOutput, DataDirection::Push);
    if (room <= 0)
        return;
    if (const int taken = Gather(room); taken > 0)
        _sharedOutput->Process(taken, DataDirection::Push);
}

int ParallelUnitFlowJoin::Gather(int room)
{
    if (!_parallelFlow || _parallelFlow->outputsCount() == 0)
        return TakeOne(_fallback);

    int taken = 0;
    std::span<const UnitNode> outputs = _parallelFlow->GetOutputs();
    // Each pass starts at the first output, so with room for 2 and three outputs ready, the third
    // waits.
    for (std::size_t i = 0; i < outputs.size() && taken < room; ++i)
    {
        if (TakeOne(outputs[i]) == 0)
            continue;
        ++taken;

        // The pull has run listeners, which may have added an output.
        outputs = _parallelFlow->GetOutputs();
    }
    return taken;
}

} // namespace NimboEngine
