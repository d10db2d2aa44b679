/*
 * Checks conversions between screen and world, ray hits and closest points against geometry worked
 * out by hand. The camera test goes from a world point to the screen and back. The collider tests
 * change a transform and ask again at once, with no Step in between. The screen test needs no
 * runtime, only a Screen.
 */
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Screen.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using RaycastTest = RuntimeTest;

TEST_F(RaycastTest, ACameraRayLeadsBackToThePointSeenThere)
{
    const Vec3 point(4, 1, 3);
    for (const bool orthographic : {true, false})
    {
        auto& camera = AddObject().Add<Camera>(Camera::Settings{.orthographic = orthographic});
        camera.transform().SetPosition({-2, 20, -20});
        camera.transform().LookAt({0, 0, 0});
        // The second camera is added while the first still exists, so the newer one has to count
        // as the main camera.
        EXPECT_EQ(Camera::Main(), &camera);

        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 270);
        EXPECT_GT(onScreen.y, 480);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(RaycastTest, ARayHitsTheNearestColliderThatIsThereNow)
{
    auto& wall = AddObject().Add<BoxCollider>(Vec3(0), Vec3(2));
    wall.transform().SetPosition({0, 0, 20});
    auto& ball = AddObject().Add<SphereCollider>(Vec3(0, 0, 5), 1.0f);
    ball.transform().SetLocalScale(Vec3(2));
    const auto distanceFrom = [](Vec3 origin) {
        const auto hit = Runtime::Service<Physics>().Raycast({origin, kForward});
        return hit ? hit->distance : -1;
    };

    // Scaled by 2, the ball has its centre at z = 10 and a radius of 2, so it begins at 8. The
    // wall spans 19 to 21.
    EXPECT_FLOAT_EQ(distanceFrom({0, 0, 0}), 8);
    // A collider is passed over from within, so the next hit is the wall's near face: 19 - 10 = 9.
    EXPECT_FLOAT_EQ(distanceFrom({0, 0, 10}), 9) << "from inside the ball";
    EXPECT_EQ(distanceFrom({0, 0, 22}), -1) << "from behind both";
    EXPECT_EQ(distanceFrom({2.1f, 0, 0}), -1);

    ball.SetBlocksRays(false);
    wall.transform().SetRotation(Yaw(45));
    // The wall now points an edge at the ray, nearer than its centre by half the diagonal of a 2
    // by 2 square, or 1.414.
    EXPECT_NEAR(distanceFrom({0, 0, 0}), 20 - std::sqrt(2.0f), 1e-4f);
    wall.transform().SetLocalScale(Vec3(0));
    EXPECT_EQ(distanceFrom({0, 0, 0}), -1);
    wall.transform().SetLocalScale(Vec3(1));
    wall.object().SetActive(false);
    EXPECT_EQ(distanceFrom({0, 0, 0}), -1);
}

TEST_F(RaycastTest, APointInsideATurnedBoxIsExactlyItsOwnClosestPoint)
{
    auto& area = AddObject().Add<BoxCollider>(Vec3(0), Vec3(100, 2, 10));
    area.transform().SetRotation(Yaw(90));
    // Compared without a tolerance: turning the point into the box's space and back could change
    // its last bits.
    EXPECT_EQ(area.ClosestPoint({1.1f, 0.3f, 33.3f}), Vec3(1.1f, 0.3f, 33.3f));
    // The turn lays the side of 100 along z and that of 10 along x, so x = 30 is brought back to 5
    // and z = 30 stays.
    EXPECT_LT(glm::distance(area.ClosestPoint({30, 0, 30}), Vec3(5, 0, 30)), 1e-4f);
}

TEST(ScreenTest, ALowerResolutionKeepsSizesTrueAndSurvivesAResize)
{
    Screen screen;
    screen.SetDisplay({.size = {1440, 2960}, .dpi = 520, .insets = {0, 0, 0, 148}});
    screen.SetResolution(526, 1080);
    EXPECT_EQ(screen.size(), glm::ivec2(526, 1080));
    // 520 * 1080 / 2960 = 189.7. The inset of 148 shrinks by the same ratio to 54, which leaves
    // 1080 - 54 = 1026 below.
    EXPECT_NEAR(screen.dpi(), 189.7f, 0.1f);
    EXPECT_NEAR(screen.safeArea().max.y, 1026, 0.01f);

    screen.SetDisplay({.size = {2960, 1440}});
    EXPECT_NEAR(screen.aspect(), 2960.0f / 1440, 0.01f);
}

} // namespace
} // namespace Nimbo
