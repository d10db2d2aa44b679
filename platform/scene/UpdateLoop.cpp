/*
 * Starts new components, runs the two update phases in order of rank, and destroys what was queued
 * for it. Queues and phase lists hold handles, so a component that has died shows up as null and
 * is dropped. A component enters a phase through StartNewcomers and leaves it during Run, once it
 * has stopped running or no longer wants the hook.
 */
#include "platform/scene/UpdateLoop.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Nimbo {
namespace {

void SortByRank(std::vector<Handle<Component>>& components)
{
    // Dead entries go first, because the sort reads the rank through each handle.
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {}, [](const Handle<Component>& entry) { return entry->executionRank(); });
}

// Empties `queue`, and gives each of its entries that still exists, once.
template <class T>
std::vector<T*> TakeLiving(std::vector<Handle<T>>& queue)
{
    std::vector<T*> living;
    for (const Handle<T>& entry : std::exchange(queue, {}))
    {
        if (entry && std::ranges::find(living, entry.get()) == living.end())
            living.push_back(entry.get());
    }
    return living;
}

} // namespace

void UpdateLoop::Enlist(Component& component)
{
    // One that has started comes back only to rejoin a phase; Join ignores it if it is still
    // listed.
    if (!component._started || component._update.wanted || component._lateUpdate.wanted)
        _newcomers.emplace_back(&component);
}

void UpdateLoop::DestroyLater(Component& component)
{
    _doomedComponents.emplace_back(&component);
}

void UpdateLoop::StartNewcomers()
{
    // OnStart may enlist more components. They land in the emptied queue and start in the next
    // round, within this call.
    while (!_newcomers.empty())
    {
        auto newcomers = std::exchange(_newcomers, {});
        SortByRank(newcomers);
        for (const Handle<Component>& component : newcomers)
        {
            // _started stays false here, so a later Enlist queues the component again.
            if (!component->_running)
                continue;
            if (!std::exchange(component->_started, true))
                RunGuarded([&] { component->OnStart(); });
            _update.Join(*component);
            _lateUpdate.Join(*component);
        }
    }
}

void UpdateLoop::Update()
{
    _update.Run();
}

void UpdateLoop::LateUpdate()
{
    _lateUpdate.Run();
}

void UpdateLoop::DestroyDoomed()
{
    // Destroying may doom further objects or components, so go on until both queues stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty())
    {
        const std::vector<SceneObject*> objects = TakeLiving(_doomedObjects);
        SceneObject::DestroyNow(objects, TakeLiving(_doomedComponents));
    }
    // Last, so that tasks stopped by the destruction are freed in the same call.
    _tasks.Sweep();
}

void UpdateLoop::NotifyPause(const std::vector<Component*>& components, bool paused)
{
    Notify(components, [paused](Component& component) { component.OnApplicationPause(paused); });
}

void UpdateLoop::NotifyQuit(const std::vector<Component*>& components)
{
    Notify(components, [](Component& component) { component.OnApplicationQuit(); });
}

void UpdateLoop::Notify(std::vector<Component*> components, const std::function<void(Component&)>& hook)
{
    std::ranges::stable_sort(components, {}, &Component::executionRank);
    for (Component* component : components)
    {
        if (component->isAwake())
            RunGuarded([&] { hook(*component); });
    }
}

void UpdateLoop::Phase::Join(Component& component)
{
    Component::Subscription& state = component.*subscription;
    // The order matters: a component that does not want this phase must not be marked as listed.
    if (!state.wanted || std::exchange(state.listed, true))
        return;
    // Comparing with the last member is enough: after ranks 0 and 5, a 3 calls for a sort before
    // the next run, another 5 does not. A dead last member has no rank to compare, so it forces a
    // sort too.
    if (!members.empty() && (!members.back() || members.back()->executionRank() > component.executionRank()))
        sorted = false;
    members.emplace_back(&component);
}

void UpdateLoop::Phase::Run()
{
    if (!std::exchange(sorted, true))
        SortByRank(members);

    // Hooks cannot change the list: newcomers join only between phases.
    for (Handle<Component>& member : members)
    {
        Component* component = member.get();
        if (component == nullptr)
            continue;
        Component::Subscription& state = component->*subscription;
        if (component->_running && state.wanted)
        {
            RunGuarded([&] { (component->*hook)(); });
        }
        else
        {
            // Clearing the flag lets the component join again later. The entry is only nulled,
            // because erasing it would upset the loop.
            state.listed = false;
            member = nullptr;
        }
    }
    std::erase_if(members, [](const Handle<Component>& member) { return !member; });
}

} // namespace Nimbo
