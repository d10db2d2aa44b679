/*
 * Gives out connections that forward to one shared stock while applying the distributor's own
 * power. Each connection is a proxy owned by its user; the distributor only lists its address. The
 * proxy takes itself off that list when it is disposed of or destroyed.
 */
#include "engine/core/ResourceDistributor.h"

#include "platform/base/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>

namespace NimboEngine {

class ResourceDistributor::ControllerProxy final : public IResourceProcessor
{
public:
    explicit ControllerProxy(ResourceDistributor& controller) : _controller(&controller) {}
    ~ControllerProxy() override { Dispose(); }

    resource GetProcessAmountInTime(float deltaTime, DataDirection direction) const override
    {
        // Two limits apply in turn. If the stock offers 8 and the distributor has power 20, a tick
        // of 0.25 seconds allows 5.
        return LimitByPower(_controller->stock().GetProcessAmountInTime(deltaTime, direction), deltaTime);
    }

    resource Process(resource amount, DataDirection direction) override
    {
        const resource moved = _controller->stock().Process(amount, direction);
        // The hook hears what the stock really moved, not what was asked for.
        _controller->OnResourcesProcessed(moved, direction);
        return moved;
    }

    void Dispose() override
    {
        // The distributor may be gone before its connection. Disposing twice does no harm, since
        // the second erase finds nothing.
        if (_controller)
            _controller->ReleaseResources(*this);
    }

    double power() const override { return _controller->power(); }
    ResourceType resourceType() const override { return _controller->resourceType(); }
    std::string ToString() const override { return _controller->ToString() + " proxy"; }

private:
    Handle<ResourceDistributor> _controller;
};

std::shared_ptr<IResourceProcessor> ResourceDistributor::AcquireResources()
{
    auto proxy = std::make_shared<ControllerProxy>(*this);
    // A plain pointer, so the list doesn't keep the connection alive.
    _activeResourceConnections.push_back(proxy.get());
    return proxy;
}

void ResourceDistributor::ReleaseResources(const IResourceProcessor& connection)
{
    std::erase(_activeResourceConnections, &connection);
}

std::string ResourceDistributor::ToString() const
{
    // The kind comes from the stock, so this throws as well until a processor is set.
    return fmt::format("{} {}", resourceType().name, TypeName(*this));
}

IResourceProcessor& ResourceDistributor::stock() const
{
    if (!_inoutProcessor)
        throw std::logic_error(TypeName(*this) + " has no resource processor");
    return **_inoutProcessor;
}

} // namespace NimboEngine
