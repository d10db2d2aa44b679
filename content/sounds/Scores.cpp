/*
 * Writes the music and the effects as notes and gusts of noise. Each public function hands Compose
 * a name, a length in seconds, a peak and a score, and Compose wraps them in a clip that can
 * render itself through a Track. Levels within a score matter only relative to each other, since
 * the finished track is scaled to its peak. Notes that run past the length wrap round to the
 * start, which suits the two loops; the other sounds are made long enough to hold their tails.
 */
#include "content/sounds/Scores.h"

#include "content/sounds/Track.h"

#include <array>

namespace Nimbo::Content::Scores {
namespace {

// The second partial, two octaves up, dies away about five times sooner than the first, so a note
// begins with a knock and rings on almost pure.
constexpr Partial kMarimbaTone[] = {{1, 1, 0.32f}, {4, 0.18f, 0.06f}};
constexpr Partial kKeysTone[] = {{1, 1, 0.9f}, {2, 0.25f, 0.35f}};
constexpr Partial kBassTone[] = {{1, 1, 0.7f}, {2, 0.35f, 0.25f}};
// The third partial is slightly off a whole multiple, which gives a metallic edge: for a note of
// 440 Hz it lies at about 1324 Hz instead of 1320.
constexpr Partial kBellTone[] = {{1, 1, 0.3f}, {2, 0.3f, 0.15f}, {3.01f, 0.12f, 0.07f}};
constexpr Partial kPureTone[] = {{1, 1, 5}};

// An Instrument only points at its partials, so the tone arrays have to outlive it, as these
// constants do.
constexpr Instrument kMarimba{kMarimbaTone};
constexpr Instrument kKeys{.partials = kKeysTone, .attack = 0.012f, .release = 0.25f};
constexpr Instrument kBass{.partials = kBassTone, .attack = 0.015f, .release = 0.12f};
constexpr Instrument kBell{.partials = kBellTone, .release = 0.08f};
constexpr Instrument kWhistle{.partials = kPureTone, .attack = 0.02f, .release = 0.05f};
// With a note of 4.5 seconds, the attack ends at 1.5 and the release begins at 2.5.
constexpr Instrument kTurbine{.partials = kPureTone, .attack = 1.5f, .release = 2};

// Nothing is synthesised yet: the clip carries a function that does it. That function captures by
// value because it outlives this call, and a score is a plain function pointer, so the lambdas
// passed in cannot capture anything.
AudioClipPtr Compose(std::string name, float length, float peak, void (*score)(Track&))
{
    const auto render = [length, peak, score] {
        Track track(length);
        score(track);
        return std::move(track).Finish(peak);
    };
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length, render});
}

// Starts the notes `gap` seconds apart and lets each sound for `ring` seconds, so they overlap. In
// Upgrade they start at 0, 0.05 and 0.1, and the last ends at 0.4 of the clip's 0.45 seconds.
void Arpeggio(Track& track, const Instrument& instrument, std::initializer_list<float> pitches, float gap, float ring)
{
    float time = 0;
    for (const float pitch : pitches)
    {
        track.Play(instrument, {.time = time, .pitch = pitch, .length = ring});
        time += gap;
    }
}

struct Bar
{
    float bass;
    std::array<float, 3> chord;
    // In eighths; 0 is a rest.
    std::array<float, 8> tune;
};

// Seconds per beat: 0.75, so a bar of four beats lasts 3 seconds and the sixteen bars of the theme
// 48.
constexpr float kBeat = 60.0f / 80;

constexpr Bar kTheme[] = {
    {41, {57, 60, 64}, {0, 0, 69, 72, 76, 0, 0, 74}}, {45, {55, 60, 64}, {72, 0, 0, 0, 0, 0, 67, 69}},
    {46, {57, 62, 65}, {74, 0, 0, 77, 74, 0, 69, 0}}, {48, {55, 58, 62}, {67, 0, 0, 0, 0, 0, 0, 0}},
    {41, {57, 60, 64}, {0, 0, 69, 72, 79, 0, 0, 77}}, {50, {57, 60, 65}, {76, 0, 74, 0, 0, 0, 69, 72}},
    {43, {58, 62, 65}, {74, 0, 0, 70, 69, 0, 67, 0}}, {48, {55, 58, 64}, {72, 0, 0, 0, 0, 0, 0, 0}},
    {46, {57, 62, 65}, {0, 77, 0, 81, 0, 0, 79, 77}}, {45, {55, 60, 64}, {76, 0, 0, 72, 0, 0, 0, 0}},
    {43, {58, 62, 65}, {0, 74, 0, 77, 0, 0, 76, 74}}, {50, {57, 60, 65}, {72, 0, 0, 69, 0, 0, 0, 0}},
    {46, {57, 62, 65}, {0, 0, 65, 69, 74, 0, 72, 0}}, {45, {55, 60, 64}, {76, 0, 0, 72, 0, 0, 67, 0}},
    {43, {58, 62, 65}, {70, 0, 0, 69, 67, 0, 0, 0}},  {48, {55, 58, 62}, {0, 0, 0, 0, 0, 0, 0, 0}},
};

