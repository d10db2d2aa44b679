/*
 * Plays a clip by adding up time and passing its share of the length to the clip's function.
 */
#include "platform/animation/AnimationClip.h"

#include <cmath>

namespace Nimbo {

AnimationClipPtr MakeClip(AnimationClip clip)
{
    return std::make_shared<const AnimationClip>(std::move(clip));
}

void ClipPlayback::Start(AnimationClipPtr clip, SceneObject& object)
{
    _clip = std::move(clip);
    _playing = _clip != nullptr;
    Rewind(object);
}

void ClipPlayback::Advance(float seconds, SceneObject& object)
{
    if (!_playing)
        return;
    _time += seconds;
    // With a length of 2, a time of 2.2 wraps to 0.2. A length of zero skips this and ends at
    // progress 1, without a division by zero.
    if (_clip->loop && _clip->length > 0)
        _time = std::fmod(_time, _clip->length);
    _playing = _time < _clip->length;
    Pose(object, _playing ? _time / _clip->length : 1);
}

void ClipPlayback::Rewind(SceneObject& object)
{
    _time = 0;
    Pose(object, 0);
}

void ClipPlayback::Pose(SceneObject& object, float progress) const
{
    // The clip may start another in its place.
    if (const AnimationClipPtr clip = _clip; clip && clip->apply)
        clip->apply(object, progress);
}

} // namespace Nimbo
