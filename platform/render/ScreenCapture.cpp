/*
 * Draws each picture into a target of its own and reads the Picture from that target's surface.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {

Picture ScreenCapture::CaptureScreen()
{
    // Comes before the target is made, because acquiring the renderer is what makes its context
    // current.
    Renderer& renderer = AcquireRenderer();
    const GlTarget target(Runtime::Service<Screen>().size());
    renderer.DrawScreen(target.surface());
    return Picture(target.surface());
}

Picture ScreenCapture::CaptureCameras(std::span<const Camera* const> cameras, glm::ivec2 size)
{
    Renderer& renderer = AcquireRenderer();
    const GlTarget target(size);
    renderer.DrawCameras(cameras, target.surface());
    return Picture(target.surface());
}

} // namespace Nimbo
