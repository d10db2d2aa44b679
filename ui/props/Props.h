// Small behaviours that make the scenery move.
#pragma once

#include "platform/animation/Animation.h"
#include "platform/base/Math.h"

namespace Nimbo::UI {

class Door final : public Component
{
public:
    Door(Animation& animation, AnimationClipPtr openClip, AnimationClipPtr closeClip)
        : _animation(animation), _openClip(std::move(openClip)), _closeClip(std::move(closeClip))
    {}

    void Open() { Play(_openClip); }
    void Close() { Play(_closeClip); }

private:
    void Play(const AnimationClipPtr& clip);

    Animation& _animation;
    AnimationClipPtr _openClip;
    AnimationClipPtr _closeClip;
};

// Flips a barrier between two rotations, given as Euler angles.
class PoleSwitch final : public Component
{
public:
    PoleSwitch(Transform& pole, const Vec3& rotationOn, const Vec3& rotationOff)
        : _transform(pole), _rotationOn(rotationOn), _rotationOff(rotationOff)
    {}

    void SetState(bool on);
    void Toggle() { SetState(!_isOn); }

private:
    Transform& _transform;
    Vec3 _rotationOn;
    Vec3 _rotationOff;
    bool _isOn = false;
};

// Turns its object by the same Euler angles in every frame, however long the frame is.
class TransformRotator final : public Component
{
public:
    explicit TransformRotator(const Vec3& axisSpeed) : _step(Euler(axisSpeed.x, axisSpeed.y, axisSpeed.z)) {}

private:
    void OnUpdate() override;

    Quat _step;
};

// Gives its object a random yaw, once, so that copies of a prop do not all face one way.
class RotationRandomizer final : public Component
{
public:
    explicit RotationRandomizer(float angleStep = 90) : _angleStep(angleStep) {}

private:
    void OnWake() override;

    float _angleStep;
};

} // namespace Nimbo::UI
