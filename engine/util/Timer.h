// Counts seconds of simulation time down, and goes on below zero.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"

namespace NimboEngine {

class Timer final : public EngineObject
{
public:
    explicit Timer(float seconds) : _startValue(seconds), _currentValue(seconds) {}

    float initialSeconds() const { return _startValue; }
    float secondsLeft() const { return _currentValue; }
    float elapsedSeconds() const { return _startValue - _currentValue; }
    bool isTimeElapsed() const { return _currentValue <= 0; }

private:
    void OnEngineUpdate() override { _currentValue -= Engine::deltaTime(); }

    float _startValue;
    float _currentValue;
};

} // namespace NimboEngine
