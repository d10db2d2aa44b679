// The colours of the world. Everything is painted from these, so that it looks like one box of toys.
#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string_view>

namespace Nimbo::Content::Palette {

inline constexpr Color kWhite = Color::Hex(0xFAFBFD);
inline constexpr Color kCloud = Color::Hex(0xDDE4EE);
inline constexpr Color kSteel = Color::Hex(0xA5B1C4);
inline constexpr Color kSlate = Color::Hex(0x66738C);
inline constexpr Color kInk = Color::Hex(0x303850);

inline constexpr Color kCream = Color::Hex(0xFFF1D6);
inline constexpr Color kSand = Color::Hex(0xF0D49B);
inline constexpr Color kWood = Color::Hex(0xCB9460);
inline constexpr Color kBark = Color::Hex(0x8A5C40);
inline constexpr Color kBrick = Color::Hex(0xD8714F);

inline constexpr Color kRed = Color::Hex(0xEF4F4F);
inline constexpr Color kOrange = Color::Hex(0xFF9338);
inline constexpr Color kYellow = Color::Hex(0xFFCF3F);
inline constexpr Color kLime = Color::Hex(0xA4D651);
inline constexpr Color kGreen = Color::Hex(0x52B658);
inline constexpr Color kPine = Color::Hex(0x2C8C62);
inline constexpr Color kTeal = Color::Hex(0x22BDB0);
inline constexpr Color kSky = Color::Hex(0x8FD8F7);
inline constexpr Color kBlue = Color::Hex(0x368CEB);
inline constexpr Color kNavy = Color::Hex(0x2A4A8F);
inline constexpr Color kPurple = Color::Hex(0x9068DC);
inline constexpr Color kPink = Color::Hex(0xFF8DB3);

inline constexpr Color kGrass = Color::Hex(0x8DCE63);
inline constexpr Color kWheat = Color::Hex(0xF2CF63);
inline constexpr Color kWater = Color::Hex(0x4EC0E8);
inline constexpr Color kAsphalt = Color::Hex(0x5B6478);
inline constexpr Color kConcrete = Color::Hex(0xC5CAD3);
// Windows that cannot be seen through.
inline constexpr Color kWindow = Color::Hex(0x35598C);
inline constexpr Color kGlass = {0.62f, 0.87f, 0.98f, 0.45f};

// Darker below 1; above it paler, up to white at 2.
constexpr Color Shade(Color color, float factor)
{
    const auto shade = [factor](float c) { return factor < 1 ? c * factor : c + (1 - c) * (factor - 1); };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

// For data files, in which kTeal is "Teal".
std::optional<Color> Find(std::string_view name);

} // namespace Nimbo::Content::Palette
