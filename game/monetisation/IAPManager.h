// The game's one purchasing service. Each transaction is granted once, then saved, then acknowledged to the store.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Asset.h"
#include "platform/services/Store.h"

#include <set>

namespace Nimbo {

class GameData;

class IAPManager final : public Asset, public IStoreListener
{
public:
    // Implemented by something Trackable.
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void OnPurchasingInitialized(bool /*success*/) {}
        virtual void OnProductPurchaseInitiated(const StoreProduct& /*product*/) {}
        virtual void OnProductPurchased(const StoreProduct& /*product*/) {}
        // Null when the failure concerns no product.
        virtual void OnPurchasingError(const StoreProduct* /*product*/) {}
        virtual void OnPurchasesRestored() {}
    };

    // The airport's side of a purchase.
    class ICashier
    {
    public:
        virtual ~ICashier() = default;

        // Puts the product's currency into the bank.
        virtual void Pay(const StoreProduct& product) = 0;
        // Whether the game is now on disk.
        virtual bool Save() = 0;
    };

    IAPManager(Store& store, std::vector<CatalogItem> catalog, GameData& data);

    // Does nothing once it has succeeded.
    void InitializePurchasing();
    bool isPurchasingInitialized() const { return _initialized; }

    // Before initialisation there are no products.
    bool HasProductInCatalog(std::string_view id) const;
    const StoreProduct* GetProduct(std::string_view id) const;
    bool HasPendingPurchase(std::string_view id) const { return !id.empty() && id == _pendingPurchaseId; }

    void InitiatePurchase(const std::string& id);
    void RestorePurchases();
    // What the store delivers waits for this call, which the airport makes whenever it can take money and save.
    void GrantDeliveries(ICashier& cashier);

    void RegisterListener(Listener& listener);
    void UnregisterListener(Listener& listener);

    void OnDisable() override;

private:
    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const StoreProduct& product) override { _deliveries.push_back(product); }
    void OnPurchaseAcknowledged(const std::string& transactionId) override;
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailure reason) override;

    void Grant(const StoreProduct& product, ICashier& cashier);
    void OnProductPurchased(const StoreProduct& product);
    void OnTransactionsRestored(bool success);

    Store& _store;
    std::vector<CatalogItem> _catalog;
    GameData& _data;
    bool _initialized = false;
    std::string _pendingPurchaseId;
    std::vector<StoreProduct> _deliveries;
    // The save forgets these, but a store may still repeat itself.
    std::set<std::string> _acknowledged;

    Event<bool> _onPurchasingInitialized;
    Event<const StoreProduct&> _onPurchaseInitiated;
    Event<const StoreProduct&> _onProductPurchased;
    Event<const StoreProduct*> _onPurchasingError;
    Event<> _onPurchasesRestored;
};

} // namespace Nimbo
