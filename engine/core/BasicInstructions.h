// The general-purpose instructions: wait for a condition, wait for a time, move, and run several side by side.
#pragma once

#include "engine/core/Endpoint.h"
#include "engine/core/Instruction.h"
#include "engine/util/Link.h"

#include <functional>
#include <vector>

namespace NimboEngine {

// Asks its condition once per update. Waiting is its job, so it never counts as stalled.
class CompletionInstruction : public Instruction
{
public:
    explicit CompletionInstruction(std::function<bool()> completable) : _completable(std::move(completable)) {}
    explicit CompletionInstruction(Link<const ICompletable> completable);

    float progress() const override { return _completed ? 1.0f : 0.0f; }
    bool isStalled() const override { return false; }

protected:
    void OnUpdate() override { _completed = _completable(); }

private:
    std::function<bool()> _completable;
    bool _completed = false;
};

// Counts a value down at a speed that is read anew every tick.
class TimerInstruction : public Instruction
{
public:
    TimerInstruction(Link<const ISpeedAttribute> speed, float startValue, std::string description = {});

    void ChangeSpeed(Link<const ISpeedAttribute> speed) { _attribute = std::move(speed); }

    float progress() const override { return _counter == 0 ? 1.0f : 1.0f - _counter / _startValue; }
    void Finish() override { _counter = 0; }
    std::string ToString() const override;

protected:
    void OnUpdate() override;

private:
    Link<const ISpeedAttribute> _attribute;
    float _startValue;
    float _counter;
    std::string _description;
};

// Lasts distance / speed seconds. An end that lies outside the simulation is null.
class ObjectMoveInstruction : public TimerInstruction
{
public:
    ObjectMoveInstruction(Endpoint* from, Endpoint* destination, Link<ISpeedAttribute> movingObject, float distance);

    // Each is null unless that end is a T.
    template <class T = Endpoint>
    T* from() const
    {
        return dynamic_cast<T*>(_from.get());
    }

    template <class T = Endpoint>
    T* destination() const
    {
        return dynamic_cast<T*>(_destination.get());
    }

    // Throws std::bad_cast when the mover is not a T.
    template <class T>
    T& GetMovingObject() const
    {
        return dynamic_cast<T&>(*_movingObject);
    }

private:
    Link<ISpeedAttribute> _movingObject;
    Handle<Endpoint> _from;
    Handle<Endpoint> _destination;
};

// Runs its children side by side and finishes with the last. Its listeners hear the children's events too.
class InstructionWrapper : public Instruction
{
public:
    template <class... More>
    explicit InstructionWrapper(InstructionPtr first, More... more)
        : _instructions{std::move(first), std::move(more)...}
    {
        RelayChildEvents();
    }

    float progress() const override;
    void ResetCallbacks() override;

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    void RelayChildEvents();

    std::vector<InstructionPtr> _instructions;
};

} // namespace NimboEngine
