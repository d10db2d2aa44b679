/*
 * Audio records each voice with its end time and passes calls on to a device if there is one;
 * AudioSource keeps only voice numbers and asks the service about them. Numbering starts at 1, so
 * 0 stands for no voice, and calls with it do nothing.
 */
#include "platform/audio/Audio.h"

#include "platform/base/Time.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {

bool Audio::Playing::isOver() const
{
    return !loop && Time::frameTime() >= endTime;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device)
{
    _device = std::move(device);
    for (const auto& [voice, playing] : _voices)
    {
        // Sounds that play once are not resumed on a new device, though they still count as
        // playing until their end time.
        if (_device && playing.loop)
            _device->Play(voice, playing.clip, playing.volume * _listenerVolume, true);
    }
}

void Audio::SetListenerVolume(float volume)
{
    _listenerVolume = Clamp01(volume);
    // Stored volumes exclude the listener's, so changes don't build up: 0.8 is heard as 0.4 at
    // listener volume 0.5, and as 0.8 again at 1.
    for (const auto& [voice, playing] : _voices)
        SetVolume(voice, playing.volume);
}

void Audio::SetPaused(bool paused)
{
    if (_device)
        _device->SetPaused(paused);
}

Audio::Voice Audio::Play(const AudioClipPtr& clip, float volume, bool loop)
{
    if (!clip || clip->length <= 0)
        return 0;
    // Finished voices are cleared out here, not when they end, so lookups must also check isOver.
    std::erase_if(_voices, [](const auto& entry) { return entry.second.isOver(); });
    _voices.emplace(++_lastVoice, Playing{clip, volume, loop, Time::frameTime() + clip->length});
    if (_device)
        _device->Play(_lastVoice, clip, volume * _listenerVolume, loop);
    return _lastVoice;
}

void Audio::SetVolume(Voice voice, float volume)
{
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return;
    found->second.volume = volume;
    if (_device)
        _device->SetVolume(voice, volume * _listenerVolume);
}

void Audio::Stop(Voice voice)
{
    if (_voices.erase(voice) > 0 && _device)
        _device->Stop(voice);
}

bool Audio::IsPlaying(Voice voice) const
{
    const auto found = _voices.find(voice);
    return found != _voices.end() && !found->second.isOver();
}

void AudioSource::SetVolume(float volume)
{
    _settings.volume = volume;
    // Reaches the main clip only; one-shots keep the volume they started with.
    Runtime::Service<Audio>().SetVolume(_voice, volume);
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled())
    {
        _earlyRequest = true;
        return;
    }
    auto& audio = Runtime::Service<Audio>();
    audio.Stop(_voice);
    _voice = audio.Play(clip(), volume(), loop());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (!isActiveAndEnabled())
        return;
    auto& audio = Runtime::Service<Audio>();
    // Drops ended one-shots, and the 0 that an unplayable clip returned, so the list doesn't keep
    // growing.
    std::erase_if(_oneShots, [&](Audio::Voice voice) { return !audio.IsPlaying(voice); });
    _oneShots.push_back(audio.Play(clip, volume() * volumeScale, false));
}

void AudioSource::Stop()
{
    auto& audio = Runtime::Service<Audio>();
    audio.Stop(_voice);
    for (const Audio::Voice voice : std::exchange(_oneShots, {}))
        audio.Stop(voice);
    // Stopping before the source is enabled also overrides playOnWake.
    if (!isActiveAndEnabled())
        _earlyRequest = false;
}

bool AudioSource::isPlaying() const
{
    const auto& audio = Runtime::Service<Audio>();
    return audio.IsPlaying(_voice) ||
           std::ranges::any_of(_oneShots, [&](Audio::Voice voice) { return audio.IsPlaying(voice); });
}

void AudioSource::OnEnable()
{
    if (_earlyRequest.value_or(playOnWake()))
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
    // Comes after Stop, which may have recorded a request; the next enable then follows playOnWake
    // again.
    _earlyRequest.reset();
}

} // namespace Nimbo
