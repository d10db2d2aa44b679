/*
 * Supplies the repetition, variant choice and small drawn parts that the models share. Spread and
 * Along compute positions for a callback, while Around and OnWalls open a frame on the MeshBuilder
 * and draw inside it. A frame lasts as long as the local that holds it, so frames nest and end
 * with their scope.
 */
#include "content/models/Details.h"

#include <string>

namespace Nimbo::Content {

std::size_t PickIndex(unsigned variant, unsigned trait, std::size_t count)
{
    // The added 1 keeps variant 0 with trait 0 from hashing to 0. Overflow wraps harmlessly in
    // unsigned arithmetic, but count must not be 0.
    std::uint32_t hash = (variant + 1) * 0x9E3779B1U + trait * 0x85EBCA6BU;
    hash = (hash ^ (hash >> 15U)) * 0x2C1B3C6DU;
    return (hash ^ (hash >> 13U)) % count;
}

void Spread(int count, float length, const std::function<void(float, unsigned)>& draw)
{
    // A count of 4 over a length of 8 gives -3, -1, 1 and 3; a count of 0 draws nothing.
    for (int i = 0; i < count; ++i)
        draw(length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f), static_cast<unsigned>(i));
}

void Along(float length, float maxStep, const std::function<void(float, float, unsigned)>& draw)
{
    // A length of 1.8 with a maxStep of 0.5 gives 4 steps of 0.45. The minimum of 1 keeps the next
    // division valid for a length of 0.
    const int count = std::max(1, static_cast<int>(std::ceil(length / maxStep)));
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        draw(step * static_cast<float>(i), step * static_cast<float>(i + 1), static_cast<unsigned>(i));
}

void Around(MeshBuilder& mesh, int count, const std::function<void()>& draw)
{
    for (int i = 0; i < count; ++i)
    {
        const auto turned = mesh.At({0, 0, 0}, 360 * static_cast<float>(i) / static_cast<float>(count));
        draw();
    }
}

void OnWalls(MeshBuilder& mesh, Vec2 size, const std::function<void(float)>& draw)
{
    constexpr float kClearance = 0.02f;
    // The turn comes first, so the move outwards follows the turned Z.
    const auto wall = [&](float yaw, float width, float depth) {
        const auto turned = mesh.At({0, 0, 0}, yaw);
        const auto moved = mesh.At({0, 0, depth / 2 + kClearance});
        draw(width);
    };
    wall(0, size.x, size.y);
    wall(90, size.y, size.x);
    wall(180, size.x, size.y);
    wall(270, size.y, size.x);
}

void DrawWindowRow(MeshBuilder& mesh, Vec3 center, float length, int count, Vec2 size, Paint paint)
{
    Spread(count, length, [&](float x, unsigned) { mesh.Panel(center + Vec3{x, 0, 0}, size, paint); });
}

void DrawNumber(MeshBuilder& mesh, Vec3 center, float height, int number, Paint paint)
{
    // Each digit is three cells wide and five high, one octal digit to a row.
    constexpr std::array kGlyphs{075557U, 026227U, 071747U, 071717U, 055711U,
                                 074717U, 074757U, 071111U, 075757U, 075717U};
    const std::string digits = std::to_string(std::abs(number));
    const float cell = height / 5;
    const int count = static_cast<int>(digits.size());
    Spread(count, 4 * cell * static_cast<float>(count), [&](float offset, unsigned index) {
        // The lowest octal digit is the bottom row, and its lowest bit the reader's right: 7 is
        // 071111, a full top row over a right-hand stroke.
        const unsigned glyph = kGlyphs.at(static_cast<std::size_t>(digits[index] - '0'));
        // Seen from +Z, reading runs towards -X.
        for (int bit = 0; bit < 15; ++bit)
            if ((glyph >> bit & 1U) != 0)
                mesh.Panel(center + Vec3{-offset, 0, 0} + cell * Vec3{bit % 3 - 1, bit / 3 - 2, 0}, {cell, cell},
                           paint);
    });
}

void DrawGabledRoof(MeshBuilder& mesh, Vec3 base, Vec3 size, Color roof, Color gables)
{
    constexpr float kOverhang = 0.4f;
    constexpr float kThickness = 0.28f;
    const auto frame = mesh.At(base, 90);
    const float half = size.x / 2;
    // Continues the roof's slope past the wall: a size of 8 by 2 high puts the eaves at -0.2.
    const float eaves = -kOverhang * size.y / half;
    mesh.ExtrudeProfile({{-half, 0}, {0, size.y}, {half, 0}}, size.z, gables);
    mesh.ExtrudeProfile({{-half - kOverhang, eaves},
                         {-half - kOverhang, eaves + kThickness},
                         {0, size.y + kThickness},
                         {half + kOverhang, eaves + kThickness},
                         {half + kOverhang, eaves},
                         {0, size.y}},
                        size.z + 2 * kOverhang, roof);
}

} // namespace Nimbo::Content
