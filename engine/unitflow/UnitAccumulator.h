// Accumulators are the stores of a unit-flow network.
#pragma once

#include "engine/unitflow/Quantization.h"
#include "platform/base/Event.h"

namespace NimboEngine {

class UnitAccumulator : public IUnitProcessor
{
public:
    // With the units that moved, always more than zero.
    Event<int, DataDirection> onFlowProcessed;

    explicit UnitAccumulator(Property depot) : _depot(std::move(depot)) {}
    explicit UnitAccumulator(ResourceType type) : UnitAccumulator(Property::MaxCapacity, type) {}
    UnitAccumulator(int capacity, ResourceType type) : _depot(resource::zero, capacity, type) {}

    int Process(int amount, DataDirection direction) override;
    int GetAmountAvailable(DataDirection direction) const override;
    bool Watch(IUnitNodeWatcher& watcher) final;

    int fill() const { return _depot.currentValue(); }
    int capacity() const { return _depot.targetValue(); }
    bool isFull() const { return _depot.isFilled(); }
    Property& depot() { return _depot; }
    const Property& depot() const { return _depot; }

    void SetCapacity(int capacity);

    // Raises no event.
    void ResetFill();

protected:
    virtual void OnAmountProcessed(int units, DataDirection direction) { onFlowProcessed.Raise(units, direction); }

    // For what changes the amounts available other than through the depot: a subclass that answers otherwise calls it.
    void NotifyWatchers() const { _watchers.Notify(); }

private:
    Property _depot;
    UnitNodeWatchers _watchers;
};

// An accumulator that can also be the end of a transfer: fractions gather in front of it until they make a unit.
class ResourceAccumulator : public UnitAccumulator, public IResourceProcessor
{
public:
    ResourceAccumulator(int capacity, ResourceType type) : UnitAccumulator(capacity, type) {}

    using UnitAccumulator::Process;
    resource Process(resource amount, DataDirection direction) override;
    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    ResourceType resourceType() const override { return depot().resourceType(); }
    double power() const override { return resource::MaxValue.doubleValue(); }

private:
    DelegateResourceProcessor _store{*this, depot()};
    QuantizationProcessor _resourceProcessor{_store, QuantizationProcessor::DEFAULT_QUANTIZATION,
                                             QuantizationProcessor::Mode::BufferThenProcess};
};

} // namespace NimboEngine
