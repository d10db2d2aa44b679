// Promised money pops out over its source as a few coins, which fly to the counter and are paid as they land.
//
// A flight that is cut short lets go of its pay-out, and the bank then pays the rest itself.
#pragma once

#include "game/core/ObjectSpawner.h"
#include "ui/hud/CurrencyIndicator.h"

#include <deque>
#include <list>

namespace Nimbo {
class Canvas;
}

namespace Nimbo::UI {

// One coin.
class ItemCollectAnimator final : public Component
{
public:
    // The showcase position, where it pauses before it flies, is in its parent's space.
    void StartAnimation(const Vec3& showcasePosition, const Transform& target, Action onLanded);

private:
    void OnDisable() override;
    void OnShowStep(float progress);
    void Fly();
    void Land();

    std::optional<TransformInterpolator> _bounceInterpolator;
    std::optional<TransformInterpolator> _currentInterpolator;
    Vec3 _target{};
    Action _callbackAnimation;
};

class ItemAnimatorSpawner final : public ObjectSpawner<ItemCollectAnimator>
{
public:
    // `parent` is on the canvas that the coins fly over.
    ItemAnimatorSpawner(Template<ItemCollectAnimator> coin, SceneObject& parent, CurrencyIndicator& target)
        : ObjectSpawner(std::move(coin), &parent), _animationTarget(target)
    {}

    CurrencyIndicator& animationTarget() const { return _animationTarget; }

private:
    CurrencyIndicator& _animationTarget;
};

// Flies the promises of one currency: that of its spawner's counter.
class HUDItemAnimator final : public ConnectorClient<Bank>
{
public:
    HUDItemAnimator(Bank& bank, Canvas& canvas, ItemAnimatorSpawner& spawner, float defaultDelay = 0.1f)
        : ConnectorClient(bank), _canvas(canvas), _spawner(spawner), _defaultDelay(defaultDelay)
    {}

    // After a coin has been paid.
    Event<> onItemLanded;

    void AnimateCurrency(const Component& from, currency amount, const CurrencyCallback& payOut);

private:
    // Positions are in the space of the coins' parent, so that they hold while the camera moves.
    struct QueuedAnimation
    {
        currency value;
        CurrencyCallback callback;
        Vec3 startPosition{};
        Vec3 showcasePosition{};
    };

    // The coins that wait at one place in the world.
    struct Queue
    {
        Vec3 source{};
        std::deque<QueuedAnimation> coins;
    };

    void OnConnect(Bank& bank) override { bank.onAmountPromise.Add(*this, &HUDItemAnimator::AnimateCurrency); }
    void OnDisconnect(Bank& bank) override { bank.onAmountPromise.Remove(*this, &HUDItemAnimator::AnimateCurrency); }
    void OnDisable() override;

    void Animate(currency value, const CurrencyCallback& callback, const Vec3& position);
    Vec3 GenerateShowcasePosition(Queue& queue) const;
    Vec3 PlaceOf(const Vec3& position, const Vec2& pixels) const;
    Task Release(std::list<Queue>::iterator queue);
    void StartAnimation(const QueuedAnimation& animation);

    Canvas& _canvas;
    ItemAnimatorSpawner& _spawner;
    float _defaultDelay;
    std::list<Queue> _queues;
};

// Lets any scene ask for a flight.
class HUDConnector final : public Asset
{
public:
    void AnimateCurrency(Component& source, currency amount, const CurrencyCallback& payOut) const
    {
        onAnimateCurrency.Raise(source, amount, payOut);
    }

    CurrencyPromiseEvent onAnimateCurrency;
};

} // namespace Nimbo::UI
