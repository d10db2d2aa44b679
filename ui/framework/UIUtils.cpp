/*
 * Each conversion first settles which canvas is meant, then whether that canvas is seen through a
 * camera. If it is, points pass through that camera; if not, they are taken as screen pixels and
 * returned unchanged or shifted directly. The functions build on one another, and a canvas already
 * settled passes through the same choice unchanged.
 */
#include "ui/framework/UIUtils.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/MainCanvas.h"

namespace Nimbo::UI::UIUtils {
namespace {

const Canvas* OrMain(const Canvas* canvas)
{
    return canvas != nullptr ? canvas : MainCanvas::canvas();
}

// The canvas when it is seen through a camera, else null.
const Canvas* CameraCanvas(const Canvas* canvas)
{
    canvas = OrMain(canvas);
    const bool throughCamera = canvas != nullptr && canvas->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay &&
                               canvas->worldCamera() != nullptr;
    return throughCamera ? canvas : nullptr;
}

} // namespace

Vec3 CanvasToScreenPoint(const Vec3& point, const Canvas* canvas)
{
    canvas = CameraCanvas(canvas);
    return canvas != nullptr ? canvas->worldCamera()->WorldToScreenPoint(point) : point;
}

Vec3 ScreenToCanvasPoint(const Vec3& point, const Canvas* canvas)
{
    canvas = CameraCanvas(canvas);
    // The incoming depth is dropped; the point is put at the canvas plane's distance from the
    // camera.
    return canvas != nullptr ? canvas->worldCamera()->ScreenToWorldPoint({point.x, point.y, canvas->planeDistance()})
                             : point;
}

Vec3 WorldToCanvasPoint(const Vec3& point, const Canvas* canvas)
{
    canvas = OrMain(canvas);
    // An overlay canvas may have no camera, so the main one projects the point. The step to the
    // canvas then leaves the resulting pixels as they are.
    const Camera* camera =
        canvas != nullptr && canvas->worldCamera() != nullptr ? canvas->worldCamera() : Camera::Main();
    return ScreenToCanvasPoint(camera != nullptr ? camera->WorldToScreenPoint(point) : point, canvas);
}

float PixelsToCanvas(float pixels, const Canvas* canvas)
{
    canvas = CameraCanvas(canvas);
    if (canvas == nullptr)
        return pixels;
    // World width over pixel width: a rect 1920 wide at scale 0.01 spans 19.2 units, so over 960
    // pixels each is 0.02 and 50 pixels make 1. Only the canvas's own scale counts, not that of a
    // parent.
    return canvas->rectTransform().size().x * canvas->transform().localScale().x / canvas->pixelRect().width() * pixels;
}

Vec3 TranslateByPixels(const Vec3& point, const Vec2& pixels, const Canvas* canvas)
{
    canvas = CameraCanvas(canvas);
    if (canvas == nullptr)
        return point + Vec3(pixels, 0);
    // Moving along the canvas's own axes keeps the shift in its plane even when it is tilted.
    return point + canvas->transform().right() * PixelsToCanvas(pixels.x, canvas) +
           canvas->transform().up() * PixelsToCanvas(pixels.y, canvas);
}

} // namespace Nimbo::UI::UIUtils
