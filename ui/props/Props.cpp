/*
 * Plays door clips and sets local rotations, either on a call, on every update or once on waking.
 */
#include "ui/props/Props.h"

#include "platform/base/RandomSource.h"
#include "platform/scene/Transform.h"

namespace Nimbo::UI {

void Door::Play(const AnimationClipPtr& clip)
{
    _animation.SetClip(clip);
    _animation.Play();
}

void PoleSwitch::SetState(bool on)
{
    _isOn = on;
    const Vec3& angles = on ? _rotationOn : _rotationOff;
    _transform.SetLocalRotation(Euler(angles.x, angles.y, angles.z));
}

void TransformRotator::OnUpdate()
{
    // Normalizing keeps rounding errors from building up in a product that is carried from frame
    // to frame. The step stands on the right, so it turns about the object's own axes.
    transform().SetLocalRotation(glm::normalize(transform().localRotation() * _step));
}

void RotationRandomizer::OnWake()
{
    // A step of zero leaves the rotation alone, and must not reach the division below.
    if (_angleStep == 0)
        return;
    // A step of 90 gives the bounds 0 and 4. The cast saturates because a tiny step makes a
    // quotient too large for an int.
    const int steps = GameRandom().Range(0, SaturatingCast<int>(360 / _angleStep));
    const Vec3 angles = EulerAngles(transform().localRotation());
    transform().SetLocalRotation(Euler(angles.x, _angleStep * static_cast<float>(steps), angles.z));
}

} // namespace Nimbo::UI
