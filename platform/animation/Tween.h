// Moves one value smoothly to another over frame time.
#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Task.h"

namespace Nimbo {

class Component;

// Keep one for each value: starting it again replaces the tween under way, so that two never fight.
//   _fade.Start(*this, {.from = 0, .to = 1, .duration = 0.3f}, [this](float alpha) { _group.SetAlpha(alpha); });
class Tween
{
public:
    struct Settings
    {
        float from = 0;
        float to = 1;
        float duration = 1;
        float delay = 0;
        Ease ease = Ease::OutQuad;
    };

    // Sets the value in every frame after the delay, and last of all to exactly `to`. It is a task of the owner, and
    // ends with its tasks. An inactive owner gets the last value at once.
    void Start(Component& owner, const Settings& settings, std::function<void(float)> set);
    void Stop() const { _task.Stop(); }
    bool isRunning() const { return _task.isRunning(); }

private:
    TaskHandle _task;
};

} // namespace Nimbo
