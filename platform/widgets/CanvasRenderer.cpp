/*
 * Gathers the visible graphics of the enabled canvases, has each paint itself into one shared set
 * of vertices and indices, and draws those in batches. Cover, if called before Draw, does the
 * gathering early and picks one opaque rectangle; Draw then leaves those pixels out for graphics
 * behind it. Painting also fills the atlas, so new bitmaps are uploaded after the last painting
 * pass and before the first draw call. The item list holds bare Graphic pointers, so the graphics
 * must outlive the step from Cover to Draw.
 */
#include "platform/widgets/CanvasRenderer.h"

#include "platform/render/Occluder.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Graphic.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Nimbo {
namespace {

// In canvas units: how far a shadow or overflowing text may reach beyond its element.
constexpr float kOverhang = 160;

// Negative insets grow the rectangle: an element of 100 by 100 units is tested as 420 by 420.
// Bounds that only touch the clip's edge count as outside.
bool IsVisible(const Canvas::Item& item)
{
    const Rect& clip = item.placement.clip;
    const Rect bounds = item.placement.ToScreen(Insets::All(-kOverhang).Shrink(item.rect));
    return item.placement.alpha > 0 &&
           glm::all(glm::lessThan(glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)));
}

} // namespace

CanvasRenderer::CanvasRenderer()
{
    using enum GlAttribute::Type;
    _vertexArray.SetAttributes(_vertices, sizeof(CanvasVertex),
                               {{0, 4, Float, offsetof(CanvasVertex, position)},
                                {1, 4, Float, offsetof(CanvasVertex, color)},
                                {2, 4, Float, offsetof(CanvasVertex, shape)}});
    _vertexArray.SetIndices(_indices);
}

void CanvasRenderer::Draw(const OverlayFrame& frame)
{
    // The flag is cleared by each call, so a list gathered by Cover serves one Draw at most. A
    // capture gathers again regardless, which empties the list.
    if (!std::exchange(_collected, false) || !frame.wholeScreen)
        CollectItems(frame.wholeScreen);
    PaintItems();
    if (_atlas.isFull())
    {
        // The first pass keeps the resolution, as a cleared atlas takes in only what this frame
        // paints. Only if that is still too much does the resolution drop before another pass.
        do
        {
            _atlas.Clear();
            PaintItems();
        } while (_atlas.isFull() && _atlas.LowerResolution());
    }
    for (const auto& [x, y, bitmap] : _atlas.TakeUploads())
        _texture.Write({x, y}, {bitmap.width, bitmap.height}, std::as_bytes(std::span(bitmap.pixels)));
    if (_painter.indices().empty())
        return;

    _vertices.Upload(std::as_bytes(_painter.vertices()));
    _indices.Upload(std::as_bytes(_painter.indices()));
    _texture.Bind();
    _vertexArray.Bind();
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha; the source is added at full strength.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Painter::Batch& batch : _painter.batches())
    {
        const GlShader& shader = batch.boxesOnly ? _boxShader : _shader;
        shader.Use();
        shader.Set("screenSize", Vec2(Runtime::Service<Screen>().size()));
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t));
        DrawAround(batch.aroundHidden ? std::optional(_occluding.value().pixels) : std::nullopt, [&] {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, offset);
            frame.stats.CountDraw(batch.indexCount / 3);
        });
    }
}

std::optional<Rect> CanvasRenderer::Cover()
{
    CollectItems(true);
    _collected = true;
    return _occluding ? std::optional(_occluding->pixels) : std::nullopt;
}

// Canvases are laid out for the screen, so a capture of chosen cameras, which has a shape of its own, shows none.
void CanvasRenderer::CollectItems(bool wholeScreen)
{
    _items.clear();
    _occluding.reset();
    if (!wholeScreen)
        return;
    for (const Handle<Canvas>& canvas : Runtime::Service<CanvasList>().backToFront())
        canvas->CollectItems(_items);
    // Must come before the search below, which stores an index into this list.
    std::erase_if(_items, std::not_fn(IsVisible));

    const auto area = [](const Rect& rect) { return rect.width() * rect.height(); };
    for (std::size_t i = 0; i < _items.size(); ++i)
    {
        const Canvas::Item& item = _items[i];
        if (!item.graphic->occludes())
            continue;
        const std::optional<Rect> opaque = item.graphic->OpaqueRect(item.rect, item.placement);
        const Rect pixels = opaque ? WholePixelsOf(*opaque) : Rect();
        // Of equally large candidates the first, which lies furthest back, is kept.
        if (area(pixels) > 0 && (!_occluding || area(pixels) > area(_occluding->pixels)))
            _occluding = Occluding{i, pixels};
    }
}

void CanvasRenderer::PaintItems()
{
    _painter.Clear();
    for (std::size_t i = 0; i < _items.size(); ++i)
    {
        const Canvas::Item& item = _items[i];
        // With the occluder at index 3, items 0 to 2 skip its pixels, while item 3 and those in
        // front are painted whole.
        _painter.SetHidden(_occluding && i < _occluding->item ? std::optional(_occluding->pixels) : std::nullopt);
        _painter.SetPlacement(item.placement);
        _painter.SetSaturation(item.graphic->saturation());
        item.graphic->Paint(_painter, item.rect);
    }
}

} // namespace Nimbo
