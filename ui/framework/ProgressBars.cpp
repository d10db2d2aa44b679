/*
 * Passes progress, text and on/off state to the widgets that draw them, keeping a copy where the
 * widget is not asked for it later.
 */
#include "ui/framework/ProgressBars.h"

namespace Nimbo::UI {

void AbsProgressBar::SetValue(std::string_view value)
{
    if (_valueText)
        _valueText->SetText(value);
}

void ImageProgressBar::SetProgress(float progress)
{
    _progress = progress;
    UpdateGraphic();
}

void ImageProgressBar::SetFillMethod(Image::FillMethod method)
{
    _fillMethod = method;
    _image.SetFillMethod(method);
}

void ImageProgressBar::OnEnable()
{
    _image.SetType(Image::Type::Filled);
    _image.SetFillMethod(_fillMethod);
    UpdateGraphic();
}

void StarProgressBar::SetProgress(float progress)
{
    _progress = progress;
    // The lit count is rounded down: 0.5 of five stars is 2.5, so stars 0 and 1 are lit.
    for (int i = 0; i < std::ssize(_images); ++i)
        _images[i]->SetInteractable(i < value());
}

void SimpleToggle::SetState(bool state)
{
    _state = state;
    RefreshState();
}

void SimpleToggle::ToggleState()
{
    SetState(!_state);
    // Raised after the change, so handlers see the new state.
    onStateChanged.Raise(_state);
}

void SimpleToggle::RefreshState()
{
    _background.SetEnabled(_state);
    _handler1.SetEnabled(!_state);
    _handler2.SetEnabled(_state);
}

} // namespace Nimbo::UI
