/*
 * Maps linear progress to eased progress, with both ends pinned to exactly 0 and 1.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Nimbo {

float Eased(Ease ease, float progress)
{
    if (progress <= 0.0f)
        return 0.0f;
    if (progress >= 1.0f)
        return 1.0f;

    constexpr float kOvershoot = 1.7f;
    const float t = progress;
    const float rest = 1.0f - t;
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - rest * rest;
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::OutCubic:
        return 1.0f - rest * rest * rest;
    case Ease::InOutCubic:
        // Both halves give 0.5 at the middle, so the curve has no jump.
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * rest * rest * rest;
    case Ease::OutBack:
        // Goes past 1 and comes back: at 0.5 it gives 1 - 0.25 * (1.35 - 1.7), about 1.09.
        return 1.0f - rest * rest * ((kOvershoot + 1.0f) * rest - kOvershoot);
    }
    return t;
}

} // namespace Nimbo
