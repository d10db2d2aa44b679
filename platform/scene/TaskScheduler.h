// Resumes the running tasks once a frame, in the order in which they were started.
#pragma once

#include "platform/scene/Task.h"

#include <memory>
#include <vector>

namespace Nimbo {

struct RunningTask
{
    Task task;
    // Where to go on: in the task itself, or in one that it is awaiting.
    std::coroutine_handle<> resumePoint;
    const Wait* wait = nullptr;
    std::int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

class TaskScheduler
{
public:
    // Runs the first step at once. `owner` gets the handle before that, so that the step can already be stopped.
    TaskHandle Start(Task task, std::vector<TaskHandle>& owner);
    void ResumeAll();
    // Frees the tasks that have ended. Never called from inside a task, so no frame is freed while it runs.
    void Sweep();

    std::size_t count() const { return _tasks.size(); }

private:
    static void Step(RunningTask& task);

    std::vector<std::shared_ptr<RunningTask>> _tasks;
};

} // namespace Nimbo
