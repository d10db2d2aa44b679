#include "platform/render/Occluder.h"
#include "platform/render/Camera.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using OccluderTest = RuntimeTest;

TEST(WholePixelsTest, ARectangleShrinksToThePixelsWhollyInsideIt)
{
    const std::pair<Rect, Rect> cases[] = {
        {{{0.5f, 0.5f}, {10.2f, 3}}, {{1, 1}, {10, 3}}},
        {{{-4, 2}, {6, 8}}, {{-4, 2}, {6, 8}}},
        {{{2.2f, 2.2f}, {2.8f, 9}}, {{3, 3}, {3, 9}}},
        {{{5, 5}, {1, 1}}, {{5, 5}, {5, 5}}},
    };
    for (const auto& [rect, expected] : cases)
        EXPECT_EQ(WholePixelsOf(rect), expected) << rect.min.x << "," << rect.min.y;
}

// A camera 28 m from the origin, which it sees at about 30 pixels a metre, and the middle 200 by 200 pixels of its
// picture hidden.
TEST_F(OccluderTest, OnlyWhatLiesWhollyInsideTheHiddenPartIsHidden)
{
    auto& camera = AddObject().Add<Camera>(Camera::Settings{.orthographic = false});
    camera.transform().SetPosition({0, 20, -20});
    camera.transform().LookAt({0, 0, 0});
    const glm::ivec2 size(540, 960);
    const Mat4 viewProjection = camera.ViewProjection(540.0f / 960);
    const Occluder occluder(viewProjection, {{170, 380}, {370, 580}}, size);

    const std::pair<Bounds, bool> cases[] = {
        {Bounds::Around({0, 0, 0}, Vec3(1)), true},
        {Bounds::Around({0, 0.5f, 1}, {2, 1, 0.5f}), true},
        {Bounds::Around({0, 0, 0}, Vec3(12)), false},
        {Bounds::Around({2, 0, 0}, Vec3(2)), true},
        // Across the right edge: 2 to 4 m are 329 to 388 pixels.
        {Bounds::Around({3, 0, 0}, Vec3(2)), false},
        {Bounds::Around({15, 0, 0}, Vec3(1)), false},
        {Bounds::Around({0, 0, -60}, Vec3(1)), false},
        // Around the eye, it shows all over the picture.
        {Bounds::Around({0, 20, -20}, Vec3(4)), false},
    };
    for (const auto& [box, hidden] : cases)
        EXPECT_EQ(occluder.Hides(box), hidden) << box.center().x << "," << box.center().y << "," << box.center().z;

    EXPECT_FALSE(Occluder(viewProjection, {{270, 480}, {270, 580}}, size).Hides(Bounds::Around({0, 0, 0}, Vec3(0))));
}

} // namespace
} // namespace Nimbo
