// A distributor hands out rate-limited access to the stock of a facility.
#pragma once

#include "engine/core/Endpoint.h"
#include "engine/core/ResourceProcessor.h"

#include <memory>
#include <optional>
#include <vector>

namespace NimboEngine {

class IPropertyCarrierHandler;
class IPropertyHandler;

class IResourceDistributor : public Endpoint
{
public:
    // The first free handler, or null.
    virtual IPropertyHandler* TakeHandler() = 0;
    virtual bool HasFreeHandlers() const = 0;

    // A connection to the stock. It ends when it is disposed of or dropped.
    virtual std::shared_ptr<IResourceProcessor> AcquireResources() = 0;
    virtual void ReleaseResources(const IResourceProcessor& connection) = 0;

    virtual ResourceType resourceType() const = 0;
};

class IDistributorProvider : public virtual Trackable
{
public:
    // The distributor that serves this kind at this place, or null.
    virtual IResourceDistributor* GetResourceDistributor(ResourceType type, const IPropertyCarrierHandler& place) = 0;
};

// Every connection gets the distributor's full power, however many are open.
class ResourceDistributor : public IResourceDistributor, public IPowerAttribute
{
public:
    void SetResourceProcessor(Link<IResourceProcessor> stock) { _inoutProcessor = std::move(stock); }

    std::shared_ptr<IResourceProcessor> AcquireResources() override;
    void ReleaseResources(const IResourceProcessor& connection) override;
    int activeConnectionCount() const { return static_cast<int>(_activeResourceConnections.size()); }

    // Throws std::logic_error until a processor is set.
    ResourceType resourceType() const override { return stock().resourceType(); }

    std::string ToString() const;

protected:
    // Called after every move through a connection.
    virtual void OnResourcesProcessed(resource /*moved*/, DataDirection) {}

private:
    class ControllerProxy;

    IResourceProcessor& stock() const;

    std::optional<Link<IResourceProcessor>> _inoutProcessor;
    std::vector<const IResourceProcessor*> _activeResourceConnections;
};

} // namespace NimboEngine
