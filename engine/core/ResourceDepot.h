// Depots: stores that hold an amount of one kind of resource.
#pragma once

#include "engine/core/Resource.h"

namespace NimboEngine {

// The common face of everything that can be drawn from or filled. A request may be larger than
// what fits, so callers go on with the answered amount and not with the one they asked for.
class IResourceDepot
{
public:
    virtual ~IResourceDepot() = default;

    // Both answer the amount that really moved.
    virtual resource PullResources(resource amount) = 0;
    virtual resource PushResources(resource amount) = 0;

    virtual resource capacity() const = 0;
    virtual resource fill() const = 0;
    virtual resource remaining() const = 0;
    virtual ResourceType resourceType() const = 0;

    // What could be pulled out or pushed in right now.
    resource Available(DataDirection direction) const
    {
        return direction == DataDirection::Push ? remaining() : fill();
    }

    // Lets a caller that only knows a direction use one path for both. Like the two methods behind
    // it, it answers what moved.
    resource Move(resource amount, DataDirection direction)
    {
        return direction == DataDirection::Push ? PushResources(amount) : PullResources(amount);
    }
};

// Never runs out and never fills up.
class InfiniteResourceDepot final : public IResourceDepot
{
public:
    // The kind is the only state: moves leave no trace, so one depot can serve many users at once.
    explicit InfiniteResourceDepot(ResourceType type) : _resourceType(type) {}

    resource PullResources(resource amount) override { return amount; }
    resource PushResources(resource amount) override { return amount; }

    // Fill and remaining both read MaxValue, so when they are compared with another limit by Min,
    // the other limit decides. Adding to this value can wrap around.
    resource capacity() const override { return resource::MaxValue; }
    resource fill() const override { return resource::MaxValue; }
    resource remaining() const override { return resource::MaxValue; }
    ResourceType resourceType() const override { return _resourceType; }

private:
    ResourceType _resourceType;
};

// Room for exactly one unit.
class IdentityResourceDepot final : public IResourceDepot
{
public:
    explicit IdentityResourceDepot(ResourceType type) : _resourceType(type) {}

    resource PullResources(resource amount) override
    {
        // Clamping to the fill keeps the value from dropping below zero: asking for 0.5 with 0.3
        // inside yields 0.3 and leaves exactly zero.
        const resource pulled = resource::Min(amount, _value);
        _value -= pulled;
        return pulled;
    }

    resource PushResources(resource amount) override
    {
        // The same clamp at the upper end: with 0.7 inside, pushing 0.5 moves only 0.3 and the
        // fill stops at one.
        const resource pushed = resource::Min(amount, remaining());
        _value += pushed;
        return pushed;
    }

    resource capacity() const override { return resource::one; }
    resource fill() const override { return _value; }
    resource remaining() const override { return resource::one - _value; }
    ResourceType resourceType() const override { return _resourceType; }

    // Exact comparison is enough, because amounts are integers underneath and a full pull leaves
    // no residue.
    bool isEmpty() const { return _value == resource::zero; }

private:
    ResourceType _resourceType;
    resource _value;
};

} // namespace NimboEngine
