// Where an element of the interface is on the screen.
#pragma once

#include "platform/base/Math.h"

namespace Nimbo {

// Maps an element's own plane to screen pixels, and carries what it inherits from its ancestors.
struct ScreenPlacement
{
    glm::mat2 axes{1};
    Vec2 origin{};
    // In screen pixels.
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;

    Vec2 ToScreen(Vec2 point) const { return origin + axes * point; }
    // The upright box around the rectangle.
    Rect ToScreen(const Rect& rect) const
    {
        const Vec2 center = ToScreen(rect.center());
        const Vec2 half = (glm::abs(axes[0]) * rect.width() + glm::abs(axes[1]) * rect.height()) / 2.0f;
        return {center - half, center + half};
    }
    // The origin when the element is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const
    {
        return pixelsPerUnit() > 0 ? glm::inverse(axes) * (screenPoint - origin) : Vec2(0);
    }
    float pixelsPerUnit() const { return std::sqrt(std::abs(glm::determinant(axes))); }
};

} // namespace Nimbo
