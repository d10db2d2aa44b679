/*
 * Keeps a list of clips with unique names added through AddClip, and hands the current one to a
 * ClipPlayback, which holds the time and poses the object. Each frame moves it on while it plays.
 */
#include "platform/animation/Animation.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace Nimbo {

Animation::Animation(Settings settings) : _settings(std::move(settings))
{
    // GetClip reads the name through each pointer, so the list must hold no null.
    std::erase(_settings.clips, nullptr);
    if (!_settings.clips.empty())
        _clip = _settings.clips.front();
}

void Animation::AddClip(AnimationClipPtr clip)
{
    if (!clip)
        return;
    // Without a clip of that name GetClip gives null, which matches nothing here. A replaced clip
    // remains current until another is set.
    std::erase(_settings.clips, GetClip(clip->name));
    _settings.clips.push_back(std::move(clip));
}

AnimationClipPtr Animation::GetClip(std::string_view name) const
{
    const auto found = std::ranges::find(_settings.clips, name, &AnimationClip::name);
    return found != _settings.clips.end() ? *found : nullptr;
}

void Animation::Play()
{
    _playback.Start(_clip, object());
}

void Animation::PlayClip(std::string_view name)
{
    AnimationClipPtr clip = GetClip(name);
    if (!clip)
    {
        Log::Warning("{} has no animation clip {}", this->name(), name);
        return;
    }
    SetClip(std::move(clip));
    Play();
}

void Animation::OnEnable()
{
    if (_settings.playOnEnable)
        Play();
}

void Animation::OnUpdate()
{
    if (isPlaying())
        _playback.Advance(Time::deltaTime(), object());
}

} // namespace Nimbo
