/*
 * Runs actions later as tasks, each filed in one list under its action as the key. The public
 * calls build a task, and Arm stops and drops whatever the same key had pending before it starts
 * the new one. One-shot calls end in Fire, which clears their key, while a repeating call bypasses
 * Fire and so keeps its key until it is cancelled or replaced.
 */
#include "game/core/MonoInvoker.h"

#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

Task CallRepeatedly(Action action, float delay, float rate)
{
    co_await Seconds(delay);
    while (action)
    {
        action();
        co_await Seconds(rate);
    }
}

} // namespace

Action MonoInvoker::Invoke(Action action, float delay, bool unscaled)
{
    if (delay == 0)
        action();
    else
        Arm(action, CallAfter(action, delay, unscaled));
    return action;
}

Action MonoInvoker::InvokeRepeating(Action action, float delay, float rate)
{
    Arm(action, CallRepeatedly(action, delay, rate));
    return action;
}

Action MonoInvoker::RunWhen(Action action, Condition condition, float interval)
{
    Arm(action, CallWhen(action, std::move(condition), interval));
    return action;
}

Action MonoInvoker::RunNextFrame(Action action)
{
    // CallWhen waits a frame before its first test, so a condition that always holds fires on the
    // next frame.
    return RunWhen(std::move(action), [] { return true; });
}

TaskHandle MonoInvoker::Run(const Routine& routine)
{
    // The key is the method and not the task made here, so running the same routine again stops
    // the earlier run.
    return Arm(routine.key, routine.makeTask());
}

void MonoInvoker::CancelInvoke(const Action& action)
{
    const auto pending = std::ranges::find(_routines, action, &Pending::key);
    if (pending == _routines.end())
        return;
    pending->task.Stop();
    _routines.erase(pending);
}

bool MonoInvoker::IsInvoked(const Action& key) const
{
    return std::ranges::find(_routines, key, &Pending::key) != _routines.end();
}

TaskHandle MonoInvoker::Arm(const Action& key, Task task)
{
    CancelInvoke(key);
    TaskHandle started = StartTask(std::move(task));
    // While the object is inactive no key is filed, so IsInvoked reports false and CancelInvoke
    // finds nothing.
    if (object().activeInHierarchy())
        _routines.push_back({key, started});
    return started;
}

// The key goes first, so that the action can arm itself again.
void MonoInvoker::Fire(const Action& action)
{
    CancelInvoke(action);
    action();
}

Task MonoInvoker::CallAfter(Action action, float delay, bool unscaled)
{
    if (unscaled)
        co_await RealSeconds(delay);
    else
        co_await Seconds(delay);
    Fire(action);
}

Task MonoInvoker::CallWhen(Action action, Condition condition, float interval)
{
    do
    {
        if (interval > 0)
            co_await RealSeconds(interval);
        else
            co_await NextFrame();
    } while (!condition());
    Fire(action);
}

} // namespace Nimbo
