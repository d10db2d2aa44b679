/*
 * Runs each tween as a coroutine that wakes once a frame and passes on the eased value.
 */
#include "platform/animation/Tween.h"

#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

Task RunTween(Tween::Settings settings, std::function<void(float)> set)
{
    // A delay of 0.5 starts the clock at -0.5, and nothing is set below 0. With a duration of 0
    // the loop ends before the division.
    for (float time = -settings.delay;;)
    {
        co_await NextFrame();
        time += Time::deltaTime();
        if (time >= settings.duration)
            break;
        if (time >= 0)
            set(Lerp(settings.from, settings.to, Eased(settings.ease, time / settings.duration)));
    }
    set(settings.to);
}

} // namespace

void Tween::Start(Component& owner, const Settings& settings, std::function<void(float)> set)
{
    Stop();
    if (owner.object().activeInHierarchy())
        _task = owner.StartTask(RunTween(settings, std::move(set)));
    else
        set(settings.to);
}

} // namespace Nimbo
