// Notices when a progress has stopped moving.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Event.h"

#include <algorithm>

namespace NimboEngine {

// Stalled means that the last SAMPLE_COUNT samples are equal. The history starts as all zeros, so a progress that
// begins at 0 is stalled from its first sample.
class StallDetector
{
public:
    static constexpr int SAMPLE_COUNT = 10;

    // Raised with the new state, just before it is stored.
    Event<bool> stalledCallback;

    void OnProgress(float progress)
    {
        _equalSamples = progress == _lastSample ? std::min(_equalSamples + 1, SAMPLE_COUNT) : 1;
        _lastSample = progress;

        const bool stalled = _equalSamples == SAMPLE_COUNT;
        if (stalled != _isStalled)
            stalledCallback.Raise(stalled);
        _isStalled = stalled;
    }

    bool isStalled() const { return _isStalled; }

private:
    float _lastSample = 0;
    int _equalSamples = SAMPLE_COUNT;
    bool _isStalled = false;
};

} // namespace NimboEngine
