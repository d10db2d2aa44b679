/*
 * Sizes canvases to the screen, lays out their elements, and works out where those appear in
 * pixels. CanvasList runs Layout on its canvases at the end of a frame: FitToScreen sets the root,
 * then layout passes go down the tree. Collecting items is a separate walk that carries scale,
 * clip and alpha from parent to child, so it relies on the rectangles the layout left behind.
 * PlacementOf makes the same walk for a single object.
 */
#include "platform/widgets/Canvas.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

namespace Nimbo {
namespace {

// Groups that fit their content settle one level of nesting per pass.
constexpr int kMaxLayoutPasses = 4;

// Whether something below took a new size that its parent has not seen yet.
bool LayOutChildren(const SceneObject& parent, const Rect& parentRect)
{
    bool resized = false;
    // By index, because a listener to a change of size may add children.
    for (int i = 0; i < parent.childCount(); ++i)
    {
        const SceneObject& child = parent.child(i);
        if (!child.activeSelf())
            continue;
        // An object without a RectTransform hands its parent's rectangle on to its own children.
        Rect rect = parentRect;
        if (auto* element = child.Get<RectTransform>())
        {
            rect = element->FollowParent(parentRect);
            if (LayoutGroup* layout = element->neighbours().layout; layout != nullptr && layout->enabled())
                resized |= layout->Arrange(rect);
        }
        // `|=` doesn't short-circuit, so the children are laid out even when a size has already
        // changed.
        resized |= LayOutChildren(child, rect);
    }
    return resized;
}

// The object's turn and scale as they show in its parent's plane.
glm::mat2 FlatAxes(const Transform& transform)
{
    // The columns are the turned right and up directions without their depth. A turn of 60 degrees
    // about the vertical axis halves the width: (0.5, 0).
    const Vec3& scale = transform.localScale();
    if (transform.localRotation() == kNoRotation)
        return {scale.x, 0, 0, scale.y};
    return {Vec2(transform.localRotation() * kRight) * scale.x, Vec2(transform.localRotation() * kUp) * scale.y};
}

// False sorts before true, so world canvases come first, and within each kind the lower sorting
// order does.
std::pair<bool, int> DepthOf(const Handle<Canvas>& canvas)
{
    return {canvas->renderMode() != Canvas::RenderMode::WorldSpace, canvas->sortingOrder()};
}

} // namespace

// Carries the placement down the tree.
class Canvas::Walk
{
public:
    // Passed by value, so what one child changes does not reach its siblings.
    struct Level
    {
        ScreenPlacement placement;
        Rect rect;
        // On a world canvas, above the topmost elements.
        bool inWorld = false;
    };

    explicit Walk(const Canvas& canvas)
        : _canvas(canvas), _camera(canvas.worldCamera() != nullptr ? canvas.worldCamera() : Camera::Main())
    {}

    Level Root() const
    {
        // The origin is the middle of the screen, one canvas unit is `scaleFactor` pixels, and the
        // clip is the whole screen. On a world canvas, Pin later replaces the origin and axes,
        // while clip and alpha carry on.
        const Rect screen = _canvas.pixelRect();
        Level level{{glm::mat2(_canvas.scaleFactor()), screen.center(), screen},
                    _canvas.rectTransform().rect(),
                    _canvas.renderMode() == RenderMode::WorldSpace};
        Inherit(level, _canvas.rectTransform());
        return level;
    }

    std::optional<Level> Enter(Level level, const SceneObject& object, RectTransform* element) const
    {
        if (!level.inWorld)
        {
            // The position is given in the parent's axes, so it is converted before the object's
            // own turn and scale are applied.
            level.placement.origin = level.placement.ToScreen(Vec2(object.transform().localPosition()));
            level.placement.axes *= FlatAxes(object.transform());
        }
        else if (element != nullptr && !Pin(level, object))
        {
            return std::nullopt;
        }
        if (element != nullptr)
        {
            level.rect = element->RectIn(level.rect);
            Inherit(level, *element);
        }
        return level;
    }

