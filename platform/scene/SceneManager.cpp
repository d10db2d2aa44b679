/*
 * Holds the scenes and changes them at one point of the frame. LoadAsync and UnloadAsync queue
 * their work and return an operation; RunRequests later does the work in order and finishes each
 * operation after it. The scene of kept-alive objects stays at index 0, which is why the unloading
 * loops stop at a size of one. Searches begin at the active roots, whereas the counts take in
 * inactive objects too.
 */
#include "platform/scene/SceneManager.h"

#include "platform/base/Resources.h"

#include <algorithm>

#include <fmt/core.h>

namespace Nimbo {

SceneManager::SceneManager()
{
    // No builder runs for this scene, so it is marked as loaded here; otherwise objects moved into
    // it would turn inactive.
    _scenes.push_back(std::make_unique<Scene>("KeptAlive", -1));
    _scenes.front()->_loaded = true;
}

void SceneManager::Register(std::string name, Builder builder)
{
    _registered.push_back({std::move(name), std::move(builder)});
}

Operation SceneManager::LoadAsync(std::string_view name, LoadMode mode)
{
    const auto entry = std::ranges::find(_registered, name, &Entry::name);
    if (entry == _registered.end())
        throw FatalError(fmt::format("There is no scene named {}.", name));
    // An index stays valid when later registrations make the vector grow, which an iterator would
    // not.
    return Request([this, index = static_cast<int>(entry - _registered.begin()), mode] { Load(index, mode); });
}

Operation SceneManager::UnloadAsync(Scene& scene)
{
    if (&scene == _scenes.front().get())
        return {};
    // An earlier request, such as a Single load, may already have removed the scene. The handle is
    // then null, and the operation finishes with nothing done.
    return Request([this, handle = Handle(&scene)] {
        if (handle)
            Unload(*handle);
    });
}

Scene* SceneManager::Find(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(_scenes, [name](const auto& scene) { return scene->isLoaded() && scene->name() == name; });
    return found != _scenes.end() ? found->get() : nullptr;
}

Scene& SceneManager::active() const
{
    return _active ? *_active : *_scenes[_scenes.size() > 1 ? 1 : 0];
}

void SceneManager::KeepAlive(SceneObject& object)
{
    object.MoveToScene(*_scenes.front());
}

SceneObject* SceneManager::FindObjectNamed(std::string_view name) const
{
    return FindObject([name](const SceneObject& object) { return object.name() == name; });
}

SceneObject* SceneManager::FindObjectTagged(std::string_view tag) const
{
    return FindObject([tag](const SceneObject& object) { return object.tag() == tag; });
}

int SceneManager::CountObjects() const
{
    int count = 0;
    for (const auto& scene : _scenes)
    {
        // The comparison holds at each object, so the visitor keeps asking to go on.
        for (const auto& root : scene->_roots)
            root->Visit(Search::IncludeInactive, [&count](const SceneObject&) { return ++count > 0; });
    }
    return count;
}

int SceneManager::CountComponents() const
{
    std::size_t count = 0;
    for (const auto& scene : _scenes)
    {
        for (const auto& root : scene->_roots)
        {
            root->Visit(Search::IncludeInactive, [&count](const SceneObject& object) {
                count += object._components.size();
                return true;
            });
        }
    }
    return static_cast<int>(count);
}

void SceneManager::RunRequests()
{
    // What a waking or dying scene asks for waits for the next frame.
    for (const auto& request : std::exchange(_requests, {}))
        request();
}

void SceneManager::Load(int buildIndex, LoadMode mode)
{
    while (mode == LoadMode::Single && _scenes.size() > 1)
        Unload(*_scenes.back());

    // A copy, so that a builder which registers more scenes does not move its own function while
    // it runs.
    const Entry entry = _registered[buildIndex];
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(entry.name, buildIndex));
    // Roots take their activity from the loaded flag, still false here, so components are attached
    // asleep. The refresh afterwards wakes them from one list sorted by rank.
    entry.builder(scene);
    scene._loaded = true;
    SceneObject::RefreshActivation(scene.roots());
}

void SceneManager::Unload(Scene& scene)
{
    // The scene stays in the list until it is empty, because dying components can still ask for
    // it.
    Empty(scene);
    std::erase_if(_scenes, [&scene](const auto& entry) { return entry.get() == &scene; });
}

void SceneManager::UnloadAll()
{
    // Requests still queued are dropped without being run.
    _requests.clear();
    while (_scenes.size() > 1)
        Unload(*_scenes.back());
    Empty(*_scenes.front());
}

void SceneManager::Empty(Scene& scene)
{
    scene._loaded = false;
    // Objects made by the dying ones never wake, so this ends.
    while (!scene._roots.empty())
        SceneObject::DestroyNow(scene.roots(), {});
}

Operation SceneManager::Request(std::function<void()> work)
{
    Operation operation = Operation::Begin();
    _requests.emplace_back([work = std::move(work), operation] {
        work();
        operation.Finish();
    });
    return operation;
}

std::vector<SceneObject*> SceneManager::ActiveRoots() const
{
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes)
    {
        for (const auto& root : scene->_roots)
        {
            if (root->activeInHierarchy())
                roots.push_back(root.get());
        }
    }
    return roots;
}

SceneObject* SceneManager::FindObject(const std::function<bool(const SceneObject&)>& matches) const
{
    SceneObject* found = nullptr;
    for (const SceneObject* root : ActiveRoots())
    {
        root->Visit(Search::ActiveOnly, [&](const SceneObject& object) {
            // The visitor gets a const object, so the way to a mutable pointer leads through its
            // transform. Later roots are still offered after a match, and the null test keeps the
            // first.
            if (found == nullptr && matches(object))
                found = &object._transform.object();
            return found == nullptr;
        });
    }
    return found;
}

} // namespace Nimbo
