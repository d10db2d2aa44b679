// The components through which purchases reach a scene.
#pragma once

#include "game/core/MonoInvoker.h"
#include "game/monetisation/Products.h"

namespace Nimbo {

class Bank;
class GameStatePersister;
class LifecycleManager;

using IAPProductEvent = Event<const StoreProduct&>;

template <std::derived_from<IAPProduct> Product>
class ProductListener : public Component
{
public:
    explicit ProductListener(Product& product) : _product(product) {}

    Product& product() const { return _product; }
    Event<> onProductConsumed;

protected:
    void OnEnable() override { _product.onConsumed.Add(*this, &ProductListener::OnConsumed); }
    void OnDisable() override { _product.onConsumed.Remove(*this, &ProductListener::OnConsumed); }
    void OnConsumed() { onProductConsumed.Raise(); }

private:
    Product& _product;
};

// Also reports, when it is enabled, a product that is owned already.
class IAPDefinitionListener final : public ProductListener<IAPDefinition>
{
public:
    using ProductListener::ProductListener;

    void Refresh();

private:
    void OnEnable() override;
};

class PurchasingListener final : public MonoInvoker, public IAPManager::Listener
{
public:
    explicit PurchasingListener(IAPManager& iapManager) : _iapManager(iapManager) {}

    // Whether it succeeded or not.
    Event<> onPurchasingInitialized;
    IAPProductEvent onProductPurchased;
    Event<> onPurchasesRestored;
    Event<> onPurchasingError;

private:
    void OnEnable() override { _iapManager.RegisterListener(*this); }
    void OnDisable() override { _iapManager.UnregisterListener(*this); }

    void OnPurchasingInitialized(bool /*success*/) override { onPurchasingInitialized.Raise(); }
    void OnProductPurchased(const StoreProduct& product) override { onProductPurchased.Raise(product); }
    void OnPurchasingError(const StoreProduct* /*product*/) override { onPurchasingError.Raise(); }
    void OnPurchasesRestored() override { Invoke({*this, &PurchasingListener::AnnounceRestored}, 1); }
    void AnnounceRestored() { onPurchasesRestored.Raise(); }

    IAPManager& _iapManager;
};

// Pays what purchases contain, whatever is on the screen. It does so only during play: before that the save would
// overwrite the money, and a simulation would take it for income and multiply it.
class PurchaseCashier final : public Component, public IAPManager::ICashier
{
public:
    struct Parts
    {
        IAPManager& iapManager;
        const LifecycleManager& lifecycle;
        GameStatePersister& persister;
        Bank& bank;
        std::vector<IAPDefinition*> products;
    };

    explicit PurchaseCashier(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnUpdate() override;
    void Pay(const StoreProduct& product) override;
    bool Save() override;

    Parts _parts;
};

} // namespace Nimbo
