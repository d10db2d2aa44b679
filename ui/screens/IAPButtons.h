// The buttons that sell store products for real money, and the HUD's advertisement for one.
#pragma once

#include "game/monetisation/Products.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/Notices.h"

namespace Nimbo::UI {

// Bind the button's click to OnClick. It can be pressed while its product is on sale and not being bought already.
class IAPButton : public MonoInvoker, public IAPManager::Listener
{
public:
    struct Parts
    {
        IAPManager& iapManager;
        Button& button;
        Label& priceLabel;
        Label& unavailableLabel;
        Label& loadingLabel;
        // These two are optional.
        Handle<Label> itemCountLabel;
        Handle<ShineEffect> shine;
        bool shineWhenActive = false;
    };

    IAPButton(const Parts& parts, IAPDefinition& product) : _parts(parts), _product(&product) {}

    // The purchase has been paid out already, whatever was on the screen.
    IAPCollectEvent onProductPurchased;

    IAPDefinition& iap() const { return *_product; }
    void SetIap(IAPDefinition& product);
    const std::string& productId() const { return _product->productId(); }
    Button& button() const { return _parts.button; }
    Label* itemCountLabel() const { return _parts.itemCountLabel.get(); }

    void OnClick();
    virtual void Refresh();
    void EnableNotification(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override { _parts.iapManager.UnregisterListener(*this); }

    void OnPurchasingInitialized(bool /*success*/) override { Refresh(); }
    void OnProductPurchased(const StoreProduct& product) override;
    void OnPurchasingError(const StoreProduct* product) override;

    void ShowState(bool available, bool pending);
    Task AnimateDots();

    Parts _parts;
    IAPDefinition* _product;
};

// Its item label lists everything in the pack.
class IAPSpecialOfferButton final : public IAPButton
{
public:
    IAPSpecialOfferButton(const Parts& parts, IAPDefinition& product, Label* valueLabel, int valueInPercents)
        : IAPButton(parts, product), _valueLabel(valueLabel), _valueInPercents(valueInPercents)
    {}

    static std::string GenerateDescription(const IAPDefinition& product);
    void Refresh() override;

private:
    Handle<Label> _valueLabel;
    int _valueInPercents;
};

class IAPNotificationButton final : public NotificationButton
{
public:
    IAPNotificationButton(const IAPDefinition& product, const Badge& badge)
        : NotificationButton(badge), _product(product)
    {}

    // It is there, and notifying, until the product is bought.
    void Refresh();

private:
    const IAPDefinition& _product;
};

} // namespace Nimbo::UI
