// The look of a card, a button, a bar or a ring: a rounded rectangle that is sharp at any size.
#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Nimbo {

// Lengths are in canvas units.
struct BoxStyle
{
    // A radius that makes a circle of a square and a pill of anything else.
    static constexpr float kRound = 1e6f;

    struct Edge
    {
        float width = 0;
        Color color{0, 0, 0, 1};
    };

    struct Shadow
    {
        float blur = 0;
        Vec2 offset{};
        Color color{0, 0, 0, 0.25f};
    };

    Color fill{1, 1, 1, 1};
    // With this, the fill is a gradient from `fill` at the top.
    std::optional<Color> fillBottom;
    float radius = 0;
    // Lies inside the rectangle. With a clear fill it makes a ring.
    Edge border;
    // The thickness of a chunky button, which shows below the rectangle.
    Edge lip;
    Shadow shadow;
};

} // namespace Nimbo
