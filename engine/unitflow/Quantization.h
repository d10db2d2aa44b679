// Quantization turns the fractions of the resource model into whole units, and the adapters here connect the two.
#pragma once

#include "engine/core/ResourceProcessor.h"
#include "engine/unitflow/UnitProcessor.h"

namespace NimboEngine {

// Gathers fractions, per direction, and releases them in multiples of a quantum.
class QuantizationProcessor final : public IResourceProcessor
{
public:
    static constexpr int DEFAULT_QUANTIZATION = 1;

    enum class Mode
    {
        ProcessThenBuffer = 0, // the supplier moves fractions
        BufferThenProcess = 1, // the supplier moves only what is released
    };

    explicit QuantizationProcessor(Link<IResourceProcessor> supplier, int quantum = DEFAULT_QUANTIZATION,
                                   Mode mode = Mode::ProcessThenBuffer);

    // Ignored unless positive.
    void SetQuantizationValue(int quantum);
    void SetMode(Mode mode) { _mode = mode; }

    // Replaces what has been gathered.
    void Preload(int units, DataDirection direction);
    double GetQuantizationProgress(DataDirection direction) const;

    // Answers the amount released.
    resource Process(resource amount, DataDirection direction) override;
    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    ResourceType resourceType() const override { return _resourceProcessor->resourceType(); }
    double power() const override { return _resourceProcessor->power(); }

private:
    resource& CounterFor(DataDirection direction);
    resource Quantize(resource amount, DataDirection direction);

    Link<IResourceProcessor> _resourceProcessor;
    resource _quantizationPullCounter;
    resource _quantizationPushCounter;
    int _quantizationValue = DEFAULT_QUANTIZATION;
    Mode _mode;
};

class IQuantizedInput
{
public:
    virtual ~IQuantizedInput() = default;

    // The whole units that arrive within that many seconds.
    virtual int GetInput(float deltaTime) = 0;
    virtual void SetQuantizationValue(int quantum) = 0;
};

class QuantizedInput final : public IQuantizedInput
{
public:
    explicit QuantizedInput(Link<QuantizationProcessor> processor) : _processor(std::move(processor)) {}

    int GetInput(float deltaTime) override;
    void SetQuantizationValue(int quantum) override { _processor->SetQuantizationValue(quantum); }

private:
    Link<QuantizationProcessor> _processor;
};

// Makes a unit node the end of a transfer. Fractions gather until they make a unit; the power is not applied here.
class ResourceAccumulatorWrapper final : public IResourceProcessor, public IUnitProcessor
{
public:
    ResourceAccumulatorWrapper(IUnitProcessor& wrapped, ResourceType type);

    // The depot mirrors every whole unit that moves.
    ResourceAccumulatorWrapper(IUnitProcessor& wrapped, Link<IResourceDepot> depot);
    ResourceAccumulatorWrapper(IUnitProcessor& wrapped, Link<const IPowerAttribute> power, Link<IResourceDepot> depot);

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    ResourceType resourceType() const override { return _quantizer.resourceType(); }
    double power() const override { return _quantizer.power(); }

    int Process(int amount, DataDirection direction) override { return _wrapped->Process(amount, direction); }
    int GetAmountAvailable(DataDirection direction) const override { return AvailableAt(_wrapped, direction); }

private:
    UnitNode _wrapped;
    QuantizationProcessor _quantizer;
};

// Makes a unit node the end of a transfer that moves whole units only: fractions are dropped.
class UnitFlowToResourceProcessor final : public IResourceProcessor
{
public:
    UnitFlowToResourceProcessor(IUnitProcessor& wrapped, ResourceType type) : _wrapped(&wrapped), _resourceType(type) {}

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    ResourceType resourceType() const override { return _resourceType; }
    double power() const override { return InfinitePowerAttribute::instance().power(); }

private:
    UnitNode _wrapped;
    ResourceType _resourceType;
};

} // namespace NimboEngine
