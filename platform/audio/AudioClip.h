// A sound made in code. Its samples are worked out only if a device comes to play it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nimbo {

struct AudioClip
{
    static constexpr int kSampleRate = 44100;

    std::string name;
    float length = 0; // Seconds.
    // Gives samples from -1 to 1 at kSampleRate, left and right taking turns.
    std::function<std::vector<float>()> render;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Nimbo
