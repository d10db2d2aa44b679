/*
 * Drives a camera rig with queued mouse, wheel and touch input and checks where the view ends up.
 * The fixture builds a flat area, a camera looking down at it and the controller, and its helpers
 * convert both ways between screen pixels and points on the ground at y = 0. Several tests pick a
 * ground point, move the view and measure how far that point has strayed from its place on the
 * screen. Input is queued first and takes effect in the frames that Step or RunFor run afterwards.
 */
#include "ui/camera/CameraController.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"
#include "ui/framework/InputModule.h"

namespace Nimbo::UI {
namespace {

using State = CameraController::State;

class CameraControllerTest : public RuntimeTest
{
protected:
    static constexpr float kHalfArea = 150;

    CameraControllerTest()
    {
        auto& area = AddObject().Add<BoxCollider>(Vec3(0), Vec3(2 * kHalfArea, 1, 2 * kHalfArea));
        SceneObject& object = AddInactiveObject("Rig");
        // The rotation has to come first, since the rig backs off along its own forward direction.
        // After 200 units backwards the origin still lies in the middle of the view.
        object.transform().SetRotation(Euler(50, 20, 0));
        object.transform().SetPosition(object.transform().forward() * -200.0f);
        camera = &object.Add<Camera>(Camera::Settings{.orthographicSize = 25});
        rig = &object.Add<CameraController>(CameraController::Settings{
            .bounds = {&area}, .scrollSpeed = 2 * camera->aspect(), .zoomSpeed = 1.5f, .maxInclination = 0.4214f});
        object.SetActive(true);
        Step();
    }

    Vec3 GroundAt(Vec2 screenPoint) const
    {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        // Solves origin.y + t * direction.y = 0 for t, so a ray parallel to the ground has no
        // answer.
        return ray.At(-ray.origin.y / ray.direction.y);
    }

    Vec2 OnScreen(const Vec3& point) const { return camera->WorldToScreenPoint(point); }

    // Moves in twelve equal parts, one a frame, then waits with the button down. Held long enough,
    // the pan comes to rest at `to`; with no wait it lets go at speed. The four seconds at the end
    // let a glide die out.
    void Drag(Vec2 from, Vec2 to, int framesHeldStill)
    {
        input.QueueMouseMove(from);
        input.QueueMouseButton(MouseButton::Left, true);
        Step();
        for (int i = 1; i <= 12; ++i)
        {
            input.QueueMouseMove(Lerp(from, to, static_cast<float>(i) / 12));
            Step();
        }
        Step(framesHeldStill);
        // A flick is still moving when it lets go.
        if (framesHeldStill == 0)
            input.QueueMouseMove(to + (to - from) / 12.0f);
        input.QueueMouseButton(MouseButton::Left, false);
        RunFor(4s);
    }

