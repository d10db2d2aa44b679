// Takes pictures of the running game: a service that the host provides.
#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Picture.h"

#include <span>

namespace Nimbo {

class Camera;
class Renderer;

class ScreenCapture
{
public:
    virtual ~ScreenCapture() = default;

    // What the player sees, at the screen's size.
    Picture CaptureScreen();
    // What these cameras see, each over the one before, without anti-aliasing.
    Picture CaptureCameras(std::span<const Camera* const> cameras, glm::ivec2 size);

private:
    // Makes the renderer's context current.
    virtual Renderer& AcquireRenderer() = 0;
};

} // namespace Nimbo
