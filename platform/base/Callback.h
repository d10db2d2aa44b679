// A function value that can be compared and that dies with its owner.
#pragma once

#include "platform/base/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace Nimbo {
namespace Detail {

template <class Method>
struct ClassOfMethod;

template <class Signature, class Class>
struct ClassOfMethod<Signature Class::*>
{
    using Type = Class;
};

// Calls `function` with as many of the leading arguments as it takes.
template <class Function, class Arguments, std::size_t... I>
decltype(auto) CallWithLeading(Function&& function, Arguments& arguments, std::index_sequence<I...>)
{
    if constexpr (std::is_invocable_v<Function&, decltype(std::get<I>(arguments))...>)
        return std::invoke(function, std::get<I>(arguments)...);
    else if constexpr (sizeof...(I) > 0)
        return CallWithLeading(function, arguments, std::make_index_sequence<sizeof...(I) - 1>());
    else
        static_assert(sizeof(Function) == 0, "The handler's parameters do not match the arguments it is given");
}

template <std::size_t Count>
decltype(auto) CallWithLeading(auto&& function, auto& arguments)
{
    return CallWithLeading(function, arguments, std::make_index_sequence<Count>());
}

template <class Function, class... Args>
inline constexpr bool kTakesLeading = []<std::size_t... Counts>(std::index_sequence<Counts...>)
{
    const auto takes = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::is_invocable_v<Function&, std::tuple_element_t<I, std::tuple<Args&...>>...>;
    };
    return (takes(std::make_index_sequence<Counts>()) || ...);
}
(std::make_index_sequence<sizeof...(Args) + 1>());

} // namespace Detail

template <class Signature>
class Callback;

// Made in one of four ways:
//   {object, &Class::Method}              equal to every other callback of the same object and method
//   {object, &Class::Method, constants}   the method gets the constants in place of the caller's arguments
//   {owner, lambda}                       equal only to its copies
//   lambda                                as above, with no owner: for what cannot outlive its captures
// A handler may take fewer arguments than the signature has. Calling an empty or dead callback does nothing and
// gives a default value.
template <class Result, class... Args>
class Callback<Result(Args...)>
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Object& object, Method method)
        : _lifetime(LifetimeOf(object))
    {
        // Going through the method's own class makes the key the same whichever static type the caller had.
        using Class = typename Detail::ClassOfMethod<Method>::Type;
        static_assert(sizeof(Method) <= sizeof(_method));
        _target = const_cast<Class*>(static_cast<const Class*>(&object));
        std::memcpy(_method.data(), &method, sizeof(Method));
        _call = [](const Callback& self, Args... args) -> Result {
            Method stored{};
            std::memcpy(&stored, self._method.data(), sizeof(Method));
            auto arguments = std::tie(*static_cast<Class*>(self._target), args...);
            return static_cast<Result>(Detail::CallWithLeading<sizeof...(Args) + 1>(stored, arguments));
        };
    }

    template <class Object, class Method, class... Constants>
    requires(std::is_member_function_pointer_v<Method> && sizeof...(Constants) > 0)
        Callback(Object& object, Method method, Constants... constants)
        : Callback(object, [&object, method, constants...] { return std::invoke(method, object, constants...); })
    {}

    template <class Owner, class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const Owner& owner, Function function)
        : _lifetime(LifetimeOf(owner))
    {
        Store(std::move(function));
    }

    template <class Function>
    requires(!std::same_as<Function, Callback> && Detail::kTakesLeading<Function, Args...>) Callback(Function function)
        : _lifetime(Lifetime::Endless())
    {
        Store(std::move(function));
    }

    explicit operator bool() const { return _lifetime.alive(); }

    Result operator()(Args... args) const
    {
        if (!_lifetime.alive())
            return Result();
        return _call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        return _target == other._target && _method == other._method && _lifetime == other._lifetime;
    }

private:
    template <class Function>
    void Store(Function function)
    {
        _closure = std::make_shared<Function>(std::move(function));
        _target = _closure.get();
        _call = [](const Callback& self, Args... args) -> Result {
            // The handler may overwrite the very callback that is running it.
            const std::shared_ptr<void> closure = self._closure;
            auto arguments = std::tie(args...);
            return static_cast<Result>(
                Detail::CallWithLeading<sizeof...(Args)>(*static_cast<Function*>(closure.get()), arguments));
        };
    }

    Result (*_call)(const Callback&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _method{};
    std::shared_ptr<void> _closure;
    Lifetime _lifetime;
};

using Action = Callback<void()>;

} // namespace Nimbo
