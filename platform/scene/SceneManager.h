// Knows how to build each scene, and loads and unloads them between frames.
#pragma once

#include "platform/scene/Scene.h"

#include <functional>

namespace Nimbo {

enum class LoadMode
{
    // Unloads every other scene first.
    Single,
    Additive
};

class SceneManager
{
public:
    // Fills an empty scene. Nothing wakes until it returns; then the whole scene wakes in the order of rank.
    using Builder = std::function<void(Scene&)>;

    SceneManager();

    // Build indices count from 0 in the order of registration.
    void Register(std::string name, Builder builder);

    // Both happen at the start of the next frame, in the order asked. Loading an unknown name throws at once, and what
    // a builder throws leaves Runtime::Step.
    Operation LoadAsync(std::string_view name, LoadMode mode);
    Operation UnloadAsync(Scene& scene);

    // The loaded scene of that name, or null.
    Scene* Find(std::string_view name) const;
    // Where objects without a parent are made. It is the first scene loaded until another is set; when it unloads, the
    // oldest remaining one takes over, and with none left the scene of kept-alive objects.
    Scene& active() const;
    void SetActive(Scene& scene) { _active = &scene; }
    // Takes the object out of its scene, so that it lasts as long as the game.
    void KeepAlive(SceneObject& object);

    // These search the active objects of all loaded scenes, and are slow.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> matches;
        for (const SceneObject* root : ActiveRoots())
        {
            const std::vector<T*> found = root->GetAllInChildren<T>();
            matches.insert(matches.end(), found.begin(), found.end());
        }
        return matches;
    }

    template <class T>
    T* FindFirst() const
    {
        for (const SceneObject* root : ActiveRoots())
        {
            if (T* match = root->GetInChildren<T>())
                return match;
        }
        return nullptr;
    }

    SceneObject* FindObjectNamed(std::string_view name) const;
    SceneObject* FindObjectTagged(std::string_view tag) const;
    // Active or not.
    int CountObjects() const;
    int CountComponents() const;

private:
    friend class Runtime;

    struct Entry
    {
        std::string name;
        Builder builder;
    };

    void RunRequests();
    void Load(int buildIndex, LoadMode mode);
    void Unload(Scene& scene);
    void UnloadAll();
    static void Empty(Scene& scene);
    Operation Request(std::function<void()> work);
    std::vector<SceneObject*> ActiveRoots() const;
    SceneObject* FindObject(const std::function<bool(const SceneObject&)>& matches) const;

    std::vector<Entry> _registered;
    // The first is the scene of kept-alive objects.
    std::vector<std::unique_ptr<Scene>> _scenes;
    Handle<Scene> _active;
    std::vector<std::function<void()>> _requests;
};

} // namespace Nimbo
