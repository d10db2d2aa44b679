// The scene's registry, in which controllers and windows find each other by type.
#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace Nimbo {

// The newest one to wake is the live one. With none live, the static operations do and find nothing.
class DependencyResolver final : public Component
{
public:
    DependencyResolver() = default;
    explicit DependencyResolver(const std::vector<Asset*>& assets) : _objects(assets.begin(), assets.end()) {}

    // Fills the empty Resolve members of `instance`, then registers it.
    static void ResolveDependencies(Component& instance);

    template <class T>
    static T* Find()
    {
        const std::vector<T*> found = FindMany<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    static std::vector<T*> FindMany()
    {
        return _resolverInstance ? _resolverInstance->FindDependencies<T>() : std::vector<T*>();
    }

    // The answer is the first of these that has any: what is registered, what shares an object with a registered
    // component, and what is active in any scene. So while a scene is still waking, it may be only those that woke.
    template <class T>
    std::vector<T*> FindDependencies()
    {
        std::vector<T*> found;
        for (Trackable* match : Lookup([](Trackable& object) { return dynamic_cast<T*>(&object) != nullptr; }))
            found.push_back(dynamic_cast<T*>(match));
        return found;
    }

    // A component of another scene is refused.
    void Provide(Component& component);
    void Provide(Asset& asset) { _objects.emplace_back(&asset); }
    void Remove(const Component& component) { std::erase(_dependencies, &component); }
    void Remove(const Asset& asset) { std::erase(_objects, &asset); }

    int executionRank() const override { return -200; }

private:
    using TypeTest = bool (*)(Trackable&);

    void OnWake() override;
    std::vector<Trackable*> Lookup(TypeTest isWanted);
    std::vector<Component*> Discover(TypeTest isWanted) const;

    static Handle<DependencyResolver> _resolverInstance;
    std::vector<Handle<Asset>> _objects;
    std::vector<Handle<Component>> _dependencies;
};

// The second base of a component that has Resolve members.
class Dependent
{
public:
    Dependent() = default;
    Dependent(const Dependent&) = delete;
    Dependent& operator=(const Dependent&) = delete;
    virtual ~Dependent() = default;

    void AddDependency(std::function<void()> fill) { _fills.push_back(std::move(fill)); }

private:
    friend class DependencyResolver;
    std::vector<std::function<void()>> _fills;
};

// A handle that is filled with the first T when its owner's dependencies are resolved, unless it was assigned before:
//   Resolve<ApronController> apron{*this};
// Where T is only declared, leave out the braces and write `apron(*this)` in the owner's constructor.
template <class T>
class Resolve : public Handle<T>
{
public:
    explicit Resolve(Dependent& owner)
    {
        owner.AddDependency([this] {
            if (!*this)
                *this = DependencyResolver::Find<T>();
        });
    }
    Resolve(const Resolve&) = delete;

    Resolve& operator=(T* target)
    {
        Handle<T>::operator=(target);
        return *this;
    }
};

// As Resolve, for every T.
template <class T>
class ResolveMany : public std::vector<Handle<T>>
{
public:
    explicit ResolveMany(Dependent& owner)
    {
        owner.AddDependency([this] {
            if (!this->empty())
                return;
            const std::vector<T*> found = DependencyResolver::FindMany<T>();
            this->assign(found.begin(), found.end());
        });
    }
    ResolveMany(const ResolveMany&) = delete;
};

} // namespace Nimbo
