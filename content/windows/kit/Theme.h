// The colours, text styles and surfaces that the whole interface is made of. Lengths are for a canvas 1080 wide.
#pragma once

#include "platform/widgets/BoxStyle.h"
#include "platform/widgets/TextLayout.h"

namespace Nimbo::Content::Theme {

inline constexpr Color kInk = Color::Hex(0x2B3A5C);
inline constexpr Color kSoftInk = Color::Hex(0x66779B);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kPaper = Color::Hex(0xEEF4FC);
inline constexpr Color kWell = Color::Hex(0xD9E4F3);
inline constexpr Color kDim = Color::Hex(0x14203D, 0.62f);

// An accent: its face from top to bottom, and its dark edge.
struct Tone
{
    Color light;
    Color base;
    Color dark;

    // For a surface behind dark text or an icon.
    constexpr Color pale() const { return Lerp(light, kWhite, 0.74f); }
};

// Green buys and confirms, and is super cash; gold is coins; purple is research and ads; red closes and warns.
inline constexpr Tone kGreen{Color::Hex(0x66D97A), Color::Hex(0x3DBB5C), Color::Hex(0x278C43)};
inline constexpr Tone kBlue{Color::Hex(0x59B9FA), Color::Hex(0x3397EA), Color::Hex(0x2070BD)};
inline constexpr Tone kGold{Color::Hex(0xFFD04D), Color::Hex(0xF9AE22), Color::Hex(0xC97F10)};
inline constexpr Tone kPurple{Color::Hex(0xAD85FA), Color::Hex(0x8F5FEE), Color::Hex(0x6A40C2)};
inline constexpr Tone kOrange{Color::Hex(0xFFA658), Color::Hex(0xF9842F), Color::Hex(0xC75F17)};
inline constexpr Tone kRed{Color::Hex(0xFF7B70), Color::Hex(0xF2554C), Color::Hex(0xC23835)};
inline constexpr Tone kSlate{Color::Hex(0x97A8C6), Color::Hex(0x7C8FB2), Color::Hex(0x5A6C90)};
inline constexpr Tone kSnow{kWhite, Color::Hex(0xEDF3FB), Color::Hex(0xB3C3DC)};

// Nothing that can be tapped is smaller: 48 pixels in the default window, and 40 in the smallest canvas of a window
// 450 wide, or 720 high.
inline constexpr float kTapSize = 96;
inline constexpr float kButtonHeight = 124;
inline constexpr float kGap = 24;
// In a wide window the interface keeps to a column this wide.
inline constexpr float kColumnWidth = 1080;
// Every canvas is at least this wide and this high. Its shape is that at which the canvases turn from matching the
// window's width to matching its height, so that the scale does not jump there, and a wide window shows the interface
// as large as a narrow phone does.
inline constexpr Vec2 kCanvasSize{kColumnWidth, 1728};

inline constexpr TextFormat kTitle{.size = 64, .color = kWhite, .wrap = false, .shadowOffset = 0.06f};
inline constexpr TextFormat kHeading{.size = 46, .color = kInk};
inline constexpr TextFormat kBody{.size = 38, .color = kInk, .typeface = Typeface::Medium};
inline constexpr TextFormat kCaption{.size = 32, .color = kSoftInk};
inline constexpr TextFormat kFigure{.size = 44, .color = kInk, .wrap = false};
// For a number that keeps changing.
inline constexpr TextFormat kCounter{.size = 44, .color = kInk, .wrap = false, .fixedDigits = true};
inline constexpr TextFormat kButtonText{.size = 44, .color = kWhite, .wrap = false, .shadowOffset = 0.07f};
// Readable over anything, the airport included.
inline constexpr TextFormat kOutlined{
    .size = 38, .color = kWhite, .wrap = false, .outlineWidth = 0.11f, .outlineColor = kInk};

// As in Left(Sized(kHeading, 52)).
constexpr TextFormat Sized(TextFormat format, float size)
{
    format.size = size;
    return format;
}

constexpr TextFormat Tinted(TextFormat format, Color color)
{
    format.color = color;
    return format;
}

constexpr TextFormat Left(TextFormat format)
{
    format.horizontal = Align::Start;
    return format;
}

constexpr TextFormat Right(TextFormat format)
{
    format.horizontal = Align::End;
    return format;
}

// A window's own surface, a white card on it, and a hollow in either.
inline constexpr BoxStyle kSheet{.fill = kPaper, .radius = 56, .shadow = {40, {0, -12}, Color::Hex(0x14203D, 0.35f)}};
inline constexpr BoxStyle kCard{.fill = kWhite, .radius = 32, .lip = {6, kWell}};
inline constexpr BoxStyle kHollow{.fill = kWell, .radius = 32};
// Behind a figure that floats over the airport.
inline constexpr BoxStyle kPill{.fill = kInk.WithAlpha(0.82f), .radius = BoxStyle::kRound};

constexpr BoxStyle Chunky(const Tone& tone, float radius = 30)
{
    return {.fill = tone.light, .fillBottom = tone.base, .radius = radius, .lip = {10, tone.dark}};
}

// Defines the styles that texts name in their markup. Once, before any is shown.
void DefineTextStyles();

} // namespace Nimbo::Content::Theme
