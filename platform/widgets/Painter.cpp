/*
 * Turns boxes, pictures and glyphs into clipped triangles, gathered in batches in the order of
 * drawing. Each drawing method builds quads in the element's own units, whole or as parts around a
 * hole, and they all end in Emit. There the cuts are applied, the corners go to screen pixels, the
 * clip rectangle trims them, and what lies under the hidden rectangle is dropped. The placement
 * has to be set before the cuts and before drawing, since it supplies the scale, the alpha and the
 * clip, and setting it removes the cuts.
 */
#include "platform/widgets/Painter.h"

#include <algorithm>

namespace Nimbo {
namespace {

// The modes travel in shape.z, where a box has its radius. They must stay negative, because
// BatchFor takes anything from 0 up for a box.
constexpr float kFieldMode = -1;
constexpr float kPictureMode = -2;
constexpr float kEdgePixels = 1.25f;
constexpr float kNoRing = 1e5f;
// How far inside its bounds a rounded corner reaches along the diagonal, for a radius of 1.
constexpr float kCornerInset = 0.3f;
constexpr float kSmallestHolePixels = 24;
constexpr float kLargeBoxPixels = 30000;

// The shape can come from either end, since all corners of a quad share it.
CanvasVertex Between(const CanvasVertex& a, const CanvasVertex& b, float t)
{
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t), a.shape};
}

} // namespace

std::optional<Rect> Painter::OpaqueRect(const Rect& rect, const BoxStyle& style, Color tint,
                                        const ScreenPlacement& placement)
{
    const Vec2 half = rect.size() / 2.0f;
    const Color top = style.fill * tint;
    const Color bottom = style.fillBottom.value_or(style.fill) * tint;
    // Turned or fading, it hides nothing wholly.
    const bool upright = placement.axes[0].y == 0 && placement.axes[1].x == 0;
    if (half.x <= 0 || half.y <= 0 || !upright || std::min(top.a, bottom.a) * placement.alpha < 1)
        return std::nullopt;

    // As DrawBox: the fill stops short under an opaque border, and is opaque only inside its rounded corners and its
    // soft edge.
    const float inset = (style.border.color * tint).a >= 1 ? style.border.width / 2 : 0;
    const float radius = std::min({style.radius, half.x, half.y});
    const float pixelsPerUnit = std::max(placement.pixelsPerUnit(), 1e-6f);
    // A box of 400 by 200 with radius 40 and no border, at one pixel per unit, loses 12 for the
    // corners and 1.25 for the edge: 186.75 by 86.75 are left on either side of the centre.
    const Vec2 covered = half - inset - radius * kCornerInset - kEdgePixels / pixelsPerUnit;
    if (covered.x <= 0 || covered.y <= 0)
        return std::nullopt;
    const Rect screen = placement.ToScreen(Rect{rect.center() - covered, rect.center() + covered});
    const Rect clipped{glm::max(screen.min, placement.clip.min), glm::min(screen.max, placement.clip.max)};
    if (clipped.width() <= 0 || clipped.height() <= 0)
        return std::nullopt;
    return clipped;
}

void Painter::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Painter::SetPlacement(const ScreenPlacement& placement)
{
    _placement = placement;
    _pixelsPerUnit = std::max(placement.pixelsPerUnit(), 1e-6f);
    // Cuts are in the units of the old placement and would fall elsewhere in the new one.
    _cuts.clear();
}

