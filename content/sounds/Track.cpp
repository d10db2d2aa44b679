/*
 * Synthesises notes and noise into one buffer of interleaved stereo samples. Play adds up decaying
 * sines, Blow adds filtered noise and Echo repeats what is there so far; all three write through
 * Mix, which wraps round at the end. Finish comes last, scales the result and gives the buffer
 * away.
 */
#include "content/sounds/Track.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace Nimbo::Content {
namespace {

constexpr float kRate = AudioClip::kSampleRate;

std::size_t Frames(float seconds)
{
    return SaturatingCast<std::size_t>(seconds * kRate);
}

// Close to the sine of `phase` turns, for a phase from 0 to 1, and several times quicker.
float Wave(float phase)
{
    // A parabola through the zeros and peaks of the sine, then bent closer to it. A phase of 0.125
    // gives 0.75 and then 0.708, where the sine is 0.707.
    const float x = 1 - 2 * phase;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

} // namespace

Track::Track(float seconds) : _samples(2 * Frames(seconds)) {}

void Track::Play(const Instrument& instrument, const Note& note)
{
    const std::size_t start = Frames(note.time);
    const float frequency = 440 * std::exp2((note.pitch - 69) / 12);
    // The factor per frame that adds up to the whole glide over the note's length: 12 semitones
    // double the frequency by the end.
    const double slide = std::exp2(note.glide / 12.0 / (note.length * kRate));
    // The squares of the two sides add up to 1, so panning keeps the power the same. The centre
    // gives each side 0.707.
    const float left = std::sqrt((1 - note.pan) / 2);
    const float right = std::sqrt((1 + note.pan) / 2);
    // Attack and release are divided by, so neither may be zero.
    const float attackStep = 1 / (instrument.attack * kRate);
    const float releaseStep = 1 / (instrument.release * kRate);

    for (const Partial& partial : instrument.partials)
    {
        // After seven decays nothing can be heard of it.
        const std::size_t frames = Frames(std::min(note.length, 7 * partial.decay));
        const float fade = std::exp(-1 / (partial.decay * kRate));
        float level = note.level * partial.level;
        double step = frequency * partial.ratio / kRate;
        double phase = 0;
        for (std::size_t i = 0; i < frames; ++i)
        {
            // The release is counted back from the partial's own last frame, so one cut short by
            // its decay also ends in silence. In a very short note the two slopes meet below 1.
            const float envelope =
                std::min({1.0f, static_cast<float>(i) * attackStep, static_cast<float>(frames - i) * releaseStep});
            const float sample = Wave(static_cast<float>(phase)) * level * envelope;
            Mix(start + i, sample * left, sample * right);
            level *= fade;
            step *= slide;
            phase += phase + step < 1 ? step : step - 1;
        }
    }
}

void Track::Blow(const Gust& gust)
{
    const std::size_t start = Frames(gust.time);
    const std::size_t frames = Frames(gust.length);
    // Seeded by the start, so a score sounds the same each time it is rendered.
    RandomSource noise(start);
    Vec2 once{};
    Vec2 twice{};
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float progress = static_cast<float>(i) / static_cast<float>(frames);
        const float smoothing = std::min(1.0f, 2 * kPi * Lerp(gust.fromHertz, gust.toHertz, progress) / kRate);
        // Two low-pass filters in a row, with separate noise for left and right to make it wide.
        once = Lerp(once, Vec2{noise.Range(-1.0f, 1.0f), noise.Range(-1.0f, 1.0f)}, smoothing);
        twice = Lerp(twice, once, smoothing);
        // Filtering takes away loudness along with brightness; put that back.
        const Vec2 sample = twice * (gust.level * Wave(progress / 2) / std::sqrt(smoothing));
        Mix(start + i, sample.x, sample.y);
    }
}

void Track::Echo(float delay, float level)
{
    // Reads from a copy, otherwise the echo would pick up its own output and repeat itself.
    const std::vector<float> dry = _samples;
    const std::size_t offset = Frames(delay);
    for (std::size_t frame = 0; frame < dry.size() / 2; ++frame)
        Mix(frame + offset, dry[2 * frame + 1] * level, dry[2 * frame] * level);
}

std::vector<float> Track::Finish(float peak) &&
{
    // Starts above zero so that a silent track does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : _samples)
        sample *= peak / loudest;
    return std::move(_samples);
}

void Track::Mix(std::size_t frame, float left, float right)
{
    std::size_t index = 2 * frame;
    // The size and the index are both even, so index + 1 stays within the buffer. With 10 frames,
    // frame 12 becomes index 24, then 4, which is frame 2.
    if (index >= _samples.size())
        index %= _samples.size();
    _samples[index] += left;
    _samples[index + 1] += right;
}

} // namespace Nimbo::Content