    Input& input = Runtime::Service<Input>();
    Camera* camera = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(CameraControllerTest, TheGroundFollowsADragAndGlidesOnAfterAFlick)
{
    const Vec3 held = GroundAt({200, 400});
    Drag({200, 400}, {320, 560}, 60);
    EXPECT_LT(glm::distance(OnScreen(held), Vec2(320, 560)), 3);
    EXPECT_EQ(rig->state(), State::IDLE);

    const Vec3 flicked = GroundAt({300, 400});
    // The pan alone, with its extra twelfth, would leave the point near x = 192. Ending left of
    // 100 takes a glide of more than 90 pixels.
    Drag({300, 400}, {200, 400}, 0);
    EXPECT_LT(OnScreen(flicked).x, 100);
}

TEST_F(CameraControllerTest, APressThatBeganOnTheInterfaceDoesNotPan)
{
    SceneObject& canvas = AddObject("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<InputModule>();
    AddButton(canvas, "Button", Anchoring::Sized(100, 100), {});
    Step();

    const Vec3 before = rig->currentLookAt();
    Drag({270, 480}, {50, 100}, 0);
    // The comparison is exact: the drag leaves the button far behind, yet the view may not drift
    // at all.
    EXPECT_EQ(rig->currentLookAt(), before);
}

TEST_F(CameraControllerTest, TheWheelKeepsThePointUnderTheMouseFixed)
{
    const Vec2 mouse(450, 800);
    const Vec3 point = GroundAt(mouse);
    input.QueueMouseMove(mouse);
    for (int notch = 0; notch < 4; ++notch)
    {
        input.QueueScroll({0, 1});
        Step(3);
    }
    RunFor(4s);
    EXPECT_LT(camera->orthographicSize(), 15);
    EXPECT_LT(glm::distance(OnScreen(point), mouse), 3);
}

TEST_F(CameraControllerTest, APinchStretchesPastTheLimitAndSpringsBack)
{
    const auto place = [this](TouchPhase phase, float spread) {
        input.QueueTouch(0, phase, {270, 480 - spread});
        input.QueueTouch(1, phase, {270, 480 + spread});
        Step();
    };
    place(TouchPhase::Began, 20);
    // The spread grows from 20 to 420, which from a size of 25 would ask for about 1.2. The size
    // stops at 9 while the fingers are down and settles at 10 once they lift.
    for (int i = 1; i <= 200; ++i)
        place(TouchPhase::Moved, 20 + 2.0f * static_cast<float>(i));
    EXPECT_NEAR(camera->orthographicSize(), 9, 0.05);

    place(TouchPhase::Ended, 420);
    RunFor(3s);
    EXPECT_NEAR(camera->orthographicSize(), 10, 0.05);
}

TEST_F(CameraControllerTest, TheViewNeverShowsGroundOutsideTheBounds)
{
    rig->SetLookAt({1000, 0, 1000});
    RunFor(10s);
    // Rules out a view that stays within the bounds merely because it never moved.
    EXPECT_GT(rig->currentLookAt().x, 100);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(540, 0), Vec2(0, 960), Vec2(540, 960)})
        EXPECT_LT(std::max(GroundAt(corner).x, GroundAt(corner).z), kHalfArea + 0.1f);
}

TEST_F(CameraControllerTest, ALockFramesItsSubjectIgnoresDragsAndSurvivesTheSubjectsEnd)
{
    Component& desk = AddObject().Add<Component>();
    desk.transform().SetPosition({30, 0, -20});
    rig->LockZoom(desk, {270, 700}, 14);
    // Besides trying to pan, this runs the frames in which the lock brings the desk into place.
    Drag({100, 100}, {400, 300}, 0);
    EXPECT_LT(glm::distance(OnScreen(desk.transform().position()), Vec2(270, 700)), 3);
    EXPECT_NEAR(camera->orthographicSize(), 14, 0.05);

    const Vec3 before = rig->currentLookAt();
    desk.object().Destroy();
    RunFor(1s);
    EXPECT_LT(glm::distance(rig->currentLookAt(), before), 0.1f);
}

TEST_F(CameraControllerTest, TrackingMovesOnlyForASubjectNearTheEdge)
{
    SceneObject& aircraft = AddObject();
    aircraft.transform().SetPosition(GroundAt({400, 700}));
    const Vec3 before = rig->currentLookAt();
    rig->Lock(&aircraft, false);
    RunFor(1s);
    EXPECT_LT(glm::distance(rig->currentLookAt(), before), 0.01f);

    // 160 pixels beyond the right edge of the 540 pixel view, so the camera has to follow until
    // the aircraft is at least 50 pixels inside.
    aircraft.transform().SetPosition(GroundAt({700, 480}));
    RunFor(5s);
    EXPECT_LT(OnScreen(aircraft.transform().position()).x, 490);
}

TEST_F(CameraControllerTest, RestoringTheDefaultGoesBackToTheOpeningViewOrToTheViewLastMadeDefault)
{
    const Vec3 opening = rig->currentLookAt();
    const auto dragAndRestore = [this] {
        Drag({100, 100}, {400, 300}, 5);
        const Vec3 dragged = rig->currentLookAt();
        rig->RestoreDefault();
        EXPECT_EQ(rig->state(), State::FOCUS);
        RunFor(3s);
        EXPECT_EQ(rig->state(), State::IDLE);
        return dragged;
    };

    // The call drags and restores before the distance is compared. Without proof that the drag
    // moved the view, the next check would also pass if nothing had happened.
    ASSERT_GT(glm::distance(dragAndRestore(), opening), 10);
    EXPECT_LT(glm::distance(rig->currentLookAt(), opening), 0.01f);

    Drag({400, 300}, {100, 100}, 5);
    const Vec3 chosen = rig->currentLookAt();
    rig->SetCurrentAsDefault();
    ASSERT_GT(glm::distance(dragAndRestore(), chosen), 10);
    EXPECT_LT(glm::distance(rig->currentLookAt(), chosen), 0.01f);
}

} // namespace
} // namespace Nimbo::UI
