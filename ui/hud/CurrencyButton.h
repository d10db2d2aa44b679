// A button that costs money. It shows its price, can be pressed only while the bank can pay, and spends when it is.
#pragma once

#include "game/economy/Bank.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/RecyclerLayout.h"

namespace Nimbo::UI {

// The picture of a currency.
Sprite SpriteOf(CurrencyType type);

// Bind the button's click to OnClick, and onCurrencySpent to whatever is paid for.
class CurrencyButton : public Component
{
public:
    struct Parts
    {
        Handle<Bank> bank;
        Button& button;
        // The caption, which is optional, and the price.
        Handle<Label> label;
        Label& text;
        Image& icon;
        // With one, it shines while it is affordable.
        Handle<ShineEffect> shine;
    };

    explicit CurrencyButton(const Parts& parts) : _parts(parts) {}

    // A further condition that the owning screen may set. It is asked again at the click.
    Callback<bool()> canInteract;
    Event<> onCurrencySpent;

    Button& button() const { return _parts.button; }
    currency amount() const { return _amount; }
    void SetAmount(currency amount);
    const std::string& text() const { return _parts.label->text(); }
    void SetText(std::string_view text) { _parts.label->SetText(text); }

    bool canSpend() const { return _parts.button.interactable(); }
    void SetCanSpend(bool canSpend);
    virtual void UpdateInteractability();

    void OnClick();

protected:
    // Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsAllowed() const { return !canInteract || canInteract(); }
    void OnCurrencyStateChanged(currency ownedAmount);

    Parts _parts;
    currency _amount;
};

class CurrencyListItem : public RecyclerItem
{};

} // namespace Nimbo::UI
