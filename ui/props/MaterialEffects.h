// Behaviours that let the player see into or past a model.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/animation/Tween.h"
#include "platform/render/MeshRenderer.h"

namespace Nimbo::UI {

// Opens a pattern of holes in a surface, up to the dot size `targetValue`. It is open whenever it is enabled.
class SeeThroughAnimator final : public MonoInvoker
{
public:
    SeeThroughAnimator(MeshRenderer& renderer, float targetValue, float duration = 1)
        : _renderer(renderer), _targetValue(targetValue), _duration(duration)
    {}

    void Open() { SetValue(_targetValue); }
    void Close() { SetValue(0); }
    void AnimateOpen() { Animate(0, _targetValue); }
    void AnimateOpenAfter(float delay) { Invoke({*this, &SeeThroughAnimator::AnimateOpen}, delay); }
    void AnimateClose() { Animate(_propertyBlock.GetFloat(Material::kDotSize), 0); }
    void Animate(float start, float target);
    void SetValue(float value);

private:
    void OnEnable() override;

    MeshRenderer& _renderer;
    float _targetValue;
    float _duration;
    MaterialPropertyBlock _propertyBlock;
    Tween _tween;
};

// Cuts away whatever of the material lies above its object, along the object's own up.
class ClippingPlane final : public Component
{
public:
    explicit ClippingPlane(std::shared_ptr<Material> material) : _material(std::move(material)) {}

private:
    void OnUpdate() override;

    std::shared_ptr<Material> _material;
};

} // namespace Nimbo::UI
