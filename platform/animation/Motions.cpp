/*
 * Gives an object an Animation with a single clip that plays on enable; one-shot and looping
 * motions differ only in the clip's loop flag.
 */
#include "platform/animation/Motions.h"

#include "platform/scene/SceneObject.h"

namespace Nimbo {
namespace {

Animation& PlayOnEnable(SceneObject& object, AnimationClip clip)
{
    return object.Add<Animation>(Animation::Settings{.clips = {MakeClip(std::move(clip))}, .playOnEnable = true});
}

} // namespace

Animation& PlayOnce(SceneObject& object, float seconds, Motion motion)
{
    return PlayOnEnable(object, {.name = "Once", .length = seconds, .apply = std::move(motion)});
}

Animation& Loop(SceneObject& object, float seconds, Motion motion)
{
    return PlayOnEnable(object, {.name = "Loop", .length = seconds, .loop = true, .apply = std::move(motion)});
}

void Spin(SceneObject& object, float secondsPerTurn)
{
    // The sign moves from the time to the angle, so the length is never negative: -2 seconds gives
    // a 2 second clip that passes +90 to Euler at t = 0.25.
    Loop(object, std::abs(secondsPerTurn), [turn = std::copysign(360.0f, secondsPerTurn)](SceneObject& spun, float t) {
        spun.transform().SetLocalRotation(Euler(0, 0, -turn * t));
    });
}

float Wave(float turns)
{
    return std::sin(2 * kPi * turns);
}

} // namespace Nimbo
