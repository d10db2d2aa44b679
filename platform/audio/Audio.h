// The game's sound: the listener, a service of the runtime, and the sources that play to it.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>

namespace Nimbo {

// Keeps track of what is playing by frame time, so the game behaves alike with a device and without.
class Audio : public Trackable
{
public:
    using Voice = AudioDevice::Voice;

    // The host gives it one when there are loudspeakers. Loops that are already playing start on it.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    // Scales everything that is heard.
    float listenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    // For the host, while the application is in the background.
    void SetPaused(bool paused);

    Voice Play(const AudioClipPtr& clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

private:
    struct Playing
    {
        AudioClipPtr clip;
        float volume;
        bool loop;
        double endTime;

        bool isOver() const;
    };

    std::unique_ptr<AudioDevice> _device;
    std::map<Voice, Playing> _voices;
    Voice _lastVoice = 0;
    float _listenerVolume = 1;
};

// Plays one clip, and any number of one-shots on top of it. It falls silent when it is disabled.
class AudioSource final : public Component
{
public:
    struct Settings
    {
        AudioClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool playOnWake = false;
    };

    AudioSource() = default;
    explicit AudioSource(Settings settings) : _settings(std::move(settings)) {}

    // The clip and looping count from the next Play.
    const AudioClipPtr& clip() const { return _settings.clip; }
    void SetClip(AudioClipPtr clip) { _settings.clip = std::move(clip); }
    bool loop() const { return _settings.loop; }
    void SetLoop(bool loop) { _settings.loop = loop; }
    float volume() const { return _settings.volume; }
    void SetVolume(float volume);
    bool playOnWake() const { return _settings.playOnWake; }

    // From the beginning. Asked of a source that is not enabled yet, it starts once it is.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // The clip and all one-shots.
    void Stop();
    bool isPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    Audio::Voice _voice = 0;
    std::vector<Audio::Voice> _oneShots;
    std::optional<bool> _earlyRequest; // To play or not, asked before the source was enabled.
};

} // namespace Nimbo
