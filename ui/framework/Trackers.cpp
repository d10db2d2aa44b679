/*
 * The update callbacks here copy or ease the state of a source onto a transform, a set of anchors
 * or a material. Setters and Begin choose the source or the goal, and the next update acts on it;
 * only SetAnchor also applies it at once. The camera lock is the exception, as it runs when called
 * and not per frame.
 */
#include "ui/framework/Trackers.h"

#include "game/airport/navigation/AgentContainerBase.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/core/DependencyResolver.h"
#include "platform/base/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/camera/CameraController.h"

namespace Nimbo::UI {

void WorldSpaceTracker::SetAnchor(SceneObject* anchor)
{
    _anchor = anchor;
    // Set during the late updates, it would otherwise show in the wrong place for a frame.
    OnLateUpdate();
}

void WorldSpaceTracker::OnLateUpdate()
{
    if (_anchor)
        transform().SetPosition(_anchor->transform().position() + _offset);
}

ScreenCutoutHelper::ScreenCutoutHelper(const std::vector<RectTransform*>& rectTransforms)
    : _rectTransforms(rectTransforms.begin(), rectTransforms.end())
{}

void ScreenCutoutHelper::OnUpdate()
{
    const Canvas* canvas = object().Get<Canvas>();
    const Rect safeArea = Runtime::Service<Screen>().safeArea();
    // The canvas is tested first, so without one the new area is not recorded and still counts as
    // a change later.
    if (canvas == nullptr || std::exchange(_lastSafeArea, safeArea) == safeArea)
        return;
    const Vec2 pixels = canvas->pixelRect().size();
    for (const Handle<RectTransform>& element : _rectTransforms)
    {
        // Anchors are fractions of the canvas: on 1000 by 2000 pixels, a safe area from (0, 100)
        // to (1000, 1900) gives (0, 0.05) and (1, 0.95).
        if (element)
            element->SetAnchors(safeArea.min / pixels, safeArea.max / pixels);
    }
}

void LookAtTween::Begin(SceneObject& target)
{
    _target = &target;
    // Starting from the smoothing already reached keeps a change of target in mid-swing from
    // jolting the motion.
    _ramp.Start(*this, {.from = _currentSmoothing, .to = _smooth, .duration = 10},
                [this](float smoothing) { _currentSmoothing = smoothing; });
}

void LookAtTween::OnUpdate()
{
    if (!_target || !_rotationPivot)
        return;
    const Transform& pivot = _rotationPivot->transform();
    const Vec3 target = _target->transform().position();
    const Vec3 outwards = Normalized(target - pivot.position());
    // The share of the remaining way covered in this frame: 0.02 seconds at a smoothing of 0.5
    // give 0.01, a hundredth.
    const float rate = Time::deltaTime() * _currentSmoothing;

    TurnAbout(pivot.up(), -outwards, rate);
    // This axis is built from the forward direction that the first turn has just changed, so the
    // two calls cannot be swapped.
    TurnAbout(Normalized(glm::cross(transform().forward(), pivot.up())), -outwards, rate);
    transform().SetPosition(Lerp(transform().position(), target + outwards * _distanceFromTarget, Clamp01(rate)));
}

void LookAtTween::TurnAbout(const Vec3& axis, const Vec3& heading, float rate)
{
    const auto flattened = [&](const Vec3& direction) { return direction - axis * glm::dot(direction, axis); };
    const Vec3 from = flattened(transform().forward());
    const Vec3 to = flattened(heading);
    // Both arguments carry the same factor, the two lengths multiplied, so the flattened vectors
    // need no normalising, but the axis must have unit length. From (0, 0, 1) to (1, 0, 0) about
    // (0, 1, 0) it is atan2(1, 0), a quarter turn to the positive side.
    const float angle = std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to));
    // With a zero axis the angle can still come out as half a turn, when the dot product is
    // negative, so it needs its own test.
    if (angle == 0 || axis == Vec3(0))
        return;

    const Quat turn = glm::angleAxis(angle * rate, axis);
    const Vec3 center = _rotationPivot->transform().position();
    // Position and rotation take the same turn, so the object orbits the pivot at an unchanged
    // distance and keeps its view relative to it.
    transform().SetPosition(center + turn * (transform().position() - center));
    transform().SetRotation(glm::normalize(turn * transform().rotation()));
}

AgentFocusHelper::AgentFocusHelper(AgentContainerBase& container) : _container(&container) {}

void AgentFocusHelper::LockOnLastAgent() const
{
    if (auto* camera = DependencyResolver::Find<CameraController>(); camera != nullptr && _container)
        camera->Lock(_container->GetLastAgent(), true, 1);
}

InfiniteZoomPropertyExposer::InfiniteZoomPropertyExposer(Image* image) : _image(image) {}

ImageMaterial& InfiniteZoomPropertyExposer::material() const
{
    return _image->material();
}

void InfiniteZoomPropertyExposer::OnWake()
{
    if (!_image)
        _image = object().Get<Image>();
    // Starting from the material's own value keeps the first update from overwriting it with zero.
    // A speed set before waking is lost here.
    _speed = material().GetFloat(ImageMaterial::kZoomSpeed);
}

void InfiniteZoomPropertyExposer::OnUpdate()
{
    material().SetFloat(ImageMaterial::kZoomSpeed, _speed);
}

} // namespace Nimbo::UI
