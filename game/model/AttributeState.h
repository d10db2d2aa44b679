// The saved level of one upgradeable number.
#pragma once

namespace Nimbo {

// Something that keeps its progress in a saved record.
template <class State>
class IStatePersister
{
public:
    virtual ~IStatePersister() = default;

    virtual void Persist(State& state) const = 0;
    virtual void Restore(const State& state) = 0;
};

// Also the base of the other records that hold a level.
struct ScalableAttributeState
{
    // 0 for a number that was never upgraded.
    int level = 0;

    bool isEmpty() const { return level == 0; }
};

} // namespace Nimbo
