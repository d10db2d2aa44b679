// Hands out objects that come and go in numbers, and takes them back into a pool when they are deactivated.
#pragma once

#include "game/core/PrefabInstantiator.h"
#include "platform/base/RandomSource.h"

#include <deque>

namespace Nimbo {

// Tells the spawner that its object is free: whenever it is disabled, also through a parent.
class Disposer final : public Component
{
public:
    void Dispose() { object().SetActive(false); }

    Event<Disposer&> onDispose;

private:
    void OnDisable() override { onDispose.Raise(*this); }
};

template <class T>
class ObjectSpawner : public PrefabInstantiator<T>
{
public:
    // Each new object is made from `prefab` or one of the `variants`, with equal chances.
    explicit ObjectSpawner(Template<T> prefab = {}, SceneObject* parent = nullptr,
                           std::vector<Template<T>> variants = {})
        : PrefabInstantiator<T>(std::move(prefab), parent), _variants(std::move(variants))
    {}

    // The longest released object, else a new one. Null without a template, or when that object has been destroyed.
    T* GetInstance(std::optional<Vec3> position = std::nullopt) override
    {
        return _pool.empty() ? Spawn(position) : Reuse(position);
    }

    // How many objects it has made so far.
    int instanceCount() const { return _instanceCounter; }

private:
    T* Spawn(std::optional<Vec3> position)
    {
        if (!this->prefab())
            return nullptr;
        if (_instanceCounter++ == 0 && this->hasPreloadedInstance())
            return &Track(*PrefabInstantiator<T>::GetInstance(position));

        const int variantCount = static_cast<int>(_variants.size());
        const int pick = variantCount == 0 ? 0 : GameRandom().Range(0, variantCount + 1);
        T& made = Track(this->CreateInstance(pick < variantCount ? _variants[pick] : this->prefab(), position));
        this->OnInstanceCreated(made);
        return &made;
    }

    T* Reuse(std::optional<Vec3> position)
    {
        T* instance = _pool.front().get();
        if (instance == nullptr)
        {
            _pool.pop_front();
            return nullptr;
        }

        // One that was released through its parent is still switched on, and would wake before it is in place.
        SceneObject& root = this->ObjectOf(*instance);
        root.SetActive(false);
        _pool.pop_front();
        root.SetParent(this->parent());
        if (position)
            root.transform().SetPosition(*position);
        root.SetActive(true);
        this->OnInstanceCreated(*instance);
        return instance;
    }

    T& Track(T& instance)
    {
        SceneObject& root = this->ObjectOf(instance);
        root.GetOrAdd<Disposer>().onDispose.Add(*this, [this, released = Handle<T>(&instance)] {
            // A parent that is switched off twice must not get one object handed to two users.
            if (std::find(_pool.begin(), _pool.end(), released) == _pool.end())
                _pool.push_back(released);
        });
        return instance;
    }

    std::vector<Template<T>> _variants;
    std::deque<Handle<T>> _pool;
    int _instanceCounter = 0;
};

} // namespace Nimbo