void Painter::DrawBox(const Rect& rect, const BoxStyle& style, Color tint)
{
    const Vec2 half = rect.size() / 2.0f;
    if (half.x <= 0 || half.y <= 0)
        return;
    // A radius beyond half the shorter side would turn the shape inside out; limited to it, the
    // ends become round.
    const Box body{rect.center(), half, std::min({style.radius, half.x, half.y})};
    const Color top = style.fill * tint;
    const Color bottom = style.fillBottom.value_or(style.fill) * tint;
    const Color border = style.border.color * tint;
    const Vec2 drop(0, -style.lip.width);

    const bool opaque = std::min(top.a, bottom.a) >= 1;
    // What an opaque fill will cover need not be drawn behind it. A translucent fill gets an empty
    // hole, so that shadow and lip are drawn whole and show through.
    const Vec2 covered = opaque ? half - body.radius * kCornerInset - kEdgePixels / _pixelsPerUnit : Vec2(0);
    const auto drawBehind = [&](const Box& box, Color color) {
        EmitAround(QuadOf(box, color, color), body.center - covered, body.center + covered);
    };
    if (const BoxStyle::Shadow& shadow = style.shadow; shadow.blur > 0 || shadow.offset != Vec2(0))
        drawBehind({body.center + drop + shadow.offset, half, body.radius, shadow.blur},
                   shadow.color * Color{1, 1, 1, tint.a});
    if (style.lip.width > 0)
        drawBehind({body.center + drop, half, body.radius}, style.lip.color * tint);

    // Under an opaque border the fill stops short, or it would show as a fringe around it.
    const float inset = border.a >= 1 ? style.border.width / 2 : 0;
    Emit(QuadOf({body.center, half - inset, std::max(body.radius - inset, 0.0f)}, top, bottom));

    if (style.border.width > 0)
    {
        // The inside of the ring is empty, so it is left out. In a small box this turns negative,
        // and EmitAround then draws the quad whole.
        const Vec2 clear = half - style.border.width - body.radius * kCornerInset - kEdgePixels / _pixelsPerUnit;
        EmitAround(QuadOf({body.center, half, body.radius, 0, style.border.width}, border, border), body.center - clear,
                   body.center + clear);
    }
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, Color tint, bool glow)
{
    const Vec2 room = rect.size();
    if (!sprite || room.x <= 0 || room.y <= 0)
        return;
    if (const char32_t symbol = _atlas.SymbolOf(sprite))
    {
        // A symbol is drawn as a square in the middle: a room of 60 by 40 gives a glyph of size
        // 40.
        const float side = std::min(room.x, room.y);
        DrawGlyph(Typeface::Symbols, symbol, rect.center() - side / 2, side, tint, {});
        return;
    }

    const Atlas::Entry& entry = _atlas.Picture(sprite, std::max(room.x, room.y) * _pixelsPerUnit);
    if (entry.texels.x == 0)
        return;
    // A picture of 100 by 50 in a room of 60 by 60 is scaled by 0.6 to 60 by 30.
    const Vec2 half = entry.texels * std::min(room.x / entry.texels.x, room.y / entry.texels.y) / 2.0f;
    Vec4 color = Premultiplied(tint);
    // With premultiplied alpha, colour without alpha adds light and covers nothing.
    if (glow)
        color.a = 0;
    Emit({rect.center() - half,
          rect.center() + half,
          entry.uvMin,
          entry.uvMax,
          color,
          color,
          {_saturation, 0, kPictureMode, 0}});
}

void Painter::DrawInlineSprite(const Rect& rect, const Sprite& sprite, Color textColor)
{
    DrawSprite(rect, sprite, _atlas.SymbolOf(sprite) != 0 ? textColor : Color().WithAlpha(textColor.a));
}

void Painter::DrawGlyph(Typeface typeface, char32_t code, Vec2 pen, float size, Color color, Stroke stroke)
{
    const Atlas::Entry& entry = _atlas.Glyph(typeface, code);
    if (entry.texels.x == 0 || size <= 0)
        return;

    // The edge must fade out within the field's reach, or the quad would show.
    const float edge = std::min(1 / (size * _pixelsPerUnit) + stroke.blur, Fonts::kFieldReach);
    // A wide outline is held back so that its soft edge still ends inside the field.
    const float grow = std::min(stroke.grow, Fonts::kFieldReach * 0.95f - edge / 2);
    const float slope = 2 * Fonts::kFieldReach / edge;
    // The slope stretches one edge width of the field over the range from 0 to 1. Alpha times
    // slope plus the second value gives a half for a texel of 128, the outline, when nothing is
    // grown.
    const Vec4 shape(slope, 0.5f + grow / edge - slope * 128 / 255, kFieldMode, 0);

    const Vec4 premultiplied = Premultiplied(color);
    const Vec2 min = pen + entry.origin * size;
    const Vec2 max = min + entry.size * size;
    // The quad's margin beyond the grown and softened edge would be drawn empty, so it is trimmed
    // off.
    const float unused = std::max(Fonts::kFieldReach - grow - edge / 2, 0.0f) * size;
    EmitPart({min, max, entry.uvMin, entry.uvMax, premultiplied, premultiplied, shape}, min + unused, max - unused);
}

