// The two ways across threads: work for the background, and work for the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Nimbo {

// Takes work from any thread and runs it on the main thread at the start of the next frame. Copies share the queue and
// may outlive the game; what is posted then is never run.
class MainThreadQueue
{
public:
    void Post(std::function<void()> work) const;
    // Main thread only. Work that is posted meanwhile waits for the next call.
    void RunPosted() const;

private:
    struct Shared
    {
        std::mutex mutex;
        std::deque<std::function<void()>> work;
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

// One background thread that runs its jobs in order. It starts with the first job and finishes all before it ends.
class Worker
{
public:
    ~Worker();

    void Run(std::function<void()> job);
    // Whether it became idle within the time.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    // The front job stays here while it runs.
    std::deque<std::function<void()>> _jobs;
    bool _closing = false;
    std::thread _thread;
};

} // namespace Nimbo
