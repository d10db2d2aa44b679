/*
 * Lays text out in three passes: the Typesetter's constructor measures one glyph per character,
 * BreakLines groups them into lines, and Place turns them into positions in the box. Arrange may
 * break the lines many times while it searches for a scale, and each attempt replaces the previous
 * lines. Until Place runs, a glyph's pen holds only its offset within its own cell. Glyph indices
 * match character indices throughout, so even newlines get a glyph.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>

namespace Nimbo {
namespace {

// Absorbs rounding, so that text still fits a box of exactly its measured size.
constexpr float kSlack = 0.01f;
// Each step halves the range: from 0.5 to 1, seven steps leave about 0.004.
constexpr int kFittingSteps = 7;

struct Line
{
    // The range excludes `end` but includes the space or newline that closed the line.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

bool IsBlank(char32_t code)
{
    return code == U' ' || code == U'\n';
}

// Works at the format's full size throughout: shrinking the text is the same as enlarging its box.
class Typesetter
{
public:
    Typesetter(const RichText& text, const TextFormat& format) : _text(text), _format(format)
    {
        const Fonts& fonts = Fonts::Shared();
        for (const RichText::Character& character : text.characters)
        {
            TextLayout::Glyph glyph;
            glyph.size = format.size * character.style.scale;
            glyph.typeface = character.style.typeface.value_or(format.typeface);
            if (character.sprite >= 0)
            {
                // At size 40 a sprite starts 6 in and advances by 58: 46 for itself and 6 on
                // either side.
                glyph.pen.x = TextLayout::kSpriteGap / 2 * glyph.size;
                glyph.advance = (TextLayout::kSpriteSize + TextLayout::kSpriteGap) * glyph.size;
            }
            else if (character.code != U'\n')
                glyph.advance = fonts.Advance(glyph.typeface, character.code) * glyph.size;
            if (format.fixedDigits && character.code >= U'0' && character.code <= U'9')
            {
                const float cell = fonts.DigitCell(glyph.typeface) * glyph.size;
                // Centres the digit in its cell: one 16 wide in a cell of 24 moves by 4.
                glyph.pen.x = (cell - glyph.advance) / 2;
                glyph.advance = cell;
            }
            _glyphs.push_back(glyph);
        }
    }

    // Returns the size of the block of lines.
    Vec2 BreakLines(float width, bool splitWords)
    {
        _lines.clear();
        Vec2 extent{};
        // Ends because FindLineEnd returns more than `begin` on every path. An empty text has no
        // lines and a zero extent.
        for (std::size_t begin = 0; begin < _glyphs.size(); begin = _lines.back().end)
        {
            _lines.push_back(MeasureLine(begin, FindLineEnd(begin, width, splitWords)));
            extent.x = std::max(extent.x, _lines.back().width);
            extent.y += HeightOf(_lines.back());
        }
        return extent;
    }

    bool Fits(Vec2 box)
    {
        // Words stay whole here, so one that is too long widens the extent and makes the text
        // shrink. Place cuts words only if they are still too long at the final scale.
        const Vec2 extent = BreakLines(box.x, false);
        return extent.x <= box.x + kSlack && extent.y <= box.y + kSlack;
    }

    TextLayout Place(Vec2 box, float scale) &&
    {
        // A box 300 wide at scale 0.5 is treated as 600 wide; results are multiplied back below.
        box /= scale;
        const Vec2 extent = BreakLines(box.x, true);
        // Y points up. In a box 100 high, a centred block of 60 has its top at 80; a block that is
        // too tall sticks out equally at both ends.
        float top = box.y - (box.y - extent.y) * Fraction(_format.vertical);
        for (const Line& line : _lines)
        {
            const float leading = (HeightOf(line) - Fonts::kLineHeight * line.size) / 2;
            Vec2 pen((box.x - line.width) * Fraction(_format.horizontal), top - leading - Fonts::kAscent * line.size);
            for (std::size_t i = line.begin; i < line.end; ++i)
            {
                TextLayout::Glyph& glyph = _glyphs[i];
                glyph.pen = (glyph.pen + pen) * scale;
                // Must come before the advance is scaled, as the pen moves in full-size units.
                pen.x += glyph.advance;
                glyph.advance *= scale;
                glyph.size *= scale;
            }
            top -= HeightOf(line);
        }
        return {std::move(_glyphs), extent * scale, scale, static_cast<int>(_lines.size())};
    }

private:
    float HeightOf(const Line& line) const { return line.size * Fonts::kLineHeight * _format.lineSpacing; }

    std::size_t FindLineEnd(std::size_t begin, float width, bool splitWords) const
    {
        std::size_t wordStart = begin;
        float x = 0;
        for (std::size_t i = begin; i < _glyphs.size(); ++i)
        {
            const char32_t code = _text.characters[i].code;
            if (code == U'\n')
                return i + 1;
            x += _glyphs[i].advance;
            // A space never starts a new line, even past the edge. With characters 10 wide and a
            // width of 35, "ab cd" overflows at "c" and breaks before it.
            if (code == U' ')
                wordStart = i + 1;
            else if (_format.wrap && x > width + kSlack)
            {
                if (wordStart > begin)
                    return wordStart;
                // Requiring one glyph on the line keeps a box narrower than a character from
                // looping forever.
                if (splitWords && i > begin)
                    return i;
            }
        }
        return _glyphs.size();
    }

    Line MeasureLine(std::size_t begin, std::size_t end) const
    {
        Line line{begin, end};
        float x = 0;
        for (std::size_t i = begin; i < end; ++i)
        {
            x += _glyphs[i].advance;
            // Blanks count towards the height, so an empty line keeps its own, but trailing ones
            // do not count towards the width, which would push centred text aside.
            line.size = std::max(line.size, _glyphs[i].size);
            if (!IsBlank(_text.characters[i].code))
                line.width = x;
        }
        return line;
    }

    const RichText& _text;
    const TextFormat& _format;
    std::vector<TextLayout::Glyph> _glyphs;
    std::vector<Line> _lines;
};

} // namespace

TextLayout TextLayout::Arrange(const RichText& text, const TextFormat& format, Vec2 box)
{
    Typesetter typesetter(text, format);
    float scale = 1;
    if (format.minScale < 1 && !typesetter.Fits(box))
    {
        // The search keeps `scale` as the largest share known to fit and `tooLarge` as one that
        // does not. The minimum itself is not tested: if nothing larger fits, it is used and the
        // text may overflow. The floor of 0.05 keeps the divisions by scale away from zero.
        scale = std::max(format.minScale, 0.05f);
        float tooLarge = 1;
        for (int step = 0; step < kFittingSteps; ++step)
        {
            const float middle = (scale + tooLarge) / 2;
            (typesetter.Fits(box / middle) ? scale : tooLarge) = middle;
        }
    }
    return std::move(typesetter).Place(box, scale);
}

Vec2 TextLayout::Measure(const RichText& text, const TextFormat& format, float width)
{
    return Typesetter(text, format).BreakLines(width, true);
}

} // namespace Nimbo
