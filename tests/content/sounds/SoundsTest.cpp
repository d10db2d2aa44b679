/*
 * Renders each listed clip to check its peak and its two ends, then switches the stored music and
 * sound settings and checks which sounds still play.
 */
#include "content/sounds/GameSounds.h"
#include "content/sounds/Scores.h"
#include "game/core/Utils.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo::Content {
namespace {

using SoundsTest = RuntimeTest;

TEST_F(SoundsTest, NoSoundClipsOrClicksAtItsEnds)
{
    using namespace Scores;
    for (const AudioClipPtr& clip :
         {Music(), Ambience(), Tap(), Swish(), Coin(), Upgrade(), Unlock(), Reward(), Chime(), TakeOff()})
    {
        SCOPED_TRACE(clip->name);
        const std::vector<float> samples = clip->render();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger distance from zero on either side, so samples from -0.5 to 0.3
        // give 0.5, which is within the bounds.
        EXPECT_THAT(std::max(highest, -lowest), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.7f)));
        // A loop meets its own start; anything else begins and ends in silence.
        const bool loops = clip->length > 10;
        // A loop overlaps its own start by two samples: the last but one must match the first, and
        // the last must match the second.
        EXPECT_NEAR(samples[0], loops ? samples[samples.size() - 2] : 0, 0.01);
        EXPECT_NEAR(samples.back(), loops ? samples[1] : 0, 0.01);
    }
}

TEST_F(SoundsTest, TheSettingsActAtStartAndAtOnce)
{
    // Stored before this test fetches the loudspeakers, so the first checks show the setting at
    // work without a call to ApplySettings.
    Utils::SetStateForKey("musicSettings", false);
    Loudspeakers& loudspeakers = Loudspeakers::Get();
    const auto isPlaying = [](const UI::SoundDefinition& sound) { return sound.Invoke()->isPlaying(); };
    EXPECT_FALSE(isPlaying(Sounds().music));
    EXPECT_TRUE(isPlaying(Sounds().ambience));

    Utils::SetStateForKey("musicSettings", true);
    Utils::SetStateForKey("soundSettings", false);
    loudspeakers.ApplySettings();
    Sounds().takeOff.Play();
    EXPECT_TRUE(isPlaying(Sounds().music));
    EXPECT_FALSE(isPlaying(Sounds().ambience) || isPlaying(Sounds().takeOff));
    EXPECT_EQ(Runtime::Service<Audio>().listenerVolume(), 0);
    EXPECT_EQ(&Loudspeakers::Get(), &loudspeakers);
}

} // namespace
} // namespace Nimbo::Content
