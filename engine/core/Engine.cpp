/*
 * Shares one engine among all callers, lets a scene component drive it frame by frame, and runs
 * the registered objects tick by tick. A frame goes from the runner's loop to DispatchFrame, which
 * splits the scaled time, and on to DispatchUpdate, which walks a bitmap of awake slots. The slot
 * array, the awake bits and the map from id to slot must stay in step. While a tick runs,
 * registering and unregistering only fill queues, so slots keep their places until the objects
 * have run.
 */
#include "engine/core/Engine.h"

#include "engine/core/EngineObject.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Time.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>

namespace NimboEngine {

namespace {

class EngineRunner;

// What outlasts a change of airport, and with it of engine.
struct EngineState
{
    std::shared_ptr<Engine> instance;
    Handle<EngineRunner> runner;
    Event<> onTimeScaleChanged;
    float timeScale = 1;
    float deltaTime = 0;
    std::int64_t lastUnitId = 0;
};

EngineState& state()
{
    return Runtime::Service<EngineState>();
}

// The state of the engine that is ticking on this thread, if one is: every object reads the tick's length, and this
// spares each of them the search for the service.
thread_local const EngineState* ticking = nullptr;

// Puts the former pointer back on the way out, also when an exception leaves the block, so
// deltaTime() falls back to the service once no tick is running.
class TickingScope
{
public:
    explicit TickingScope(const EngineState& state) : _previous(std::exchange(ticking, &state)) {}
    ~TickingScope() { ticking = _previous; }
    TickingScope(const TickingScope&) = delete;
    TickingScope& operator=(const TickingScope&) = delete;

private:
    const EngineState* _previous;
};

const std::shared_ptr<Engine>& CurrentEngine()
{
    EngineState& shared = state();
    if (!shared.instance)
    {
        // The instance must be stored before SetTimeScale raises its event: a listener that asks
        // for Engine::instance() would otherwise find none and make another engine.
        shared.instance = std::make_shared<Engine>();
        Engine::SetTimeScale(1);
    }
    return shared.instance;
}

// Drives the engine that it found on waking, for as long as it is enabled.
class EngineRunner final : public Component
{
private:
    void OnWake() override { _engine = CurrentEngine(); }
    void OnEnable() override { _loop = StartTask(Loop()); }
    void OnDisable() override { _loop.Stop(); }
    void OnDestroy() override { Engine::OnRunnerDestroy(); }

    Task Loop()
    {
        while (true)
        {
            _engine->DispatchFrame(Time::deltaTime());
            co_await NextFrame();
        }
    }

