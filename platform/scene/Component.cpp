/*
 * Carries a component from waking to its last hook. SetEnabled and the scene object change flags
 * and then call Refresh, which compares them with what is already running and calls just the hooks
 * that close the gap. Finish comes after the disabling and ends the sequence.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/UpdateLoop.h"

namespace Nimbo {

Transform& Component::transform() const
{
    return _object->transform();
}

Scene& Component::scene() const
{
    return _object->scene();
}

const std::string& Component::name() const
{
    return _object->name();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // One that has not woken waits for its turn.
    if (_awake)
        Refresh();
}

void Component::Destroy()
{
    Runtime::current().loop().DestroyLater(*this);
}

TaskHandle Component::StartTask(Task task)
{
    if (!_object->activeInHierarchy() || _doomed)
    {
        Log::Warning("A task cannot start on the inactive object {}", name());
        return {};
    }
    return Runtime::current().loop().tasks().Start(std::move(task), _tasks);
}

void Component::StopAllTasks()
{
    for (const TaskHandle& task : _tasks)
        task.Stop();
    _tasks.clear();
}

void Component::Refresh()
{
    const auto isActive = [this] { return _object->activeInHierarchy() && !_doomed; };
    // A SetEnabled from inside OnWake lands here and leaves; the outer call reads _enabled after
    // the hook, so switching off there skips OnEnable altogether.
    if (_waking)
        return;
    if (!_awake && isActive())
    {
        _awake = _waking = true;
        RunGuarded([this] { OnWake(); });
        _waking = false;
    }

    const bool shouldRun = _enabled && isActive();
    if (shouldRun == _running)
        return;
    _running = shouldRun;
    if (shouldRun)
    {
        Runtime::current().loop().Enlist(*this);
        RunGuarded([this] { OnEnable(); });
    }
    else
    {
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::Finish()
{
    // A component listed by itself and again through its object gets OnDestroy once.
    if (_awake && !std::exchange(_finished, true))
        RunGuarded([this] { OnDestroy(); });
}

} // namespace Nimbo
