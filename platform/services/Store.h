// What the game needs of an app store: products with prices, and purchases that are delivered until acknowledged.
#pragma once

#include "platform/base/Callback.h"

#include <span>
#include <string>
#include <string_view>

namespace Nimbo {

enum class ProductType
{
    Consumable,
    NonConsumable
};

enum class PurchaseFailure
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction
};

std::string_view NameOf(ProductType type);
std::string_view NameOf(PurchaseFailure failure);

// A product as the game lists it.
struct CatalogItem
{
    struct Payout
    {
        // "Coins", "SuperCash" or "ResearchPoints".
        std::string subtype = "Coins";
        double quantity = 0;
    };

    std::string id;
    ProductType type = ProductType::Consumable;
    // In millionths of the currency, so that 19.99 is exact.
    std::int64_t priceMicros = 0;
    Payout payout;
};

// A product as the store sells it.
struct StoreProduct : CatalogItem
{
    std::string isoCurrencyCode;
    std::string localizedPrice;
    // Both are empty unless the product is being delivered, or is owned for good.
    std::string transactionId;
    std::string receipt;
    // It was bought earlier, and is only being brought back.
    bool restored = false;
};

// Called on the main thread. Implemented by something Trackable.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    // Comes again, also after a restart, until the transaction has been acknowledged.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseAcknowledged(const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const StoreProduct* product, PurchaseFailure reason) = 0;
};

class Store
{
public:
    virtual ~Store() = default;

    virtual void Initialize(std::span<const CatalogItem> catalog, IStoreListener& listener) = 0;
    // Empty until it is initialised.
    virtual std::span<const StoreProduct> products() const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void Acknowledge(const std::string& transactionId) = 0;

    // Delivers the products that are owned for good, and then says whether it could. Only some stores offer it.
    virtual bool canRestoreTransactions() const = 0;
    virtual void RestoreTransactions(Callback<void(bool)> onDone) = 0;
    // Whether a receipt's "Payload" holds a "json" and its "signature", which a server can verify.
    virtual bool signsReceipts() const = 0;
};

} // namespace Nimbo
