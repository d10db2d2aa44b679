/*
 * Shows store products as buttons that follow the state of the IAPManager. A click starts a
 * purchase, and the listener callbacks then refresh the button and report a completed one. Refresh
 * derives everything from the catalogue and the pending purchases, so it can be called at any time
 * once a product is set. The special offer adds a description of its contents, and the
 * notification button shows only while its product is not active.
 */
#include "ui/screens/IAPButtons.h"

#include "game/core/Utils.h"
#include "game/progression/Booster.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/screens/RewardedAdButton.h"

namespace Nimbo::UI {

void IAPButton::SetIap(IAPDefinition& product)
{
    _product = &product;
    Refresh();
}

void IAPButton::OnClick()
{
    _parts.iapManager.InitiatePurchase(productId());
    // Picks up a purchase that is now pending, which locks the button and starts the dots.
    Refresh();
}

void IAPButton::Refresh()
{
    const IAPManager& store = _parts.iapManager;
    // The catalogue is asked first, so a missing product becomes null and shows as unavailable.
    const StoreProduct* product = store.HasProductInCatalog(productId()) ? store.GetProduct(productId()) : nullptr;
    ShowState(product != nullptr, store.HasPendingPurchase(productId()));
    // Only the first reward is counted here.
    if (_parts.itemCountLabel && !_product->rewards().empty())
        _parts.itemCountLabel->SetText(FormatNumber(_product->rewards().front().value(), "0"));
    if (product != nullptr)
        _parts.priceLabel.SetText(product->localizedPrice);
}

void IAPButton::EnableNotification(bool enabled)
{
    if (_parts.shine)
        enabled ? _parts.shine->Play() : _parts.shine->Stop();
}

void IAPButton::OnEnable()
{
    Refresh();
    _parts.iapManager.RegisterListener(*this);
}

void IAPButton::OnProductPurchased(const StoreProduct& product)
{
    // The manager reports purchases of other products too, so those are filtered out by id.
    if (product.id != productId())
        return;
    Refresh();
    onProductPurchased.Raise(*this, *_product);
}

void IAPButton::OnPurchasingError(const StoreProduct* product)
{
    // Without a product the error cannot be tied to one, so the button shows as unavailable and
    // stops waiting.
    if (product == nullptr)
        ShowState(false, false);
    else if (product->id == productId())
        Refresh();
}

// A product that is both available and pending shows its price and the moving dots, but cannot be
// pressed.
void IAPButton::ShowState(bool available, bool pending)
{
    _parts.priceLabel.object().SetActive(available);
    _parts.unavailableLabel.object().SetActive(!available);
    _parts.loadingLabel.object().SetActive(pending);
    _parts.button.SetInteractable(available && !pending);
    if (_parts.shineWhenActive)
        EnableNotification(available && !pending);
    if (pending)
        Run({*this, &IAPButton::AnimateDots});
    else
        CancelRun({*this, &IAPButton::AnimateDots});
}

Task IAPButton::AnimateDots()
{
    return AnimateDotsOn(_parts.loadingLabel);
}

std::string IAPSpecialOfferButton::GenerateDescription(const IAPDefinition& product)
{
    std::string text;
    for (const currency reward : product.rewards())
        text += FormatText("<sprite name=\"{0}\">x {1}<br>", SpriteOf(reward.type()).name(), reward);

    std::set<std::string> seen{""};
    for (const AttributeBooster* booster : product.boosters())
    {
        // The insert succeeds only for a new term, so two boosters that share a title give one
        // line.
        if (seen.insert(booster->titleLocalizationTerm()).second)
            text += Utils::Translate(booster->titleLocalizationTerm()) + "<br>";
    }
    return text;
}

void IAPSpecialOfferButton::Refresh()
{
    // The base runs first, because it writes the reward count into the same label that the
    // description then replaces.
    IAPButton::Refresh();
    if (_valueLabel)
        _valueLabel->SetText(Utils::Translate("IAP.Value", _valueInPercents));
    if (Label* contents = itemCountLabel())
        contents->SetText(GenerateDescription(iap()));
}

void IAPNotificationButton::Refresh()
{
    object().SetActive(!_product.isActive());
    Notify(!_product.isActive());
}

} // namespace Nimbo::UI
