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

private:
    void CollectItems(const OverlayFrame& frame);
    void PaintItems();

    Atlas _atlas;
    Painter _painter{_atlas};
    std::vector<Canvas::Item> _items;

    GlShader _shader{"canvas", "canvas"};
    GlShader _boxShader{"canvas", "canvas", std::array<std::string_view, 1>{"BOXES_ONLY"}};
    GlTexture _texture{glm::ivec2(Atlas::kSize), GlTexture::Format::Rgba};
    GlBuffer _vertices{GlBuffer::Kind::Vertices};
    GlBuffer _indices{GlBuffer::Kind::Indices};
    GlVertexArray _vertexArray;
};

} // namespace Nimbo
