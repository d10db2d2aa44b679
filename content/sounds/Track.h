// A stretch of stereo sound that notes and noises are mixed into.
#pragma once

#include <span>
#include <vector>

namespace Nimbo::Content {

// One sine of an instrument's tone.
struct Partial
{
    float ratio; // to the note's frequency
    float level;
    float decay; // seconds to fall to about a third
};

struct Instrument
{
    std::span<const Partial> partials;
    float attack = 0.004f;
    float release = 0.03f;
};

struct Note
{
    float time = 0;
    // In semitones, 69 being the A of 440 Hz.
    float pitch = 69;
    float length = 0.3f;
    float level = 0.3f;
    // From -1 for left to 1 for right.
    float pan = 0;
    // Semitones that the pitch slides by over the length.
    float glide = 0;
};

// Noise that swells and fades, while its brightness moves between two cut-off frequencies.
struct Gust
{
    float time = 0;
    float length = 1;
    float level = 0.2f;
    float fromHertz = 400;
    float toHertz = 400;
};

// Everything fades in from silence and out to it, so nothing clicks. What runs past the end comes round to the start,
// so a track loops without a seam.
class Track
{
public:
    explicit Track(float seconds);

    void Play(const Instrument& instrument, const Note& note);
    void Blow(const Gust& gust);
    // Adds a quieter, later copy with left and right swapped.
    void Echo(float delay, float level);

    // Left and right take turns. Scaled so that the loudest sample is `peak`.
    std::vector<float> Finish(float peak) &&;

private:
    void Mix(std::size_t frame, float left, float right);

    std::vector<float> _samples;
};

} // namespace Nimbo::Content
