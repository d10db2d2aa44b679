#include "content/interface/Interface.h"

#include "content/startup/AirportCore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/MainCanvas.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {
namespace {

// A unit of the world canvas is as large as one of the HUD when the camera is about half way in.
constexpr float kMetresPerUnit = 0.04f;

Canvas& AddCanvas(SceneObject& parent, std::string name, Camera& camera, const Canvas::Settings& settings)
{
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<CanvasScaler>(Theme::kCanvasSize).MatchHeightFromAspect(UI::MainCanvas::kMatchHeightAspect);
    static_assert(Theme::kCanvasSize.x / Theme::kCanvasSize.y == UI::MainCanvas::kMatchHeightAspect);
    auto& canvas = object.Add<Canvas>(settings);
    canvas.SetWorldCamera(&camera);
    return canvas;
}

// Whether an indicator is out of sight, and whether it took taps before it went.
class Sight final : public Component
{
public:
    void Set(CanvasGroup& group, bool shown)
    {
        if (shown != _hidden)
            return;
        if (!shown)
            _tookTaps = group.blocksRaycasts();
        group.SetAlpha(shown ? 1.0f : 0.0f);
        group.SetBlocksRaycasts(shown && _tookTaps);
        _hidden = !shown;
    }

private:
    bool _hidden = false;
    bool _tookTaps = true;
};

// Hides whatever floats over the airport while the HUD would cover it or the screen's edge cut it, so that neither the
// eye nor a finger finds it there; a drag of the camera brings it back. Pointers place themselves.
class KeepClearOfHud final : public Component
{
public:
    explicit KeepClearOfHud(HudFootprint& hud) : _hud(&hud) {}

private:
    // After the camera and the trackers have moved, and the HUD has been laid out.
    void OnWake() override { Runtime::current().onFrameEnd.Add(*this, &KeepClearOfHud::Hide); }

    // One walk over the canvas places every image; an indicator's images come one after another in it.
    void Hide()
    {
        const auto* canvas = object().Get<Canvas>();
        if (!isActiveAndEnabled() || !_hud || canvas == nullptr)
            return;
        _items.clear();
        canvas->CollectItems(_items);
        SceneObject* indicator = nullptr;
        std::optional<Rect> box;
        for (const Canvas::Item& item : _items)
        {
            SceneObject& owner = IndicatorOf(item.graphic->object());
            if (&owner != indicator)
            {
                Show(indicator, box);
                indicator = &owner;
                box.reset();
            }
            const auto* image = dynamic_cast<const Image*>(item.graphic);
            if (image != nullptr && image->tintedColor().a > 0)
            {
                const Rect rect = item.placement.ToScreen(item.rect);
                box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
            }
        }
        Show(indicator, box);
    }

    // The topmost element above it, on the canvas or on one of its layers.
    SceneObject& IndicatorOf(SceneObject& element) const
    {
        SceneObject* indicator = &element;
        while (indicator->parent() != &object() && indicator->parent()->Get<RectTransform>() != nullptr)
            indicator = indicator->parent();
        return *indicator;
    }

    // An indicator that shows no image has nothing to hide.
    void Show(SceneObject* indicator, const std::optional<Rect>& box) const
    {
        if (indicator != nullptr && indicator->Get<UI::Pointer>() == nullptr)
            indicator->GetOrAdd<Sight>().Set(indicator->GetOrAdd<CanvasGroup>(), !box || _hud->IsClear(*box));
    }

    Handle<HudFootprint> _hud;
    // Kept from frame to frame, so that the walk allocates nothing.
    std::vector<Canvas::Item> _items;
};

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
                              {.renderMode = WorldSpace, .minApparentScale = 0.75f, .maxApparentScale = 1.25f});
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

    Hud parts = BuildHud(hud.object(), overlay.object());
    world.object().Add<KeepClearOfHud>(*hud.object().Get<HudFootprint>());
    return {
        .rig = rig,
        .connectors = Runtime::Service<WindowConnectors>(),
        .hud = parts,
        .worldCanvas = world,
        .hudCanvas = hud,
        .mainCanvas = main,
        .overlayCanvas = overlay,
        .focusFrame = focusFrame,
        .openers = root.AddChild("Openers"),
    };
}

} // namespace Nimbo::Content
