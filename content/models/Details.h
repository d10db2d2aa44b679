// Small pieces that several models are drawn with.
#pragma once

#include "content/models/Palette.h"
#include "platform/render/MeshBuilder.h"

#include <array>

namespace Nimbo::Content {

// The choice that a variant number makes. Each `trait` chooses independently of the others.
std::size_t PickIndex(unsigned variant, unsigned trait, std::size_t count);

template <class T, std::size_t N>
const T& Pick(const std::array<T, N>& choices, unsigned variant, unsigned trait = 0)
{
    return choices[PickIndex(variant, trait, N)];
}

inline constexpr std::array kBrightColors{Palette::kRed,  Palette::kOrange, Palette::kYellow, Palette::kGreen,
                                          Palette::kTeal, Palette::kBlue,   Palette::kPurple, Palette::kPink};

// Calls `draw` with the middles of `count` equal parts of a length centred on 0, and their numbers.
void Spread(int count, float length, const std::function<void(float offset, unsigned index)>& draw);
// Calls `draw` with the ends of the fewest equal steps, none above `maxStep`, from 0 to `length`.
void Along(float length, float maxStep, const std::function<void(float from, float to, unsigned index)>& draw);
// Draws `count` times, turned evenly about Y.
void Around(MeshBuilder& mesh, int count, const std::function<void()>& draw);
// Draws on each wall of a box of that size (X, Z): in a frame on the wall's foot, facing out, given the wall's width.
void OnWalls(MeshBuilder& mesh, Vec2 size, const std::function<void(float width)>& draw);

// Panels in a row along X, seen from +Z.
void DrawWindowRow(MeshBuilder& mesh, Vec3 center, float length, int count, Vec2 size, Paint paint = Palette::kWindow);
// A number in strokes, seen from +Z.
void DrawNumber(MeshBuilder& mesh, Vec3 center, float height, int number, Paint paint);
// A pitched roof whose ridge runs along Z, with its gables.
void DrawGabledRoof(MeshBuilder& mesh, Vec3 base, Vec3 size, Color roof, Color gables);

} // namespace Nimbo::Content
