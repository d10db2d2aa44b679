/*
 * Turns a promise of money into coins that pay as they land. AnimateCurrency splits the amount and
 * Animate queues the shares by their place in the world, where one task per queue releases them
 * one after another. Each released coin moves to its showcase position, flies to the counter and
 * lands, which hides it and calls the pay-out. Disabling the animator or a coin drops the
 * callbacks it still holds.
 */
#include "ui/hud/FlyingCoins.h"

#include "platform/widgets/Canvas.h"
#include "ui/framework/UIUtils.h"

namespace Nimbo::UI {
namespace {

constexpr int kMostCoins = 6;
// More than this many do not wait in a row, but in a heap.
constexpr std::size_t kLongestRow = 3;
constexpr float kCoinSpacing = 20;

// A canvas is flat: whatever lies before or behind it is taken to be on it.
Vec3 OnCanvas(const SceneObject& element, const Vec3& worldPoint)
{
    return {Vec2(element.transform().ToLocal(worldPoint)), 0};
}

} // namespace

void ItemCollectAnimator::StartAnimation(const Vec3& showcasePosition, const Transform& target, Action onLanded)
{
    // Fixed at the start in the parent's space, so a counter that moves later is not followed.
    _target = OnCanvas(*object().parent(), target.position());
    _callbackAnimation = std::move(onLanded);
    _bounceInterpolator.reset();
    _currentInterpolator.emplace(transform(), DecelerateInterpolator(2), 0.5f);
    _currentInterpolator->onTransformationStep.Add(*this, &ItemCollectAnimator::OnShowStep);
    _currentInterpolator->onTransformationEnd().Add(*this, &ItemCollectAnimator::Fly);
    _currentInterpolator->TransformLocalPosition(*this, showcasePosition);
}

void ItemCollectAnimator::OnDisable()
{
    _currentInterpolator.reset();
    _bounceInterpolator.reset();
    _callbackAnimation = nullptr;
    // A bounce that was cut short may have left the coin enlarged for its next use.
    transform().SetLocalScale(Vec3(1));
    // One that was hidden with its parent must not come back with it.
    object().SetActive(false);
}

void ItemCollectAnimator::OnShowStep(float progress)
{
    // The steps keep coming after 0.6, and the filled optional lets only the first of them start
    // the bounce.
    if (progress > 0.6f && !_bounceInterpolator)
        _bounceInterpolator.emplace(transform(), BounceInterpolator(), 0.3f).TransformScale(*this, Vec3(1.15f));
}

// It swings sideways first and drops in at the end.
void ItemCollectAnimator::Fly()
{
    // The start is copied once, because each step moves the coin and reading its position again
    // would compound the motion.
    const auto place = [this, start = transform().localPosition()](float factor) {
        Vec3 position = Lerp(start, _target, factor);
        // The factor is already eased by the interpolator below; easing it a second time for x
        // alone lets the sideways motion run ahead.
        position.x = Lerp(start.x, _target.x, DecelerateInterpolator().GetInterpolation(factor));
        transform().SetLocalPosition(position);
    };
    _currentInterpolator.emplace(transform(), AccelerateInterpolator(4), 1.0f);
    _currentInterpolator->onTransformationEnd().Add(*this, &ItemCollectAnimator::Land);
    _currentInterpolator->Transform(*this, {std::make_shared<ValueInterpolator::NumberInterpolation>(0, 1, place)});
}

void ItemCollectAnimator::Land()
{
    // Copied first, since hiding the coin runs OnDisable, which clears the member.
    const Action onLanded = _callbackAnimation;
    object().SetActive(false);
    onLanded();
}

void HUDItemAnimator::AnimateCurrency(const Component& from, currency amount, const CurrencyCallback& payOut)
{
    if (!isActiveAndEnabled() || amount <= 0 || amount.type() != _spawner.animationTarget().currencyType())
        return;
    // The cast saturates, so a huge amount still gives six coins, while an amount of 3 gives
    // three.
    const int count = std::min(SaturatingCast<int>(amount.value()), kMostCoins);
    const currency share = amount / count;
    for (int i = 1; i < count; ++i)
    {
        Animate(share, payOut, from.transform().position());
        amount -= share;
    }
    // The last coin takes whatever the others left, so rounding in the division cannot change the
    // total.
    Animate(amount, payOut, from.transform().position());
}

void HUDItemAnimator::OnDisable()
{
    // The tasks hold iterators into the queues, so they are stopped before the queues go.
    StopAllTasks();
    _queues.clear();
}

void HUDItemAnimator::Animate(currency value, const CurrencyCallback& callback, const Vec3& position)
{
    // Places must match exactly, so a source that has moved gets a queue of its own.
    auto queue = std::ranges::find(_queues, position, &Queue::source);
    if (queue == _queues.end())
    {
        queue = _queues.insert(queue, Queue{position});
        StartTask(Release(queue));
    }
    // Has to run before the coin is added, as it counts only those already waiting.
    const Vec3 showcase = GenerateShowcasePosition(*queue);
    queue->coins.push_back({value, callback, PlaceOf(position, {}), showcase});
}

Vec3 HUDItemAnimator::GenerateShowcasePosition(Queue& queue) const
{
    const float spacing = kCoinSpacing * _canvas.scaleFactor();
    Vec2 offset(0, 2 * spacing);
    // The coins already in the row keep their places; the fourth and later ones are scattered at
    // random about the same height.
    if (queue.coins.size() >= kLongestRow)
        return PlaceOf(queue.source,
                       offset + Vec2{GameRandom().Range(-60.0f, 60.0f), GameRandom().Range(-30.0f, 30.0f)});

    // The row is centred anew around the newcomer.
    offset.x = -0.5f * spacing * static_cast<float>(queue.coins.size());
    // At a spacing of 20 with two coins waiting, x starts at -20: they move to -20 and 0, and the
    // newcomer gets 20. Coins already released are not moved.
    for (QueuedAnimation& waiting : queue.coins)
    {
        waiting.showcasePosition = PlaceOf(queue.source, offset);
        offset.x += spacing;
    }
    return PlaceOf(queue.source, offset);
}

Vec3 HUDItemAnimator::PlaceOf(const Vec3& position, const Vec2& pixels) const
{
    return OnCanvas(*_spawner.parent(), UIUtils::TranslateByPixels(position, pixels, &_canvas));
}

Task HUDItemAnimator::Release(std::list<Queue>::iterator queue)
{
    do
    {
        // The wait comes before the first look at the queue, which is still empty when the task is
        // started.
        co_await Seconds(_defaultDelay);
        StartAnimation(queue->coins.front());
        queue->coins.pop_front();
    } while (!queue->coins.empty());
    // The list leaves the iterators of other tasks valid here. The next promise from this place
    // starts a new queue.
    _queues.erase(queue);
}

void HUDItemAnimator::StartAnimation(const QueuedAnimation& animation)
{
    ItemCollectAnimator* coin = _spawner.GetInstance();
    // The share is not paid here; its callback goes when the caller removes the entry.
    if (coin == nullptr || !coin->isActiveAndEnabled())
        return;
    // The callback and value are copied, because the queue entry is removed right after this call
    // while the coin is still in flight.
    const auto pay = [this, payOut = animation.callback, value = animation.value] {
        payOut(value);
        onItemLanded.Raise();
    };
    // Set before the animation starts, which moves the coin from wherever it stands.
    coin->transform().SetLocalPosition(animation.startPosition);
    coin->StartAnimation(animation.showcasePosition, _spawner.animationTarget().animationTarget(), {*this, pay});
}

} // namespace Nimbo::UI
