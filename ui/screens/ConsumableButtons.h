// The shop's buttons that sell a speed-up or a time travel for super cash.
#pragma once

#include "game/core/DependencyResolver.h"
#include "ui/hud/CurrencyButton.h"

namespace Nimbo {
class ConsumableProductConfig;
class GameSimulator;
class LifecycleManager;
class TimedBooster;
} // namespace Nimbo

namespace Nimbo::UI {

class ButtonTransition;

// Bind its spent event to Consume.
class ConsumableProductButton : public CurrencyButton
{
public:
    struct Item
    {
        const ConsumableProductConfig& product;
        Label& minutesText;
        // Optional.
        Handle<Label> valueText;
        // Turns grey with the button.
        Selectable& buttonImage;
    };

    ConsumableProductButton(const Parts& parts, const Item& item) : CurrencyButton(parts), _item(item) {}

    // With the product's price.
    CurrencyEvent onProductConsumed;

    const ConsumableProductConfig& consumableProduct() const { return _item.product; }
    const std::string& minutes() const { return _item.minutesText.text(); }
    void SetMinutes(std::string_view text) { _item.minutesText.SetText(text); }

    void UpdateInteractability() override;
    virtual void Consume();
    void ResetPrice();

protected:
    void OnEnable() override;

private:
    Item _item;
};

// One speed-up runs at a time. The button of the one that does shows its time left.
class SpeedUpTimeButton final : public ConsumableProductButton
{
public:
    SpeedUpTimeButton(const Parts& parts, const Item& item, TimedBooster& booster);

    bool CanInteract() const;
    void Consume() override;
    void BoostTime();
    void Refresh();

private:
    void OnEnable() override;

    TimedBooster& _booster;
    Handle<ButtonTransition> _buttonTransition;
};

// It can be pressed only during play, so not before the last time travel has been paid out.
class TimeTravelButton final : public ConsumableProductButton, public Dependent
{
public:
    TimeTravelButton(const Parts& parts, const Item& item);

    void Consume() override;
    void WarpTime();

private:
    void OnWake() override { DependencyResolver::ResolveDependencies(*this); }
    bool CanInteract() const;

    Resolve<GameSimulator> _gameSimulator;
    Resolve<LifecycleManager> _lifecycle;
};

} // namespace Nimbo::UI
