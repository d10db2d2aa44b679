/*
 * Scales the host's display by one stored ratio to get the size, dots per inch and safe area that
 * the game works with.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace Nimbo {

glm::ivec2 Screen::size() const
{
    // At least one pixel each way, so aspect never divides by zero.
    return glm::max(glm::ivec2(glm::round(Vec2(_display.size) * _resolutionScale)), 1);
}

float Screen::aspect() const
{
    return static_cast<float>(width()) / static_cast<float>(height());
}

float Screen::dpi() const
{
    return _display.dpi * _resolutionScale.y;
}

Rect Screen::safeArea() const
{
    const Vec4& insets = _display.insets;
    return {Vec2(insets.x, insets.y) * _resolutionScale, Vec2(size()) - Vec2(insets.z, insets.w) * _resolutionScale};
}

void Screen::SetResolution(int width, int height)
{
    // Asking for 540 by 960 on a 1080 by 1920 display stores 0.5 for both axes.
    _resolutionScale = Vec2(width, height) / Vec2(glm::max(_display.size, 1));
}

void Screen::SetRenderScale(float scale)
{
    _renderScale = std::clamp(scale, 0.1f, 1.0f);
}

} // namespace Nimbo
