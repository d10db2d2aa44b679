// The counter of one currency. It counts up or down to each new balance and bounces its icon. The first balance that
// the bank announces in a frame restarts the count at once; those that follow in the same frame are gathered, and the
// count restarts once more, at the end of that frame, towards the last.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/economy/Bank.h"
#include "ui/framework/Interpolators.h"

namespace Nimbo {
class Label;
}

namespace Nimbo::UI {

class CurrencyInterpolation final : public ValueInterpolator::Interpolation
{
public:
    CurrencyInterpolation(currency start, currency end, CurrencyCallback callback)
        : _start(start), _end(end), _callback(std::move(callback))
    {}

    void Interpolate(float factor) override { _callback(factor < 1 ? currency::Lerp(_start, _end, factor) : _end); }

private:
    currency _start;
    currency _end;
    CurrencyCallback _callback;
};

class CurrencyIndicator final : public ConnectorClient<Bank>, public IBankListener
{
public:
    CurrencyIndicator(Bank& bank, CurrencyType type, Label& text, Transform& icon, float animationDuration = 1);

    Event<> onAnimationStarted;

    CurrencyType currencyType() const { return _currencyType; }
    bool animating() const { return _interpolator.isTransforming(); }
    // The icon, which flying coins aim at.
    Transform& animationTarget() const { return _animationTarget; }

    // Shows the balance at once, unless it is counting.
    void RefreshValue();
    void SetDisplayedValue(currency value);
    bool CanAnimate(currency value) const;
    void Animate(currency value);
    void StopAnimation();
    // The bounce alone.
    void PlayAnimation();

    void OnAmountChanged(currency balance) override;

private:
    void OnConnect(Bank& bank) override;
    void OnDisconnect(Bank& bank) override { bank.UnregisterBankListener(*this); }
    void OnEnable() override { RefreshValue(); }
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnCounted(currency value);

    CurrencyType _currencyType;
    Label& _text;
    Transform& _animationTarget;
    TransformInterpolator _bounceInterpolator;
    ValueInterpolator _interpolator;
    currency _currentValue;
    // The last frame in which a balance restarted the count at once.
    std::int64_t _countedInFrame = -1;
    // A later balance of this frame has yet to restart it.
    bool _changed = false;
};

} // namespace Nimbo::UI
