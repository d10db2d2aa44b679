#include "platform/scene/TaskScheduler.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"

#include <algorithm>
#include <iterator>

namespace Nimbo {

TaskHandle TaskScheduler::Start(Task task, std::vector<TaskHandle>& owner)
{
    if (!task._coroutine)
        return {};
    const auto running = _tasks.emplace_back(std::make_shared<RunningTask>());
    task._coroutine.promise().running = running.get();
    running->resumePoint = task._coroutine;
    running->task = std::move(task);

    std::erase_if(owner, [](const TaskHandle& handle) { return !handle.isRunning(); });
    owner.emplace_back(running);
    Step(*running);
    return TaskHandle(running);
}

void TaskScheduler::ResumeAll()
{
    const std::int64_t frame = Time::frameCount();
    // By index, because a task may start others.
    for (std::size_t i = 0; i < _tasks.size(); ++i) // NOLINT(modernize-loop-convert)
    {
        RunningTask& task = *_tasks[i];
        if (!task.stopped && task.waitingSinceFrame < frame)
            Step(task);
    }
}

void TaskScheduler::Sweep()
{
    const auto isStopped = [](const std::shared_ptr<RunningTask>& task) { return task->stopped; };
    // Freeing a frame runs its locals' destructors, which may start tasks: take the frames out of the list first.
    std::vector<std::shared_ptr<RunningTask>> ended;
    std::ranges::copy_if(_tasks, std::back_inserter(ended), isStopped);
    std::erase_if(_tasks, isStopped);
}

void TaskScheduler::Step(RunningTask& task)
{
    try
    {
        // The condition itself may stop the task.
        if ((task.wait != nullptr && !task.wait->IsOver()) || task.stopped)
            return;
        task.wait = nullptr;
        task.resumePoint.resume();
        if (task.task._coroutine.done())
        {
            task.stopped = true;
            task.task.await_resume();
        }
    }
    catch (const std::exception& exception)
    {
        task.stopped = true;
        Log::Exception(exception);
    }
}

} // namespace Nimbo
