/*
 * Tests sources and the audio service against a device that only notes the volume of each voice,
 * and against real SDL devices. Replacing the device is how the tests listen in. What a source
 * reports as playing must not depend on whether a device is there.
 */
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RuntimeTest.h"

#include <cstdlib>

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingDevice final : public AudioDevice
{
public:
    void Play(Voice voice, const AudioClipPtr&, float volume, bool) override { _voices[voice] = volume; }
    // Throws for a voice that was not played or was already stopped, so a stray volume change
    // fails the test.
    void SetVolume(Voice voice, float volume) override { _voices.at(voice) = volume; }
    void Stop(Voice voice) override { _voices.erase(voice); }
    void SetPaused(bool) override {}

    // Lists the volumes by ascending voice, so the expectations rely on later sounds having
    // greater voices.
    std::vector<float> volumes() const
    {
        const auto values = std::views::values(_voices);
        return {values.begin(), values.end()};
    }

private:
    std::map<Voice, float> _voices;
};

class AudioTest : public RuntimeTest
{
protected:
    const RecordingDevice& Record()
    {
        auto device = std::make_unique<RecordingDevice>();
        // Taken before the move. The audio service owns the device from then on, so the reference
        // lasts until the device is replaced.
        const RecordingDevice& recording = *device;
        audio.SetDevice(std::move(device));
        return recording;
    }

    Audio& audio = Runtime::Service<Audio>();
    AudioClipPtr second = std::make_shared<AudioClip>(
        AudioClip{"Second", 1, [] { return std::vector(2 * AudioClip::kSampleRate, 0.1f); }});
};

TEST_F(AudioTest, OneShotsOverlapTheLoopAndTheListenerScalesThemAll)
{
    auto& source = AddObject().Add<AudioSource>(AudioSource::Settings{second, 0.5f, true, true});
    const RecordingDevice& device = Record();
    source.Play();
    source.PlayOneShot(second);
    source.PlayOneShot(second, 0.5f);
    // The source's 0.5 scales its one-shots too: 0.5 * 1 and 0.5 * 0.5.
    EXPECT_THAT(device.volumes(), ElementsAre(0.5f, 0.5f, 0.25f));
    audio.SetListenerVolume(0.5f);
    EXPECT_THAT(device.volumes(), ElementsAre(0.25f, 0.25f, 0.125f));
    source.object().SetActive(false);
    EXPECT_THAT(device.volumes(), IsEmpty());
}

TEST_F(AudioTest, ASourceStoppedBeforeItWakesStaysSilent)
{
    auto& source = AddInactiveObject().Add<AudioSource>(AudioSource::Settings{.clip = second, .playOnWake = true});
    // The stop comes before the object first becomes active and must cancel the pending play on
    // wake.
    source.Stop();
    source.object().SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SoundsLastAsLongWithALoudspeakerAndWithout)
{
    auto& source = AddObject().Add<AudioSource>(AudioSource::Settings{.clip = second});
    // The second driver does not exist, so opening gives null and logs one line.
    for (const auto& [driver, opens] : {std::pair("dummy", true), std::pair("missing", false)})
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto device = OpenAudioDevice();
        EXPECT_EQ(device != nullptr, opens);
        EXPECT_EQ(log.Take(LogLevel::Info).size(), opens ? 0 : 1);
        audio.SetDevice(std::move(device));
        source.Play();
        // The clip lasts one second: it still plays after 0.9 s and is over after 1.1 s, in both
        // rounds.
        RunFor(900ms);
        EXPECT_TRUE(source.isPlaying());
        RunFor(200ms);
        EXPECT_FALSE(source.isPlaying());
        audio.SetDevice(nullptr);
    }
    // Keeps the last driver name from reaching later tests in this process.
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace Nimbo
