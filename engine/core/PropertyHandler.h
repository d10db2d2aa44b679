// A property handler is the engine's side of a service vehicle: a load that it carries and a job that it runs.
#pragma once

#include "engine/core/ResourceProcessor.h"
#include "engine/core/SequentialInstructionListObject.h"

namespace NimboEngine {

class IPropertyCarrierHandler;
class PropertyTransferInstruction;

// An instruction list that also hears the whole units moved by its property transfers.
class PropertyInstructionListObject : public SequentialInstructionListObject
{
protected:
    // An override must call this one.
    void OnMoveToNextInstruction(Instruction& instruction) override;

    virtual void OnPropertyNextTarget(PropertyTransferInstruction&, Property&, int /*nextValue*/) {}
    virtual void OnPropertyTransferProgress(PropertyTransferInstruction&, Property&, int /*change*/) {}
};

// What a facility sees of a vehicle.
class IPropertyHandler : public virtual Trackable
{
public:
    Event<IPropertyHandler&> onHandlingStarted;
    Event<IPropertyHandler&> onHandlingFinished;

    // The position in its facility's pool.
    virtual int index() const = 0;
    virtual void SetIndex(int index) = 0;

    // Whether the facility sends it out unasked.
    virtual bool autoFindJob() const = 0;

    virtual void Handle(InstructionSequence job) = 0;
    virtual void CancelHandling() = 0;

    // The place that it serves from now on, or null.
    virtual void OnHandlingTargetChanged(IPropertyCarrierHandler* target) = 0;

    virtual bool IsHandling() const = 0;
    virtual bool IsHandlingStalled() const = 0;

    // The handler's end of a transfer.
    virtual IPropertyProcessor& GetPropertyProcessor() = 0;
    virtual Property& GetCarryProperty() = 0;
};

// A subclass supplies the power, which limits every transfer into or out of the load.
class PropertyHandler : public PropertyInstructionListObject, public IPropertyHandler, public IPropertyProcessor
{
public:
    PropertyHandler(int capacity, ResourceType type) : _carryProperty(resource::zero, capacity, type) {}

    int index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    bool autoFindJob() const override { return _autoFindJob; }
    void SetAutoFindJob(bool autoFindJob) { _autoFindJob = autoFindJob; }

    // The load stays.
    void SetCapacity(int capacity) { _carryProperty = Property(_carryProperty, capacity); }

    void Handle(InstructionSequence job) override { Execute(std::move(job)); }
    void CancelHandling() override { Cancel(); }
    bool IsHandling() const override { return IsRunning(); }
    bool IsHandlerIdle() const { return !IsRunning(); }
    bool IsHandlingStalled() const override { return IsStalled(); }

    IPropertyProcessor& GetPropertyProcessor() override { return *this; }
    Property& GetCarryProperty() override { return _carryProperty; }
    Property& property() override { return _carryProperty; }

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    ResourceType resourceType() const override { return _carryProperty.resourceType(); }

    std::string ToString() const override;

protected:
    // An override must call these: the facility looks for the next job on onHandlingFinished.
    void OnExecutionStarted() override { onHandlingStarted.Raise(*this); }
    void OnExecutionFinished() override { onHandlingFinished.Raise(*this); }

private:
    Property _carryProperty;
    int _index = 0;
    bool _autoFindJob = false;
};

} // namespace NimboEngine
