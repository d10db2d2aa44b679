// A list of listeners that are called in order when something happens.
#pragma once

#include "platform/base/Callback.h"

#include <algorithm>
#include <vector>

namespace Nimbo {

// Scene wiring uses Bind and code uses Add; bound listeners run first. Both take whatever makes a Callback:
//   desk.onClick.Bind(controller, &GatewayController::Proceed);
//   desk.onClick.Bind(lamp, &SceneObject::SetActive, true);
//   bank.onChanged.Add(*this, [this] { Redraw(); });
// A listener ends with its owner. During a raise, a listener that is removed is no longer called and one that is added
// waits for the next raise; the event itself may be destroyed. Raising allocates nothing. An exception leaves the
// raise.
template <class... Args>
class Event
{
public:
    using Listener = Callback<void(Args...)>;

    Event() = default;
    // Listeners belong to one source: a copy starts without any, and assignment keeps its own.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    ~Event()
    {
        for (Raising* raising = _raising; raising != nullptr; raising = raising->outer)
            raising->event = nullptr;
    }

    template <class... Parts>
    void Bind(Parts&&... parts)
    {
        Append(_bound, Listener(std::forward<Parts>(parts)...));
    }

    template <class... Parts>
    void Add(Parts&&... parts)
    {
        Append(_added, Listener(std::forward<Parts>(parts)...));
    }

    // Takes away the latest equal listener that was added by code.
    template <class... Parts>
    void Remove(Parts&&... parts)
    {
        const auto found = std::find(_added.rbegin(), _added.rend(), Listener(std::forward<Parts>(parts)...));
        if (found != _added.rend())
            *found = nullptr;
    }

    // Takes away every listener that was added by code. Scene wiring stays.
    void RemoveAll() { std::ranges::fill(_added, nullptr); }

    bool hasListeners() const
    {
        const auto alive = [](const Listener& listener) { return static_cast<bool>(listener); };
        return std::ranges::any_of(_bound, alive) || std::ranges::any_of(_added, alive);
    }

    void Raise(Args... args) const
    {
        const std::size_t bound = _bound.size();
        const std::size_t count = bound + _added.size();
        if (count == 0)
            return;
        const Raising raising(*this);
        for (std::size_t i = 0; i < count && raising.event != nullptr; ++i)
            (i < bound ? _bound[i] : _added[i - bound])(args...);
    }

private:
    // One raise in progress. The chain lives on the call stack.
    struct Raising
    {
        explicit Raising(const Event& source) : event(&source), outer(source._raising) { source._raising = this; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising()
        {
            if (event != nullptr)
                event->_raising = outer;
        }

        mutable const Event* event;
        Raising* outer;
    };

    void Append(std::vector<Listener>& listeners, Listener listener)
    {
        // A raise counts on positions staying put, so dead entries are swept only between raises. Sweeping looks at
        // every entry, so it waits until the list is full, and the list grows unless that freed half of it: adding
        // then costs the same however many listen, and the dead never outnumber the living by much. Dead entries do
        // nothing when raised, so the living are called in the same order either way.
        if (_raising == nullptr && listeners.size() == listeners.capacity())
        {
            std::erase_if(listeners, [](const Listener& entry) { return !entry; });
            if (listeners.size() > listeners.capacity() / 2)
                listeners.reserve(listeners.capacity() * 2);
        }
        listeners.push_back(std::move(listener));
    }

    std::vector<Listener> _bound;
    std::vector<Listener> _added;
    mutable Raising* _raising = nullptr;
};

} // namespace Nimbo
