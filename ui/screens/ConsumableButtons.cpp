/*
 * Sells timed speed-ups and jumps in time through currency buttons. Each Consume first reports the
 * price through the base class and then applies the effect, after the currency has been spent.
 * Whether a button can be pressed depends on shared state: the one TimedBooster for speed-ups, the
 * game's lifecycle for time travel.
 */
#include "ui/screens/ConsumableButtons.h"

#include "game/core/LifecycleManager.h"
#include "game/monetisation/Products.h"
#include "game/progression/Booster.h"
#include "game/progression/GameSimulator.h"
#include "ui/framework/ButtonTransition.h"

namespace Nimbo::UI {

void ConsumableProductButton::UpdateInteractability()
{
    CurrencyButton::UpdateInteractability();
    // Comes after the base update, so the image follows the button's current state.
    _item.buttonImage.SetInteractable(canSpend());
}

void ConsumableProductButton::Consume()
{
    onProductConsumed.Raise(_item.product.price());
}

void ConsumableProductButton::ResetPrice()
{
    SetAmount(_item.product.price());
}

void ConsumableProductButton::OnEnable()
{
    CurrencyButton::OnEnable();
    ResetPrice();
    SetMinutes(_item.product.minutesValue());
    if (_item.valueText)
        _item.valueText->SetText(_item.product.bonusValue());
}

SpeedUpTimeButton::SpeedUpTimeButton(const Parts& parts, const Item& item, TimedBooster& booster)
    : ConsumableProductButton(parts, item), _booster(booster),
      _buttonTransition(parts.button.object().Get<ButtonTransition>())
{}

bool SpeedUpTimeButton::CanInteract() const
{
    // Any running level blocks the purchase, not just the one this button sells.
    return !_booster.active();
}

void SpeedUpTimeButton::Consume()
{
    ConsumableProductButton::Consume();
    BoostTime();
}

void SpeedUpTimeButton::BoostTime()
{
    // A booster that is already running keeps its level and time.
    if (!_booster.active())
        _booster.OnUpgradeToLevel(consumableProduct().level());
    Refresh();
    UpdateInteractability();
}

void SpeedUpTimeButton::Refresh()
{
    // With the booster running at level 2, the level 2 button shows the time left and is locked,
    // while the level 1 button keeps its usual minutes.
    const bool running = _booster.active() && _booster.level() == consumableProduct().level();
    SetMinutes(running ? _booster.timeLeftDisplayShort() : consumableProduct().minutesValue());
    if (_buttonTransition)
        _buttonTransition->SetLocked(running);
}

void SpeedUpTimeButton::OnEnable()
{
    // Set before the base enables the button, so the rule is in place for any check made there.
    canInteract = {*this, &SpeedUpTimeButton::CanInteract};
    ConsumableProductButton::OnEnable();
}

TimeTravelButton::TimeTravelButton(const Parts& parts, const Item& item)
    : ConsumableProductButton(parts, item), _gameSimulator(*this), _lifecycle(*this)
{
    canInteract = {*this, &TimeTravelButton::CanInteract};
}

void TimeTravelButton::Consume()
{
    ConsumableProductButton::Consume();
    WarpTime();
}

void TimeTravelButton::WarpTime()
{
    _gameSimulator->FastForward(TimeSpan::FromMinutes(consumableProduct().minutes()));
    // Checked again at once, since the jump may have moved the game out of Play.
    UpdateInteractability();
}

bool TimeTravelButton::CanInteract() const
{
    // Also false while the lifecycle manager is unresolved.
    return _lifecycle && _lifecycle->state() == LifecycleManager::State::Play;
}

} // namespace Nimbo::UI
