// The airport's camera, as the plan asks for it.
#pragma once

namespace Nimbo {
class Camera;
class Scene;
} // namespace Nimbo

namespace Nimbo::UI {
class CameraController;
}

namespace Nimbo::Content {

struct CameraPlan;

struct CameraRig
{
    Camera& camera;
    UI::CameraController& controller;
};

CameraRig BuildCameraRig(Scene& scene, const CameraPlan& plan);

} // namespace Nimbo::Content
