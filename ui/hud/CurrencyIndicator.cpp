/*
 * Shows a bank balance and counts towards each new one. Balances arrive through OnAmountChanged,
 * Animate starts the count and the bounce, and OnCounted writes each step to the label. The value
 * last counted is kept as the start of the next count, so a restart carries on from there.
 */
#include "ui/hud/CurrencyIndicator.h"

#include "platform/base/Time.h"
#include "platform/widgets/Label.h"

namespace Nimbo::UI {

CurrencyIndicator::CurrencyIndicator(Bank& bank, CurrencyType type, Label& text, Transform& icon,
                                     float animationDuration)
    : ConnectorClient(bank), _currencyType(type), _text(text), _animationTarget(icon),
      _bounceInterpolator(icon, BounceInterpolator(), 0.3f),
      _interpolator(DecelerateInterpolator(2.5f), animationDuration)
{}

void CurrencyIndicator::RefreshValue()
{
    // A running count already updates the label, and a jump to the balance would break it.
    if (animating())
        return;
    _currentValue = connector().Get(_currencyType);
    SetDisplayedValue(_currentValue);
}

void CurrencyIndicator::SetDisplayedValue(currency value)
{
    if (value.type() == _currencyType)
        _text.SetText(value.ToString());
}

bool CurrencyIndicator::CanAnimate(currency value) const
{
    return object().activeInHierarchy() && value.type() == _currencyType;
}

void CurrencyIndicator::Animate(currency value)
{
    if (!CanAnimate(value))
        return;
    StopAnimation();
    const CurrencyCallback show(*this, &CurrencyIndicator::OnCounted);
    // The argument served only to check the currency; the goal is read from the bank. A count from
    // 100 to 200 that is interrupted at 150 by a balance of 300 goes on from 150 to 300.
    _interpolator.Transform(
        *this, {std::make_shared<CurrencyInterpolation>(_currentValue, connector().Get(_currencyType), show)});
    PlayAnimation();
}

void CurrencyIndicator::OnAmountChanged(currency balance)
{
    if (!CanAnimate(balance))
        return;
    // A frame full of credits restarts the count once more at its end, not once for each.
    const std::int64_t frame = Time::frameCount();
    // With three balances in one frame, the first starts a count and the other two only set the
    // flag, so there are two restarts, not three.
    if (std::exchange(_countedInFrame, frame) == frame)
        _changed = true;
    else
        Animate(balance);
}

void CurrencyIndicator::OnDisable()
{
    // A restart left pending would otherwise run after the next enabling, which reads the balance
    // afresh anyway.
    _changed = false;
    StopAnimation();
}

void CurrencyIndicator::OnLateUpdate()
{
    if (std::exchange(_changed, false))
        Animate(connector().Get(_currencyType));
}

void CurrencyIndicator::StopAnimation()
{
    // The next bounce takes its goal from the icon's current scale. Begun at 1.1 in mid-bounce, it
    // would aim at 1.265 instead of 1.15, and the icon could grow with each restart.
    if (_bounceInterpolator.isTransforming())
        _bounceInterpolator.Finish();
    _interpolator.Stop();
}

void CurrencyIndicator::PlayAnimation()
{
    _bounceInterpolator.TransformScale(*this, _animationTarget.localScale() * 1.15f);
    onAnimationStarted.Raise();
}

void CurrencyIndicator::OnConnect(Bank& bank)
{
    RefreshValue();
    bank.RegisterBankListener(*this);
}

void CurrencyIndicator::OnCounted(currency value)
{
    // Steps that give the same value again leave the label alone.
    if (std::exchange(_currentValue, value) != value)
        SetDisplayedValue(value);
}

} // namespace Nimbo::UI
