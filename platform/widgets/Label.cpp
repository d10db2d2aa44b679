/*
 * Turns marked-up text into drawn glyphs and finds the link under a screen position. The text is
 * first parsed into characters, then arranged into glyphs for a box, and each result is kept until
 * a setter drops it or another size is asked for. Whichever of painting, measuring and link search
 * comes first after a change does the work for the others. Characters and glyphs run in parallel,
 * so one index serves both lists.
 */
#include "platform/widgets/Label.h"

#include "platform/scene/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Painter.h"

namespace Nimbo {
namespace {

constexpr float kShadowBlur = 0.03f;
// In ems; a link is a small target for a finger.
constexpr float kLinkMargin = 0.25f;

// Relative to the text's lower left corner. The cell reaches below the pen: at size 40 it runs
// from 10 under it to 38 above, the line height of 48.
Rect CellOf(const TextLayout::Glyph& glyph)
{
    return {glyph.pen + Vec2(0, (Fonts::kAscent - Fonts::kLineHeight) * glyph.size),
            glyph.pen + Vec2(glyph.advance, Fonts::kAscent * glyph.size)};
}

} // namespace

void Label::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _parsed.reset();
    _layout.reset();
    _preferred.reset();
}

void Label::SetFormat(const TextFormat& format)
{
    _format = format;
    // The parsed text stays, since parsing does not look at the format.
    _layout.reset();
    _preferred.reset();
}

Vec2 Label::PreferredSize(float width) const
{
    // Remembers a single width, so asking for two widths in turn measures afresh each time.
    if (!_preferred || _preferred->first != width)
        _preferred.emplace(width, TextLayout::Measure(parsed(), _format, width));
    return _preferred->second;
}

std::optional<std::string> Label::FindLink(Vec2 screenPosition) const
{
    const std::optional<ScreenPlacement> placement = Canvas::PlacementOf(object());
    if (!placement)
        return std::nullopt;
    const Vec2 point = placement->ToLocal(screenPosition) - rectTransform().rect().min;

    std::optional<std::string> nearest;
    // Starting from the margin makes it the limit: at size 40, a link 10 units away is just out of
    // reach. Inside a cell the distance is 0, which no later cell can beat.
    float nearestDistance = kLinkMargin * _format.size;
    const std::vector<TextLayout::Glyph>& glyphs = layout().glyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        const Rect cell = CellOf(glyphs[i]);
        const float distance = glm::distance(point, glm::clamp(point, cell.min, cell.max));
        if (const int link = parsed().characters[i].link; link >= 0 && distance < nearestDistance)
        {
            nearest = parsed().links[link];
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Label::Paint(Painter& painter, const Rect& rect)
{
    // Whole layers go one after another, or a glyph's outline would cover the face of the glyph
    // before it.
    if (_format.shadowOffset != 0)
        PaintLayer(painter, rect, Layer::Shadow);
    if (_format.outlineWidth > 0)
        PaintLayer(painter, rect, Layer::Outline);
    PaintLayer(painter, rect, Layer::Face);
}

void Label::PaintLayer(Painter& painter, const Rect& rect, Layer layer) const
{
    const RichText& text = parsed();
    const std::vector<TextLayout::Glyph>& glyphs = LayoutIn(rect.size()).glyphs;
    const Color tint = tintedColor();
    // Shadow and outline fade with the tint but do not take on its colour.
    const Color fade = Color().WithAlpha(tint.a);
    for (int i = 0; i < std::min(characterCount(), _maxVisibleCharacters); ++i)
    {
        const RichText::Character& character = text.characters[i];
        const TextLayout::Glyph& glyph = glyphs[i];
        const auto draw = [&](float drop, Color color, Painter::Stroke stroke) {
            const Vec2 pen = rect.min + glyph.pen - Vec2(0, drop * glyph.size);
            painter.DrawGlyph(glyph.typeface, character.code, pen, glyph.size, color, stroke);
        };
        const Color face = character.style.color.value_or(_format.color) * tint;

        if (character.sprite >= 0)
        {
            Rect cell = CellOf(glyph);
            // A picture is as wide as its own size says, whatever the glyph's advance is.
            cell.max.x = cell.min.x + TextLayout::kSpriteSize * glyph.size;
            if (layer == Layer::Face)
                painter.DrawInlineSprite({rect.min + cell.min, rect.min + cell.max}, text.sprites[character.sprite],
                                         face);
        }
        else if (character.code <= U' ')
            continue;
        else if (layer == Layer::Shadow)
            draw(_format.shadowOffset, _format.shadowColor * fade, {_format.outlineWidth, kShadowBlur});
        else if (layer == Layer::Outline)
            draw(0, _format.outlineColor * fade, {_format.outlineWidth});
        else
            draw(0, face, {});
    }
}

const RichText& Label::parsed() const
{
    if (!_parsed)
        _parsed = RichText::Parse(_text, Runtime::Service<TextStyles>());
    return *_parsed;
}

const TextLayout& Label::LayoutIn(Vec2 box) const
{
    if (!_layout || _layout->first != box)
        _layout.emplace(box, TextLayout::Arrange(parsed(), _format, box));
    return _layout->second;
}

} // namespace Nimbo
