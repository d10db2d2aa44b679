/*
 * Exercises the interface's controller and the small components around it: toasts, screen
 * resolution, pixel conversion, safe area, zoom material, star bar and bonus label. Each test
 * builds just the objects it needs on the canvas fixture, and most of them let a frame pass before
 * reading the result. The tests share no state beyond what the fixture sets up.
 */
#include "ui/framework/UIController.h"
#include "tests/support/CanvasTest.h"
#include "ui/framework/ProgressBars.h"
#include "ui/framework/Trackers.h"
#include "ui/framework/UIUtils.h"
#include "ui/hud/Toasts.h"
#include "ui/screens/InfoPanels.h"

namespace Nimbo::UI {
namespace {

using UIControllerTest = CanvasTest;

TEST_F(UIControllerTest, CoinToastsAreReused)
{
    auto& world = AddObject().Add<Canvas>(Canvas::Settings{.renderMode = Canvas::RenderMode::WorldSpace});
    const Template<CurrencyToast> toast("Toast",
                                        [](SceneObject& object) { object.Add<CurrencyToast>(object.Add<Label>()); });
    auto& ui = AddObject().Add<UIController>(UIController::Parts{.worldCanvas = &world, .coinToastPrefab = toast});
    ui.transform().SetPosition({1, 2, 3});
    for (int i = 1; i <= 20; ++i)
    {
        // The wait before each credit lets the previous toast finish, so one object can serve all
        // twenty.
        RunFor(2s);
        ui.OnCoinsCollected(ui, currency(i, CurrencyType::Coin));
    }
    ASSERT_EQ(world.object().childCount(), 1);
    EXPECT_EQ(world.object().GetInChildren<Label>()->text(), "+20");
    // The toast appears 10 units above the controller, which stands at (1, 2, 3).
    EXPECT_EQ(world.object().child(0).transform().position(), Vec3(1, 12, 3));
}

TEST_F(UIControllerTest, TheResolutionIsLoweredOnceAndTheInterfaceKeepsItsPlace)
{
    Resize(1440, 2960);
    auto& ui = AddObject().Add<UIController>(UIController::Parts{.canvas = &canvas});
    ui.DecreaseScreenResolution();
    // The second call must change nothing: 2960 comes down to 1080 once, and the width follows in
    // proportion, 1440 x 1080 / 2960 = 525.4, which ends as 526.
    ui.DecreaseScreenResolution();
    Step();
    EXPECT_EQ(Runtime::Service<Screen>().size(), glm::ivec2(526, 1080));
    EXPECT_NEAR(canvas.rectTransform().size().x, 1080, 0.1);
}

TEST_F(UIControllerTest, PixelsMeanTheSameOnACameraCanvas)
{
    // A turned camera keeps the canvas off the world axes, so a pixel offset added straight to
    // world coordinates would miss the expected point.
    AddCamera().transform().SetRotation(Euler(35, 45, 0));
    AddObject().Add<UIController>(UIController::Parts{.canvas3D = &canvas});
    SceneObject& coin = AddElement(root, "Coin", {});
    Step();
    const Vec3 point =
        UIUtils::TranslateByPixels(UIUtils::ScreenToCanvasPoint({100, 200, 0}, &canvas), {30, -50}, &canvas);
    coin.transform().SetPosition(point);
    EXPECT_EQ(canvas.worldCamera(), Camera::Main());
    // Screen point (100, 200) moved by (30, -50) pixels is (130, 150), checked both by the
    // element's place and by converting back.
    EXPECT_LT(glm::distance(CenterOf(coin), Vec2(130, 150)), 0.1f);
    EXPECT_LT(glm::distance(Vec2(UIUtils::CanvasToScreenPoint(point, &canvas)), Vec2(130, 150)), 0.1f);
}

TEST_F(UIControllerTest, ElementsKeepOutOfTheNotch)
{
    RectTransform& safe = MakeElement(root.AddChild("Safe"), Anchoring::Fill());
    root.Add<ScreenCutoutHelper>(std::vector{&safe});
    // Both side insets are 0, so the full width of 540 stays, while the lower edge rises to 30.
    Runtime::Service<Screen>().SetDisplay({.insets = {0, 30, 0, 60}});
    Step();
    EXPECT_EQ(safe.ScreenRect(), (Rect{{0, 30}, {540, 900}}));
}

TEST_F(UIControllerTest, TheEndlessZoomStartsAtItsPicturesSpeedAndThenFollowsTheExposedOne)
{
    SceneObject& tunnel = AddElement(root, "Tunnel", {});
    // The object stays inactive until the picture has its speed, because the exposer takes its
    // starting value from the material when it wakes.
    tunnel.SetActive(false);
    auto& picture = tunnel.Add<Image>();
    picture.material().SetFloat(ImageMaterial::kZoomSpeed, 2);
    auto& exposer = tunnel.Add<InfiniteZoomPropertyExposer>();
    tunnel.SetActive(true);
    EXPECT_EQ(exposer.speed(), 2);

    exposer.SetSpeed(0.5f);
    Step();
    EXPECT_EQ(picture.material().GetFloat(ImageMaterial::kZoomSpeed), 0.5f);
    // The exposer has to write to the picture's own material; a copy would leave the picture at
    // its old speed.
    EXPECT_EQ(&exposer.material(), &picture.material());
}

TEST_F(UIControllerTest, StarsLightUpToTheirValue)
{
    std::vector<Selectable*> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(&AddElement(root, "Star").Add<Selectable>());
    auto& bar = root.Add<StarProgressBar>(stars);
    // Runs one past the number of stars to show that a value of 6 lights five.
    for (int value = 0; value <= 6; ++value)
    {
        bar.SetValue(value);
        EXPECT_EQ(std::ranges::count_if(stars, &Selectable::interactable), std::min(value, 5));
    }
    bar.SetProgress(0.5f);
    // Half of five stars is 2.5, which comes out as 2.
    EXPECT_EQ(bar.value(), 2);
}

TEST_F(UIControllerTest, TheHappinessBonusIsColouredByItsBand)
{
    HappinessInfoPanel::Colors colors;
    // A different colour for each index lets a match name the band that was chosen.
    for (std::uint32_t i = 0; i < colors.size(); ++i)
        colors[i] = Color::Hex(i);
    Label& label = AddLabel(root, "", {}, {});
    auto& panel = root.Add<HappinessInfoPanel>(label, colors);
    // The colour does not simply climb with the bonus: 0.35 takes band 5, but 0.4 takes band 2,
    // the same as 0.
    for (const auto& [bonus, band] : {std::pair(-0.2f, 0), {-0.1f, 1}, {0, 2}, {0.35f, 5}, {0.4f, 2}})
    {
        panel.Apply(bonus);
        EXPECT_EQ(label.color(), colors[band]) << bonus;
    }
    EXPECT_EQ(label.text(), "EFFICIENCY BONUS: +40%");
}

} // namespace
} // namespace Nimbo::UI
