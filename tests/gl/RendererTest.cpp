/*
 * Renders small 3D scenes without a window and judges them by the colour seen at chosen world
 * points, by comparing whole pictures or by counting triangles and draw calls. The fixture
 * provides white ground, a slanting sun and a camera looking straight down, so a shadow's place
 * follows from simple sums. Place adds a mesh as static or moving, and many tests run both ways
 * because the two are drawn differently. Each colour probe captures a new picture, so changes made
 * between two probes must show in the second.
 */
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Sun.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// The cube has sides of 2 metres around its origin, so placed at height 1 it stands on the ground
// with its top at 2.
MeshPtr Cube(Paint paint)
{
    MeshBuilder mesh;
    mesh.Box({0, 0, 0}, Vec3(2), paint);
    return mesh.Build();
}

// Walks over the size of the first picture, so both must have the same size. A pixel counts once,
// however much it differs.
int PixelsApart(const Picture& a, const Picture& b)
{
    int apart = 0;
    for (int y = 0; y < a.size().y; ++y)
        for (int x = 0; x < a.size().x; ++x)
            apart += a.at({x, y}) != b.at({x, y}) ? 1 : 0;
    return apart;
}

// White ground seen from straight above, under a sun that throws shadows one metre along +X for each metre of height.
class RendererTest : public RuntimeTest
{
protected:
    RendererTest()
    {
        camera.transform().SetPosition({0, 50, 0});
        // Turned 90 degrees to look down, the camera shows world X to the right and Z upwards.
        // Height does not move a point in this orthographic view.
        camera.transform().SetRotation(Euler(90, 0, 0));
        AddObject().Add<Sun>(Lighting{.sunDirection = {1, -1, 0}});
        MeshBuilder ground;
        ground.Tile({0, 0, 0}, Vec2(1000), kWhite);
        Place(ground.Build(), {0, 0, 0}, true);
    }

    MeshRenderer& Place(MeshPtr mesh, Vec3 position, bool isStatic = false)
    {
        auto& renderer = AddObject().Add<MeshRenderer>(std::move(mesh));
        renderer.transform().SetPosition(position);
        renderer.SetStatic(isStatic);
        return renderer;
    }

    glm::ivec3 ColorAt(Vec3 point) { return host.Capture().at(Vec2(camera.WorldToScreenPoint(point))); }

    // White ground keeps its green high even in shadow, while pure red or blue has next to none,
    // so green below 60 means a coloured surface. Red and blue then need twice the other channel,
    // and what has neither is dark. Brighter pixels are split by their red: above 220 is sunlit,
    // the rest is shade.
    std::string SeenAt(Vec3 point)
    {
        const glm::ivec3 color = ColorAt(point);
        if (color.g < 60)
            return color.r > 2 * color.b ? "red" : color.b > 2 * color.r ? "blue" : "dark";
        return color.r > 220 ? "sunlit" : "shade";
    }

    // Declared before the camera, so the host is built first. The 200 by 240 pixels put the middle
    // of the picture at (100, 120), which some tests rely on.
    HeadlessHost host{runtime, clock, {.size = {200, 240}}};
    Camera& camera = AddObject().Add<Camera>(Camera::Settings{.postProcessing = false});
};

// Merged and instanced meshes take different roads to the screen, and must look the same.
class StaticOrMovingTest : public RendererTest, public testing::WithParamInterface<bool>
{};
// Runs each test once with false, for a moving mesh, and once with true, for a static one.
INSTANTIATE_TEST_SUITE_P(Static, StaticOrMovingTest, testing::Bool());

TEST_P(StaticOrMovingTest, AnObjectAndItsShadowFollowEveryChange)
{
    MeshRenderer& cube = Place(Cube(Paint::Tinted(2)), {-3, 4, 5}, GetParam());
    cube.SetTint(2, kRed);
    EXPECT_EQ(SeenAt({-3, 5, 5}), "red");
    // The cube's middle is 4 metres up, so its shadow falls 4 metres along X, from -3 to 1.
    EXPECT_EQ(SeenAt({1, 0, 5}), "shade");

    cube.SetTint(2, kBlue);
    EXPECT_EQ(SeenAt({-3, 5, 5}), "blue");

    cube.transform().SetPosition({-3, 4, -5});
    // The old shadow must go as well as the new one appear.
    EXPECT_EQ(SeenAt({1, 0, 5}), "sunlit");
    EXPECT_EQ(SeenAt({1, 0, -5}), "shade");

    cube.object().SetActive(false);
    // With the cube gone, the view straight down at this point ends on the lit ground.
    EXPECT_EQ(SeenAt({-3, 5, -5}), "sunlit");
    EXPECT_EQ(SeenAt({1, 0, -5}), "sunlit");

    cube.object().SetActive(true);
    camera.SetShadows(false);
    EXPECT_EQ(SeenAt({-3, 5, -5}), "blue");
    EXPECT_EQ(SeenAt({1, 0, -5}), "sunlit");
}