Vec4 Painter::Premultiplied(Color color) const
{
    const Vec3 rgb(color.r, color.g, color.b);
    // A neutral grey looks dirty among bright colours.
    const Vec3 kCool(0.95f, 1.04f, 1.2f);
    // The blue factor can pass 1, hence the limit: a brightness of 0.9 gives about 0.86, 0.94 and
    // 1.
    const Vec3 grey = glm::min(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)) * kCool, 1.0f);
    return Vec4(glm::mix(grey, rgb, _saturation), 1) * (color.a * _placement.alpha);
}

Painter::Quad Painter::QuadOf(const Box& box, Color top, Color bottom) const
{
    // Lengths are handed on in edge widths, with uv counted from the centre. Half sizes of 50 and
    // 20 at one pixel per unit have an edge of 1.25, reach 50.625 and 20.625, and get a uv of 40.5
    // and 16.5. Half the edge lies outside the outline.
    const float edge = std::max(kEdgePixels / _pixelsPerUnit, 2 * box.blur);
    const Vec2 reach = box.half + edge / 2;
    const Vec4 shape((box.half - box.radius) / edge, box.radius / edge, box.ring > 0 ? box.ring / edge : kNoRing);
    return {box.center - reach,    box.center + reach, -reach / edge, reach / edge,
            Premultiplied(bottom), Premultiplied(top), shape};
}

void Painter::EmitAround(const Quad& quad, Vec2 holeMin, Vec2 holeMax)
{
    holeMin = glm::max(holeMin, quad.min);
    holeMax = glm::min(holeMax, quad.max);
    // Also catches an empty or reversed hole, whose size is zero or negative.
    if (std::min(holeMax.x - holeMin.x, holeMax.y - holeMin.y) * _pixelsPerUnit < kSmallestHolePixels)
    {
        Emit(quad);
        return;
    }
    // The lower and upper bands take the full width and the side bands just the hole's height.
    // Nothing overlaps, or translucent colours would show twice.
    EmitPart(quad, quad.min, {quad.max.x, holeMin.y});
    EmitPart(quad, {quad.min.x, holeMin.y}, {holeMin.x, holeMax.y});
    EmitPart(quad, {holeMax.x, holeMin.y}, {quad.max.x, holeMax.y});
    EmitPart(quad, {quad.min.x, holeMax.y}, quad.max);
}

void Painter::EmitPart(const Quad& quad, Vec2 min, Vec2 max)
{
    if (max.x <= min.x || max.y <= min.y)
        return;
    // The part takes its uv and colours from its place in the quad, so the pieces join without a
    // seam in the gradient.
    const Vec2 from = (min - quad.min) / (quad.max - quad.min);
    const Vec2 to = (max - quad.min) / (quad.max - quad.min);
    Emit({min, max, glm::mix(quad.uvMin, quad.uvMax, from), glm::mix(quad.uvMin, quad.uvMax, to),
          glm::mix(quad.bottom, quad.top, from.y), glm::mix(quad.bottom, quad.top, to.y), quad.shape});
}

