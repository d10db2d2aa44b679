// Turns boxes, pictures and glyphs into one list of screen-space triangles.
#pragma once

#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxStyle.h"
#include "platform/widgets/ScreenPlacement.h"

#include <optional>
#include <span>
#include <vector>

namespace Nimbo {

// What assets/shaders/canvas.vert reads.
struct CanvasVertex
{
    Vec2 position{};
    // In the atlas, or for a box from its centre, in widths of its soft edge.
    Vec2 uv{};
    // Premultiplied.
    Vec4 color{};
    // A box: the half size of its straight part, its radius, and the width of its ring.
    // A distance field: the slope and the offset of its edge, and -1. A picture: its saturation, and -2 in z.
    Vec4 shape{};
};

// Clips on the CPU, so that masks and fills never break the batch.
class Painter
{
public:
    // Keeps the points p with dot(p - point, normal) >= 0.
    struct Cut
    {
        Vec2 point{};
        Vec2 normal{};
    };

    // How a glyph's edge differs from its outline, in ems.
    struct Stroke
    {
        float grow = 0;
        float blur = 0;
    };

    // Consecutive triangles for one shader. A software rasteriser pays for a texture fetch in every pixel of a shader
    // that has one, so large boxes are worth a draw call without.
    struct Batch
    {
        bool boxesOnly = false;
        // Large shapes that reach into the hidden part, to be drawn around it by scissoring. Cutting them instead would
        // give them other triangles, whose soft edges come out a shade apart.
        bool aroundHidden = false;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    void Clear();
    std::span<const CanvasVertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::span<const Batch> batches() const { return _batches; }

    // The part of the screen that DrawBox paints wholly and opaquely, if any.
    static std::optional<Rect> OpaqueRect(const Rect& rect, const BoxStyle& style, Color tint,
                                          const ScreenPlacement& placement);

    // Everything below is in the plane of this placement. It also drops the cuts.
    void SetPlacement(const ScreenPlacement& placement);
    // Leaves out whatever falls wholly within this part of the screen, which something opaque will cover later, and
    // puts large shapes that reach far into it in batches drawn around it. Its corners must be whole pixels.
    void SetHidden(const std::optional<Rect>& hidden) { _hidden = hidden; }
    // 0 is grey and 1 unchanged.
    void SetSaturation(float saturation) { _saturation = saturation; }
    void SetCuts(std::initializer_list<Cut> cuts) { _cuts = cuts; }

    void DrawBox(const Rect& rect, const BoxStyle& style, Color tint);
    // Fits the picture into the rectangle. With `glow` it is added to what is there instead of covering it.
    void DrawSprite(const Rect& rect, const Sprite& sprite, Color tint, bool glow = false);
    // A symbol takes the colour of the text around it; a picture keeps its own.
    void DrawInlineSprite(const Rect& rect, const Sprite& sprite, Color textColor);
    void DrawGlyph(Typeface typeface, char32_t code, Vec2 pen, float size, Color color, Stroke stroke);

private:
    struct Quad
    {
        Vec2 min{};
        Vec2 max{};
        Vec2 uvMin{};
        Vec2 uvMax{};
        Vec4 bottom{};
        Vec4 top{};
        Vec4 shape{};
    };

    struct Box
    {
        Vec2 center{};
        Vec2 half{};
        float radius = 0;
        float blur = 0;
        // 0 for a solid box.
        float ring = 0;
    };

    Vec4 Premultiplied(Color color) const;
    Quad QuadOf(const Box& box, Color top, Color bottom) const;
    // Leaves out a hole that would be clear or covered: a software rasteriser pays for every pixel.
    void EmitAround(const Quad& quad, Vec2 holeMin, Vec2 holeMax);
    void EmitPart(const Quad& quad, Vec2 min, Vec2 max);
    void Emit(const Quad& quad);
    Batch& BatchFor(const Quad& quad, bool aroundHidden);
    void ClipPolygon(const Cut& cut);

    Atlas& _atlas;
    ScreenPlacement _placement;
    float _pixelsPerUnit = 1;
    float _saturation = 1;
    std::vector<Cut> _cuts;
    std::optional<Rect> _hidden;
    std::vector<CanvasVertex> _polygon;
    std::vector<CanvasVertex> _clipped;
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace Nimbo