    // Climbs to the canvas by recursion and enters the levels on the way back. The object must be
    // the canvas's or below it, which PlacementOf ensures. An ancestor that can't be placed leaves
    // the object without a placement.
    std::optional<Level> Reach(const SceneObject& object) const
    {
        if (&object == &_canvas.object())
            return Root();
        const std::optional<Level> above = Reach(*object.parent());
        return above ? Enter(*above, object, object.Get<RectTransform>()) : std::nullopt;
    }

    void Collect(const SceneObject& parent, const Level& above, std::vector<Item>& items) const
    {
        for (const SceneObject& child : parent.children())
        {
            if (!child.activeSelf())
                continue;
            auto* element = child.Get<RectTransform>();
            const std::optional<Level> level = Enter(above, child, element);
            // What is behind the camera or scaled to nothing is skipped along with its whole
            // subtree.
            if (!level || level->placement.pixelsPerUnit() == 0)
                continue;
            Graphic* graphic = element != nullptr ? element->neighbours().graphic : nullptr;
            // A disabled graphic is left out, but its children are still visited. Parents enter
            // the list before their children.
            if (graphic != nullptr && graphic->enabled())
                items.push_back({graphic, level->rect, level->placement});
            Collect(child, *level, items);
        }
    }

private:
    // Turns a world position into a flat screen placement; from there down, the subtree is handled
    // like one on a screen canvas. False without a camera or for a point behind it.
    bool Pin(Level& level, const SceneObject& object) const
    {
        if (_camera == nullptr)
            return false;
        const Vec3 position = object.transform().position();
        const Vec3 point = _camera->WorldToScreenPoint(position);
        if (point.z < 0)
            return false;

        // Measures how many pixels one metre along the camera's up direction covers at this depth.
        // With 100 pixels per metre and a parent scale of 0.01, a unit is one pixel, before the
        // limits are applied. The object's own scale is left to the axes below, so it is not
        // limited.
        const float pixelsPerMetre = _camera->WorldToScreenPoint(position + _camera->transform().up()).y - point.y;
        const float pixelsPerUnit = std::clamp(pixelsPerMetre * object.parent()->transform().scale().y,
                                               _canvas._settings.minApparentScale * _canvas.scaleFactor(),
                                               _canvas._settings.maxApparentScale * _canvas.scaleFactor());
        const Vec3& scale = object.transform().localScale();
        level.placement.origin = Vec2(point);
        level.placement.axes = glm::mat2(scale.x, 0, 0, scale.y) * pixelsPerUnit;
        level.inWorld = false;
        return true;
    }

    static void Inherit(Level& level, RectTransform& element)
    {
        ScreenPlacement& placement = level.placement;
        const RectTransform::Neighbours& neighbours = element.neighbours();
        if (neighbours.group != nullptr && neighbours.group->enabled())
        {
            // Nested groups multiply: 0.5 within 0.5 gives 0.25. Once a group lets raycasts
            // through, a group inside it can't block them again.
            placement.alpha *= neighbours.group->alpha();
            placement.blocksRaycasts = placement.blocksRaycasts && neighbours.group->blocksRaycasts();
        }
        if (neighbours.mask != nullptr && neighbours.mask->enabled())
        {
            const Rect mask = placement.ToScreen(level.rect);
            // Intersects the mask with the clip so far. If they don't meet, the maximum is raised
            // to the minimum: a clip of 0 to 100 and a mask of 150 to 200 give 150 to 150, which
            // is empty and not inverted.
            placement.clip.min = glm::max(placement.clip.min, mask.min);
            placement.clip.max = glm::max(placement.clip.min, glm::min(placement.clip.max, mask.max));
        }
    }

