/*
 * Passes work between threads through two locked queues. Posted work gathers until the main thread
 * takes the whole batch, while jobs go one by one to a thread that signals after each, which is
 * what WaitUntilIdle listens for.
 */
#include "platform/scene/Threads.h"

#include "platform/base/Log.h"

#include <utility>

namespace Nimbo {

void MainThreadQueue::Post(std::function<void()> work) const
{
    const std::lock_guard lock(_shared->mutex);
    _shared->work.push_back(std::move(work));
}

void MainThreadQueue::RunPosted() const
{
    std::unique_lock lock(_shared->mutex);
    if (_shared->work.empty())
        return;
    // Run without the lock, since posted work may itself call Post, which takes the same mutex.
    const auto posted = std::exchange(_shared->work, {});
    lock.unlock();
    for (const auto& work : posted)
        RunGuarded(work);
}

Worker::~Worker()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void Worker::Run(std::function<void()> job)
{
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable())
        _thread = std::thread(&Worker::Work, this);
    _changed.notify_all();
}

bool Worker::WaitUntilIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [this] { return _jobs.empty(); });
}

void Worker::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
        // Empty here means closing, so jobs still queued at destruction run first.
        if (_jobs.empty())
            return;
        auto job = std::move(_jobs.front());
        lock.unlock();
        RunGuarded(job);
        // Destroys the captures while unlocked, and before the job counts as finished.
        job = nullptr;
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace Nimbo
