// A sound, as samples made in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Nimbo {

struct AudioClip
{
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples; // -1..1 at kSampleRate; left and right take turns when the clip is stereo.
    bool stereo = false;

    size_t frameCount() const { return stereo ? samples.size() / 2 : samples.size(); }
    float length() const { return static_cast<float>(frameCount()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Nimbo
