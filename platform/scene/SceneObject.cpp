/*
 * Keeps the tree of objects, works out which are active and takes them down. An object is owned by
 * its parent's child list or, as a root, by its scene, and siblings() picks between the two. A
 * change of switch, parent or doom ends in RefreshActivation, which settles the flags down the
 * tree and then refreshes the affected components by rank. Destroy merely hands the object to the
 * loop; DestroyNow disables, finishes, unlinks and frees, in that order.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UpdateLoop.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbo {

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent),
      _activeInHierarchy(parent != nullptr ? parent->_activeInHierarchy : scene.isLoaded())
{}

// Last made, first freed: a component may count on what it was constructed with.
SceneObject::~SceneObject()
{
    // Popped by hand, because a vector does not promise the order in which it destroys its
    // elements.
    while (!_children.empty())
        _children.pop_back();
    while (!_components.empty())
        _components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, Scene& scene, SceneObject* parent)
{
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), scene, parent));
    SceneObject& object = *owned;
    object.siblings().push_back(std::move(owned));
    object.NoteStructureChange();
    return object;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    NoteStructureChange();
    RefreshOwnActivation();
}

void SceneObject::Destroy()
{
    Runtime::current().loop().DestroyLater(*this);
}

SceneObject& SceneObject::AddChild(std::string name, const Vec3& localPosition, const Quat& localRotation)
{
    SceneObject& child = Create(std::move(name), *_scene, this);
    child._transform.SetLocalPosition(localPosition);
    child._transform.SetLocalRotation(localRotation);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // IsWithin also counts the object itself. Without this test a branch could end up owning
    // itself, cut off from its scene.
    if (parent != nullptr && parent->IsWithin(*this))
        throw std::logic_error("The object " + _name + " cannot be put inside itself");
    // With a null parent the object becomes a root of the scene it is already in.
    if (parent != _parent)
        Move(parent != nullptr ? *parent->_scene : *_scene, parent, keep);
}

void SceneObject::MoveToScene(Scene& scene)
{
    Move(scene, nullptr, Keep::World);
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    for (const auto& child : _children)
    {
        // A child's whole branch is searched before the next child: if the first child holds an X
        // and the second is named X, the inner one is found.
        if (SceneObject* found = child->_name == name ? child.get() : child->FindChild(name))
            return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const
{
    return static_cast<int>(std::ranges::find(siblings(), this, &std::unique_ptr<SceneObject>::get) -
                            siblings().begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    // Among three siblings, 9 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(siblings().size()) - 1);
    if (index == siblingIndex())
        return;
    // The index is the final place, counted with the object already taken out. Moving A to 2 in A,
    // B, C leaves B, C, and inserting at 2 gives B, C, A.
    auto self = Detach();
    siblings().insert(siblings().begin() + index, std::move(self));
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    // Refresh asks the object whether it is active, so this must be set first.
    added._object = this;
    NoteStructureChange();
    added.Refresh();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const
{
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    // Finds the owning list through _parent and _scene, so both must still name the old place.
    const auto place = siblings().begin() + siblingIndex();
    auto self = std::move(*place);
    siblings().erase(place);
    NoteStructureChange();
    return self;
}

void SceneObject::Move(Scene& scene, SceneObject* parent, Keep keep)
{
    // The world pose is read first, since it depends on the parent about to change.
    const Vec3 position = _transform.position();
    const Quat rotation = _transform.rotation();
    const Vec3 scale = _transform.scale();

    // Detaching before _parent changes raises the versions of the old ancestors; the second note
    // below reaches the new ones. Meanwhile this local owns the object.
    auto self = Detach();
    _parent = parent;
    JoinScene(scene);
    siblings().push_back(std::move(self));
    NoteStructureChange();
    _transform.Invalidate();

    if (keep == Keep::World)
    {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // A world scale of 3 under a parent scale of 2 gives a local 1.5. If the parent is zero on
        // any axis, the local scale stays as it was.
        const Vec3 inherited = parent != nullptr ? parent->_transform.scale() : Vec3(1);
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0)
            _transform.SetLocalScale(scale / inherited);
    }
    // Comes last, so that the hooks see the new place and pose.
    RefreshOwnActivation();
}

void SceneObject::JoinScene(Scene& scene)
{
    // Relies on a branch being wholly in one scene: if the top is already there, so is the rest.
    if (std::exchange(_scene, &scene) == &scene)
        return;
    for (const auto& child : _children)
        child->JoinScene(scene);
}

void SceneObject::NoteStructureChange()
{
    // A change deep in the tree thus shows in the version of each ancestor up to the root.
    for (SceneObject* object = this; object != nullptr; object = object->_parent)
        ++object->_structureVersion;
}

// All flags are settled before the first hook runs, so every hook sees the final state. Nothing is freed outside
// DestroyNow, so the list stays valid whatever the hooks do. A hook may switch other objects on or off, so each
// refresh under way has a list of its own; the lists are kept for the next ones, which then allocate nothing.
void SceneObject::RefreshActivation(std::span<SceneObject* const> objects)
{
    static std::vector<std::vector<Component*>> spareLists;
    std::vector<Component*> affected;
    if (!spareLists.empty())
    {
        affected = std::move(spareLists.back());
        spareLists.pop_back();
    }
    for (SceneObject* object : objects)
        object->SpreadActivation(affected);
    // Equal ranks keep the order of the hierarchy. The check comes first because a stable sort may
    // allocate a buffer.
    if (!std::ranges::is_sorted(affected, {}, &Component::executionRank))
        std::ranges::stable_sort(affected, {}, &Component::executionRank);
    for (Component* component : affected)
        component->Refresh();
    affected.clear();
    spareLists.push_back(std::move(affected));
}

void SceneObject::RefreshOwnActivation()
{
    SceneObject* const self = this;
    RefreshActivation(std::span(&self, 1));
}

void SceneObject::SpreadActivation(std::vector<Component*>& affected)
{
    // The parent's flag is settled before its children are reached, so looking one level up is
    // enough.
    const bool active =
        _activeSelf && !_doomed && (_parent != nullptr ? _parent->_activeInHierarchy : _scene->isLoaded());
    // An unchanged object ends the descent, as its children depend on this flag. A child switched
    // off by itself stays inactive when its parent is switched on, and its branch is skipped.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
    {
        // Tasks stop while the flags are being spread, before any OnDisable of this refresh runs.
        if (!active)
            component->StopAllTasks();
        affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->SpreadActivation(affected);
}

// Each step is done for all before the next begins, so that those that go together can still use each other.
void SceneObject::DestroyNow(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components)
{
    // Only the listed objects are marked; their descendants turn inactive through the parent's
    // flag.
    for (SceneObject* object : objects)
        object->_doomed = true;
    RefreshActivation(objects);
    for (Component* component : components)
    {
        component->_doomed = true;
        component->StopAllTasks();
        component->Refresh();
    }

    for (SceneObject* object : objects)
    {
        // Everything here is inactive by now, so a search of active objects would find nothing.
        for (Component* component : object->GetAllInChildren<Component>(Search::IncludeInactive))
            component->Finish();
    }
    for (Component* component : components)
        component->Finish();
    Runtime::current().loop().tasks().Sweep();

    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    for (Component* component : components)
    {
        auto& owned = component->_object->_components;
        // Each component may be listed only once, because after the erase a second search would
        // not find it.
        const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
        // Moved aside, not freed, so that no destructor runs before everything has been unlinked.
        deadComponents.push_back(std::move(*place));
        owned.erase(place);
        component->_object->NoteStructureChange();
        component->EndLifetime();
    }
    for (SceneObject* object : objects)
    {
        // One that goes with an ancestor stays in place, so that it is freed before that ancestor's components.
        const SceneObject* ancestor = object->_parent;
        // If A holds B and B holds C, with A and C listed, the walk from C passes B, stops at A
        // and leaves C in place.
        while (ancestor != nullptr && !ancestor->_doomed)
            ancestor = ancestor->_parent;
        if (ancestor != nullptr)
            continue;
        deadObjects.push_back(object->Detach());
        object->Expire();
    }
    deadComponents.clear();
    while (!deadObjects.empty())
        deadObjects.pop_back();
}

void SceneObject::Expire()
{
    // Ends the lifetime of the whole branch before its first destructor runs.
    EndLifetime();
    for (const auto& component : _components)
        component->EndLifetime();
    for (const auto& child : _children)
        child->Expire();
}

} // namespace Nimbo