TEST_P(StaticOrMovingTest, ShadowsStayInPlaceWhileTheCameraPansAndZooms)
{
    // Each cube is out of view when its shadow is in the middle of it.
    for (float x : {0.0f, 8.0f, 60.0f, 200.0f})
        Place(Cube(kRed), {x - 20, 20, x}, GetParam());
    // A cube at x - 20 and 20 metres up throws its shadow on x. At size 20 the view reaches about
    // 16.7 metres to each side, so even there the cube, 19 metres away at its nearest, is out of
    // sight. The last case returns to the start after the long pans.
    for (const auto& [x, size] : {std::pair(0.0f, 10.0f), {8, 10}, {60, 10}, {200, 4}, {0, 20}})
    {
        camera.transform().SetPosition({x, 50, x});
        camera.SetOrthographicSize(size);
        EXPECT_EQ(SeenAt({x, 0, x}), "shade") << x;
        // The shadow reaches 1 metre to each side in Z, so 2 metres away the ground must be lit.
        EXPECT_EQ(SeenAt({x, 0, x + 2}), "sunlit") << x;
    }
}

TEST_P(StaticOrMovingTest, AMirroredAndStretchedMeshIsLitLikeAPlainOne)
{
    Place(Cube(kRed), {0, 1, -5}, GetParam());
    // A scale of -1 reverses the winding of the triangles, and the uneven stretch changes the
    // normals' lengths. If either were ignored, the top could be culled or lit differently. The
    // lower top does not matter from straight above.
    Place(Cube(kRed), {0, 1, 5}, GetParam()).transform().SetLocalScale({-1, 0.5f, 2});
    EXPECT_EQ(ColorAt({0, 2, 5}), ColorAt({0, 2, -5}));
}

TEST_P(StaticOrMovingTest, GlassTintsWhatIsBehindItAndCastsNoShadow)
{
    Place(Cube(kBlue.WithAlpha(0.5f)), {0, 5, 0}, GetParam());
    // The red cube takes the opposite setting, so glass and solid always come by different roads
    // and must still be drawn in the right order.
    Place(Cube(kRed), {0, 1, 0}, !GetParam());
    // Half blue over red leaves each channel near half of 255, about 128.
    EXPECT_THAT(ColorAt({0, 0, 0}).r, testing::AllOf(testing::Gt(100), testing::Lt(150)));
    EXPECT_THAT(ColorAt({0, 0, 0}).b, testing::AllOf(testing::Gt(100), testing::Lt(150)));
    // A shadow from the middle of the glass, 5 metres up, would fall here. The red cube's own
    // shadow ends at x = 3.
    EXPECT_EQ(SeenAt({5, 0, 0}), "sunlit");
}

TEST_P(StaticOrMovingTest, MaterialValuesCutTheSurfaceAway)
{
    MeshRenderer& cube = Place(Cube(kRed), {0, 1, 0}, GetParam());
    camera.SetShadows(false);
    // Looks at the 16 pixels from -8 to 7 on a diagonal through the middle, all of them on the
    // cube's top. Green below 60 means that the red surface is still there.
    const auto redPixelsAlongADiagonal = [&] {
        const Picture picture = host.Capture();
        return std::ranges::count_if(std::views::iota(-8, 8), [&](int i) {
            return picture.at({100 + i, 120 + i}).g < 60;
        });
    };

    cube.SetMaterial(std::make_shared<Material>());
    cube.material()->SetVector(Material::kPlane, {1, 0, 0, 0});
    // The plane points along X, so the half with x above 0 is cut away and the ground shows
    // through. With shadows off, that ground counts as sunlit.
    EXPECT_EQ(SeenAt({-0.5f, 2, 0}), "red");
    EXPECT_EQ(SeenAt({0.5f, 2, 0}), "sunlit");

    for (const auto& [dotSize, expected] : {std::pair(0.0f, 16), {0.5f, 8}, {1.0f, 0}})
    {
        MaterialPropertyBlock block;
        // The block overrides the plane set in the material, so the zero vector ends that cut and
        // the dots alone decide. Sizes 0, 0.5 and 1 then keep 16, 8 and 0 pixels.
        block.SetVector(Material::kPlane, Vec4(0));
        block.SetFloat(Material::kDotSize, dotSize);
        cube.SetPropertyBlock(block);
        EXPECT_EQ(redPixelsAlongADiagonal(), expected) << dotSize;
    }
}

