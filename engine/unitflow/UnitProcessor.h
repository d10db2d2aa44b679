// The nodes of a unit-flow network, through which passengers move as whole units.
#pragma once

#include "engine/core/Resource.h"
#include "platform/base/Handle.h"

#include <limits>
#include <utility>
#include <vector>

namespace NimboEngine {

// Hears from a node whenever what the node can give or take may have changed.
class IUnitNodeWatcher : public virtual Trackable
{
public:
    virtual void OnNodeChanged() = 0;

    // From now on the node may change without saying so.
    virtual void OnNodeSilenced() = 0;
};

// Nodes belong to different desks and sections, so whatever connects them holds handles and passes over a node that
// is gone.
class IUnitProcessor : public virtual Trackable
{
public:
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    // Answers the units that moved.
    virtual int Process(int amount, DataDirection direction) = 0;

    // The units that can be taken out (Pull), or the room for more (Push).
    virtual int GetAmountAvailable(DataDirection direction) const = 0;

    // Asks the node to tell the watcher of every change of GetAmountAvailable, so that the watcher need not ask each
    // tick, and of its going away. False when the node cannot, which is the default.
    virtual bool Watch(IUnitNodeWatcher& /*watcher*/) { return false; }
};

// The watchers of a node that tells of its changes. A node that goes away tells them once more, since a node that
// answers for another, as a permit does for its next node, answers differently without it.
class UnitNodeWatchers
{
public:
    UnitNodeWatchers() = default;
    UnitNodeWatchers(const UnitNodeWatchers&) = default;
    UnitNodeWatchers(UnitNodeWatchers&&) = default;
    UnitNodeWatchers& operator=(const UnitNodeWatchers&) = default;
    UnitNodeWatchers& operator=(UnitNodeWatchers&&) = default;
    ~UnitNodeWatchers() { Notify(); }

    void Add(IUnitNodeWatcher& watcher)
    {
        std::erase_if(_watchers, [](const Handle<IUnitNodeWatcher>& entry) { return !entry; });
        _watchers.emplace_back(&watcher);
    }

    void Notify() const
    {
        for (const Handle<IUnitNodeWatcher>& entry : _watchers)
        {
            if (IUnitNodeWatcher* watcher = entry.get())
                watcher->OnNodeChanged();
        }
    }

    // Tells each that the node falls silent, and forgets them.
    void Silence()
    {
        for (const Handle<IUnitNodeWatcher>& entry : std::exchange(_watchers, {}))
        {
            if (IUnitNodeWatcher* watcher = entry.get())
                watcher->OnNodeSilenced();
        }
    }

private:
    std::vector<Handle<IUnitNodeWatcher>> _watchers;
};

using UnitNode = Handle<IUnitProcessor>;

inline int AvailableAt(const UnitNode& node, DataDirection direction)
{
    const IUnitProcessor* processor = node.get();
    return processor ? processor->GetAmountAvailable(direction) : 0;
}

// An endless source and sink of units.
class InfiniteAccumulator final : public IUnitProcessor
{
public:
    int Process(int amount, DataDirection) override { return amount; }
    int GetAmountAvailable(DataDirection) const override { return kUnlimited; }
    bool Watch(IUnitNodeWatcher&) override { return true; } // it never changes
};

} // namespace NimboEngine
