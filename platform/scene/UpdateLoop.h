// The Runtime's books: which components are owed a start or an update, the tasks, and what is to be destroyed.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TaskScheduler.h"

namespace Nimbo {

class UpdateLoop
{
public:
    TaskScheduler& tasks() { return _tasks; }

    // A component has been enabled.
    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component);

    // Starts the components enabled since the last call, and lists them for updates.
    void StartNewcomers();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    static void NotifyPause(const std::vector<Component*>& components, bool paused);
    static void NotifyQuit(const std::vector<Component*>& components);

private:
    // The components that get one of the two per-frame hooks, by rank and then in the order they were enabled.
    struct Phase
    {
        Component::Subscription Component::*subscription;
        void (Component::*hook)();
        std::vector<Handle<Component>> members;
        bool sorted = true;

        void Join(Component& component);
        void Run();
    };

    static void Notify(std::vector<Component*> components, const std::function<void(Component&)>& hook);

    TaskScheduler _tasks;
    std::vector<Handle<Component>> _newcomers;
    Phase _update{&Component::_update, &Component::OnUpdate};
    Phase _lateUpdate{&Component::_lateUpdate, &Component::OnLateUpdate};
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

} // namespace Nimbo