    const Canvas& _canvas;
    const Camera* _camera;
};

void Canvas::SetRenderMode(RenderMode mode)
{
    _settings.renderMode = mode;
    // The mode is part of the sorting key, so an active canvas is listed again as well as fitted.
    if (isActiveAndEnabled())
        OnEnable();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _camera = camera;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor)
{
    // FitToScreen divides by the factor, so zero and negative values are ignored.
    if (factor > 0)
        _scaleFactor = factor;
}

Rect Canvas::pixelRect() const
{
    return {Vec2(0), Vec2(Runtime::Service<Screen>().size())};
}

void Canvas::Layout()
{
    // The root's size has to be right before the children follow it.
    FitToScreen();
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass)
    {
        if (!LayOutChildren(object(), rectTransform().rect()))
            break;
    }
}

void Canvas::CollectItems(std::vector<Item>& items) const
{
    const Walk walk(*this);
    walk.Collect(object(), walk.Root(), items);
}

std::optional<ScreenPlacement> Canvas::PlacementOf(const SceneObject& object)
{
    const Canvas* canvas = object.GetInParents<Canvas>();
    const std::optional<Walk::Level> level = canvas != nullptr ? Walk(*canvas).Reach(object) : std::nullopt;
    return level ? std::optional(level->placement) : std::nullopt;
}

void Canvas::OnEnable()
{
    Runtime::Service<CanvasList>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    Runtime::Service<CanvasList>().Remove(*this);
}

void Canvas::FitToScreen()
{
    // The scaler answers just when its factor has changed; otherwise the present one stays.
    if (auto* scaler = object().Get<CanvasScaler>())
        SetScaleFactor(scaler->TakeNewScaleFactor().value_or(_scaleFactor));
    // A world canvas keeps the transform and size it was given.
    if (renderMode() == RenderMode::WorldSpace)
        return;

    const Rect screen = pixelRect();
    // In canvas units: 1920 pixels at a factor of 2 are 960 units.
    rectTransform().SetSizeDelta(screen.size() / _scaleFactor);

    Vec3 position(screen.center(), 0);
    Quat rotation = kNoRotation;
    Vec3 scale(_scaleFactor);
    if (renderMode() == RenderMode::ScreenSpaceCamera && _camera)
    {
        position = _camera->ScreenToWorldPoint({screen.center(), planeDistance()});
        rotation = _camera->transform().rotation();
        const Vec3 top = _camera->ScreenToWorldPoint({screen.center().x, screen.max.y, planeDistance()});
        // The distance from the centre to the top edge, over half the height in pixels, is the
        // world length of a pixel on that plane. With it the canvas exactly fills the camera's
        // view.
        scale *= glm::distance(position, top) / screen.center().y;
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    transform().SetLocalScale(scale);
}

CanvasList::CanvasList()
{
    Runtime::current().onFrameEnd.Add(*this, &CanvasList::LayoutAll);
}

void CanvasList::Add(Canvas& canvas)
{
    // Prevents a second entry, and drops handles that have become null, which DepthOf would
    // dereference. Among equals, the canvas added last stays last.
    Remove(canvas);
    _canvases.emplace_back(&canvas);
    std::ranges::stable_sort(_canvases, {}, DepthOf);
}

void CanvasList::Remove(const Canvas& canvas)
{
    std::erase_if(_canvases, [&](const Handle<Canvas>& listed) { return !listed || listed == &canvas; });
}

void CanvasList::LayoutAll()
{
    // By index, because laying out runs listeners.
    for (std::size_t i = 0; i < _canvases.size(); ++i) // NOLINT(modernize-loop-convert)
        RunGuarded([&] { _canvases[i]->Layout(); });
}

// Reports a change once, so the caller has to apply what it takes.
std::optional<float> CanvasScaler::TakeNewScaleFactor()
{
    const auto& screen = Runtime::Service<Screen>();
    const Vec2 ratio = Vec2(screen.size()) / _reference;
    // For a reference of 1080 by 1920 and a screen of 2160 by 1920 the ratios are 2 and 1. The
    // width's 2 is used, unless the screen is at least as wide in aspect as the optional limit;
    // then it is the height's 1.
    const float factor = _heightFromAspect && screen.aspect() >= *_heightFromAspect ? ratio.y : ratio.x;
    return std::exchange(_lastFactor, factor) == factor ? std::nullopt : std::optional(factor);
}

} // namespace Nimbo
