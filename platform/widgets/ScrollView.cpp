/*
 * Moves the content inside a viewport by dragging, by wheel and by its own momentum. While a
 * pointer drags, OnDrag places the content and OnLateUpdate measures its speed; after the release,
 * Glide spends that speed, works off the remaining wheel distance and pulls the content back
 * within ScrollRange. All of them work on the content's anchored position.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/base/Time.h"
#include "platform/widgets/Canvas.h"

namespace Nimbo {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 2.6f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kWheelEase = 18;
constexpr float kVelocityTracking = 20;
constexpr float kWheelNotch = 140;
constexpr float kMaxStretch = 260;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
// A press on a list that moves faster than this only stops it.
constexpr float kFlingSpeed = 400;

float Share(float rate, float deltaTime)
{
    // Easing by this share is independent of the frame rate, since two half steps leave as much as
    // one whole step. It stays below 1, so nothing overshoots: rate 14 over 1/60 s gives about
    // 0.21.
    return 1 - std::exp(-rate * deltaTime);
}

} // namespace

Rect ScrollView::ScrollRange() const
{
    // Content 1000 high in a viewport of 600 may sit at y from 0 to 400; content that fits has no
    // range.
    const Vec2 hidden = glm::max(_content.size() - _viewport.size(), 0.0f);
    return {{-hidden.x, 0}, {0, hidden.y}};
}

void ScrollView::StopMovement()
{
    _velocity = {};
    _wheelToGo = {};
}

void ScrollView::OnPotentialDrag(PointerEventData& event)
{
    // The speed must be read before StopMovement clears it.
    if (!isDragging() && glm::length(_velocity) > kFlingSpeed)
        event.eligibleForClick = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event)
{
    if (event.button != MouseButton::Left || isDragging())
        return;
    _dragPointer = event.pointerId;
    // Measured from where the pointer was before this event's delta, so that the first drag step
    // is not lost.
    _grip = _content.anchoredPosition() - ToViewport(event.position - event.delta);
    onPlayerScroll.Raise();
}

void ScrollView::OnDrag(PointerEventData& event)
{
    if (_dragPointer != event.pointerId)
        return;
    const Rect range = ScrollRange();
    const Vec2 wanted = ToViewport(event.position) + _grip;
    const Vec2 inside = glm::clamp(wanted, range.min, range.max);
    const Vec2 beyond = (wanted - inside) / 2.0f;
    // Past the end the content follows at half the distance or less and never gets beyond
    // kMaxStretch: pulled 520 too far, beyond is 260 and the content stretches by 130.
    const Vec2 stretched = inside + beyond * kMaxStretch / (glm::abs(beyond) + kMaxStretch);
    _content.SetAnchoredPosition(glm::mix(_content.anchoredPosition(), stretched, _moves));
}

void ScrollView::OnEndDrag(PointerEventData& event)
{
    if (_dragPointer == event.pointerId)
        _dragPointer.reset();
}

void ScrollView::OnScroll(PointerEventData& event)
{
    const Vec2 notches = vertical() ? -event.scrollDelta : Vec2(event.scrollDelta.y - event.scrollDelta.x, 0);
    const Rect range = ScrollRange();
    const Vec2 position = _content.anchoredPosition();
    // The goal is clamped, not the step: at 350 of 400, a notch of 140 leaves 50 to go. Quick
    // notches add up.
    _wheelToGo = glm::clamp(position + _wheelToGo + notches * kWheelNotch, range.min, range.max) - position;
    _velocity = {};
    onPlayerScroll.Raise();
}

void ScrollView::OnDisable()
{
    // A drag left set would keep Glide from running and new drags from starting.
    _dragPointer.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    const float deltaTime = Time::deltaTime();
    if (!isDragging())
        Glide(deltaTime);

    const Vec2 position = _content.anchoredPosition();
    const Vec2 moved = position - std::exchange(_lastPosition, position);
    // Smoothed over several frames, so one uneven frame does not decide the fling, and a pointer
    // held still lets the speed fade.
    if (isDragging() && deltaTime > 0)
        _velocity = Lerp(_velocity, moved / deltaTime, Share(kVelocityTracking, deltaTime));
    if (moved != Vec2(0))
        onValueChanged.Raise();
}

void ScrollView::Glide(float deltaTime)
{
    const Rect range = ScrollRange();
    Vec2 position = _content.anchoredPosition();
    for (const int axis : {0, 1})
    {
        if (!_moves[axis])
            continue;
        float& toGo = _wheelToGo[axis];
        // Easing alone would never arrive, so the last bit is taken whole.
        const float wheel = std::abs(toGo) < kRestDistance ? toGo : toGo * Share(kWheelEase, deltaTime);
        toGo -= wheel;
        position[axis] += wheel + _velocity[axis] * deltaTime;

        const float beyond = position[axis] - std::clamp(position[axis], range.min[axis], range.max[axis]);
        position[axis] -= std::abs(beyond) < kRestDistance ? beyond : beyond * Share(kSpring, deltaTime);
        // The stronger friction ends a fling soon after it passes the end, leaving the spring to
        // bring the content back.
        _velocity[axis] *= 1 - Share(beyond == 0 ? kFriction : kFrictionPastEnd, deltaTime);
        if (std::abs(_velocity[axis]) < kRestSpeed)
            _velocity[axis] = 0;
    }
    if (position != _content.anchoredPosition())
        _content.SetAnchoredPosition(position);
}

Vec2 ScrollView::ToViewport(Vec2 screenPosition) const
{
    const std::optional<ScreenPlacement> placement = Canvas::PlacementOf(_viewport.object());
    return placement ? placement->ToLocal(screenPosition) : screenPosition;
}

} // namespace Nimbo
