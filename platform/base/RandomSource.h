// Random numbers that a seed replays, the same with every standard library.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Nimbo {

class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();
    // From 0 up to but not including 1.
    float Value();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

// The running game's source. Whatever runs only when there is a picture or a sound keeps a source of its own, so that a
// seed gives the same game with and without a window.
RandomSource& GameRandom();

} // namespace Nimbo
