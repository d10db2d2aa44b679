// A sequence whose values are made one at a time, by a coroutine that yields them.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Nimbo {

// The body starts at the first Next() and runs only as far as its next co_yield. It may replace or destroy the
// generator that is running it: the frame stays alive until that step returns.
template <class T>
class Generator
{
public:
    struct promise_type
    {
        Generator get_return_object() { return Generator(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T next)
        {
            value.emplace(std::move(next));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::optional<T> value;
        std::exception_ptr failure;
        bool running = false;
    };

    // An empty sequence.
    Generator() = default;
    Generator(Generator&&) noexcept = default;
    Generator& operator=(Generator&&) noexcept = default;

    // The next value, or nothing at the end or when called from the body itself. Rethrows what the body throws.
    std::optional<T> Next()
    {
        const std::shared_ptr<promise_type> promise = _promise;
        if (!promise || promise->running || Coroutine::from_promise(*promise).done())
            return std::nullopt;
        promise->running = true;
        Coroutine::from_promise(*promise).resume();
        promise->running = false;
        if (promise->failure)
            std::rethrow_exception(std::exchange(promise->failure, nullptr));
        return std::exchange(promise->value, std::nullopt);
    }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Generator(Coroutine coroutine)
        : _promise(&coroutine.promise(), [](promise_type* promise) { Coroutine::from_promise(*promise).destroy(); })
    {}

    std::shared_ptr<promise_type> _promise;
};

} // namespace Nimbo
