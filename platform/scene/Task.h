// Frame-stepped tasks: coroutines that wait for frames, time, conditions or each other.
//
//   Task Door::OpenBriefly(float seconds)
//   {
//       Open();
//       co_await Seconds(seconds);
//       co_await Until([this] { return isClear(); });
//       co_await Close(); // another Task, run as part of this one
//   }
//   _opening = StartTask(OpenBriefly(2));
//
// A task takes its arguments by value and is never a capturing lambda. g++ 12 destroys lambda and aggregate
// temporaries inside a co_await expression twice: name any that owns something before awaiting.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Nimbo {

struct RunningTask;

// A task that has not started yet. Start it with Component::StartTask, or co_await it inside another task.
class [[nodiscard]] Task
{
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        struct ReturnToCaller : std::suspend_always
        {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningTask* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    // A task with nothing to do.
    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const { return !_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class TaskScheduler;
    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

// The base of everything else a task can co_await. A task that waits resumes in the first later frame in which the
// wait is over.
class Wait
{
public:
    virtual ~Wait() = default;
    virtual bool IsOver() const = 0;

    bool await_ready() const { return IsOver(); }
    void await_suspend(Task::Coroutine waiting) const;
    void await_resume() const {}
};

class NextFrame final : public Wait
{
public:
    NextFrame() {} // NOLINT(modernize-use-equals-default)
    bool await_ready() const { return false; }
    bool IsOver() const override { return true; }
};

// Frame time, counted from now; at least until the next frame.
class Seconds final : public Wait
{
public:
    explicit Seconds(double seconds);
    bool await_ready() const { return false; }
    bool IsOver() const override;

private:
    double _end;
};

// Real time, counted from now; at least until the next frame.
class RealSeconds final : public Wait
{
public:
    explicit RealSeconds(double seconds);
    bool await_ready() const { return false; }
    bool IsOver() const override;

private:
    double _end;
};

// Does not wait at all when the condition already holds.
class Until final : public Wait
{
public:
    template <class Condition>
    requires std::is_invocable_r_v<bool, Condition&>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): an Until is not callable, so it never matches.
    explicit Until(Condition&& condition) : _condition(std::forward<Condition>(condition))
    {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "Name this lambda first: g++ 12 would destroy its captures twice");
    }
    bool IsOver() const override { return _condition(); }

private:
    std::function<bool()> _condition;
};

// Work that goes on outside the task, such as loading a scene. Copies share the state; main thread only.
class Operation final : public Wait
{
public:
    // An operation that is already over.
    Operation() = default;
    static Operation Begin();

    void Finish() const;
    bool IsOver() const override { return !_finished || *_finished; }

private:
    std::shared_ptr<bool> _finished;
};

// A task that was started. Awaiting it waits until it ends; letting go of it does not stop it.
class TaskHandle final : public Wait
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    bool isRunning() const;
    bool IsOver() const override { return !isRunning(); }
    // A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> _task;
};

} // namespace Nimbo
