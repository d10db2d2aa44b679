/*
 * Plays an app store from a product list and a list of receipts that is written to a file.
 * Initialize has to come first, since the products are empty until its posted answer runs Open. A
 * purchase opens the dialog with InitiatePurchase and leaves it through Buy or Cancel; the outcome
 * reaches the listener later, from the answer queue. A receipt is saved before its product is
 * delivered, and stays unacknowledged until Acknowledge, so that Open can deliver it again after a
 * restart.
 */
#include "platform/services/LocalStore.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

namespace Nimbo {
namespace {

// A price of 19990000 micros is divided by 1e6 and shown as "$19.99".
StoreProduct OnSale(const CatalogItem& item)
{
    StoreProduct product{item};
    product.isoCurrencyCode = "USD";
    product.localizedPrice = "$" + FormatNumber(static_cast<double>(item.priceMicros) / 1e6, "N2");
    return product;
}

// A filled receipt marks a listed product as owned: InitiatePurchase refuses it from then on.
void Stamp(StoreProduct& product, const std::string& transactionId)
{
    product.transactionId = transactionId;
    product.receipt = nlohmann::json{{"Store", "TestStore"}, {"TransactionID", transactionId}}.dump();
}

} // namespace

void LocalStore::Initialize(std::span<const CatalogItem> catalog, IStoreListener& listener)
{
    _listener = &listener;
    // The items are copied, because the caller's span may be gone when the answer runs.
    answers.Post([this, items = std::vector(catalog.begin(), catalog.end())] { Open(items); });
}

void LocalStore::InitiatePurchase(const StoreProduct& product)
{
    // Comes before the checks, as a refusal goes through Fail, whose EndPurchase resumes the
    // application.
    Runtime::current().NotifyPause(true);
    // The caller may pass a copy. The store's own entry has the current receipt, and its address
    // stays good while the dialog is open.
    const StoreProduct* wanted = Find(product.id);
    if (wanted == nullptr)
        return Fail(&product, PurchaseFailure::ProductUnavailable);
    if (_offered != nullptr)
        return Fail(wanted, PurchaseFailure::ExistingPurchasePending);
    if (!wanted->receipt.empty())
        return Fail(wanted, PurchaseFailure::DuplicateTransaction);
    _offered = wanted;
    onDialogChanged.Raise(_offered);
}

void LocalStore::Acknowledge(const std::string& transactionId)
{
    answers.Post([this, transactionId] {
        // The receipt stays unacknowledged, so the next Open delivers it again.
        if (faults.loseAcknowledgements)
            return;
        const auto receipt = std::ranges::find(_receipts, transactionId, &Receipt::transactionId);
        if (receipt != _receipts.end())
        {
            receipt->acknowledged = true;
            // A used-up consumable leaves the list and can't be restored. A non-consumable keeps
            // its receipt as the proof of ownership.
            const StoreProduct* product = Find(receipt->productId);
            if (product != nullptr && product->type == ProductType::Consumable)
                _receipts.erase(receipt);
        }
        // The listener hears of it once the change is on disk. An id that isn't in the list, such
        // as a repeated one, is confirmed too.
        if (WriteReceipts())
            Tell([&](IStoreListener& listener) { listener.OnPurchaseAcknowledged(transactionId); });
    });
}

void LocalStore::RestoreTransactions(Callback<void(bool)> onDone)
{
    answers.Post([this, onDone = std::move(onDone)] {
        for (const Receipt& receipt : _receipts)
        {
            // Purchases still waiting for their acknowledgement are left to Open, which delivers
            // them as new ones.
            if (receipt.acknowledged && !faults.failToRestore)
                Deliver(receipt, true);
        }
        answers.Give([&] { onDone(!faults.failToRestore); });
    });
}

void LocalStore::Buy()
{
    // Cleared first, so that EndPurchase announces a closed dialog. A second press finds null, and
    // Fail ignores it.
    const StoreProduct* product = std::exchange(_offered, nullptr);
    if (product == nullptr || faults.declinePayments)
        return Fail(product, PurchaseFailure::PaymentDeclined);

    // The count starts again in each run; the ticks tell the runs apart, and the count tells apart
    // purchases within one tick.
    const Receipt receipt{fmt::format("{}-{}", DateTime::Now().ticks(), ++_purchaseCount), product->id};
    _receipts.push_back(receipt);
    if (!WriteReceipts())
    {
        // What could not be saved must not be delivered or restored later.
        _receipts.pop_back();
        return Fail(product, PurchaseFailure::PurchasingUnavailable);
    }
    EndPurchase();
    // Captures a copy of the receipt, since the list may have changed by the time the answer runs.
    answers.Post([this, receipt] { Deliver(receipt, false); });
}

void LocalStore::Open(const std::vector<CatalogItem>& catalog)
{
    if (faults.failToInitialize)
        return Tell([](IStoreListener& listener) { listener.OnInitializeFailed("PurchasingUnavailable"); });

    // A repeated Initialize keeps the products and receipts it has, so no receipt is listed twice
    // and pointers from Find stay valid.
    if (_products.empty())
    {
        std::ranges::transform(catalog, std::back_inserter(_products), OnSale);
        ReadReceipts();
    }
    // Done before OnInitialized, so the listener already sees what is owned when it looks through
    // the products.
    for (const Receipt& receipt : _receipts)
    {
        if (StoreProduct* product = Find(receipt.productId); product && product->type == ProductType::NonConsumable)
            Stamp(*product, receipt.transactionId);
    }
    Tell([](IStoreListener& listener) { listener.OnInitialized(); });
    for (const Receipt& receipt : _receipts)
    {
        if (!receipt.acknowledged)
            Deliver(receipt, false);
    }
}

void LocalStore::EndPurchase()
{
    onDialogChanged.Raise(_offered);
    Runtime::current().NotifyPause(false);
}

void LocalStore::Fail(const StoreProduct* product, PurchaseFailure reason)
{
    if (product == nullptr)
        return;
    EndPurchase();
    // Copies the product, which may be the caller's own and need not live until the answer runs.
    answers.Post([this, failed = *product, reason] {
        Tell([&](IStoreListener& listener) { listener.OnPurchaseFailed(&failed, reason); });
    });
}

void LocalStore::Deliver(const Receipt& receipt, bool restored)
{
    StoreProduct* product = Find(receipt.productId);
    if (product == nullptr)
        return;
    // The `restored` flag goes on the copy alone. The listed product takes the stamp just for a
    // non-consumable; a stamped consumable could not be bought again.
    StoreProduct delivered = *product;
    Stamp(delivered, receipt.transactionId);
    if (product->type == ProductType::NonConsumable)
        *product = delivered;
    delivered.restored = restored;
    Tell([&](IStoreListener& listener) { listener.ProcessPurchase(delivered); });
}

void LocalStore::Tell(const std::function<void(IStoreListener&)>& message) const
{
    if (_listener)
        answers.Give([&] { message(*_listener); });
}

// Null for an id that isn't on sale, such as that of an old receipt whose product has left the
// catalogue.
StoreProduct* LocalStore::Find(std::string_view productId)
{
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found != _products.end() ? &*found : nullptr;
}

void LocalStore::ReadReceipts()
{
    try
    {
        if (const auto text = Files::Read(_file))
        {
            for (const Json& item : Json::Parse(*text, _file.string()).Items())
                _receipts.push_back(
                    {item["transaction"].AsString(), item["product"].AsString(), item["acknowledged"].AsBool()});
        }
    }
    catch (const std::exception& failure)
    {
        Log::Warning("The store's receipts cannot be read: {}", failure.what());
        RunGuarded([this] { Files::KeepAside(_file); });
    }
}

// False when the file system refuses, which lets Buy take the purchase back and Acknowledge stay
// silent.
bool LocalStore::WriteReceipts() const
{
    auto list = nlohmann::json::array();
    for (const Receipt& receipt : _receipts)
        list.push_back({{"transaction", receipt.transactionId},
                        {"product", receipt.productId},
                        {"acknowledged", receipt.acknowledged}});
    try
    {
        Files::WriteAtomically(_file, list.dump(4));
        return true;
    }
    catch (const std::system_error& failure)
    {
        Log::Error("The store's receipts were not saved: {}", failure.what());
        return false;
    }
}

} // namespace Nimbo
