// The fonts that come with the game: their measures and the pictures of their characters.
#pragma once

#include "platform/widgets/Sprite.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string_view>

namespace Nimbo {

enum class Typeface : std::uint8_t
{
    Medium,
    Bold,
    Symbols,
    Emoji,
};

// A character as distances to its outline, from which a sharp edge can be drawn at any size.
struct DistanceField
{
    // White, with the distance in alpha: a half on the outline, more inside.
    Bitmap bitmap;
    // The lower left corner relative to the pen, and the size, in ems.
    glm::vec2 origin{};
    glm::vec2 size{};
};

// All measures are in ems. The fonts never change, so every game in the process shares them.
class Fonts
{
public:
    static constexpr float kLineHeight = 1.2f;
    // Puts capitals and digits in the middle of their line.
    static constexpr float kAscent = 0.95f;
    // How far a distance field reaches on either side of the outline.
    static constexpr float kFieldReach = 1.0f / 6;

    // Throws when a font is missing.
    static const Fonts& Shared();
    ~Fonts();

    bool Has(Typeface typeface, char32_t code) const;
    float Advance(Typeface typeface, char32_t code) const;
    // The advance that every digit of a counter gets.
    float DigitCell(Typeface typeface) const;
    // The character of a Material Icons name, or 0.
    char32_t FindSymbol(std::string_view name) const;

    DistanceField RenderField(Typeface typeface, char32_t code) const;
    // With premultiplied alpha.
    Bitmap RenderEmoji(char32_t code) const;

private:
    Fonts();

    struct Faces;
    std::unique_ptr<Faces> _faces;
};

} // namespace Nimbo