void Painter::Emit(const Quad& quad)
{
    // Compares the colour as well as the alpha, because a glow has no alpha and must still be
    // drawn.
    if (quad.bottom == Vec4(0) && quad.top == Vec4(0))
        return;
    _polygon = {{quad.min, quad.uvMin, quad.bottom, quad.shape},
                {{quad.max.x, quad.min.y}, {quad.uvMax.x, quad.uvMin.y}, quad.bottom, quad.shape},
                {quad.max, quad.uvMax, quad.top, quad.shape},
                {{quad.min.x, quad.max.y}, {quad.uvMin.x, quad.uvMax.y}, quad.top, quad.shape}};
    // Cuts are in the element's units, so they come before the corners are moved to the screen.
    for (const Cut& cut : _cuts)
        ClipPolygon(cut);

    bool inside = true;
    for (CanvasVertex& vertex : _polygon)
    {
        vertex.position = _placement.ToScreen(vertex.position);
        inside = inside && vertex.position == glm::clamp(vertex.position, _placement.clip.min, _placement.clip.max);
    }
    if (!inside)
    {
        ClipPolygon({_placement.clip.min, {1, 0}});
        ClipPolygon({_placement.clip.min, {0, 1}});
        ClipPolygon({_placement.clip.max, {-1, 0}});
        ClipPolygon({_placement.clip.max, {0, -1}});
    }

    if (_polygon.empty())
        return;

    bool aroundHidden = false;
    if (_hidden)
    {
        Rect bounds{_polygon.front().position, _polygon.front().position};
        for (const CanvasVertex& vertex : _polygon)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        const auto hidden = [this](Vec2 point) { return point == glm::clamp(point, _hidden->min, _hidden->max); };
        // Both areas are upright rectangles, so two opposite corners decide for the whole.
        if (hidden(bounds.min) && hidden(bounds.max))
            return;
        // Only a large shape that reaches far in is worth the draw calls of the bands around the hidden part.
        const Vec2 overlap = glm::min(bounds.max, _hidden->max) - glm::max(bounds.min, _hidden->min);
        const Vec2 size = bounds.max - bounds.min;
        aroundHidden = std::min(overlap.x, overlap.y) >= kSmallestHolePixels && size.x * size.y >= kLargeBoxPixels;
    }

    // Has to come before the indices are added, as a new batch records where they start.
    Batch& batch = BatchFor(quad, aroundHidden);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    // Cutting a convex shape leaves it convex, so a fan from the first corner fills it: five
    // corners give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < _polygon.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    batch.indexCount = _indices.size() - batch.firstIndex;
}

Painter::Batch& Painter::BatchFor(const Quad& quad, bool aroundHidden)
{
    const Vec2 pixels = (quad.max - quad.min) * _pixelsPerUnit;
    const bool afterBoxes = !_batches.empty() && _batches.back().boxesOnly;
    // A large box, such as 200 by 150 pixels, opens a batch of boxes, and smaller ones right after
    // it join. A small box after a glyph stays in the glyph's batch. Just the last batch can grow,
    // which keeps the order of drawing.
    const bool boxesOnly = quad.shape.z >= 0 && (afterBoxes || pixels.x * pixels.y >= kLargeBoxPixels);
    if (_batches.empty() || boxesOnly != afterBoxes || aroundHidden != _batches.back().aroundHidden)
        _batches.push_back({boxesOnly, aroundHidden, _indices.size()});
    return _batches.back();
}

void Painter::ClipPolygon(const Cut& cut)
{
    _clipped.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i)
    {
        const CanvasVertex& from = _polygon[i];
        const CanvasVertex& to = _polygon[(i + 1) % _polygon.size()];
        const float fromDistance = glm::dot(from.position - cut.point, cut.normal);
        const float toDistance = glm::dot(to.position - cut.point, cut.normal);
        if (fromDistance >= 0)
            _clipped.push_back(from);
        // The edge crosses the line: distances of 3 and -1 put the new corner three quarters of
        // the way along. The signs differ, so the divisor is never 0.
        if ((fromDistance >= 0) != (toDistance >= 0))
            _clipped.push_back(Between(from, to, fromDistance / (fromDistance - toDistance)));
    }
    std::swap(_polygon, _clipped);
}

} // namespace Nimbo
