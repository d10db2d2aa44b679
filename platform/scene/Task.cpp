/*
 * Ties coroutines to the task they run in and to what that task waits for. An awaited Task shares
 * its caller's RunningTask and passes control back when it ends. A Wait records itself there with
 * the coroutine to resume, for the scheduler to poll.
 */
#include "platform/scene/Task.h"

#include "platform/base/Time.h"
#include "platform/scene/TaskScheduler.h"

namespace Nimbo {
namespace {

// Sixty frames of 1/60 s in single precision must count as one second.
constexpr double kTimeTolerance = 1e-5;

} // namespace

std::coroutine_handle<> Task::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept
{
    // For an outermost task this is the no-op coroutine, so control returns to whoever resumed it.
    return finished.promise().caller;
}

Task& Task::operator=(Task&& other) noexcept
{
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Task::~Task()
{
    if (_coroutine)
        _coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller)
{
    _coroutine.promise().running = caller.promise().running;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Task::await_resume() const
{
    // Failures climb one awaiting task at a time, up to the scheduler.
    if (_coroutine && _coroutine.promise().failure)
        std::rethrow_exception(_coroutine.promise().failure);
}

void Wait::await_suspend(Task::Coroutine waiting) const
{
    RunningTask& task = *waiting.promise().running;
    task.resumePoint = waiting;
    task.wait = this;
    // The scheduler skips a task while this equals the current frame, so a wait lasts at least
    // until the next one.
    task.waitingSinceFrame = Time::frameCount();
}

Seconds::Seconds(double seconds) : _end(Time::frameTime() + seconds) {}

bool Seconds::IsOver() const
{
    // A wait that ends at 1.0 is over at 0.999995, since adding 0.00001 passes the end.
    return Time::frameTime() + kTimeTolerance >= _end;
}

RealSeconds::RealSeconds(double seconds) : _end(Time::realTime() + seconds) {}

bool RealSeconds::IsOver() const
{
    return Time::realTime() + kTimeTolerance >= _end;
}

Operation Operation::Begin()
{
    Operation operation;
    operation._finished = std::make_shared<bool>(false);
    return operation;
}

void Operation::Finish() const
{
    if (_finished)
        *_finished = true;
}

bool TaskHandle::isRunning() const
{
    const auto task = _task.lock();
    return task && !task->stopped;
}

void TaskHandle::Stop() const
{
    if (const auto task = _task.lock())
        task->stopped = true;
}

} // namespace Nimbo
