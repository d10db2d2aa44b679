// The hook through which the interface is drawn over the finished picture of the world.
#pragma once

#include "platform/render/Gl.h"

#include <optional>
#include <span>

namespace Nimbo {

class Camera;

struct OverlayFrame
{
    // The size of the picture in pixels. It is the screen's size, except in a capture of chosen cameras.
    glm::ivec2 size;
    // The cameras that drew the picture, bottom first. There may be none.
    std::span<const Camera* const> cameras;
    // False in a capture of chosen cameras, which leaves out whatever belongs to no camera.
    bool wholeScreen;
    DrawStats& stats;
};

class Overlay
{
public:
    virtual ~Overlay() = default;

    // The target is bound with its viewport, and has no depth, stencil or multisampling. Blending, scissoring and
    // culling are off, and may be left in any state.
    virtual void Draw(const OverlayFrame& frame) = 0;
    // Gathers what the next Draw of the whole screen will show, and answers a rectangle of the screen that it will
    // paint over wholly and opaquely, with whole corners in pixels from the bottom left. Neither the world behind it
    // nor the post-processing of its pixels need be done.
    virtual std::optional<Rect> Cover() { return std::nullopt; }
};

} // namespace Nimbo
