// The simulation's clock: it cuts game time into short ticks and gives each to every engine object.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Nimbo {
class SceneObject;
}

namespace NimboEngine {

class IEngineObject;

// The wall clock at the engine's birth, plus all the time simulated since.
class EngineTime
{
public:
    DateTime now() const { return _now; }
    void SetNow(DateTime now) { _now = now; }

private:
    DateTime _now = DateTime::Now();
};

// Simulation code reads deltaTime(), never the frame time, so a speed-up only has to change the time scale. The static
// functions work on state that belongs to the running game, and end with it.
class Engine final : public Trackable
{
public:
    // The longest tick, in seconds.
    static constexpr float kTickLength = 0.033333335f;

    // Made on first use, which sets the time scale to 1.
    static Engine& instance();

    // Runs the engine from that object's frames, until the object is destroyed. False when something runs it already.
    static bool Start(SceneObject& objectToRunOn);

    // Discards the engine: what is registered with it is never ticked again.
    static void OnRunnerDestroy();

    static float timeScale();
    static void SetTimeScale(float timeScale);

    // Raised by every SetTimeScale, even to the same value.
    static Event<>& onTimeScaleChanged();

    // The length of the running tick, or else of the last one.
    static float deltaTime();
    static EngineTime& time() { return instance()._time; }

    // A label that no other unit has had in this game. Never 0.
    static std::int64_t NextUnitId();

    // A random id that no object of this engine has.
    std::int64_t DrawInstanceId() const;

    // Objects are ticked in slot order, and a new one takes the slot that was freed last. During a tick both requests
    // wait for its end, registrations first.
    void RegisterInstance(IEngineObject& object);
    void UnregisterInstance(const IEngineObject& object);

    // For an object that is being deleted: it is not touched again, not even in the running tick.
    void ForgetInstance(const IEngineObject& object);
    int instanceCount() const { return static_cast<int>(_slotOfId.size()); }

    // A sleeping object is not ticked. Takes effect at once, also in the running tick; an object that is not yet in
    // a slot, or no longer, is always awake.
    void SetAwake(const IEngineObject& object, bool awake);

    // One frame: its length times the time scale, in as few ticks as will do.
    void DispatchFrame(float frameDeltaTime);

    // One tick. What an object throws is logged, and the others still run.
    void DispatchUpdate(float deltaTime);

private:
    struct Entry
    {
        std::int64_t id = 0;
        Handle<IEngineObject> object; // empty in a free slot
    };

    void Insert(const Entry& entry);
    void SetSlotAwake(std::size_t slot, bool awake);
    void Remove(std::int64_t id);

    // By slot, null in a free slot and once its object is deleted. Objects say so themselves, which spares the tick a
    // look at each one's lifetime.
    std::vector<IEngineObject*> _instances;
    std::vector<std::uint64_t> _awake; // a bit for each slot, set for a live object that is awake
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<std::int64_t, std::size_t> _slotOfId;
    std::vector<Entry> _registerQueue;
    std::vector<std::int64_t> _unregisterQueue;
    EngineTime _time;
    bool _isUpdating = false;
};

} // namespace NimboEngine
