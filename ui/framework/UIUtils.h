// Conversions between the world, the screen and a canvas. A canvas point is a world position that an element can take.
#pragma once

#include "platform/base/Math.h"

namespace Nimbo {
class Canvas;
}

// Without a canvas they use the main one. On an overlay canvas, canvas points are screen pixels.
namespace Nimbo::UI::UIUtils {

Vec3 CanvasToScreenPoint(const Vec3& point, const Canvas* canvas = nullptr);
Vec3 ScreenToCanvasPoint(const Vec3& point, const Canvas* canvas = nullptr);
Vec3 WorldToCanvasPoint(const Vec3& point, const Canvas* canvas = nullptr);
float PixelsToCanvas(float pixels, const Canvas* canvas = nullptr);
Vec3 TranslateByPixels(const Vec3& point, const Vec2& pixels, const Canvas* canvas = nullptr);

} // namespace Nimbo::UI::UIUtils
