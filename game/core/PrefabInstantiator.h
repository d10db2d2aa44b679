// Makes the one instance of a template when it is first asked for.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Nimbo {

// T is a component, or SceneObject. Given Template<T>::OfPlaced, it hands out the placed object as it is.
template <class T>
class PrefabInstantiator : public Component
{
public:
    explicit PrefabInstantiator(Template<T> prefab = {}, SceneObject* parent = nullptr)
        : _prefab(std::move(prefab)), _parent(parent)
    {}

    const Template<T>& prefab() const { return _prefab; }
    void SetPrefab(Template<T> prefab) { _prefab = std::move(prefab); }
    SceneObject* parent() const { return _parent ? _parent.get() : defaultParent(); }

    bool isInstantiated() const { return static_cast<bool>(_instance); }
    bool hasPreloadedInstance() const { return _prefab.placed() != nullptr; }

    // Null without a template. A position also moves an instance that already existed.
    virtual T* GetInstance(std::optional<Vec3> position = std::nullopt)
    {
        if (!_instance)
        {
            if (!_prefab)
                return nullptr;
            _instance = hasPreloadedInstance() ? _prefab.placed() : &CreateInstance(_prefab, position);
            OnInstanceCreated(*_instance);
        }
        if (position)
            _instance->transform().SetPosition(*position);
        return _instance.get();
    }

protected:
    virtual SceneObject* defaultParent() const { return nullptr; }

    // For an instance made at a position. With none it keeps the rotation that its template gives it.
    virtual std::optional<Quat> defaultRotation() const
    {
        if (_parent)
            return _parent->transform().rotation();
        if (hasPreloadedInstance())
            return _prefab.placed()->transform().rotation();
        return std::nullopt;
    }

    // The new object is active.
    virtual T& CreateInstance(const Template<T>& source, std::optional<Vec3> position)
    {
        T& made = source.Build(
            {.parent = parent(), .position = position, .rotation = position ? defaultRotation() : std::nullopt});
        SceneObject& root = ObjectOf(made);
        if (root.parent() == nullptr && &root.scene() != &scene())
        {
            Log::Warning("Object {0} instantiated on scene {1}, moving to {2}", root.name(), root.scene().name(),
                         scene().name());
            root.MoveToScene(scene());
        }
        root.SetActive(true);
        return made;
    }

    virtual void OnInstanceCreated(T& /*instance*/) {}

    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(const Component& component) { return component.object(); }

private:
    Template<T> _prefab;
    Handle<SceneObject> _parent;
    Handle<T> _instance;
};

} // namespace Nimbo
