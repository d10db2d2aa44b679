/*
 * Keeps the live resolver's registry and searches it by type. A component's fills run before it is
 * registered, and each fill may lead to Lookup, which tries the registry first and then Discover.
 * What Discover finds is offered to Provide, so later searches can stop at the registry.
 */
#include "game/core/DependencyResolver.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo {

Handle<DependencyResolver> DependencyResolver::_resolverInstance;

void DependencyResolver::OnWake()
{
    if (_resolverInstance)
        _resolverInstance->Destroy();
    _resolverInstance = this;
}

void DependencyResolver::ResolveDependencies(Component& instance)
{
    if (!_resolverInstance)
        return;
    if (const auto* dependent = dynamic_cast<Dependent*>(&instance))
    {
        for (const auto& fill : dependent->_fills)
            fill();
    }
    _resolverInstance->Provide(instance);
}

void DependencyResolver::Provide(Component& component)
{
    // A refused component is still returned by the Lookup that found it, but the next search has
    // to discover it again.
    if (&component.scene() != &scene())
        Log::Info("Denied dependency provide for {0} on different scene", component.name());
    else if (std::find(_dependencies.begin(), _dependencies.end(), &component) == _dependencies.end())
        _dependencies.emplace_back(&component);
}

std::vector<Trackable*> DependencyResolver::Lookup(TypeTest isWanted)
{
    std::vector<Trackable*> found;
    const auto search = [&](auto& registered) {
        // Handles whose target is gone are dropped first, because the test below dereferences each
        // one.
        std::erase_if(registered, [](const auto& handle) { return !handle; });
        for (const auto& handle : registered)
        {
            if (isWanted(*handle))
                found.push_back(handle.get());
        }
    };
    search(_dependencies);
    search(_objects);
    if (!found.empty())
        return found;

    // Discover returns a list of its own, so Provide can append to the registry without upsetting
    // a loop over it.
    for (Component* component : Discover(isWanted))
    {
        Provide(*component);
        found.push_back(component);
    }
    return found;
}

std::vector<Component*> DependencyResolver::Discover(TypeTest isWanted) const
{
    const auto matches = [isWanted](Component* component) { return isWanted(*component); };

    std::vector<Component*> found;
    // Dereferences without a check, which relies on Lookup having just dropped the dead handles.
    for (const Handle<Component>& registered : _dependencies)
    {
        const std::vector<Component*> neighbours = registered->object().GetAll<Component>();
        const auto match = std::ranges::find_if(neighbours, matches);
        // Takes the first match on each object. Two registered components on one object lead to
        // the same match, which is kept once.
        if (match != neighbours.end() && std::ranges::find(found, *match) == found.end())
            found.push_back(*match);
    }
    if (found.empty())
        std::ranges::copy_if(Runtime::current().scenes().FindAll<Component>(), std::back_inserter(found), matches);
    return found;
}

} // namespace Nimbo
