/*
 * Splits the work in two: pointer handlers only record flags, and OnLateUpdate turns those flags
 * into a tint once a frame and fades the target towards it. Button, Toggle and Slider put their
 * action behind Accepts, so a control that is not interactable still tracks hovering and pressing
 * but does nothing. Changes made by pointer and by code share one setter, which updates the
 * visuals before it raises the event.
 */
#include "platform/widgets/Selectable.h"

#include "platform/base/Time.h"
#include "platform/widgets/Canvas.h"

namespace Nimbo {

Selectable::Selectable(Graphic* targetGraphic, const SelectableColors& colors) : _target(targetGraphic), _colors(colors)
{
    if (targetGraphic != nullptr)
        targetGraphic->SetRaycastTarget(true);
}

bool Selectable::IsInteractable() const
{
    if (!_interactable)
        return false;
    // Starts at the control's own object, so a group beside it counts too. One enabled group that
    // is not interactable is enough; an interactable group nested inside it cannot override that.
    for (const SceneObject* above = &object(); above != nullptr; above = above->parent())
    {
        auto* element = above->Get<RectTransform>();
        const CanvasGroup* group = element != nullptr ? element->neighbours().group : nullptr;
        if (group != nullptr && group->enabled() && !group->interactable())
            return false;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& event)
{
    _pressed = _pressed || event.button == MouseButton::Left;
}

void Selectable::OnPointerUp(PointerEventData& event)
{
    _pressed = _pressed && event.button != MouseButton::Left;
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/)
{
    _hovered = true;
}

void Selectable::OnPointerExit(PointerEventData& /*event*/)
{
    _hovered = false;
}

void Selectable::OnDisable()
{
    _pressed = false;
    _hovered = false;
    // Without this, a control enabled again would fade from the tint it had when it was disabled.
    _shown.reset();
}

void Selectable::OnLateUpdate()
{
    if (!_target)
        return;
    Color tint = _colors.normal;
    float saturation = 1;
    // The order matters: a toggle that is on keeps its selected tint even when not interactable.
    // Pressed shows only under the pointer, so dragging off drops the tint while _pressed stays
    // set until release.
    if (isSelected())
        tint = _colors.selected;
    else if (!IsInteractable())
        std::tie(tint, saturation) = std::pair(_colors.disabled, _colors.disabledSaturation);
    else if (_hovered)
        tint = _pressed ? _colors.pressed : _colors.highlighted;
    tint = tint.Shaded(_colors.colorMultiplier);

    if (_shown && _colors.fadeDuration > 0)
    {
        // The largest change per channel this frame: 0.02 s of a 0.1 s fade gives 0.2, so going
        // from 0 to 1 takes five frames.
        const float step = Time::deltaTime() / _colors.fadeDuration;
        for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            tint.*channel = MoveTowards(_shown->first.*channel, tint.*channel, step);
        saturation = MoveTowards(_shown->second, saturation, step);
    }
    _shown.emplace(tint, saturation);
    _target->SetTint(tint, saturation);
}

void Button::OnPointerClick(PointerEventData& event)
{
    if (Accepts(event))
        onClick.Raise();
}

Toggle::Toggle(Graphic* targetGraphic, SceneObject* mark, const SelectableColors& colors)
    : Selectable(targetGraphic, colors), _mark(mark)
{
    // The flag is already false; the call is there to hide the mark.
    SetIsOnWithoutNotify(false);
}

void Toggle::SetIsOn(bool on)
{
    if (on == _isOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    _isOn = on;
    if (_mark)
        _mark->SetActive(on);
}

void Toggle::OnPointerClick(PointerEventData& event)
{
    if (Accepts(event))
        SetIsOn(!_isOn);
}

Slider::Slider(RectTransform& fill, Graphic* targetGraphic) : Selectable(targetGraphic), _fill(fill)
{
    ShowValue();
}

void Slider::SetValue(float value)
{
    value = Clamp01(value);
    // Compares after clamping, so setting 1.5 on a slider that is at 1 raises nothing.
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    // A press counts as a drag, so the value jumps to the pointer: on a track from 100 to 300, a
    // press at 250 gives 0.75.
    OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event)
{
    const Rect track = rectTransform().ScreenRect();
    if (Accepts(event))
        SetValue(InverseLerp(track.min.x, track.max.x, event.position.x));
}

void Slider::ShowValue()
{
    _fill.SetAnchors({0, 0}, {_value, 1});
}

} // namespace Nimbo
