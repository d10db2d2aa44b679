// A piece of behaviour on a scene object.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Task.h"

#include <string>
#include <vector>

namespace Nimbo {

class Scene;
class SceneObject;
class Transform;

// Made by SceneObject::Add. The constructor only stores references and settings: the component has no object yet.
//
// When its object first becomes active a component wakes, and is then enabled, before the next one wakes; lower
// execution ranks go first, and equal ranks in the order of the hierarchy. What a hook throws is logged.
class Component : public Trackable
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    // The component's own switch.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable until just before OnDisable.
    bool isActiveAndEnabled() const { return _running; }
    bool isAwake() const { return _awake; }

    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Runs the task's first step at once. It ends when the object is deactivated or the component destroyed, but not
    // when the component is merely disabled. On an inactive object it logs a warning and does not start.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    virtual int executionRank() const { return 0; }

protected:
    // Once, on an active object, even when the component is disabled. All references and listeners are in place.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Everything that is destroyed with it is disabled by now, but still there.
    virtual void OnDestroy() {}
    // These two reach every woken component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class UpdateLoop;

    // Every frame while enabled: OnUpdate before the tasks and OnLateUpdate after them. Overrides cannot call these
    // defaults, which take the component off the list so that only those with work to do cost anything.
    virtual void OnUpdate() { _update.wanted = false; }
    virtual void OnLateUpdate() { _lateUpdate.wanted = false; }

    // Wakes, enables or disables the component as its own switch and its object now require.
    void Refresh();
    void Finish();

    struct Subscription
    {
        bool wanted = true;
        bool listed = false;
    };

    SceneObject* _object = nullptr;
    std::vector<TaskHandle> _tasks;
    Subscription _update;
    Subscription _lateUpdate;
    bool _enabled = true;
    bool _awake = false;
    bool _waking = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _finished = false;
};

} // namespace Nimbo
