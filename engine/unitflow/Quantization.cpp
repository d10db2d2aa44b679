/*
 * Turns fractional amounts into whole units and lets unit nodes stand at the end of a resource
 * transfer. Quantize() is the core: it adds to a counter for the direction and releases only full
 * multiples of the quantum, keeping the rest for later calls. QuantizedInput uses it to turn
 * elapsed time into arrivals, and ResourceAccumulatorWrapper to feed a node.
 * UnitFlowToResourceProcessor does without it and so keeps no remainder.
 */
#include "engine/unitflow/Quantization.h"

namespace NimboEngine {

QuantizationProcessor::QuantizationProcessor(Link<IResourceProcessor> supplier, int quantum, Mode mode)
    : _resourceProcessor(std::move(supplier)), _mode(mode)
{
    // Through the setter, so that a quantum of 0 or less leaves the default in place and the
    // divisions below never meet a zero.
    SetQuantizationValue(quantum);
}

void QuantizationProcessor::SetQuantizationValue(int quantum)
{
    if (quantum > 0)
        _quantizationValue = quantum;
}

void QuantizationProcessor::Preload(int units, DataDirection direction)
{
    // With a quantum of 1, preloading 1 makes the next Process() in this direction release a unit
    // even for an amount of 0.
    CounterFor(direction) = units;
}

double QuantizationProcessor::GetQuantizationProgress(DataDirection direction) const
{
    const resource counter = direction == DataDirection::Pull ? _quantizationPullCounter : _quantizationPushCounter;
    return counter.doubleValue() / _quantizationValue;
}

resource QuantizationProcessor::Process(resource amount, DataDirection direction)
{
    // Here the supplier has already moved the fraction, even when the answer is zero because the
    // counter is still short of a quantum.
    if (_mode == Mode::ProcessThenBuffer)
        return Quantize(_resourceProcessor->Process(amount, direction), direction);

    const resource released = Quantize(amount, direction);
    if (released != resource::zero)
        _resourceProcessor->Process(released, direction);
    return released;
}

resource QuantizationProcessor::GetProcessAmountInTime(float deltaTime, DataDirection direction) const
{
    return _resourceProcessor->GetProcessAmountInTime(deltaTime, direction);
}

resource& QuantizationProcessor::CounterFor(DataDirection direction)
{
    return direction == DataDirection::Pull ? _quantizationPullCounter : _quantizationPushCounter;
}

resource QuantizationProcessor::Quantize(resource amount, DataDirection direction)
{
    resource& counter = CounterFor(direction);
    counter += amount;
    if (counter < _quantizationValue)
        return resource::zero;

    // With a quantum of 5, a counter of 3 and an amount of 9 make 12: 10 is released and 2 stays.
    const resource released = counter - counter % _quantizationValue;
    counter -= released;
    return released;
}

int QuantizedInput::GetInput(float deltaTime)
{
    const resource amount = _processor->GetProcessAmountInTime(deltaTime, DataDirection::Pull);
    // At 0.4 units a tick and a quantum of 1, the first two calls answer 0 and the third answers
    // 1, with 0.2 carried over.
    return _processor->Process(amount, DataDirection::Pull).intValue();
}

ResourceAccumulatorWrapper::ResourceAccumulatorWrapper(IUnitProcessor& wrapped, ResourceType type)
    : ResourceAccumulatorWrapper(wrapped, std::make_shared<InfiniteResourceDepot>(type))
{}

ResourceAccumulatorWrapper::ResourceAccumulatorWrapper(IUnitProcessor& wrapped, Link<IResourceDepot> depot)
    : ResourceAccumulatorWrapper(wrapped, InfinitePowerAttribute::instance(), std::move(depot))
{}

ResourceAccumulatorWrapper::ResourceAccumulatorWrapper(IUnitProcessor& wrapped, Link<const IPowerAttribute> power,
                                                       Link<IResourceDepot> depot)
    : _wrapped(&wrapped),
      _quantizer(std::make_shared<DelegateResourceProcessor>(std::move(power), std::move(depot)),
                 QuantizationProcessor::DEFAULT_QUANTIZATION, QuantizationProcessor::Mode::BufferThenProcess)
{}

resource ResourceAccumulatorWrapper::GetProcessAmountInTime(float, DataDirection direction) const
{
    // Neither the time nor the power limits this; the answer is simply what the node can move now.
    return AvailableAt(_wrapped, direction);
}

resource ResourceAccumulatorWrapper::Process(resource amount, DataDirection direction)
{
    const resource released = _quantizer.Process(amount, direction);
    if (released != resource::zero)
        _wrapped->Process(released.intValue(), direction);
    return released;
}

resource UnitFlowToResourceProcessor::GetProcessAmountInTime(float, DataDirection direction) const
{
    return AvailableAt(_wrapped, direction);
}

resource UnitFlowToResourceProcessor::Process(resource amount, DataDirection direction)
{
    // An amount of 2.7 moves at most 2 units, and repeated amounts of 0.7 never add up to one.
    return _wrapped->Process(amount.intValue(), direction);
}

} // namespace NimboEngine
