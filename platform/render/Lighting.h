// The light of a scene: one sun, and the ambient light from above and below.
#pragma once

#include "platform/base/Math.h"

namespace Nimbo {

// With these defaults a level surface in the sun shows the colour it was given.
struct Lighting
{
    // The way the light travels.
    Vec3 sunDirection{0.56f, -0.79f, 0.25f};
    Vec3 sun{0.46f, 0.385f, 0.21f};
    Vec3 sky{0.65f, 0.70f, 0.82f};
    Vec3 ground{0.70f, 0.66f, 0.62f};
};

} // namespace Nimbo
