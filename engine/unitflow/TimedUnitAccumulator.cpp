#include "engine/unitflow/TimedUnitAccumulator.h"

#include "engine/core/Engine.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NimboEngine {

TimedUnitAccumulator::TimedUnitAccumulator(int capacity, ResourceType type, TimerCallback timerCallback)
    : UnitAccumulator(capacity, type), _timerCallback(std::move(timerCallback))
{}

int TimedUnitAccumulator::GetAmountAvailable(DataDirection direction) const
{
    if (direction == DataDirection::Push)
        return UnitAccumulator::GetAmountAvailable(direction);
    return !_timers.empty() && maxTimer() >= 0 ? 1 : 0;
}

void TimedUnitAccumulator::OnAmountProcessed(int units, DataDirection direction)
{
    UnitAccumulator::OnAmountProcessed(units, direction);
    for (int i = 0; i < units; ++i)
    {
        if (direction == DataDirection::Push)
            AddTimer();
        else
            RemoveMostOverdueTimer();
    }
    if (std::ssize(_timers) != fill())
        Log::Error("Timers desynchronized with depot! {}", name());
}

void TimedUnitAccumulator::AddTimer()
{
    Wake();
    const UnitId id = Engine::NextUnitId();
    onUnitProcessed.Raise(id, DataDirection::Push);

    // A time that is no number would break the order, and with it the whole hall.
    const float wait = _timerCallback(*this, id);
    const float timer = std::isnan(wait) ? 0.0f : -wait;

    // The new id is the largest, so the unit goes behind those with an equal time.
    _timers.insert(std::ranges::upper_bound(_timers, timer, {}, &Timer::timer), Timer{.timer = timer, .id = id});
}

void TimedUnitAccumulator::RemoveMostOverdueTimer()
{
    if (_timers.empty())
        return;

    // A listener may add or take units, so the timer is looked up again afterwards.
    const UnitId id = _timers.back().id;
    onUnitProcessed.Raise(id, DataDirection::Pull);
    const auto found = std::ranges::find(_timers.rbegin(), _timers.rend(), id, &Timer::id);
    if (found != _timers.rend())
        _timers.erase(std::next(found).base());
}

void TimedUnitAccumulator::OnEngineUpdate()
{
    // The same length added to every time keeps them in order, so the ready units are the last ones: the first loop
    // stops where they begin, and the second adds up their times without asking each whether it is ready.
    const float deltaTime = Engine::deltaTime();
    Timer* const timers = _timers.data();
    const std::size_t count = _timers.size();
    const bool wasReady = count > 0 && timers[count - 1].timer >= 0;
    std::size_t first = 0;
    for (; first < count; ++first)
    {
        const float timer = timers[first].timer + deltaTime;
        if (!(timer < 0))
            break;
        timers[first].timer = timer;
    }

    float sum = 0;
    bool allMarked = true;
    for (std::size_t i = first; i < count; ++i)
    {
        timers[i].timer += deltaTime;
        sum += timers[i].timer;
        allMarked &= timers[i].marked;
    }
    const int ready = static_cast<int>(count - first);
    const float mean = ready > 0 ? sum / static_cast<float>(ready) : 0.0f;
    if (ready > 0 && !wasReady)
        NotifyWatchers();

    _justReady.clear();
    if (!allMarked)
    {
        for (std::size_t i = first; i < count; ++i)
        {
            if (!std::exchange(timers[i].marked, true))
                _justReady.push_back(timers[i].id);
        }
    }

    // Only now, since a listener may add or take units.
    for (const UnitId id : _justReady)
        onUnitReadyToPull.Raise(id);

    if (ready > 0 && std::trunc(mean) != std::trunc(_averagePullTimer))
        onAveragePullTimer.Raise(mean);
    _averagePullTimer = mean;
    _readyCounter = ready;

    // Without units every further tick would set both to 0 again.
    if (_timers.empty())
        Sleep();
}

} // namespace NimboEngine
