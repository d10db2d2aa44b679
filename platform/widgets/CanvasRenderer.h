// Draws every canvas over the picture of the world, in a handful of draw calls.
#pragma once

#include "platform/render/Overlay.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Painter.h"

namespace Nimbo {

// Needs a current GL context for as long as it exists.
class CanvasRenderer final : public Overlay
{
public:
    CanvasRenderer();

    void Draw(const OverlayFrame& frame) override;
    // The opaque part of the largest graphic that occludes.
    std::optional<Rect> Cover() override;

private:
    // The item that occludes, and the pixels that it covers.
    struct Occluding
    {
        std::size_t item;
        Rect pixels;
    };

    void CollectItems(bool wholeScreen);
    void PaintItems();

    Atlas _atlas;
    Painter _painter{_atlas};
    std::vector<Canvas::Item> _items;
    // Set by Cover for the Draw that follows.
    bool _collected = false;
    std::optional<Occluding> _occluding;

    GlShader _shader{"canvas", "canvas"};
    GlShader _boxShader{"canvas", "canvas", std::array<std::string_view, 1>{"BOXES_ONLY"}};
    GlTexture _texture{glm::ivec2(Atlas::kSize), GlTexture::Format::Rgba};
    GlBuffer _vertices{GlBuffer::Kind::Vertices};
    GlBuffer _indices{GlBuffer::Kind::Indices};
    GlVertexArray _vertexArray;
};

} // namespace Nimbo
