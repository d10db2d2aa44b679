// Breaks a text into lines and places its characters in a box.
#pragma once

#include "platform/base/Math.h"
#include "platform/widgets/RichText.h"

#include <vector>

namespace Nimbo {

// Left or top, middle, right or bottom.
enum class Align : std::uint8_t
{
    Start,
    Center,
    End,
};

constexpr float Fraction(Align align)
{
    return static_cast<float>(align) / 2;
}

struct TextFormat
{
    float size = 40;
    Color color{1, 1, 1, 1};
    Typeface typeface = Typeface::Bold;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    // Text that does not fit shrinks down to this share of `size`.
    float minScale = 0.5f;
    // Gives every digit the same width, so that a counter does not jitter.
    bool fixedDigits = false;
    float lineSpacing = 1;
    // In ems, up to about 0.12.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    // How far below the text its shadow lies, in ems; 0 for none.
    float shadowOffset = 0;
    Color shadowColor{0, 0, 0, 0.25f};
};

struct TextLayout
{
    // One for each character of the text, in order. Positions are relative to the box's lower left corner.
    struct Glyph
    {
        Vec2 pen{};
        float size = 0;
        float advance = 0;
        Typeface typeface = Typeface::Bold;
    };

    // The side of an inline sprite, in ems.
    static constexpr float kSpriteSize = 1.15f;
    // The room that an inline sprite keeps clear around itself, in ems, half on either side.
    static constexpr float kSpriteGap = 0.3f;

    static TextLayout Arrange(const RichText& text, const TextFormat& format, Vec2 box);
    // The size of the text at its full size, wrapped to a width.
    static Vec2 Measure(const RichText& text, const TextFormat& format, float width);

    std::vector<Glyph> glyphs;
    Vec2 extent{};
    // The share of the format's size that the text was shrunk to.
    float scale = 1;
    int lineCount = 0;
};

} // namespace Nimbo
