// Easing curves for tweens, clips and paths.
#pragma once

namespace Nimbo {

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutSine,
    OutCubic,
    InOutCubic,
    OutBack, // Overshoots a little, then settles.
};

// Maps progress, clamped to 0..1, to a factor that is exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float progress);

} // namespace Nimbo
