// A reference that may also keep its target alive.
#pragma once

#include "engine/Prelude.h"

#include <concepts>
#include <memory>

namespace NimboEngine {

// Processors are stacked from parts, some made for the occasion and some that belong to a longer-lived owner. A link
// takes either: a smart pointer is kept alive, a plain reference is borrowed and must stay valid while it is used.
template <class T>
class Link
{
public:
    template <class U>
    requires std::convertible_to<U*, T*> Link(U& borrowed) : _target(std::shared_ptr<void>(), &borrowed) {}

    template <class U>
    requires std::convertible_to<U*, T*> Link(std::shared_ptr<U> shared) : _target(std::move(shared)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Link(const Link<U>& other) : _target(other._target) {}

    T& operator*() const { return *_target; }
    T* operator->() const { return _target.get(); }

private:
    template <class U>
    friend class Link;

    std::shared_ptr<T> _target;
};

} // namespace NimboEngine
