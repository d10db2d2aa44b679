/*
 * Feeds values to shaders: a dot size, set at once or tweened, and a plane that follows an
 * object's transform.
 */
#include "ui/props/MaterialEffects.h"

#include "platform/scene/Transform.h"

namespace Nimbo::UI {

void SeeThroughAnimator::Animate(float start, float target)
{
    _tween.Start(*this, {.from = start, .to = target, .duration = _duration, .ease = Ease::InOutCubic},
                 [this](float value) { SetValue(value); });
}

void SeeThroughAnimator::SetValue(float value)
{
    _propertyBlock.SetFloat(Material::kDotSize, value);
    _renderer.SetPropertyBlock(_propertyBlock);
}

void SeeThroughAnimator::OnEnable()
{
    // Starts from the block the renderer already has, since SetValue hands the whole block back
    // and would otherwise drop the other properties in it.
    _propertyBlock = _renderer.propertyBlock();
    Open();
}

void ClippingPlane::OnUpdate()
{
    const Vec3 normal = transform().up();
    // The last component is minus the plane's distance along its normal. An upright object at
    // height 3 gives (0, 1, 0, -3), which is zero on the plane and positive above it.
    _material->SetVector(Material::kPlane, Vec4(normal, -glm::dot(normal, transform().position())));
}

} // namespace Nimbo::UI
