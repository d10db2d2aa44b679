/*
 * Keeps a price button in step with the bank. Setting a price or a change in the balance of the
 * same currency leads to UpdateInteractability, which sets the button's flag and its shine. A
 * click asks the owner's condition again and hands the price to the bank together with the event
 * to call.
 */
#include "ui/hud/CurrencyButton.h"

#include "game/core/Utils.h"
#include "platform/base/Log.h"

namespace Nimbo::UI {

Sprite SpriteOf(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::SuperCash:
        return Sprite("super_cash_banknote");
    case CurrencyType::ResearchPoints:
        return Sprite("research_point");
    case CurrencyType::Coin:
        break;
    }
    // Coins, and any value the switch does not list, end here.
    return Sprite("coin");
}

void CurrencyButton::SetAmount(currency amount)
{
    // Stored before the update below, which asks the bank about this amount.
    _amount = amount;
    _parts.text.SetText(amount == 0 ? Utils::Translate("Button.Free") : amount.ToString("###.#"));
    UpdateInteractability();
    _parts.icon.SetSprite(SpriteOf(amount.type()));
    // A free button shows no currency beside its word.
    _parts.icon.object().SetActive(amount != 0);
}

void CurrencyButton::SetCanSpend(bool canSpend)
{
    _parts.button.SetInteractable(canSpend);
    if (_parts.shine)
        canSpend ? _parts.shine->Play() : _parts.shine->Stop();
}

void CurrencyButton::UpdateInteractability()
{
    // Nothing here watches canInteract, so its owner must call this when the answer changes.
    // Without a bank the flag stays as it was.
    if (_parts.bank)
        SetCanSpend(_parts.bank->CanSpend(_amount) && IsAllowed());
}

void CurrencyButton::OnClick()
{
    // The button's own flag may be a frame old, and a held button clicks without looking at it.
    if (_parts.bank && IsAllowed())
        _parts.bank->SpendAndCall(_amount, onCurrencySpent);
}

void CurrencyButton::OnEnable()
{
    if (_parts.bank)
        _parts.bank->RegisterForChanges({*this, &CurrencyButton::OnCurrencyStateChanged});
    else
        Log::Warning("No bank reference found in {0}.", name());
}

void CurrencyButton::OnDisable()
{
    // Has to name the same object and method as the registration in OnEnable.
    if (_parts.bank)
        _parts.bank->UnregisterFromChanges({*this, &CurrencyButton::OnCurrencyStateChanged});
}

void CurrencyButton::OnCurrencyStateChanged(currency ownedAmount)
{
    // The price can be in one currency only, so balances of others cannot affect it.
    if (ownedAmount.type() == _amount.type())
        UpdateInteractability();
}

} // namespace Nimbo::UI
