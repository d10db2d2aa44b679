// Small components that keep one thing in step with another in every frame.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Nimbo {
class AgentContainerBase;
class Image;
class ImageMaterial;
class RectTransform;
} // namespace Nimbo

namespace Nimbo::UI {

// Keeps an element of the world canvas over something in the world.
class WorldSpaceTracker final : public Component
{
public:
    explicit WorldSpaceTracker(const Vec3& offset = Vec3(0)) : _offset(offset) {}

    SceneObject* anchor() const { return _anchor.get(); }
    void SetAnchor(SceneObject* anchor);
    void SetOffset(const Vec3& offset) { _offset = offset; }

private:
    void OnLateUpdate() override;

    Handle<SceneObject> _anchor;
    Vec3 _offset;
};

// Fits elements of the canvas on its object to the part of the screen that no cut-out hides.
class ScreenCutoutHelper final : public Component
{
public:
    explicit ScreenCutoutHelper(const std::vector<RectTransform*>& rectTransforms);

private:
    void OnUpdate() override;

    std::vector<Handle<RectTransform>> _rectTransforms;
    Rect _lastSafeArea;
};

// Swings its object about a pivot until it stands beyond a target and looks back over it.
class LookAtTween final : public Component
{
public:
    explicit LookAtTween(SceneObject& rotationPivot, float smooth = 0.5f, float distanceFromTarget = 1)
        : _rotationPivot(&rotationPivot), _smooth(smooth), _distanceFromTarget(distanceFromTarget)
    {}

    void Begin(SceneObject& target);

private:
    void OnUpdate() override;
    void TurnAbout(const Vec3& axis, const Vec3& heading, float rate);

    Handle<SceneObject> _rotationPivot;
    Handle<SceneObject> _target;
    float _smooth;
    float _distanceFromTarget;
    float _currentSmoothing = 0;
    Tween _ramp;
};

// Has the camera follow the passenger who came to a container last.
class AgentFocusHelper final : public Component
{
public:
    explicit AgentFocusHelper(AgentContainerBase& container);

    void LockOnLastAgent() const;

private:
    Handle<AgentContainerBase> _container;
};

// Lets a clip drive the speed of an image's endless zoom.
class InfiniteZoomPropertyExposer final : public Component
{
public:
    // The image of its own object when none is given.
    explicit InfiniteZoomPropertyExposer(Image* image = nullptr);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    ImageMaterial& material() const;

private:
    void OnWake() override;
    void OnUpdate() override;

    Handle<Image> _image;
    float _speed = 0;
};

} // namespace Nimbo::UI
