// Where sound leaves the game: the loudspeakers, or a recorder in a test.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace Nimbo {

class AudioDevice
{
public:
    // Names one playing of a clip. The device ignores calls about a voice that has ended.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    virtual void Play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The system's default output. Where there is none, logs that and returns null, and the game plays silently.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Nimbo
