#include "content/interface/Interface.h"

#include "content/startup/AirportCore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/MainCanvas.h"

namespace Nimbo::Content {
namespace {

// A unit of the world canvas is as large as one of the HUD when the camera is about half way in.
constexpr float kMetresPerUnit = 0.04f;

Canvas& AddCanvas(SceneObject& parent, std::string name, Camera& camera, const Canvas::Settings& settings)
{
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<CanvasScaler>().MatchHeightFromAspect(UI::MainCanvas::kMatchHeightAspect);
    auto& canvas = object.Add<Canvas>(settings);
    canvas.SetWorldCamera(&camera);
    return canvas;
}

// Windows are added after it, and so lie in front of it.
SceneObject& AddDim(Canvas& canvas)
{
    SceneObject& dim = AddBox(canvas.object(), "Dim", Anchoring::Fill(), {.fill = Theme::kDim}).object();
    dim.Add<CanvasGroup>();
    dim.Add<UI::CanvasGroupAppear>(UI::CanvasGroupAppear::Settings{.time = 0.18f});
    dim.SetActive(false);
    return dim;
}

} // namespace

Interface BuildInterface(const AirportCore& core, const CameraPlan& plan)
{
    using enum Canvas::RenderMode;
    const CameraRig rig = BuildCameraRig(core.scene, plan);
    SceneObject& root = core.scene.AddObject("Interface");
    root.Add<UI::InputModule>();

    Canvas& world = AddCanvas(root, std::string(UI::MainCanvas::kWorldCanvasName), rig.camera,
                              {.renderMode = WorldSpace, .minApparentScale = 0.7f, .maxApparentScale = 1.25f});
    world.object().SetTag(world.name());
    world.transform().SetLocalScale(Vec3(kMetresPerUnit));
    Canvas& hud = AddCanvas(root, "HudCanvas", rig.camera, {.renderMode = ScreenSpaceCamera, .sortingOrder = 10});
    Canvas& main = AddCanvas(root, "MainCanvas", *rig.camera.stack().front(),
                             {.renderMode = ScreenSpaceCamera, .sortingOrder = 20});
    Canvas& overlay =
        AddCanvas(root, "OverlayCanvas", rig.camera, {.renderMode = ScreenSpaceCamera, .sortingOrder = 30});

    auto& focusFrame =
        AddElement(main.object(), "FocusFrame", Anchoring::Between({0, 0.5f}, {1, 0.94f})).GetOrAdd<RectTransform>();
    main.object().SetTag(std::string(UI::MainCanvas::kTag));
    main.object().Add<UI::MainCanvas>(UI::MainCanvas::Parts{&AddDim(main), &world, &focusFrame});

    return {
        .rig = rig,
        .connectors = Runtime::Service<WindowConnectors>(),
        .hud = BuildHud(hud.object(), overlay.object()),
        .worldCanvas = world,
        .hudCanvas = hud,
        .mainCanvas = main,
        .overlayCanvas = overlay,
        .focusFrame = focusFrame,
        .openers = root.AddChild("Openers"),
    };
}

} // namespace Nimbo::Content
