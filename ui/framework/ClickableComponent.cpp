/*
 * Follows a press from pointer down to release and tells clicks, long clicks and drags apart. The
 * press is kept in one PointerTracking that all clickables share, and a component acts on raw
 * input only while it owns the tracked pointer. OnPointerDown takes ownership, schedules the two
 * long-press steps and starts listening; movement, pressure, time or the end of the input settle
 * the outcome, and ReleasePointer undoes it all. The subclasses build button repetition and clicks
 * on world objects on top of this.
 */
#include "ui/framework/ClickableComponent.h"

#include "game/core/Utils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/InputModule.h"

namespace Nimbo::UI {
namespace {

using enum ClickableComponent::LongClickState;

// State of the one press in progress. An empty owner means that nobody holds it; the distance
// stays after a release until the next press overwrites it.
struct PointerTracking
{
    Handle<ClickableComponent> owner;
    // The mouse's id also stands for no pointer.
    int pointerId = kMousePointerId;
    ClickableComponent::LongClickState longClickState = NONE;
    Vec2 downInput{};
    float totalPointerDistance = 0;
};

PointerTracking& Tracking()
{
    return Runtime::Service<PointerTracking>();
}

} // namespace

void ClickableComponent::SetInteractable(bool interactable)
{
    // The hook runs before the field changes, so interactable() still gives the old value inside
    // it.
    if (interactable != _interactable)
        OnInteractableStateChanged(interactable);
    _interactable = interactable;
}

bool ClickableComponent::isDetectingLongClick()
{
    return Tracking().longClickState == STARTED;
}

int ClickableComponent::trackedPointerId()
{
    return Tracking().pointerId;
}

Vec2 ClickableComponent::trackedPosition()
{
    return InputModule::GetPosition(trackedPointerId());
}

void ClickableComponent::OnPointerClick(PointerEventData& event)
{
    // A flick can move and end within one frame, before any distance has been measured.
    const PointerTracking& tracking = Tracking();
    const float moved = std::max(tracking.totalPointerDistance, glm::distance(event.position, event.pressPosition));
    // These presses are dropped altogether: they do not go on to the ancestors either.
    if (tracking.longClickState == DETECTED || moved >= _tolerance || event.pointerId != tracking.pointerId)
        return;

    if (_interactable && OnClick(event))
        onClickDelegate.Raise(*this);
    else
        BubblePointerEvent(object().parent(), &IPointerClickHandler::OnPointerClick, event);
}

void ClickableComponent::OnPointerDown(PointerEventData& event)
{
    if (!_interactable)
    {
        BubblePointerEvent(object().parent(), &IPointerDownHandler::OnPointerDown, event);
        return;
    }
    PointerTracking& tracking = Tracking();
    // While finger 0 is tracked, finger 1 is turned away here. A release puts the mouse's id back,
    // which lets the next finger in.
    if (tracking.pointerId >= 0 && event.pointerId >= 0)
        return;

    // The old owner must let go before the assignment below, because ReleasePointer clears the
    // shared tracking and would wipe the new press.
    if (tracking.owner)
        tracking.owner->ReleasePointer();
    // The members not named here return to their defaults, so no distance or long-click state
    // carries over from the last press.
    tracking = {.owner = this, .pointerId = event.pointerId, .downInput = event.pressPosition};
    OnPointerInteraction();
    // OnPointerInteraction can be overridden and may have given the pointer up, so ownership is
    // checked again before anything is scheduled.
    if (event.button == MouseButton::Middle || !IsTracking(event.pointerId))
        return;

    tracking.longClickState = WAITING;
    // Both delays count from the press: by default the long press starts at 0.2 s and is decided
    // at 0.6 s.
    Invoke({*this, &ClickableComponent::StartLongPress}, LONG_CLICK_START_TIME);
    Invoke({*this, &ClickableComponent::CheckLongPress}, GetLongClickTime());
    InputModule::Events& input = InputModule::events();
    input.onInputStart.Add(*this, &ClickableComponent::OnInputStart);
    input.onInput.Add(*this, &ClickableComponent::OnInput);
    input.onInputEnd.Add(*this, &ClickableComponent::OnInputEnd);
}

void ClickableComponent::OnPointerExit(PointerEventData& event)
{
    if (!_cancelOnPointerExit)
        return;
    // The long press is cancelled first, while this still owns the pointer; OnInputEnd then
    // releases it, after which IsTracking would fail.
    OnInputToleranceExceeded(event.pointerId);
    OnInputEnd(event.pointerId, true);
}

void ClickableComponent::OnCancel(PointerEventData& event)
{
    if (IsTracking(event.pointerId))
        OnInputEnd(event.pointerId, true);
    else
        BubblePointerEvent(object().parent(), &ICancelHandler::OnCancel, event);
}

void ClickableComponent::OnWake()
{
    _tolerance = Utils::GetTouchSlopTolerance();
    // Elements of the interface give up the press when the pointer leaves them; things in the
    // world go by the distance moved instead.
    _cancelOnPointerExit = object().Get<RectTransform>() != nullptr;
}

// Or a finger that is lifted after this has gone would keep every other clickable deaf.
void ClickableComponent::OnDisable()
{
    // Another clickable may hold the pointer, and its press must survive this one being disabled.
    if (Tracking().owner == this)
        ReleasePointer();
}

void ClickableComponent::OnInput(int pointerId)
{
    if (!IsTracking(pointerId))
        return;
    PointerTracking& tracking = Tracking();
    // The mouse reports a pressure of 1, below the 3 needed, so this shortcut is for fingers
    // alone.
    if (tracking.longClickState == STARTED && InputModule::GetPressure(pointerId) >= LONG_CLICK_PRESSURE)
    {
        tracking.longClickState = DETECTED;
        // Without this the scheduled CheckLongPress would run a second time at its due moment.
        CancelSteps();
        CheckLongPress();
        return;
    }
    // Once the tolerance is reached the distance is frozen, so moving back to the start does not
    // turn a drag into a click again.
    if (tracking.totalPointerDistance >= _tolerance)
        return;
    // This is the straight distance from the press point, not the path: 5 pixels right and 5 back
    // measure 0.
    tracking.totalPointerDistance = glm::distance(tracking.downInput, InputModule::GetPosition(pointerId));
    if (!_cancelOnPointerExit && tracking.totalPointerDistance >= _tolerance)
        OnInputToleranceExceeded(pointerId);
}

void ClickableComponent::OnInputToleranceExceeded(int pointerId)
{
    if (IsTracking(pointerId))
        CancelLongPress();
}

void ClickableComponent::OnInputEnd(int pointerId, bool /*canceled*/)
{
    if (IsTracking(pointerId))
        ReleasePointer();
}

bool ClickableComponent::IsTracking(int pointerId) const
{
    return Tracking().owner == this && Tracking().pointerId == pointerId;
}

void ClickableComponent::StartLongPress()
{
    Tracking().longClickState = STARTED;
    OnBeforeLongClick();
}

void ClickableComponent::CheckLongPress()
{
    PointerTracking& tracking = Tracking();
    PointerEventData* pointer = InputModule::GetPointerData(tracking.pointerId);
    // The press must still be down, and within the tolerance, when the time is up.
    if (pointer != nullptr && tracking.totalPointerDistance < _tolerance &&
        InputModule::GetInputPressed(tracking.pointerId))
    {
        tracking.longClickState = DETECTED;
        OnLongClick(*pointer);
        return;
    }
    // It goes on listening, so that the end of the input frees the pointer wherever that happens.
    tracking.longClickState = NONE;
    OnCancelLongClick();
}

void ClickableComponent::CancelLongPress()
{
    // The state is cleared before the hooks run, so a nested call finds NONE and does not notify
    // twice. WAITING calls no hook, since OnBeforeLongClick has not run yet.
    const LongClickState state = std::exchange(Tracking().longClickState, NONE);
    CancelSteps();
    if (state == STARTED)
        OnCancelLongClick();
    else if (state == DETECTED)
        OnLongClickEnded();
}

void ClickableComponent::CancelSteps()
{
    CancelInvoke({*this, &ClickableComponent::StartLongPress});
    CancelInvoke({*this, &ClickableComponent::CheckLongPress});
}

void ClickableComponent::ReleasePointer()
{
    // The hooks in here run while the owner and the pointer id are still set.
    CancelLongPress();
    StopListening();
    Tracking().owner = nullptr;
    Tracking().pointerId = kMousePointerId;
}

void ClickableComponent::StopListening()
{
    InputModule::Events& input = InputModule::events();
    input.onInputStart.Remove(*this, &ClickableComponent::OnInputStart);
    input.onInput.Remove(*this, &ClickableComponent::OnInput);
    input.onInputEnd.Remove(*this, &ClickableComponent::OnInputEnd);
}

bool ButtonAccelerator::OnLongClick(PointerEventData& /*event*/)
{
    _repeating = StartTask(Repeat());
    return true;
}

Task ButtonAccelerator::Repeat()
{
    constexpr float kShortestWait = 0.05f;
    const Handle<Button> button = object().Get<Button>();
    // The first click comes at once, then the waits shrink: 0.25 s, 0.2 s, 0.167 s, down to 0.05 s
    // from n = 20. The button may vanish during a wait, so its handle is tested in each round.
    for (int n = 4; button && Tracking().longClickState == DETECTED; ++n)
    {
        if (button->IsInteractable())
            button->onClick.Raise();
        co_await Seconds(std::max(kShortestWait, 1 / static_cast<float>(n)));
    }
}

void GameObjectClickHandler::OnEnable()
{
    // Without a collider no raycast finds this object, so it examines every input that starts.
    if (_mode == Mode::NoCollider)
        InputModule::events().onInputStart.Add(*this, &GameObjectClickHandler::TakePointerOver);
}

void GameObjectClickHandler::OnDisable()
{
    ClickableComponent::OnDisable();
    InputModule::events().onInputStart.Remove(*this, &GameObjectClickHandler::TakePointerOver);
}

bool GameObjectClickHandler::OnClick(PointerEventData& event)
{
    onClick.Raise(event);
    return true;
}

bool GameObjectClickHandler::OnLongClick(PointerEventData& event)
{
    onLongClick.Raise(event);
    return true;
}

void GameObjectClickHandler::OnInputEnd(int pointerId, bool canceled)
{
    PointerEventData* pointer = InputModule::GetPointerData(pointerId, true);
    // A canceled input, or one that ends outside the radius or behind what the ray hit, gives no
    // click.
    if (_mode == Mode::NoCollider && !canceled && IsTracking(pointerId) && pointer != nullptr && IsEligible(*pointer))
    {
        pointer->pointerPress = &object();
        pointer->eligibleForClick = true;
        // The click has to go out before the base call below: that releases the pointer, and
        // OnPointerClick rejects a finger that is no longer tracked.
        SendPointerEvent(&object(), &IPointerClickHandler::OnPointerClick, *pointer);
        SendPointerEvent(&object(), &IPointerUpHandler::OnPointerUp, *pointer);
    }
    ClickableComponent::OnInputEnd(pointerId, false);
}

void GameObjectClickHandler::TakePointerOver(int pointerId)
{
    PointerEventData* pointer = InputModule::GetPointerData(pointerId);
    // One that would not take the press must leave it with whoever has it.
    if (pointer == nullptr || !interactable() || !IsEligible(*pointer))
        return;
    // The cancel must precede the press. A clickable that owns this finger releases it on the
    // cancel; otherwise OnPointerDown would refuse the finger as a second one.
    BubblePointerEvent(pointer->pointerPress.get(), &ICancelHandler::OnCancel, *pointer);
    pointer->pointerPress = &object();
    SendPointerEvent(&object(), &IPointerDownHandler::OnPointerDown, *pointer);
}

// Depth is measured along the ray, as the hit's is: the distance from an orthographic camera grows towards the edges of
// the screen, and would put the object behind the ground there.
bool GameObjectClickHandler::IsEligible(const PointerEventData& pointer) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        return false;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    const Vec3 toObject = transform().position() - ray.origin;
    // For a ray direction of length 1, the cross product gives the distance from the ray and the
    // dot product the depth along it. With a radius of 2, an object 1.5 off the ray at depth 30
    // counts if the hit lies beyond 28.
    return glm::length(glm::cross(ray.direction, toObject)) <= _clickRadius &&
           std::abs(glm::dot(ray.direction, toObject)) - _clickRadius < pointer.pointerCurrentRaycast.distance;
}

} // namespace Nimbo::UI
