/*
 * Derives every kind of random value from NextBits, whose only state is a counter, so results
 * depend on the seed and on the number and order of draws.
 */
#include "platform/base/RandomSource.h"

#include "platform/base/Environment.h"

namespace Nimbo {

// A counter passed through a 64-bit mixing function.
std::uint64_t RandomSource::NextBits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The span is taken in 64 bits because max - min can overflow int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomSource::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

Vec3 RandomSource::InsideUnitSphere()
{
    while (true)
    {
        // Braces fix the order of the three draws, x first; points outside the sphere are drawn
        // again.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

RandomSource& GameRandom()
{
    return Environment::current().random();
}

} // namespace Nimbo
