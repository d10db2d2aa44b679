// Short-lived, pooled pop-ups at places in the world.
#pragma once

#include "engine/core/Currency.h"
#include "game/core/MonoInvoker.h"
#include "game/core/ObjectSpawner.h"
#include "platform/widgets/Label.h"

namespace Nimbo::UI {

// Enabling the object starts its countdown, at the end of which it deactivates itself, so whoever
// spawned it has nothing to take down.
class Toast : public MonoInvoker
{
public:
    explicit Toast(float animationTime = 1) : _animationTime(animationTime) {}

    // Deactivates the object instead of destroying it, which leaves the instance for the pool to
    // use again.
    void OnAnimationFinished() { object().SetActive(false); }

protected:
    void OnEnable() override { Invoke({*this, &Toast::OnAnimationFinished}, _animationTime); }

private:
    float _animationTime;
};

class CurrencyToast final : public Toast
{
public:
    explicit CurrencyToast(Label& text, float animationTime = 1) : Toast(animationTime), _text(text) {}

    Label& text() const { return _text; }
    void ShowGain(currency amount) const { _text.SetText("+" + amount.ToString()); }

private:
    Label& _text;
};

// `parent` is the world canvas or something on it.
template <class T>
class AnchoredSpawner : public ObjectSpawner<T>
{
public:
    AnchoredSpawner(Template<T> prefab, SceneObject* parent, const Vec3& anchorOffset)
        : ObjectSpawner<T>(std::move(prefab), parent), _anchorOffset(anchorOffset)
    {}

protected:
    // Null while the spawner is disabled.
    T* SpawnAt(const Component& anchor)
    {
        // The position is worked out once, so a toast does not follow an anchor that moves
        // afterwards. The `this->` is needed because the base class depends on T: without it,
        // `enabled` and `GetInstance` would not be looked up there.
        return this->enabled() ? this->GetInstance(anchor.transform().position() + _anchorOffset) : nullptr;
    }

private:
    Vec3 _anchorOffset;
};

class ToastSpawner final : public AnchoredSpawner<Toast>
{
public:
    using AnchoredSpawner::AnchoredSpawner;

    void Spawn(const Component& anchor) { SpawnAt(anchor); }
    // The spawner is a component too, so its own position can be the anchor. The offset still
    // applies.
    void SpawnHere() { SpawnAt(*this); }
};

class CurrencyToastSpawner final : public AnchoredSpawner<CurrencyToast>
{
public:
    CurrencyToastSpawner(Template<CurrencyToast> prefab, SceneObject* parent, const Vec3& anchorOffset,
                         CurrencyType type)
        : AnchoredSpawner(std::move(prefab), parent, anchorOffset), _type(type)
    {}

    // Other currencies are ignored.
    void Spawn(const Component& anchor, currency amount)
    {
        // The type is tested before spawning, so an amount in another currency takes no instance
        // from the pool. The null test covers that case and a disabled spawner alike.
        if (CurrencyToast* toast = amount.type() == _type ? SpawnAt(anchor) : nullptr)
            toast->ShowGain(amount);
    }

private:
    CurrencyType _type;
};

} // namespace Nimbo::UI