    // A share of its own keeps the engine alive after OnRunnerDestroy has cleared the shared
    // pointer.
    std::shared_ptr<Engine> _engine;
    TaskHandle _loop;
};

} // namespace

Engine& Engine::instance()
{
    return *CurrentEngine();
}

bool Engine::Start(SceneObject& objectToRunOn)
{
    if (state().runner)
        return false;
    state().runner = &objectToRunOn.GetOrAdd<EngineRunner>();
    return true;
}

void Engine::OnRunnerDestroy()
{
    // The listeners and the last unit id stay in the state, so unit ids go on counting under the
    // next engine.
    state().runner = nullptr;
    state().instance = nullptr;
}

float Engine::timeScale()
{
    return state().timeScale;
}

void Engine::SetTimeScale(float timeScale)
{
    state().timeScale = timeScale;
    onTimeScaleChanged().Raise();
}

Event<>& Engine::onTimeScaleChanged()
{
    return state().onTimeScaleChanged;
}

float Engine::deltaTime()
{
    return ticking != nullptr ? ticking->deltaTime : state().deltaTime;
}

std::int64_t Engine::NextUnitId()
{
    return ++state().lastUnitId;
}

std::int64_t Engine::DrawInstanceId() const
{
    while (true)
    {
        // The product wraps at 32 bits and is then read as signed, so an id can be negative:
        // 0x08000000 times 17 is 0x88000000, which becomes -2013265920.
        const std::int64_t id = static_cast<std::int32_t>(static_cast<std::uint32_t>(GameRandom().NextBits()) * 17u);
        // Ids in the register queue are not in the map yet, so both are searched. Two objects with
        // the same id would end up competing for one slot.
        if (!_slotOfId.contains(id) && std::ranges::find(_registerQueue, id, &Entry::id) == _registerQueue.end())
            return id;
    }
}

void Engine::RegisterInstance(IEngineObject& object)
{
    const Entry entry{object.instanceId(), &object};
    if (_isUpdating)
        _registerQueue.push_back(entry);
    else
        Insert(entry);
}

void Engine::UnregisterInstance(const IEngineObject& object)
{
    // Only the id is queued, since the object may be deleted before the tick ends.
    if (_isUpdating)
        _unregisterQueue.push_back(object.instanceId());
    else
        Remove(object.instanceId());
}

void Engine::DispatchFrame(float frameDeltaTime)
{
    const float scaled = frameDeltaTime * timeScale();
    // Rounding up keeps each tick within kTickLength: 0.05 s at scale 1 gives about 1.5, hence 2
    // ticks, one of 0.0333 s and one of 0.0167 s. At a time scale of 0 no tick runs and
    // deltaTime() keeps its last value.
    const int ticks = SaturatingCast<int>(std::ceil(scaled / kTickLength));
    if (ticks < 1)
        return;

    for (int i = 1; i < ticks; ++i)
        DispatchUpdate(kTickLength);
    DispatchUpdate(scaled - static_cast<float>(ticks - 1) * kTickLength);
}

void Engine::DispatchUpdate(float deltaTime)
{
    EngineState& shared = state();
    shared.deltaTime = deltaTime;

    _isUpdating = true;
    {
        const TickingScope scope(shared);
        // The word is read again after each object, since an update may wake an object in a later slot. Slots are
        // neither added nor freed during the tick.
        for (std::size_t word = 0; word < _awake.size(); ++word)
        {
            std::uint64_t ahead = ~std::uint64_t{0};
            while (const std::uint64_t due = _awake[word] & ahead)
            {
                const int bit = std::countr_zero(due);
                // Masks out this slot and those below it: after bit 2, 8 - 1 = 7 covers bits 0 to
                // 2. After bit 63 the shift yields 0, the subtraction wraps to all ones and ahead
                // becomes 0, which ends the word.
                ahead = ~((std::uint64_t{2} << bit) - 1);
                if (IEngineObject* object = _instances[word * 64 + static_cast<std::size_t>(bit)])
                    RunGuarded([object] { object->EngineUpdate(); });
            }
        }
    }
    // The clock moves only after the objects have run, so during a tick they read the time at
    // which it began.
    _time.SetNow(_time.now().AddSeconds(deltaTime));
    _isUpdating = false;

    // An object made and destroyed within one tick is in both queues. Were removals done first,
    // its id would not be found and it would stay registered.
    for (const Entry& entry : _registerQueue)
        Insert(entry);
    for (const std::int64_t id : _unregisterQueue)
        Remove(id);
    _registerQueue.clear();
    _unregisterQueue.clear();
}

void Engine::ForgetInstance(const IEngineObject& object)
{
    if (object._engineSlot < 0)
        return;
    const auto slot = static_cast<std::size_t>(object._engineSlot);
    // The id and the slot stay taken until Remove frees them; until then the tick finds a null
    // pointer here.
    _instances[slot] = nullptr;
    SetSlotAwake(slot, false);
}

void Engine::SetAwake(const IEngineObject& object, bool awake)
{
    if (object._engineSlot < 0)
        return;
    SetSlotAwake(static_cast<std::size_t>(object._engineSlot), awake);
}

void Engine::Insert(const Entry& entry)
{
    const std::size_t vacant = _freeSlots.empty() ? _instances.size() : _freeSlots.back();
    // A known id keeps its slot and vacant is ignored; only a new id uses up a free slot or grows
    // the array.
    const auto [found, isNew] = _slotOfId.try_emplace(entry.id, vacant);
    if (isNew && _freeSlots.empty())
    {
        _instances.emplace_back();
        // Rounded up to whole words: 64 slots need one, 65 need two.
        _awake.resize((_instances.size() + 63) / 64);
    }
    else if (isNew)
    {
        _freeSlots.pop_back();
    }

    const std::size_t slot = found->second;
    // The old occupant is detached before the new one gets its slot number, so registering the
    // same object twice still leaves it with a valid slot.
    if (IEngineObject* replaced = _instances[slot])
        replaced->_engineSlot = -1;
    _instances[slot] = entry.object.get();
    SetSlotAwake(slot, false);
    // One that was deleted while it waited for its slot still takes the slot, which its removal frees again.
    if (IEngineObject* object = entry.object.get())
    {
        object->_engineSlot = static_cast<int>(slot);
        SetSlotAwake(slot, true);
    }
}

void Engine::Remove(std::int64_t id)
{
    const auto found = _slotOfId.find(id);
    if (found == _slotOfId.end())
        return;
    const std::size_t slot = found->second;
    if (IEngineObject* object = _instances[slot])
        object->_engineSlot = -1;
    _instances[slot] = nullptr;
    SetSlotAwake(slot, false);
    _freeSlots.push_back(slot);
    _slotOfId.erase(found);
}

void Engine::SetSlotAwake(std::size_t slot, bool awake)
{
    // Slot 70, for example, is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    if (awake)
        _awake[slot / 64] |= bit;
    else
        _awake[slot / 64] &= ~bit;
}

} // namespace NimboEngine
