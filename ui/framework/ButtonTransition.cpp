/*
 * Animates the scale of its object one step at a time. ScaleTo replaces the running transition and
 * may name the method to run at its end, which is how a release settles and how the pulse keeps
 * itself going. The pointer handlers start these steps and then hand the event to the parent
 * object when bubbling is on.
 */
#include "ui/framework/ButtonTransition.h"

#include "platform/widgets/Image.h"

namespace Nimbo::UI {

Button* ButtonTransition::button() const
{
    return _settings.button ? _settings.button.get() : object().Get<Button>();
}

void ButtonTransition::SetLocked(bool locked)
{
    if (_settings.buttonLockedColorSet && _settings.buttonUnlockedColorSet && button() != nullptr)
        button()->SetColors(locked ? *_settings.buttonLockedColorSet : *_settings.buttonUnlockedColorSet);
}

void ButtonTransition::SetShineEnabled(bool enabled)
{
    if (!_settings.shine)
        return;
    if (enabled)
        _settings.shine->Play();
    else
        _settings.shine->Stop();
}

void ButtonTransition::SetPulseEnabled(bool enabled)
{
    // Enabling a pulse that is already on must not start its cycle over.
    if (std::exchange(_pulsating, enabled) == enabled)
        return;
    if (enabled)
        TryRestartPulse();
    else
        CancelPress();
}

void ButtonTransition::OnPointerOnObject(bool on)
{
    // Only a change from on to off restarts the pulse, so an exit that follows a release does not
    // interrupt it.
    if (std::exchange(_pointerOnObject, on) && !on)
        TryRestartPulse();
}

void ButtonTransition::OnPointerDown(PointerEventData& event)
{
    if (canAnimate())
    {
        // At an animationScale of 1, BounceDown shrinks the object to 0.8 and BounceUp grows it to
        // 1.2.
        ScaleTo((_settings.animation == Animation::BounceDown ? 0.8f : 1.2f) * _settings.animationScale, 0.2f);
        OnPointerOnObject(true);
    }
    BubblePointerEvent(bubbleTarget(), &IPointerDownHandler::OnPointerDown, event);
}

void ButtonTransition::OnPointerUp(PointerEventData& event)
{
    if (_pointerOnObject)
    {
        // The release overshoots the other way, to 1.1 or 0.9, and CancelPress then brings the
        // scale back to 1.
        ScaleTo((_settings.animation == Animation::BounceDown ? 1.1f : 0.9f) * _settings.animationScale, 0.1f,
                &ButtonTransition::CancelPress);
    }
    OnPointerOnObject(false);
    BubblePointerEvent(bubbleTarget(), &IPointerUpHandler::OnPointerUp, event);
}

void ButtonTransition::OnPointerExit(PointerEventData& event)
{
    // Without a press there is no scale to undo, and a running pulse is left alone.
    if (_pointerOnObject)
        CancelPress();
    OnPointerOnObject(false);
    BubblePointerEvent(bubbleTarget(), &IPointerExitHandler::OnPointerExit, event);
}

void ButtonTransition::OnPointerClick(PointerEventData& event)
{
    BubblePointerEvent(bubbleTarget(), &IPointerClickHandler::OnPointerClick, event);
}

void ButtonTransition::OnEnable()
{
    CancelTransition(true);
    _pointerOnObject = false;
    transform().SetLocalScale(Vec3(1));
    // _pulsating outlives being disabled, so a pulse asked for in the meantime begins here.
    TryRestartPulse();
}

void ButtonTransition::ScaleTo(float scale, float duration, void (ButtonTransition::*next)())
{
    CancelTransition(true);
    // Being enabled resets the scale and starts the pulse.
    if (!isActiveAndEnabled())
        return;
    _currentTransition.emplace(transform(), DecelerateInterpolator(2), duration);
    if (next != nullptr)
        _currentTransition->onTransformationEnd().Add(*this, next);
    _currentTransition->TransformScale(*this, Vec3(scale));
}

void ButtonTransition::CancelTransition(bool anotherKicksIn)
{
    if (_currentTransition && !anotherKicksIn)
    {
        // The listeners go first, so that finishing cannot start the next step on an object that
        // is being disabled.
        _currentTransition->onTransformationEnd().RemoveAll();
        _currentTransition->Finish();
    }
    _currentTransition.reset();
}

void ButtonTransition::CancelPress()
{
    ScaleTo(1, 0.1f);
}

void ButtonTransition::TryRestartPulse()
{
    // A button that is not interactable loses the request itself: the pulse does not return with
    // interactability, only with another SetPulseEnabled(true).
    _pulsating = _pulsating && canAnimate();
    if (_pulsating)
        Pulse();
}

void ButtonTransition::Pulse()
{
    // One cycle lasts 1.6 s: 0.1 s up to 1.1 times animationScale, then 1.5 s back to 1.
    ScaleTo(1.1f * _settings.animationScale, 0.1f, &ButtonTransition::SettleAfterPulse);
}

void ButtonTransition::SettleAfterPulse()
{
    ScaleTo(1, 1.5f, &ButtonTransition::Pulse);
}

} // namespace Nimbo::UI
