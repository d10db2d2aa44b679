// The root of a tree of interface elements, and the components that act on a whole branch of it.
#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScreenPlacement.h"

#include <optional>
#include <vector>

namespace Nimbo {

class Camera;

// Elements are drawn flat over the world in the order of the hierarchy, and their depth is ignored. Canvases do not
// nest.
class Canvas final : public Widget
{
public:
    enum class RenderMode
    {
        // World positions of its elements are screen pixels.
        ScreenSpaceOverlay,
        // Looks the same, but keeps itself in front of its camera, so that elements can fly to and from the world.
        ScreenSpaceCamera,
        // Each topmost element faces the camera at its own place in the world. The object's scale is metres per unit.
        WorldSpace
    };

    struct Settings
    {
        RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
        // Higher is in front. World canvases lie behind all others.
        int sortingOrder = 0;
        float planeDistance = 10;
        // World space only: however far the camera zooms, a unit covers between these multiples of `scaleFactor`
        // pixels.
        float minApparentScale = 0;
        float maxApparentScale = std::numeric_limits<float>::infinity();
    };

    // A visible graphic.
    struct Item
    {
        Graphic* graphic = nullptr;
        Rect rect;
        ScreenPlacement placement;
    };

    Canvas() = default;
    explicit Canvas(const Settings& settings) : _settings(settings) {}

    const Settings& settings() const { return _settings; }
    RenderMode renderMode() const { return _settings.renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return _settings.sortingOrder; }
    float planeDistance() const { return _settings.planeDistance; }
    // Without one, a world canvas uses the main camera and a camera canvas acts as an overlay.
    Camera* worldCamera() const { return _camera.get(); }
    void SetWorldCamera(Camera* camera);
    // Pixels per unit.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Rect pixelRect() const;

    // Fits itself to the screen and places every active element. Runs by itself at the end of each frame.
    void Layout();

    // Appends from back to front.
    void CollectItems(std::vector<Item>& items) const;
    // Nothing for an object outside any canvas or behind the camera.
    static std::optional<ScreenPlacement> PlacementOf(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Walk;

    void FitToScreen();

    Settings _settings;
    Handle<Camera> _camera;
    float _scaleFactor = 1;
};

// The enabled canvases of the game: a service.
class CanvasList : public Trackable
{
public:
    CanvasList();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    const std::vector<Handle<Canvas>>& backToFront() const { return _canvases; }

private:
    void LayoutAll();

    std::vector<Handle<Canvas>> _canvases;
};

// Scales the canvas on its object so that the screen is as wide, or as high, as the reference resolution.
class CanvasScaler final : public Component
{
public:
    explicit CanvasScaler(Vec2 referenceResolution = {1080, 1920}) : _reference(referenceResolution) {}

    // Matches the height whenever the screen's width over its height is at least this, and else the width.
    void MatchHeightFromAspect(float aspect) { _heightFromAspect = aspect; }

    // The factor for the screen as it is now, unless that was the last answer too.
    std::optional<float> TakeNewScaleFactor();

private:
    Vec2 _reference;
    std::optional<float> _heightFromAspect;
    float _lastFactor = 0;
};

// Fades its branch, or takes it out of play.
class CanvasGroup final : public Widget
{
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // Whether the buttons, toggles and sliders below it can be used.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, pointers pass through the branch.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

protected:
    void OnWake() override { rectTransform(); }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Hides whatever of its branch lies outside its rectangle, from the eye and from pointers.
class RectMask final : public Widget
{};

} // namespace Nimbo
