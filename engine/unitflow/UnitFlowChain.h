// Chains move units along a line of nodes, and semaphores let them pass only against permits.
#pragma once

#include "engine/core/EngineObject.h"
#include "engine/unitflow/UnitProcessor.h"

#include <concepts>
#include <memory>
#include <vector>

namespace NimboEngine {

// Each tick moves one unit over every link that has one to give and room to take it. Seen as a node, a chain is its
// first node. A chain with nothing to move sleeps until one of its nodes tells of a change, unless one of them cannot.
class UnitFlowChain final : public EngineObject, public IUnitProcessor, public IUnitNodeWatcher
{
public:
    // Throws std::invalid_argument without nodes.
    explicit UnitFlowChain(std::vector<UnitNode> nodes);

    template <std::derived_from<IUnitProcessor>... More>
    UnitFlowChain(IUnitProcessor& first, IUnitProcessor& second, More&... more)
        : UnitFlowChain(std::vector<UnitNode>{&first, &second, &more...})
    {}

    int nodeCount() const { return static_cast<int>(_chain.size()); }
    IUnitProcessor& GetNodeAt(int index) const { return *_chain.at(static_cast<std::size_t>(index)); }

    int Process(int amount, DataDirection direction) override { return _chain.front()->Process(amount, direction); }
    int GetAmountAvailable(DataDirection direction) const override { return AvailableAt(_chain.front(), direction); }

    void EngineUpdate() override;

private:
    void OnNodeChanged() override { Wake(); }
    void OnNodeSilenced() override;

    std::vector<UnitNode> _chain;
    bool _nodesTellOfChanges = true;
};

// Its room is its next node's, limited to its permits while it is enabled.
class UnitFlowSemaphore final : public IUnitProcessor, public IUnitNodeWatcher
{
public:
    explicit UnitFlowSemaphore(int maxPermits) : _maxCounter(maxPermits) {}

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Both stop at the maximum.
    void Increment(int permits = 1);
    void Set(int permits);
    int counter() const { return _counter; }

    // With `forwardFlow` the semaphore moves passed units on by itself; without, the chain that it is part of does.
    void SetNextNode(IUnitProcessor& next, bool forwardFlow);

    int Process(int amount, DataDirection direction) override;
    int GetAmountAvailable(DataDirection direction) const override;
    // Only while its next node tells of its own changes too.
    bool Watch(IUnitNodeWatcher& watcher) override;

private:
    void OnNodeChanged() override { _watchers.Notify(); }
    void OnNodeSilenced() override;

    bool _enabled = true;
    bool _silent = false;
    int _counter = 0;
    int _maxCounter;
    int _pullCounter = 0; // passed and not yet taken
    UnitNode _nextFlowNode;
    UnitNodeWatchers _watchers;
    std::unique_ptr<UnitFlowChain> _flowForwarder;
};

} // namespace NimboEngine
