/*
 * Plays voices on SDL_mixer channels. _voices holds the last voice started on each channel, so
 * once a channel is reused, calls about its earlier voice find nothing and are ignored. A clip is
 * rendered on its first play and kept for later ones.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <unordered_map>

namespace Nimbo {
namespace {

constexpr int kChannelCount = 32;
// At 44100 frames a second, about 23 milliseconds.
constexpr int kBufferFrames = 1024;

class MixerDevice final : public AudioDevice
{
public:
    // Expects the audio subsystem and the mixer to be open already; the destructor closes both.
    MixerDevice() { Mix_AllocateChannels(kChannelCount); }

    ~MixerDevice() override
    {
        // Members are destroyed after this body, so the samples outlast the mixer's use of them.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override
    {
        // With every channel busy, one more sound would not be heard anyway.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return;
        // Recorded first, because SetVolume finds the channel by its voice. The volume is set
        // before playback, so the sound doesn't start at the level left by the previous one.
        _voices.at(static_cast<size_t>(channel)) = voice;
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, &Load(clip).chunk, loop ? -1 : 0);
    }

    void SetVolume(Voice voice, float volume) override
    {
        if (const int channel = ChannelOf(voice); channel < kChannelCount)
            Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

    void Stop(Voice voice) override
    {
        if (const int channel = ChannelOf(voice); channel < kChannelCount)
            Mix_HaltChannel(channel);
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    // The chunk points into `samples`. Map entries stay at their address when the map grows, so a
    // playing chunk remains valid.
    struct Sound
    {
        std::vector<Sint16> samples;
        Mix_Chunk chunk{};
    };

    // Gives kChannelCount when no channel has the voice, so callers must check before using it.
    int ChannelOf(Voice voice) const { return static_cast<int>(std::ranges::find(_voices, voice) - _voices.begin()); }

    Sound& Load(const AudioClipPtr& clip)
    {
        // The key is the pointer, not the content, and it keeps the clip alive.
        const auto [entry, isNew] = _sounds.try_emplace(clip);
        Sound& sound = entry->second;
        if (isNew)
        {
            const std::vector<float> samples = clip->render();
            sound.samples.reserve(samples.size());
            for (const float sample : samples)
                sound.samples.push_back(static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * SDL_MAX_SINT16));
            sound.chunk.abuf = reinterpret_cast<Uint8*>(sound.samples.data());
            // Counted in bytes: one second of stereo is 44100 * 2 * 2 = 176400.
            sound.chunk.alen = static_cast<Uint32>(sound.samples.size() * sizeof(Sint16));
            sound.chunk.volume = MIX_MAX_VOLUME;
        }
        return sound;
    }

    // The mixer's thread reads these, so they stay until the device has closed.
    std::unordered_map<AudioClipPtr, Sound> _sounds;
    std::array<Voice, kChannelCount> _voices{};
};

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice()
{
    // Without a sound card ALSA fills standard error with complaints, so then only the sound servers are tried.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !std::filesystem::exists("/dev/snd"))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The 0 allows no change of format, so SDL converts for the hardware and the samples can stay
    // 16 bit stereo at kSampleRate.
    if (started && Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0)
        return std::make_unique<MixerDevice>();

    Log::Info("No audio device, playing silently: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace Nimbo
