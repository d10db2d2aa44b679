/*
 * Places elements on a canvas and compares where they land on the screen, in pixels with y going
 * up from the bottom edge. In the first three tests the window starts at 540 by 960 and one canvas
 * unit is half a pixel, so expected sizes are half of those asked for. The tests of rows and
 * columns run a Step before they look, while the anchors are checked at once. The last two tests
 * tie a canvas to a camera.
 */
#include "tests/support/CanvasTest.h"

namespace Nimbo {
namespace {

using LayoutTest = CanvasTest;

void ExpectOnScreen(const SceneObject& element, const Rect& expected)
{
    const Rect actual = element.Get<RectTransform>()->ScreenRect();
    EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.05f)
        << element.name()
        << fmt::format(" is at {},{} to {},{}", actual.min.x, actual.min.y, actual.max.x, actual.max.y);
}

TEST_F(LayoutTest, ElementsFollowTheirAnchorsWhenTheWindowChangesShape)
{
    // The first window has an aspect of 0.56 and the later one of 2.67, so they lie on either side
    // of this limit.
    scaler.MatchHeightFromAspect(0.625f);
    SceneObject& column = AddElement(root, "Column", Anchoring::Fill().WithMaxWidth(1200));
    SceneObject& bar = AddElement(column, "Bar", Anchoring::Top(100, Insets::All(20)));
    SceneObject& corner = AddElement(column, "Corner", Anchoring::At(Anchor::kBottomRight, {-40, 40}, {200, 100}));
    SceneObject& side = AddElement(bar, "Side", Anchoring::Right(60, {.right = 10}).WithPivot({0, 1}));
    ExpectOnScreen(bar, {{10, 900}, {530, 950}});
    ExpectOnScreen(corner, {{420, 20}, {520, 70}});
    ExpectOnScreen(side, {{495, 900}, {525, 950}});

    // Moved by its transform, it follows its anchor from the new place.
    corner.transform().SetPosition(corner.transform().position() + Vec3(0, 50, 0));
    Resize(1280, 480);
    // A unit is now a quarter of a pixel, so the greatest width of 1200 is 300 pixels, centred in
    // 1280: 490 to 790.
    ExpectOnScreen(column, {{490, 0}, {790, 480}});
    ExpectOnScreen(bar, {{495, 450}, {785, 475}});
    // The move by 50 pixels was worth 100 units, so the lower edge is now at (40 + 100) / 4 = 35.
    ExpectOnScreen(corner, {{730, 35}, {780, 60}});
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps)
{
    SceneObject& row = AddRow(root, "Row", Anchoring::Bottom(200), {.spacing = 20, .padding = Insets::All(40)});
    SceneObject& fixed = AddElement(row, "Fixed", Anchoring::Sized(60, 0));
    SceneObject& one = Flexible(AddElement(row, "One"));
    SceneObject& two = Flexible(AddElement(row, "Two"), 2);
    Step();
    ExpectOnScreen(fixed, {{20, 20}, {50, 80}});
    // Paddings of 20, the fixed 30 and two gaps of 10 leave 450 of the 540 pixels, shared 1 to 2:
    // 150 and 300.
    ExpectOnScreen(one, {{60, 20}, {210, 80}});
    ExpectOnScreen(two, {{220, 20}, {520, 80}});

    one.SetActive(false);
    Step();
    // The gap goes along with the element: 300 + 150 + 10 = 460 pixels.
    ExpectOnScreen(two, {{60, 20}, {520, 80}});
}

TEST_F(LayoutTest, NestedColumnsGrowAroundWrappedTextWithinOneFrame)
{
    SceneObject& outer = AddColumn(root, "Outer", Anchoring::Sized(300, 0), {.spacing = 10, .fitContent = true});
    SceneObject& inner = AddColumn(outer, "Inner", {}, {.fitContent = true});
    const Label& text = FitText(AddLabel(inner, "Boarding passengers quickly", {}, {.size = 50}));
    SceneObject& below = AddElement(outer, "Below", Anchoring::Sized(0, 50));
    Step();
    EXPECT_EQ(text.layout().lineCount, 3);
    // Three lines of 60 units, the spacing of 10 and the 50 of the element below make 240 units,
    // or 120 pixels. The text's wrapping decides the inner height and that the outer one, all
    // within a single Step.
    ExpectOnScreen(outer, {{195, 420}, {345, 540}});
    ExpectOnScreen(below, {{195, 420}, {345, 445}});
}

TEST_F(LayoutTest, ACameraCanvasSharesTheWorldsSpace)
{
    Camera& camera = AddCamera();
    camera.transform().SetRotation(Euler(40, 30, 0));
    canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    SceneObject& coin = AddElement(root, "Coin", Anchoring::Sized(10, 10));
    camera.SetOrthographicSize(25);
    Step();

    const Vec3 source = camera.ScreenToWorldPoint({100, 700, 60});
    // Set in world space with no conversion to canvas units, the coin must show at the very pixel
    // the point was taken from, however the camera is turned.
    coin.transform().SetPosition(source);
    EXPECT_LT(glm::distance(CenterOf(coin), Vec2(100, 700)), 0.1f);
}

TEST_F(LayoutTest, WorldElementsFaceTheCameraAndScaleWithinTheirLimits)
{
    Camera& camera = AddCamera();
    SceneObject& world = AddObject("World");
    world.Add<Canvas>(Canvas::Settings{.renderMode = Canvas::RenderMode::WorldSpace, .minApparentScale = 0.24f});
    world.transform().SetLocalScale(Vec3(0.01f));
    world.transform().SetRotation(Yaw(90));
    SceneObject& sign = AddElement(world, "Sign", Anchoring::Sized(100, 100));
    sign.transform().SetPosition({2, 1, 5});
    // At 48 pixels a metre, 100 units of 0.01 m are 48 pixels, centred 2 m right of the middle and
    // 1 m above it. The sign shows its full width although its canvas is turned by 90 degrees.
    ExpectOnScreen(sign, {{342, 504}, {390, 552}});

    camera.SetOrthographicSize(40);
    // At 12 pixels a metre the sign would shrink to 12, but the least scale of 0.24 pixels a unit
    // holds it at 24. Its centre still moves in, to 24 right and 12 up.
    ExpectOnScreen(sign, {{282, 480}, {306, 504}});
}

} // namespace
} // namespace Nimbo
