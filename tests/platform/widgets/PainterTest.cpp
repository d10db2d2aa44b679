/*
 * Measures how a painter treats boxes that will be partly covered, by adding up the areas of its
 * triangles. Paint draws one box and returns the whole area along with the share in batches marked
 * as drawn around the hidden part. The first test paints each box with and without a hidden part
 * and compares the two. The second asks OpaqueRect for the part of a box that surely covers what
 * is behind it.
 */
#include "platform/widgets/Painter.h"

#include <gtest/gtest.h>

namespace Nimbo {
namespace {

constexpr Rect kHidden{{100, 100}, {300, 300}};

struct Painted
{
    float area = 0;
    // Of the triangles in batches drawn around the hidden part.
    float areaAround = 0;
};

// Paints one box in screen pixels.
Painted Paint(const Rect& rect, const BoxStyle& style, std::optional<Rect> hidden)
{
    Atlas atlas;
    Painter painter(atlas);
    // The clip reaches far beyond the boxes of the tests, so any area that is missing is due to
    // the hidden part.
    painter.SetPlacement({.clip = {Vec2(-1000), Vec2(1000)}});
    painter.SetHidden(hidden);
    painter.DrawBox(rect, style, {});

    Painted painted;
    const auto vertices = painter.vertices();
    const auto indices = painter.indices();
    for (const Painter::Batch& batch : painter.batches())
    {
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
        {
            const Vec2 a = vertices[indices[i]].position;
            const Vec2 b = vertices[indices[i + 1]].position;
            const Vec2 c = vertices[indices[i + 2]].position;
            // Half the cross product of two edges. The absolute value makes it the same for either
            // winding, so triangles cannot cancel each other out.
            const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            painted.area += area;
            painted.areaAround += batch.aroundHidden ? area : 0;
        }
    }
    return painted;
}

// What something opaque will cover is not painted: a shape wholly inside is left out, a large one that reaches far in
// keeps its triangles but is drawn around it, and any other is painted as it is.
TEST(PainterTest, WhatWillBeCoveredIsLeftOutOrPaintedAround)
{
    const BoxStyle plain{.fill = {0, 0, 0, 0.5f}};
    const BoxStyle gradient{.fill = {0, 0, 0, 0.5f}, .fillBottom = Color{0, 0, 1, 0.5f}};
    enum Expected
    {
        kNothing,
        kAround,
        kWhole
    };
    // The hidden part is 200 by 200 pixels. The box over one side covers 100 by 200 of it, which
    // is half, while the sliver covers 10 by 200 and the small one 50 by 50, too little to be
    // drawn around.
    const std::tuple<const char*, Rect, BoxStyle, Expected> cases[] = {
        {"inside", {{150, 150}, {250, 250}}, plain, kNothing},
        {"over it", {{0, 0}, {400, 400}}, plain, kAround},
        {"over one side", {{200, -50}, {500, 450}}, plain, kAround},
        {"in a gradient", {{0, 0}, {400, 400}}, gradient, kAround},
        {"a sliver over it", {{290, 0}, {600, 400}}, plain, kWhole},
        {"small", {{250, 250}, {350, 350}}, plain, kWhole},
        {"beside it", {{400, 0}, {700, 400}}, plain, kWhole},
    };
    for (const auto& [name, rect, style, expected] : cases)
    {
        const Painted whole = Paint(rect, style, std::nullopt);
        const Painted painted = Paint(rect, style, kHidden);
        EXPECT_GT(whole.area, 0) << name;
        EXPECT_EQ(whole.areaAround, 0) << name;
        // The areas can be compared exactly because the same triangles are added up again. A shape
        // that was cut to fit around the hidden part would come out smaller.
        EXPECT_EQ(painted.area, expected == kNothing ? 0 : whole.area) << name;
        EXPECT_EQ(painted.areaAround, expected == kAround ? whole.area : 0) << name;
    }
}

TEST(PainterTest, OnlyAnUprightOpaqueBoxIsOpaqueWithinItsRoundedCorners)
{
    const Rect rect{{0, 0}, {200, 100}};
    const ScreenPlacement upright{.clip = {Vec2(-1000), Vec2(1000)}};
    const std::optional<Rect> square = Painter::OpaqueRect(rect, {}, {}, upright);
    const std::optional<Rect> rounded = Painter::OpaqueRect(rect, {.radius = 40}, {}, upright);
    ASSERT_TRUE(square && rounded);
    // Inside the box, and inside its rounded corners.
    EXPECT_GT(square->min.x, 0);
    EXPECT_LT(square->max.x, 200);
    // An inner corner set in equally from both sides clears an arc of radius 40 at 40 * (1 -
    // 0.707) = 11.7 pixels, so well over 8 can be asked for beyond the inset of the plain box.
    EXPECT_GT(rounded->min.x, square->min.x + 8);
    EXPECT_LT(rounded->max.y, square->max.y - 8);

    ScreenPlacement clipped = upright;
    clipped.clip = {{-1000, 50}, {1000, 1000}};
    // The clip cuts the rectangle exactly, with no further inset at the clip's own edge.
    EXPECT_EQ(Painter::OpaqueRect(rect, {}, {}, clipped)->min.y, 50);
    ScreenPlacement fading = upright;
    fading.alpha = 0.9f;
    ScreenPlacement turned = upright;
    // A turn by about 37 degrees. The answer is an upright rectangle, so a turned box gets none at
    // all.
    turned.axes = glm::mat2(0.8f, 0.6f, -0.6f, 0.8f);
    EXPECT_FALSE(Painter::OpaqueRect(rect, {}, {}, fading));
    EXPECT_FALSE(Painter::OpaqueRect(rect, {}, {}, turned));
    // An alpha of 0.9 in the fill or in the third argument is enough to get no rectangle, just
    // like the same alpha in the placement above.
    EXPECT_FALSE(Painter::OpaqueRect(rect, {.fill = {1, 1, 1, 0.9f}}, {}, upright));
    EXPECT_FALSE(Painter::OpaqueRect(rect, {}, {1, 1, 1, 0.9f}, upright));
}

} // namespace
} // namespace Nimbo
