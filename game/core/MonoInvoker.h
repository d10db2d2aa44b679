// A component that can call things later: after a delay, repeatedly, or once a condition holds.
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Nimbo {

// Each pending call is keyed by its action, and arming a key again replaces the pending call:
//   Invoke({*this, &Toast::Hide}, 2);
//   CancelInvoke({*this, &Toast::Hide});
// A lambda equals only its own copies, so keep the returned action to cancel one. Delays are in frame time, which the
// simulation's time scale does not touch. Deactivating the object stops every call, but their keys stay.
class MonoInvoker : public Component
{
public:
    using Condition = Callback<bool()>;

    // A method that makes a task, as in Run({*this, &Door::Swing}).
    struct Routine
    {
        template <class Object, class Class>
        Routine(Object& object, Task (Class::*method)()) : key(object, method), makeTask(object, method)
        {}

        Action key;
        Callback<Task()> makeTask;
    };

    // A delay of exactly 0 calls at once and leaves a pending call as it is. `unscaled` waits in real time.
    Action Invoke(Action action, float delay, bool unscaled = false);
    Action InvokeRepeating(Action action, float delay, float rate);
    // Tests the condition every frame, or every `interval` seconds of real time, but never in this frame.
    Action RunWhen(Action action, Condition condition, float interval = 0);
    Action RunNextFrame(Action action);
    // The key stays after the task has ended.
    TaskHandle Run(const Routine& routine);

    void CancelInvoke(const Action& action);
    void CancelRun(const Routine& routine) { CancelInvoke(routine.key); }
    bool IsInvoked(const Action& key) const;

private:
    struct Pending
    {
        Action key;
        TaskHandle task;
    };

    TaskHandle Arm(const Action& key, Task task);
    void Fire(const Action& action);
    Task CallAfter(Action action, float delay, bool unscaled);
    Task CallWhen(Action action, Condition condition, float interval);

    std::vector<Pending> _routines;
};

} // namespace Nimbo