// An opaque card over most of the picture hides what lies wholly behind it, which is then left out, but not what
// shows beside it: a part of an object, a shadow or the glow of a light near its edge.
TEST_P(StaticOrMovingTest, WhatAnOpaqueCardHidesIsLeftOutAndTheRestLooksTheSame)
{
    camera.SetPostProcessing(true);
    SceneObject& canvas = AddObject("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    // A backdrop and a mark under the card, which the card hides too.
    AddBox(canvas, "Backdrop", Anchoring::Top(900, Insets::Axes(60, 0)), {.fill = kBlue.WithAlpha(0.5f)});
    AddBox(canvas, "Mark", Anchoring::Sized(200, 200), {.fill = kRed.WithAlpha(0.5f), .radius = 40});
    Image& card = AddBox(canvas, "Card", Anchoring::Fill(Insets::All(100)), {.fill = kWhite, .radius = 40});

    MeshBuilder pillar;
    pillar.Box({0, 5, 0}, {2, 10, 2}, kRed);
    MeshBuilder lamp;
    lamp.Box({0, 0, 0}, Vec3(1), Paint::Glowing(kRed));
    const MeshPtr cube = Cube(kBlue);
    MeshRenderer& hidden = Place(cube, {0, 1, 0}, GetParam());
    // Without a shadow, nothing of this cube can reach past the card, so it should cost no
    // triangles once the card occludes.
    hidden.SetCastsShadows(false);
    // Its shadow falls across the right edge of the card.
    Place(pillar.Build(), {3, 0, -3}, GetParam());
    // Inside the card, a few pixels from its right edge.
    Place(lamp.Build(), {5.9f, 1, 3}, GetParam());
    // Partly beside the card.
    Place(cube, {-7, 1, 0}, GetParam());
    const Rect cardPixels = card.rectTransform().ScreenRect();
    // These are opposite corners of the hidden cube and of the lamp. The test proves something
    // only if both lie inside the card, so it stops here if the layout does not hold.
    for (const Vec3 point : {Vec3(-1, 2, -1), Vec3(1, 0, 1), Vec3(6.4f, 1.5f, 3.5f), Vec3(5.4f, 0.5f, 2.5f)})
        ASSERT_TRUE(cardPixels.Contains(Vec2(camera.WorldToScreenPoint(point)))) << point.x;
    ASSERT_FALSE(cardPixels.Contains(Vec2(camera.WorldToScreenPoint({-8, 1, 0}))));
    // The pillar is 10 metres high, so its shadow runs from x = 3 to about 14 and crosses this
    // point beyond the card.
    ASSERT_FALSE(cardPixels.Contains(Vec2(camera.WorldToScreenPoint({10, 0, -3}))));

    // Counts the second of two frames, so that the first frame after a change is not the one
    // measured.
    const auto trianglesDrawn = [&] {
        host.Draw();
        return host.Draw().triangles;
    };
    const int all = trianglesDrawn();
    const Picture whole = host.Capture();
    card.SetOccludes(true);
    const int some = trianglesDrawn();
    const Picture covered = host.Capture();
    // Allows no difference at all, so a cut shadow or a weaker glow at the card's edge would be
    // caught.
    EXPECT_EQ(PixelsApart(covered, whole), 0);
    EXPECT_LT(some, all);

    // The cube wholly behind the card is left out.
    hidden.object().SetActive(false);
    EXPECT_EQ(trianglesDrawn(), some);
}

// The world's picture may be drawn smaller than the screen, and the screen smaller than the display; what the card
// leaves out must follow both, and the card may lie anywhere.
TEST_F(RendererTest, AnOpaqueCardHidesNothingThatShowsAtAnyScale)
{
    camera.SetPostProcessing(true);
    SceneObject& canvas = AddObject("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    Image& card = AddBox(canvas, "Card", Anchoring::At(Anchor::kCenter, {0, 0}, {700, 900}), {.fill = kWhite});
    MeshBuilder lamp;
    lamp.Box({0, 0, 0}, Vec3(1), Paint::Glowing(kRed));
    const MeshPtr lampMesh = lamp.Build();
    // Sets out 7 by 7 lamps and as many cubes, from -12 to 12 metres, so that some lie at an edge
    // of the card wherever it moves. Where the lamp is static the cube beside it is moving, and
    // the other way round.
    for (int i = -6; i <= 6; i += 2)
        for (int j = -6; j <= 6; j += 2)
        {
            Place(lampMesh, {2.0f * i + 0.5f, 1, 2.0f * j}, (i + j) % 4 == 0);
            Place(Cube(kBlue), {2.0f * i + 1.5f, 2, 2.0f * j + 1}, (i + j) % 4 != 0);
        }

    auto& screen = Runtime::Service<Screen>();
    // Each case holds the render scale of the world, the screen's share of the display in width
    // and height, and the card's offset in canvas units. A share of 0.75 makes the screen 150 by
    // 180 pixels. The fourth case also changes the proportions.
    const std::tuple<float, Vec2, Vec2> cases[] = {
        {1, {1, 1}, {0, 0}},
        {0.5f, {1, 1}, {120, -200}},
        {1, {0.75f, 0.75f}, {-150, 160}},
        {0.6f, {0.8f, 0.9f}, {90, 250}},
        {0.7f, {1, 1}, {-180, -300}},
    };
    for (const auto& [scale, resolution, offset] : cases)
    {
        screen.SetRenderScale(scale);
        screen.SetResolution(static_cast<int>(200 * resolution.x), static_cast<int>(240 * resolution.y));
        card.rectTransform().SetAnchoredPosition(offset);
        card.SetOccludes(false);
        host.Draw();
        const int all = host.Draw().triangles;
        const Picture whole = host.Capture();
        card.SetOccludes(true);
        host.Draw();
        const int some = host.Draw().triangles;
        const Picture covered = host.Capture();
        EXPECT_EQ(PixelsApart(covered, whole), 0) << scale << " " << resolution.x << " " << offset.x;
        // Guards against a card that hides nothing, with which the pictures would match too.
        EXPECT_LT(some, all) << scale << " " << resolution.x << " " << offset.x;
    }
}

// The renderer looks again only at what changed, so each kind of change must reach the next frame.
TEST_F(RendererTest, WhatChangesBetweenFramesIsDrawnAnewInTheNextOne)
{
    // Without shadows, the ground that a cube leaves is plainly sunlit.
    camera.SetShadows(false);
    SceneObject& parent = AddObject();
    MeshRenderer& cube = parent.AddChild("Cube", {0, 1, 0}).Add<MeshRenderer>(Cube(kRed));
    cube.SetStatic(true);
    const auto material = std::make_shared<Material>();
    cube.SetMaterial(material);
    EXPECT_EQ(SeenAt({0.5f, 2, 0}), "red");

    // Only the parent moves, so the static cube must notice a change above it in the tree.
    parent.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(SeenAt({0.5f, 2, 0}), "sunlit");
    EXPECT_EQ(SeenAt({0.5f, 2, 5}), "red");

    // The material is shared, so the renderer is not told.
    material->SetVector(Material::kPlane, {1, 0, 0, 0});
    // The plane removes the half with x above 0, so a point on each side tells a cut from a
    // missing cube.
    EXPECT_EQ(SeenAt({0.5f, 2, 5}), "sunlit");
    EXPECT_EQ(SeenAt({-0.5f, 2, 5}), "red");
    material->SetVector(Material::kPlane, Vec4(0));
    EXPECT_EQ(SeenAt({0.5f, 2, 5}), "red");

    // The cube stops being static and moves before the next capture, so no copy may stay behind at
    // Z = 5.
    cube.SetStatic(false);
    parent.transform().SetPosition({0, 0, -5});
    EXPECT_EQ(SeenAt({0.5f, 2, 5}), "sunlit");
    EXPECT_EQ(SeenAt({0.5f, 2, -5}), "red");

    // One goes and others come in the same frame, static or not.
    cube.SetStatic(true);
    // This probe draws a frame with the cube static again, so that the next three changes fall
    // together into one later frame.
    EXPECT_EQ(SeenAt({0.5f, 2, -5}), "red");
    cube.object().SetActive(false);
    Place(Cube(kBlue), {5, 1, 0}, true);
    Place(Cube(kBlue), {-5, 1, 0});
    EXPECT_EQ(SeenAt({0.5f, 2, -5}), "sunlit");
    EXPECT_EQ(SeenAt({5, 2, 0}), "blue");
    EXPECT_EQ(SeenAt({-5, 2, 0}), "blue");

    // The cube goes with its parent, so its reference must not be used from here on. The capture
    // draws a frame without it before a new cube takes the same spot.
    parent.Destroy();
    host.Capture();
    Place(Cube(kRed), {0, 1, -5}, true);
    EXPECT_EQ(SeenAt({0.5f, 2, -5}), "red");
}

TEST_F(RendererTest, ShadowsLieOnTheGroundFromATiltedViewInBothProjections)
{
    // From 8 metres up the shadow's middle falls at x = -5 + 8 = 3, and it covers Z from 3 to 5.
    // The probes at Z = 2 and 6 lie just outside it.
    Place(Cube(kRed), {-5, 8, 4});
    for (const bool orthographic : {true, false})
    {
        // The fixture's camera is still there, so the one added last must be the one that fills
        // the picture.
        auto& tilted = AddObject().Add<Camera>(Camera::Settings{.orthographic = orthographic, .postProcessing = false});
        tilted.transform().SetPosition({6, 15, -12});
        tilted.transform().LookAt({0, 0, 0});
        const Picture picture = host.Capture();
        const auto redAt = [&](Vec3 point) { return picture.at(Vec2(tilted.WorldToScreenPoint(point))).r; };
        EXPECT_LT(redAt({3, 0, 4}), 200) << orthographic;
        EXPECT_GT(redAt({3, 0, 6}), 220) << orthographic;
        EXPECT_GT(redAt({3, 0, 2}), 220) << orthographic;
    }
}

TEST_F(RendererTest, CopiesShareDrawCallsAndWhatIsOutOfViewIsLeftOut)
{
    const MeshPtr cube = Cube(Paint::Tinted());
    Place(cube, {0, 1, 0});
    Place(cube, {0, 1, 3}, true);
    host.Draw();
    // This is the count to compare with, for one moving and one static cube in view.
    const DrawStats few = host.Draw();

    // These stand 300 metres to the side, half of them static, so neither they nor their shadows
    // may add triangles.
    for (int i = 0; i < 40; ++i)
        Place(cube, {300, 1, static_cast<float>(i)}, i % 2 == 0);
    host.Draw();
    EXPECT_EQ(host.Draw().triangles, few.triangles);

    // Here the copies are in view, each with its own shade of red. Triangles must rise while draw
    // calls stay the same, so a tint must not split a batch.
    for (int i = 0; i < 40; ++i)
        Place(cube, {4, 1, 0.2f * static_cast<float>(i)}, i % 2 == 0)
            .SetTint(1, kRed.Shaded(static_cast<float>(i) / 40));
    host.Draw();
    EXPECT_EQ(host.Draw().drawCalls, few.drawCalls);
    EXPECT_GT(host.Draw().triangles, few.triangles);
}

TEST_F(RendererTest, ASwingTurnsOnlyTheLimbsOfItsOwnRenderer)
{
    MeshBuilder figure;
    figure.Swinging(8, 1, [&] { figure.Box({0, 1, 0}, Vec3(2), kRed); });
    figure.Box({-3, 1, 0}, Vec3(2), kBlue);
    const MeshPtr mesh = figure.Build();
    Place(mesh, {-3, 0, 0}).SetSwing(0.5f);
    Place(mesh, {5, 0, 0});
    // The limb hangs from height 8 with its middle 7 metres below. A swing of 0.5 radians moves it
    // by 7 × sin 0.5, about 3.4 metres, to Z = -3.4.
    EXPECT_EQ(SeenAt({-3, 0, -3.3f}), "red");
    // The blue box belongs to the same mesh but was built outside Swinging, so it stays at -3 - 3
    // = -6.
    EXPECT_EQ(SeenAt({-6, 0, 0}), "blue");
    // The second renderer shares the mesh and was given no swing, so its limb hangs straight down.
    EXPECT_EQ(SeenAt({5, 0, 0}), "red");
}

TEST_F(RendererTest, TheDistantMeshStandsInOnlyWhileZoomedOut)
{
    Place(Cube(kRed), {0, 1, 0}).SetDistantMesh(Cube(kBlue));
    camera.SetOrthographicSize(5);
    EXPECT_EQ(SeenAt({0, 0, 0}), "red");
    camera.SetOrthographicSize(20);
    EXPECT_EQ(SeenAt({0, 0, 0}), "blue");
}

TEST_F(RendererTest, AStackedCameraDrawsItsLayerOverTheWorld)
{
    // The red cube is much nearer to the camera than the blue one, so by depth alone it would hide
    // it.
    Place(Cube(kRed), {0, 45, 0});
    auto& stacked = camera.object().AddChild("Stacked").Add<Camera>(Camera::Settings{.layer = RenderLayer::Foreground});
    Place(Cube(kBlue), {0, 1, 0}).SetLayer(RenderLayer::Foreground);
    // The stacked camera adds nothing to the picture until it joins the stack.
    EXPECT_EQ(SeenAt({0, 0, 0}), "red");
    camera.AddToStack(stacked);
    EXPECT_EQ(SeenAt({0, 0, 0}), "blue");
    // Beside the blue cube the world's picture must remain, so the second camera may not clear it.
    EXPECT_EQ(SeenAt({0, 0, 5}), "sunlit");
}

TEST_F(RendererTest, OnlyGlowingSurfacesBloom)
{
    MeshBuilder floor;
    // A black floor just above the white ground reads 0, so any red on it comes from bloom.
    floor.Tile({0, 0.1f, 0}, Vec2(100), Color{0, 0, 0});
    Place(floor.Build(), {0, 0, 0});
    Place(Cube(Paint::Glowing(kRed)), {0, 1, 5});
    Place(Cube(kWhite), {0, 1, -5});
    // The cube's side is at x = 1, so this point lies 0.2 metres outside it.
    EXPECT_EQ(ColorAt({1.2f, 0, 5}).r, 0);
    camera.SetPostProcessing(true);
    EXPECT_GT(ColorAt({1.2f, 0, 5}).r, 30);
    // The white cube is bright but does not glow, so the floor beside it stays black.
    EXPECT_EQ(ColorAt({1.2f, 0, -5}).r, 0);
}

// Post-processing smooths the steps along the edges of the world, and leaves flat parts and the interface alone.
TEST_F(RendererTest, OnlyTheWorldsEdgesAreSmoothed)
{
    // Turned by 25 degrees, the sides cross the pixel rows at a slant and show steps.
    Place(Cube(kRed), {0, 1, 0}).transform().SetRotation(Yaw(25));
    SceneObject& canvas = AddObject("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    // Over the flat ground at the bottom of the picture.
    constexpr int kInterfaceTop = 60;
    AddLabel(canvas, "Ag", Anchoring::Bottom(480), {.size = 400, .color = kBlue});
    camera.SetPostProcessing(true);
    const Picture smoothed = host.Capture();
    camera.SetAntialiasing(false);
    const Picture plain = host.Capture();

    constexpr std::array kNeighbours{glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)};
    // A blend of red and white keeps its red well above its green, yet has some green and blue.
    // Pure red and white both fail one of these tests.
    const auto pink = [](glm::ivec3 color) { return color.r > color.g + 40 && color.g > 40 && color.b > 40; };
    int pinkBefore = 0;
    int pinkAfter = 0;
    int changed = 0;
    int wronglyChanged = 0;
    // Leaves out the outermost pixels, since each pixel is compared with its four neighbours.
    for (int y = 1; y + 1 < plain.size().y; ++y)
    {
        for (int x = 1; x + 1 < plain.size().x; ++x)
        {
            const glm::ivec2 at(x, y);
            pinkBefore += pink(plain.at(at)) ? 1 : 0;
            pinkAfter += pink(smoothed.at(at)) ? 1 : 0;
            changed += smoothed.at(at) != plain.at(at) ? 1 : 0;
            // Gentle gradients, as under the vignette, count as flat.
            const bool flat = std::ranges::all_of(kNeighbours, [&](glm::ivec2 step) {
                // The channels become signed integers before the subtraction, so a darker
                // neighbour gives a negative number and not a wrapped one.
                const glm::ivec3 difference = glm::ivec3(plain.at(at + step)) - glm::ivec3(plain.at(at));
                return glm::all(glm::lessThanEqual(glm::abs(difference), glm::ivec3(3)));
            });
            // Pixels of the label are to stay as they are even on the edges of its letters, where
            // they are not flat.
            const bool leftAlone = flat || y < kInterfaceTop;
            wronglyChanged += leftAlone && smoothed.at(at) != plain.at(at) ? 1 : 0;
        }
    }
    EXPECT_EQ(wronglyChanged, 0);
    // The slanting sides of the red top blend into the white ground.
    EXPECT_GT(pinkAfter, pinkBefore + 20);
    EXPECT_GT(changed, 60);

    // A picture drawn smaller is stretched with filtering, which smoothing texel by texel would undo.
    Runtime::Service<Screen>().SetRenderScale(0.5f);
    // Smoothing is still off here, so the two stretched pictures differ in that setting alone.
    const Picture stretched = host.Capture();
    camera.SetAntialiasing(true);
    const Picture stretchedSmoothed = host.Capture();
    int stretchedChanged = 0;
    for (int y = 0; y < stretched.size().y; ++y)
        for (int x = 0; x < stretched.size().x; ++x)
            stretchedChanged += stretched.at({x, y}) != stretchedSmoothed.at({x, y}) ? 1 : 0;
    EXPECT_EQ(stretchedChanged, 0);
}

TEST_F(RendererTest, ThePictureMatchesTheCameraInEveryProjectionAndSize)
{
    Place(Cube(kRed), {4, 1, 6});
    auto& screen = Runtime::Service<Screen>();
    screen.SetRenderScale(0.5f);
    EXPECT_EQ(SeenAt({4, 2, 6}), "red");
    // The render scale of 0.5 still applies, so both reductions act together on the same world
    // point.
    screen.SetResolution(100, 120);
    EXPECT_EQ(SeenAt({4, 2, 6}), "red");

    auto& perspective = AddObject().Add<Camera>(Camera::Settings{.orthographic = false, .postProcessing = false});
    perspective.transform().SetPosition({0, 9, -8});
    perspective.transform().LookAt({0, 0, 6});
    // The point is the cube's centre, which falls on the cube's outline from any side, so it must
    // read red.
    EXPECT_LT(host.Capture().at(Vec2(perspective.WorldToScreenPoint({4, 1, 6}))).g, 60);

    const std::array<const Camera*, 1> cameras{&camera};
    const Picture wide = Runtime::Service<ScreenCapture>().CaptureCameras(cameras, {400, 200});
    // The capture has its own size, whatever the screen is set to. At ten pixels a metre, the cube
    // at X = 4 and Z = 6 lies 40 right of and 60 above the middle, (200, 100).
    EXPECT_LT(wide.at({240, 160}).g, 60);
    EXPECT_THROW(wide.SavePng("/no/such/folder/picture.png"), std::runtime_error);
}

TEST_F(RendererTest, ParticlesShowUntilTheirEffectEnds)
{
    // Without spread and gravity the particles stay at the origin, where the probes look.
    AddObject().Add<ParticleSystem>(ParticleSystem::Settings{.mesh = Cube(Paint::Tinted()),
                                                             .colors = {kBlue},
                                                             .duration = 2,
                                                             .lifetime = 2,
                                                             .size = 1,
                                                             .spread = 0,
                                                             .gravity = 0});
    RunFor(1s);
    EXPECT_EQ(SeenAt({0, 0, 0}), "blue");
    // Brings the time to 2.1 seconds, just past the duration of 2.
    RunFor(1.1s);
    EXPECT_EQ(SeenAt({0, 0, 0}), "sunlit");
}

} // namespace
} // namespace Nimbo
