// References that know when the thing they refer to is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Nimbo {

// Says whether one particular Trackable still exists. Trivially copyable.
class Lifetime
{
public:
    // A lifetime that has already ended.
    Lifetime() = default;
    static Lifetime Endless();

    bool alive() const { return _cell != nullptr && *_cell == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    explicit Lifetime(const std::uint64_t* cell) : _cell(cell), _generation(*cell) {}

    const std::uint64_t* _cell = nullptr;
    std::uint64_t _generation = 0;
};

// The base of everything that a Handle can refer to or that can own a listener. A copy is a new individual.
class Trackable
{
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { EndLifetime(); }

    Lifetime lifetime() const;

protected:
    // Empties every handle and silences every listener now, ahead of the destructor.
    void EndLifetime();

private:
    mutable std::uint64_t* _cell = nullptr;
    bool _ended = false;
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle();
[[noreturn]] void ThrowNotTrackable();
} // namespace Detail

// The lifetime of a Trackable, which may be known here only by an interface that it implements.
template <class T>
Lifetime LifetimeOf(const T& object)
{
    if constexpr (std::derived_from<T, Trackable>)
    {
        return object.lifetime();
    }
    else
    {
        static_assert(std::is_polymorphic_v<T>, "The owner must derive from Trackable");
        const auto* trackable = dynamic_cast<const Trackable*>(&object);
        if (trackable == nullptr)
            Detail::ThrowNotTrackable();
        return trackable->lifetime();
    }
}

// A non-owning pointer that reads as empty once its target is gone. Using an empty handle throws.
// T may be incomplete wherever the handle is only stored or read.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : _target(target), _lifetime(target != nullptr ? LifetimeOf(*target) : Lifetime())
    {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _target(other.get()), _lifetime(other.lifetime())
    {}

    T* get() const { return _lifetime.alive() ? _target : nullptr; }
    Lifetime lifetime() const { return _lifetime; }
    explicit operator bool() const { return _lifetime.alive(); }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_lifetime.alive())
            Detail::ThrowEmptyHandle();
        return *_target;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Nimbo
