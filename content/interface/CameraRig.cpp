#include "content/interface/CameraRig.h"

#include "content/airports/plan/AirportPlan.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "ui/camera/CameraController.h"

namespace Nimbo::Content {
namespace {

constexpr float kDistance = 400;

// Whatever the window's shape, the ground stays under the finger and the widest view fits inside the bounds.
class FitToWindow final : public Component
{
public:
    FitToWindow(const CameraRig& rig, const CameraPlan& plan) : _rig(rig), _plan(plan) {}

private:
    void OnUpdate() override
    {
        const float aspect = _rig.camera.aspect();
        if (std::exchange(_aspect, aspect) == aspect)
            return;
        _rig.controller.SetScrollSpeed(2 * aspect);

        // The ground seen at size 1, turned by the yaw; a pinch may stretch the widest view by a tenth.
        const Vec2 view(2 * aspect, 2 / std::sin(glm::radians(_plan.pitch)));
        const float sine = std::abs(std::sin(glm::radians(_plan.yaw)));
        const float cosine = std::abs(std::cos(glm::radians(_plan.yaw)));
        const Vec2 footprint(view.x * cosine + view.y * sine, view.x * sine + view.y * cosine);
        const Vec2 room = _rig.controller.areaBounds().size() / footprint / 1.1f;
        _rig.controller.SetMaxZoom(std::max(_plan.minSize + 1, std::min({_plan.maxSize, room.x, room.y})));
    }

    CameraRig _rig;
    CameraPlan _plan;
    float _aspect = 0;
};

} // namespace

CameraRig BuildCameraRig(Scene& scene, const CameraPlan& plan)
{
    // Also what a tap on nothing in particular hits.
    const Area& area = plan.bounds;
    auto& ground =
        scene.AddObject("Ground").Add<BoxCollider>(Bounds{{area.west, -2, area.south}, {area.east, -0.1f, area.north}});

    SceneObject& object = scene.AddObject("Camera");
    object.transform().SetRotation(Euler(plan.pitch, plan.yaw, 0));
    object.transform().SetPosition(plan.start.point - object.transform().forward() * kDistance);
    // A window narrower than the usual portrait shows as much from side to side.
    const Vec2 screen = Runtime::Service<Screen>().size();
    const float size = plan.start.size * std::clamp(9.0f / 16 * screen.y / screen.x, 1.0f, 1.3f);
    auto& camera = object.Add<Camera>(Camera::Settings{.orthographicSize = size});
    auto& foreground = object.AddChild("InterfaceCamera")
                           .Add<Camera>(Camera::Settings{.orthographicSize = size, .layer = RenderLayer::Foreground});
    camera.AddToStack(foreground);

    // The same as when zoomed out, so that the view does not tilt and framing a section is exact.
    const float restingInclination = 1 - plan.pitch / 90 - 0.023f;
    auto& controller = object.Add<UI::CameraController>(UI::CameraController::Settings{
        .childCamera = &foreground,
        .bounds = {&ground},
        .zoomSpeed = 1.3f,
        .minZoom = plan.minSize,
        .maxZoom = plan.maxSize,
        .maxInclination = restingInclination,
        // Metres of reach for each second of shake left: a rumble of a few pixels when a section fills the view.
        .shakeStrength = 0.5f,
        .settleMultiplier = 14,
    });

    const CameraRig rig{camera, controller};
    object.Add<FitToWindow>(rig, plan);
    return rig;
}

} // namespace Nimbo::Content