void PlayBar(Track& track, const Bar& bar, float start)
{
    // The root sounds until beat 2.3 and the fifth, seven semitones up, from 2.58 to 3.78, so the
    // bass is silent again before the next bar.
    track.Play(kBass, {.time = start, .pitch = bar.bass, .length = 2.3f * kBeat, .level = 0.3f});
    track.Play(kBass, {.time = start + 2.58f * kBeat, .pitch = bar.bass + 7, .length = 1.2f * kBeat, .level = 0.17f});

    // Spreads the chord like a strum, its notes starting 0, 18 and 36 milliseconds late. This is
    // in seconds, so it would not change with the tempo.
    float strum = 0;
    for (const float pitch : bar.chord)
    {
        track.Play(kKeys, {start + strum, pitch, 1.6f * kBeat, 0.11f, -0.4f});
        track.Play(kKeys, {start + 1.58f * kBeat + strum, pitch, 2.3f * kBeat, 0.08f, -0.3f});
        strum += 0.018f;
    }

    for (std::size_t eighth = 0; eighth < bar.tune.size(); ++eighth)
    {
        // The off-beats come a little late, which makes it sway.
        const float time = start + (static_cast<float>(eighth) / 2 + (eighth % 2 == 1 ? 0.08f : 0)) * kBeat;
        // The eighth with index 3 falls at (1.5 + 0.08) * 0.75, or 1.185 seconds into the bar.
        if (bar.tune[eighth] != 0)
            track.Play(kMarimba, {time, bar.tune[eighth], 1.3f, 0.24f, 0.3f});
        // A faint brush of noise marks the four off-beats, also where the tune rests.
        if (eighth % 2 == 1)
            track.Blow({.time = time, .length = 0.05f, .level = 0.012f, .fromHertz = 6000, .toHertz = 4000});
    }
}

} // namespace

AudioClipPtr Music()
{
    return Compose("Music", std::size(kTheme) * 4 * kBeat, 0.6f, [](Track& track) {
        float start = 0;
        for (const Bar& bar : kTheme)
        {
            PlayBar(track, bar, start);
            start += 4 * kBeat;
        }
        // Has to come after the bars, as it copies only what is already in the track. Echoes of
        // the last bar wrap round into the first.
        track.Echo(0.75f * kBeat, 0.22f);
    });
}

// A breeze, and a bird now and then.
AudioClipPtr Ambience()
{
    // The gusts overlap so that the wind does not stop. The third runs from 11.5 to 20.5 seconds,
    // so its last 3.5 come round to the start and cover the swell of the first.
    return Compose("Ambience", 17, 0.35f, [](Track& track) {
        track.Blow({.time = 0, .length = 9, .fromHertz = 180, .toHertz = 330});
        track.Blow({.time = 5.5f, .length = 9, .fromHertz = 380, .toHertz = 200});
        track.Blow({.time = 11.5f, .length = 9, .fromHertz = 160, .toHertz = 280});
        for (const float time : {3.0f, 3.16f, 3.32f})
            track.Play(kWhistle,
                       {.time = time, .pitch = 98, .length = 0.09f, .level = 0.04f, .pan = -0.7f, .glide = 4});
        // The answer from the other side: two longer notes that fall where the first three rise.
        for (const float time : {11.2f, 11.5f})
            track.Play(kWhistle,
                       {.time = time, .pitch = 101, .length = 0.17f, .level = 0.03f, .pan = 0.6f, .glide = -5});
    });
}

AudioClipPtr Tap()
{
    return Compose("Tap", 0.1f, 0.4f,
                   [](Track& track) { track.Play(kMarimba, {.pitch = 72, .length = 0.07f, .glide = 7}); });
}

AudioClipPtr Swish()
{
    return Compose("Swish", 0.2f, 0.16f,
                   [](Track& track) { track.Blow({.length = 0.18f, .fromHertz = 500, .toHertz = 2600}); });
}

AudioClipPtr Coin()
{
    return Compose("Coin", 0.3f, 0.2f, [](Track& track) { Arpeggio(track, kBell, {89, 96}, 0.045f, 0.2f); });
}

AudioClipPtr Upgrade()
{
    return Compose("Upgrade", 0.45f, 0.4f, [](Track& track) { Arpeggio(track, kMarimba, {72, 77, 81}, 0.05f, 0.3f); });
}

AudioClipPtr Unlock()
{
    // The last marimba note starts at 0.28 and the bell tops it at 0.36, ending at 1.16, just
    // inside the clip.
    return Compose("Unlock", 1.2f, 0.5f, [](Track& track) {
        Arpeggio(track, kMarimba, {65, 69, 72, 77, 81}, 0.07f, 0.6f);
        track.Play(kBell, {.time = 0.36f, .pitch = 89, .length = 0.8f, .level = 0.2f});
    });
}

AudioClipPtr Reward()
{
    // The run ends at 1.25 seconds and its echo at 1.41, so nothing wraps round to the start.
    return Compose("Reward", 1.6f, 0.5f, [](Track& track) {
        Arpeggio(track, kBell, {77, 81, 84, 81, 86, 89}, 0.09f, 0.8f);
        Arpeggio(track, kKeys, {53, 60, 69}, 0.02f, 1.2f);
        track.Echo(0.16f, 0.3f);
    });
}

// Before an announcement.
AudioClipPtr Chime()
{
    return Compose("Chime", 2, 0.3f, [](Track& track) { Arpeggio(track, kKeys, {77, 81, 72}, 0.28f, 1.3f); });
}

AudioClipPtr TakeOff()
{
    // Noise and a quiet whine rise together, the whine by 11 semitones, and both end just before
    // the clip does.
    return Compose("TakeOff", 4.6f, 0.25f, [](Track& track) {
        track.Blow({.length = 4.5f, .fromHertz = 160, .toHertz = 900});
        track.Play(kTurbine, {.pitch = 74, .length = 4.5f, .level = 0.012f, .glide = 11});
    });
}

} // namespace Nimbo::Content::Scores
