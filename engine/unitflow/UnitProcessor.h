// The nodes of a unit-flow network, through which passengers move as whole units.
#pragma once

#include "engine/core/Resource.h"
#include "platform/base/Handle.h"

#include <limits>

namespace NimboEngine {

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
};

} // namespace NimboEngine
