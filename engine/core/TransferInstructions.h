// Transfers: instructions that move a resource from one processor to another, as fast as both ends allow.
#pragma once

#include "engine/core/Endpoint.h"
#include "engine/core/Instruction.h"
#include "engine/core/ResourceProcessor.h"

namespace NimboEngine {

class IPropertyHandler;

// Finished when exactly `amount` has moved. The amount does not limit a tick's move: the two ends must.
class ResourceTransferInstruction : public Instruction
{
public:
    // With the amount moved in this tick.
    Event<ResourceTransferInstruction&, resource> onResourceTransferProgress;

    ResourceTransferInstruction(Link<IResourceProcessor> source, Link<IResourceProcessor> target, resource amount);

    resource amount() const { return _amount; }
    resource processed() const { return _processed; }

    float progress() const override { return resource::Progress(_processed, resource::zero, _amount); }
    void OnFinished() override;
    std::string ToString() const override;

    std::shared_ptr<ResourceTransferInstruction> WithResourceTransferAction(auto&&... listener)
    {
        return With<ResourceTransferInstruction>(onResourceTransferProgress, listener...);
    }

protected:
    void OnUpdate() override;
    virtual resource GetAmountToProcess(float deltaTime, const IResourceProcessor& source,
                                        const IResourceProcessor& target) const;

    // For a kind that moves the amount by itself.
    void OnMoved(resource moved);

private:
    Link<IResourceProcessor> _source;
    Link<IResourceProcessor> _target;
    resource _amount;
    resource _processed;
};

// Fills or empties a property by up to `amount`, stopping at its target or at zero, and reports each whole unit.
class PropertyTransferInstruction : public ResourceTransferInstruction
{
public:
    // Units have arrived: the change of the property's currentValue(), negative while emptying.
    Event<PropertyTransferInstruction&, Property&, int> onPropertyTransferProgress;

    // A unit has set out: the property's new nextValue().
    Event<PropertyTransferInstruction&, Property&, int> onPropertyNextTargetChanged;

    // Push fills the property from `otherEnd`; Pull empties it into `otherEnd`.
    PropertyTransferInstruction(Link<IPropertyProcessor> propertyEnd, DataDirection direction,
                                Link<IResourceProcessor> otherEnd, resource amount);

    Property& property() const { return _propertyProcessor->property(); }
    IResourceDepot& depot() const { return property(); }

    float progress() const override { return resource::Progress(property().fill(), _startValue, targetValue()); }
    void ResetCallbacks() override;

    std::shared_ptr<PropertyTransferInstruction> WithPropertyTransferAction(auto&&... listener)
    {
        return With<PropertyTransferInstruction>(onPropertyTransferProgress, listener...);
    }

    std::shared_ptr<PropertyTransferInstruction> WithNextTargetAction(auto&&... listener)
    {
        return With<PropertyTransferInstruction>(onPropertyNextTargetChanged, listener...);
    }

protected:
    void OnUpdate() override;
    resource GetAmountToProcess(float deltaTime, const IResourceProcessor& source,
                                const IResourceProcessor& target) const override;

private:
    // Not cached: the property's capacity may be upgraded in mid-transfer.
    resource targetValue() const;

    Link<IPropertyProcessor> _propertyProcessor;
    DataDirection _propertyDataDirection;
    resource _startValue;
    int _currentValue;
    int _currentTarget;
};

// Fills what a handler carries.
class HandlerLoadInstruction : public PropertyTransferInstruction
{
public:
    HandlerLoadInstruction(Link<IResourceProcessor> source, IPropertyHandler& handler, resource amount);

    IPropertyHandler& handler() const { return _handler; }

    // Null unless the source has a property behind it.
    Property* sourceProperty() const { return _sourceProperty; }

private:
    IPropertyHandler& _handler;
    Property* _sourceProperty;
};

// Empties what a handler carries.
class HandlerUnloadInstruction : public PropertyTransferInstruction
{
public:
    HandlerUnloadInstruction(IPropertyHandler& handler, Link<IResourceProcessor> target, resource amount);

    IPropertyHandler& handler() const { return _handler; }

    // Null unless the target has a property behind it.
    Property* targetProperty() const { return _targetProperty; }

private:
    IPropertyHandler& _handler;
    Property* _targetProperty;
};

// A load that knows the facility or subject that it loads from.
class HandlerSourceLoadInstruction : public HandlerLoadInstruction
{
public:
    HandlerSourceLoadInstruction(Endpoint& sourceObject, Link<IResourceProcessor> source, IPropertyHandler& handler,
                                 resource amount);

    // Throws std::bad_cast when the source is not a T.
    template <class T = Endpoint>
    T& GetSource() const
    {
        return dynamic_cast<T&>(*_sourceObject);
    }

private:
    Handle<Endpoint> _sourceObject;
};

// Unloads the whole units that the handler carries now, and knows the facility or subject that gets them.
class HandlerTargetUnloadInstruction : public HandlerUnloadInstruction
{
public:
    HandlerTargetUnloadInstruction(Endpoint& targetObject, IPropertyHandler& handler, Link<IResourceProcessor> target);

    // Throws std::bad_cast when the target is not a T.
    template <class T = Endpoint>
    T& GetTarget() const
    {
        return dynamic_cast<T&>(*_targetObject);
    }

private:
    Handle<Endpoint> _targetObject;
};

} // namespace NimboEngine
