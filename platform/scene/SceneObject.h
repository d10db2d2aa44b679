// A node of the scene: it has a name, a place, children and components, and owns the last two.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

class Scene;
struct Blueprint;

enum class Search
{
    ActiveOnly,
    IncludeInactive
};

// What stays the same when an object changes its parent.
enum class Keep
{
    Local,
    World
};

class SceneObject final : public Trackable
{
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // Activation

    bool activeSelf() const { return _activeSelf; }
    // Active itself, below active parents, in a loaded scene.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Wakes, enables or disables the components below it before returning. Deactivating ends their tasks.
    void SetActive(bool active);
    // At the end of the frame the object and all below it are disabled, told, and freed.
    void Destroy();

    // Hierarchy

    // Null for an object at the top of its scene.
    SceneObject* parent() const { return _parent; }
    // A new, active, last child.
    SceneObject& AddChild(std::string name, const Vec3& localPosition = Vec3(0),
                          const Quat& localRotation = kNoRotation);
    // Becomes the last child of `parent`, in that object's scene, or with null a top object of its own scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    // Becomes a top object of `scene`, staying where it is in the world.
    void MoveToScene(Scene& scene);

    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject& child(int index) const { return *_children.at(index); }
    // A live view: do not add, move or reorder children while walking it.
    auto children() const { return std::views::transform(_children, Dereference()); }
    // The first descendant of that name, active or not.
    SceneObject* FindChild(std::string_view name) const;
    // Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int siblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Changes whenever a descendant is added, removed, reordered, switched on or off, or gains or loses a component.
    std::uint32_t structureVersion() const { return _structureVersion; }
    // How to build another like it, when it was made from a Template.
    const std::shared_ptr<const Blueprint>& blueprint() const { return _blueprint; }

    // Components. A search takes a component's own type, a base type or an interface, and goes depth first.

    // On an active object the component wakes and is enabled at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
        {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* existing = Get<T>();
        return existing != nullptr ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> matches;
        AppendAll(matches);
        return matches;
    }

    // On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->GetInParents<T>();
    }

    // On this object and below it. ActiveOnly passes over children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        T* match = nullptr;
        Visit(search, [&](const SceneObject& object) { return (match = object.Get<T>()) == nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> matches;
        Visit(search, [&](const SceneObject& object) {
            object.AppendAll(matches);
            return true;
        });
        return matches;
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class UpdateLoop;
    friend struct Blueprint;

    struct Dereference
    {
        SceneObject& operator()(const std::unique_ptr<SceneObject>& object) const { return *object; }
    };

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    static SceneObject& Create(std::string name, Scene& scene, SceneObject* parent);

    template <class T>
    void AppendAll(std::vector<T*>& matches) const
    {
        for (const auto& component : _components)
        {
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
    }

    // Goes on for as long as the visitor returns true.
    template <class Visitor>
    bool Visit(Search search, const Visitor& visitor) const
    {
        if (!visitor(*this))
            return false;
        for (const auto& child : _children)
        {
            if ((child->_activeSelf || search == Search::IncludeInactive) && !child->Visit(search, visitor))
                return false;
        }
        return true;
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Move(Scene& scene, SceneObject* parent, Keep keep);
    void JoinScene(Scene& scene);
    void NoteStructureChange();

    static void RefreshActivation(std::span<SceneObject* const> objects);
    void RefreshOwnActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    static void DestroyNow(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components);
    void Expire();

    std::string _name;
    std::string _tag;
    Scene* _scene;
    SceneObject* _parent;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::shared_ptr<const Blueprint> _blueprint;
    std::uint32_t _structureVersion = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

} // namespace Nimbo
