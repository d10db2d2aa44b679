/*
 * Carries purchases from the store to the game. Nothing can be bought or restored until the store
 * has reported OnInitialized. Paid deliveries wait in a queue until GrantDeliveries brings a
 * cashier; Grant then notes the transaction, pays, tells the listeners and saves, and acknowledges
 * the purchase to the store only after a successful save. Restored products skip the cashier and
 * go straight to the listeners.
 */
#include "game/monetisation/IAPManager.h"

#include "game/model/GameData.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"

namespace Nimbo {

IAPManager::IAPManager(Store& store, std::vector<CatalogItem> catalog, GameData& data)
    : Asset("IAPManager"), _store(store), _catalog(std::move(catalog)), _data(data)
{}

void IAPManager::InitializePurchasing()
{
    // After a failed start the flag is still false, so calling this again retries.
    if (!_initialized)
        _store.Initialize(_catalog, *this);
}

bool IAPManager::HasProductInCatalog(std::string_view id) const
{
    // Before initialization even a listed product counts as absent.
    return _initialized && std::ranges::find(_catalog, id, &CatalogItem::id) != _catalog.end();
}

const StoreProduct* IAPManager::GetProduct(std::string_view id) const
{
    if (!_initialized || id.empty())
    {
        Log::Error("IAPManager attempted to get unknown product {}", id);
        return nullptr;
    }
    const std::span<const StoreProduct> products = _store.products();
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    // Points into the store's own list, so it is good only while that list stands. An unknown id
    // gives null without a log entry.
    return found != products.end() ? &*found : nullptr;
}

void IAPManager::InitiatePurchase(const std::string& id)
{
    if (!_initialized)
    {
        Log::Error("Purchase failed because Purchasing was not initialized correctly");
        return OnPurchaseFailed(nullptr, PurchaseFailure::PurchasingUnavailable);
    }
    _pendingPurchaseId = id;
    const StoreProduct* product = GetProduct(id);
    if (product == nullptr)
        return OnPurchaseFailed(nullptr, PurchaseFailure::ProductUnavailable);
    // Raised before the store is called, so that listeners hear of the start before any outcome.
    _onPurchaseInitiated.Raise(*product);
    _store.InitiatePurchase(*product);
}

void IAPManager::RestorePurchases()
{
    if (!_initialized)
        return OnTransactionsRestored(false);
    // A store that can restore does the work itself and reports the result. Otherwise Android
    // falls back on the receipts at hand, and other systems report failure.
    if (_store.canRestoreTransactions())
        return _store.RestoreTransactions({*this, &IAPManager::OnTransactionsRestored});

    const Device& device = Runtime::Service<Device>();
    if (device.system != OperatingSystem::Android)
    {
        Log::Warning("{} is not a supported platform for purchase restore", device.systemName);
        return OnTransactionsRestored(false);
    }
    // Each product is taken by value, so marking it as restored does not alter the store's list.
    for (StoreProduct product : _store.products())
    {
        product.restored = true;
        if (!product.receipt.empty())
            OnProductPurchased(product);
    }
    OnTransactionsRestored(true);
}

void IAPManager::GrantDeliveries(ICashier& cashier)
{
    // The queue is emptied before the first grant, so a delivery added while the loop runs lands
    // in the new queue and does not disturb the iteration.
    for (const StoreProduct& product : std::exchange(_deliveries, {}))
        Grant(product, cashier);
}

void IAPManager::RegisterListener(Listener& listener)
{
    _onPurchasingInitialized.Add(listener, &Listener::OnPurchasingInitialized);
    _onPurchaseInitiated.Add(listener, &Listener::OnProductPurchaseInitiated);
    _onProductPurchased.Add(listener, &Listener::OnProductPurchased);
    _onPurchasingError.Add(listener, &Listener::OnPurchasingError);
    _onPurchasesRestored.Add(listener, &Listener::OnPurchasesRestored);
}

void IAPManager::UnregisterListener(Listener& listener)
{
    _onPurchasingInitialized.Remove(listener, &Listener::OnPurchasingInitialized);
    _onPurchaseInitiated.Remove(listener, &Listener::OnProductPurchaseInitiated);
    _onProductPurchased.Remove(listener, &Listener::OnProductPurchased);
    _onPurchasingError.Remove(listener, &Listener::OnPurchasingError);
    _onPurchasesRestored.Remove(listener, &Listener::OnPurchasesRestored);
}

void IAPManager::OnDisable()
{
    _initialized = false;
    _pendingPurchaseId.clear();
    _deliveries.clear();
}

void IAPManager::OnInitialized()
{
    _initialized = true;
    _onPurchasingInitialized.Raise(true);
}

void IAPManager::OnInitializeFailed(std::string_view reason)
{
    Log::Error("Couldn't initialize purchasing. Reason: {0}", reason);
    _onPurchasingInitialized.Raise(false);
}

void IAPManager::OnPurchaseAcknowledged(const std::string& transactionId)
{
    // The id moves from the saved list to a set in memory. The list stays short, while the set
    // still stops a duplicate that is waiting in the queue.
    _acknowledged.insert(transactionId);
    std::erase(_data.unacknowledgedTransactions, transactionId);
}

void IAPManager::OnPurchaseFailed(const StoreProduct* product, PurchaseFailure reason)
{
    _pendingPurchaseId.clear();
    Log::Error("Couldn't complete purchase of {0}. Reason: {1}", product != nullptr ? product->id : "", NameOf(reason));
    _onPurchasingError.Raise(product);
}

void IAPManager::Grant(const StoreProduct& product, ICashier& cashier)
{
    // A restored product is announced but not paid, noted or acknowledged.
    if (product.restored)
        return OnProductPurchased(product);
    if (_acknowledged.contains(product.transactionId))
        return;

    std::vector<std::string>& granted = _data.unacknowledgedTransactions;
    // Suppose T1 is paid but the save fails. Its id stays in the list, so when T1 is delivered
    // again it is not paid twice; only the save and the acknowledgement are tried again.
    if (std::ranges::find(granted, product.transactionId) == granted.end())
    {
        granted.push_back(product.transactionId);
        cashier.Pay(product);
        OnProductPurchased(product);
    }
    // Unacknowledged, a purchase that could not be saved comes again at the next start.
    if (cashier.Save())
        _store.Acknowledge(product.transactionId);
}

void IAPManager::OnProductPurchased(const StoreProduct& product)
{
    // Cleared before the listeners run, so a purchase that one of them starts keeps its pending
    // id.
    _pendingPurchaseId.clear();
    // The products listen first, so a faulty screen cannot keep a purchase from being granted and saved.
    RunGuarded([&] { _onProductPurchased.Raise(product); });
}

void IAPManager::OnTransactionsRestored(bool success)
{
    // A failed restore reaches listeners as a purchasing error with a null product, so they must
    // accept null.
    if (success)
        _onPurchasesRestored.Raise();
    else
        OnPurchaseFailed(nullptr, PurchaseFailure::PurchasingUnavailable);
}

} // namespace Nimbo
