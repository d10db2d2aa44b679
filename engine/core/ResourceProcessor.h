// Processors: things that move a resource into or out of a store at a limited rate.
#pragma once

#include "engine/core/Capabilities.h"
#include "engine/core/Property.h"
#include "engine/util/Link.h"

#include <string>

namespace NimboEngine {

// One end of a transfer. The expected order is to ask for the possible amount, process no more
// than that, and dispose at the end. The asking is const and changes nothing, so the limits of two
// ends can be compared before either one moves.
class IResourceProcessor : public IPowerAttribute
{
public:
    // What could be moved within that many seconds.
    virtual resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const = 0;

    // Answers the amount that moved.
    virtual resource Process(resource amount, DataDirection direction) = 0;

    virtual ResourceType resourceType() const = 0;

    // A transfer has finished with this end.
    virtual void Dispose() {}

    virtual std::string ToString() const;

protected:
    resource LimitByPower(resource available, float deltaTime) const
    {
        // Power is units per second. The conversion from double rounds up, so a weak power still
        // moves something: 0.001 over 0.016 seconds is 0.000016 units, which becomes raw 1, or
        // 0.0001.
        return resource::Min(available, resource(power() * deltaTime));
    }
};

// A processor with a property behind it.
class IPropertyProcessor : public virtual IResourceProcessor
{
public:
    // Classes that add this to a concrete processor rely on virtual inheritance: both branches
    // share one IResourceProcessor, so the moving methods of the concrete branch also serve calls
    // made through this interface.
    virtual Property& property() = 0;
};

// Moves into and out of one depot. A subclass supplies the power.
class ResourceProcessor : public virtual IResourceProcessor
{
public:
    explicit ResourceProcessor(Link<IResourceDepot> depot) : _resourceDepot(std::move(depot)) {}

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    ResourceType resourceType() const override { return _resourceDepot->resourceType(); }

protected:
    // Runs after the depot has changed, so an override sees the new fill. The amount can be zero.
    virtual void OnAmountProcessed(resource /*moved*/, DataDirection) {}

private:
    Link<IResourceDepot> _resourceDepot;
};

// Takes its power from a separate object, which is asked on every call. A change of that power
// therefore shows in the next tick.
class DelegateResourceProcessor : public ResourceProcessor
{
public:
    DelegateResourceProcessor(Link<const IPowerAttribute> power, Link<IResourceDepot> depot)
        : ResourceProcessor(std::move(depot)), _power(std::move(power))
    {}

    double power() const override { return _power->power(); }

private:
    Link<const IPowerAttribute> _power;
};

// The property plays two parts here: it is the depot that the amounts move through, and it is what
// property() hands out. Both links refer to the same object.
class PropertyProcessor : public DelegateResourceProcessor, public IPropertyProcessor
{
public:
    // Bases are initialized before members, so the base copies the link first and only then is it
    // moved into the field. Without a power argument, the shared infinite one is used.
    explicit PropertyProcessor(Link<Property> property,
                               Link<const IPowerAttribute> power = InfinitePowerAttribute::instance())
        : DelegateResourceProcessor(std::move(power), property), _property(std::move(property))
    {}

    Property& property() override { return *_property; }
    std::string ToString() const override;

private:
    Link<Property> _property;
};

// An endless source and sink, limited only by its power.
class InfiniteResource : public DelegateResourceProcessor
{
public:
    explicit InfiniteResource(ResourceType type, Link<const IPowerAttribute> power = InfinitePowerAttribute::instance())
        : DelegateResourceProcessor(std::move(power), std::make_shared<InfiniteResourceDepot>(type))
    {}
};

// Passes everything on to another processor.
class ResourceProcessorWrapper : public virtual IResourceProcessor
{
public:
    // Rate, kind and amounts come from the wrapped processor. A subclass can add a reaction to
    // moves without repeating any of the forwarding.
    explicit ResourceProcessorWrapper(Link<IResourceProcessor> wrapped) : _resourceProcessor(std::move(wrapped)) {}

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    ResourceType resourceType() const override { return _resourceProcessor->resourceType(); }
    double power() const override { return _resourceProcessor->power(); }

protected:
    virtual void OnAmountProcessed(resource /*moved*/, DataDirection) {}

private:
    Link<IResourceProcessor> _resourceProcessor;
};

// For a processor that moves on behalf of a property it doesn't expose itself. Nothing checks that
// the two belong together; the creator must pair them.
class DelegatePropertyProcessor : public ResourceProcessorWrapper, public IPropertyProcessor
{
public:
    DelegatePropertyProcessor(Link<IResourceProcessor> processor, Link<Property> property)
        : ResourceProcessorWrapper(std::move(processor)), _property(std::move(property))
    {}

    Property& property() override { return *_property; }

private:
    Link<Property> _property;
};

// Takes from one processor and gives to another.
class ResourceBridge : public virtual IResourceProcessor
{
public:
    // One call to Process() touches one node only: a pull goes to the first and a push to the
    // second. Moving something across takes both calls.
    ResourceBridge(Link<IResourceProcessor> pullNode, Link<IResourceProcessor> pushNode)
        : _pullNode(std::move(pullNode)), _pushNode(std::move(pushNode))
    {}

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    // The pull node speaks for both. The nodes are expected to hold the same kind, which isn't
    // checked here.
    ResourceType resourceType() const override { return _pullNode->resourceType(); }
    double power() const override;

private:
    IResourceProcessor& NodeFor(DataDirection direction) const;

    Link<IResourceProcessor> _pullNode;
    Link<IResourceProcessor> _pushNode;
};

// A bridge that also names the property concerned. The property is only reported and takes no part
// in choosing the node or the amount.
class PropertyBridge : public ResourceBridge, public IPropertyProcessor
{
public:
    PropertyBridge(Link<IResourceProcessor> pullNode, Link<IResourceProcessor> pushNode, Link<Property> property)
        : ResourceBridge(std::move(pullNode), std::move(pushNode)), _property(std::move(property))
    {}

    Property& property() override { return *_property; }

private:
    Link<Property> _property;
};

// Moves two depots in step. A subclass supplies the power.
class ResourceDepotJoin : public virtual IResourceProcessor
{
public:
    ResourceDepotJoin(Link<IResourceDepot> first, Link<IResourceDepot> second)
        : _firstDepot(std::move(first)), _secondDepot(std::move(second))
    {}

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override;
    resource Process(resource amount, DataDirection direction) override;
    // The first depot gives the kind for the pair, so both should hold the same one.
    ResourceType resourceType() const override { return _firstDepot->resourceType(); }

private:
    Link<IResourceDepot> _firstDepot;
    Link<IResourceDepot> _secondDepot;
};

} // namespace NimboEngine
