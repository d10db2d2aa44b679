// Shows the frame rate in a label.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/widgets/Label.h"

#include <cmath>

namespace Nimbo::UI {

// Shows the rate of the single frame in which it refreshes, twice a second, not an average.
class FPSCounter final : public MonoInvoker
{
public:
    explicit FPSCounter(Label& text) : _text(text) {}

private:
    void OnEnable() override { InvokeRepeating({*this, &FPSCounter::Refresh}, 0.5f, 0.5f); }
    void Refresh()
    {
        // A frame of 0.02 s shows 50. A zero frame time gives infinity, which a plain cast to int
        // could not hold.
        _text.SetText(FormatText("FPS: {0}", SaturatingCast<int>(std::nearbyint(1 / Time::deltaTime()))));
    }

    Label& _text;
};

} // namespace Nimbo::UI
