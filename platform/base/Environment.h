// Everything that would make one run differ from the next: clocks, randomness and the culture.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/RandomSource.h"

namespace Nimbo {

// One exists at a time, made by the Runtime from what the host supplies.
class Environment
{
public:
    Environment(const Clock& clock, std::uint64_t seed, Culture culture);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment();

    // Throws when no game is running.
    static Environment& current();
    static bool exists();

    const Clock& clock() const { return _clock; }
    RandomSource& random() { return _random; }
    const Culture& culture() const { return _culture; }
    void SetCulture(Culture culture) { _culture = std::move(culture); }

    void BeginFrame(float deltaTime);
    float deltaTime() const { return _deltaTime; }
    double frameTime() const { return _frameTime; }
    std::int64_t frameCount() const { return _frameCount; }

private:
    const Clock& _clock;
    RandomSource _random;
    Culture _culture;
    float _deltaTime = 0;
    double _frameTime = 0;
    std::int64_t _frameCount = 0;
};

} // namespace Nimbo
