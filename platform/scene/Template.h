// A recipe for a subtree of scene objects.
#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace Nimbo {

// Where a new object goes. Position and rotation are in the world; without them it keeps what its template gave it.
struct Placement
{
    // Without a parent it is a top object of `scene`, or else of the active scene.
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Scene* scene = nullptr;
};

// A Template without its type.
struct Blueprint : std::enable_shared_from_this<Blueprint>
{
    std::string name;
    std::function<void(SceneObject& root)> build;

    // The new object is inactive.
    SceneObject& Build(const Placement& placement) const;
};

// The recipe is a function that fills an inactive root, so everything is wired before anything wakes:
//   const Template<Lamp> lamp("Lamp", [](SceneObject& root) { root.Add<Lamp>(root.AddChild("Bulb")); });
//   Lamp& second = lamp.Instantiate({.parent = &street});
// T is a component that the function puts on the root, or SceneObject for the root itself. Cheap to copy.
template <class T>
class Template
{
public:
    // No recipe.
    Template() = default;

    Template(std::string name, std::function<void(SceneObject& root)> build)
    {
        auto blueprint = std::make_shared<Blueprint>();
        blueprint->name = std::move(name);
        blueprint->build = std::move(build);
        _blueprint = std::move(blueprint);
    }

    template <std::derived_from<T> U>
    Template(const Template<U>& other) : _blueprint(other.blueprint()), _placed(other.placed())
    {}

    // Stands for an object that is already in a scene. Copies of it run the template that it was made from.
    static Template OfPlaced(T& placed)
    {
        Template result;
        result._blueprint = RootOf(placed).blueprint();
        result._placed = &placed;
        return result;
    }

    explicit operator bool() const { return _blueprint || _placed; }
    const std::shared_ptr<const Blueprint>& blueprint() const { return _blueprint; }
    // The object given to OfPlaced, or null.
    T* placed() const { return _placed.get(); }

    // Makes the object and leaves it inactive, for more wiring.
    T& Build(const Placement& placement = {}) const
    {
        if (!_blueprint)
            throw std::logic_error("There is no template to build from");
        SceneObject& root = _blueprint->Build(placement);
        if constexpr (std::same_as<T, SceneObject>)
            return root;
        else if (T* component = root.Get<T>())
            return *component;
        else
            throw std::logic_error("The template " + _blueprint->name + " did not add its component to its root");
    }

    // Makes the object and activates it.
    T& Instantiate(const Placement& placement = {}) const
    {
        T& made = Build(placement);
        RootOf(made).SetActive(true);
        return made;
    }

private:
    static SceneObject& RootOf(SceneObject& object) { return object; }
    static SceneObject& RootOf(const Component& component) { return component.object(); }

    std::shared_ptr<const Blueprint> _blueprint;
    Handle<T> _placed;
};

} // namespace Nimbo
