// An accumulator in which every unit must spend a time of its own before it may leave: a hall or a queue.
#pragma once

#include "engine/core/EngineObject.h"
#include "engine/unitflow/UnitAccumulator.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace NimboEngine {

// Labels a unit while it is in one accumulator. Unique within a game, and never 0.
using UnitId = std::int64_t;

// Offers one unit at a time, the most overdue first.
class TimedUnitAccumulator : public UnitAccumulator, public EngineObject
{
    struct Timer
    {
        float timer;         // seconds since the unit could have left
        bool marked = false; // announced as ready
        UnitId id;
    };

    // Every tick reads these, so they come first, next to the engine's part of the object.
    std::vector<Timer> _timers; // ascending by time, then by id
    std::vector<UnitId> _justReady;
    int _readyCounter = 0;
    float _averagePullTimer = 0;

public:
    // The seconds that a new unit must spend. Asked after onUnitProcessed has announced the unit.
    using TimerCallback = std::function<float(TimedUnitAccumulator&, UnitId)>;

    Event<UnitId, DataDirection> onUnitProcessed;
    Event<UnitId> onUnitReadyToPull;

    // The ready units' mean wait has passed into another whole second.
    Event<float> onAveragePullTimer;

    TimedUnitAccumulator(int capacity, ResourceType type, TimerCallback timerCallback);

    int GetAmountAvailable(DataDirection direction) const final;

    // As of the end of the last tick: neither a pull nor the unit that onUnitReadyToPull is announcing shows yet.
    int readyToPull() const { return _readyCounter; }
    float averagePullTimer() const { return _averagePullTimer; }

    // How overdue the first unit to leave is: negative while it must still wait, 0 when there is none.
    float maxTimer() const { return _timers.empty() ? 0.0f : _timers.back().timer; }

protected:
    void OnAmountProcessed(int units, DataDirection direction) override;
    // Sleeps while the accumulator is empty.
    void OnEngineUpdate() final;

private:
    void AddTimer();
    void RemoveMostOverdueTimer();

    TimerCallback _timerCallback;
};

} // namespace NimboEngine
