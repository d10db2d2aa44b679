// The store of a build without an app store. No money changes hands: the interface shows a test dialog, and receipts
// are kept in a file.
#pragma once

#include "platform/base/Event.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/Store.h"

#include <filesystem>

namespace Nimbo {

// As on a phone, the application is paused when a purchase begins, and resumed when it ends in any way.
class LocalStore : public Store
{
public:
    struct Faults
    {
        bool failToInitialize = false;
        bool declinePayments = false;
        bool loseAcknowledgements = false;
        bool failToRestore = false;
    };

    explicit LocalStore(std::filesystem::path receiptsFile) : _file(std::move(receiptsFile)) {}

    void Initialize(std::span<const CatalogItem> catalog, IStoreListener& listener) override;
    std::span<const StoreProduct> products() const override { return _products; }
    void InitiatePurchase(const StoreProduct& product) override;
    void Acknowledge(const std::string& transactionId) override;
    bool canRestoreTransactions() const override { return true; }
    void RestoreTransactions(Callback<void(bool)> onDone) override;
    bool signsReceipts() const override { return false; }

    // What the dialog asks about; null while it is closed.
    const StoreProduct* offered() const { return _offered; }
    // The dialog's two buttons.
    void Buy();
    void Cancel() { Fail(std::exchange(_offered, nullptr), PurchaseFailure::UserCancelled); }
    // With what is offered now.
    Event<const StoreProduct*> onDialogChanged;

    Faults faults;
    AnswerQueue answers;

private:
    struct Receipt
    {
        std::string transactionId;
        std::string productId;
        bool acknowledged = false;
    };

    void Open(const std::vector<CatalogItem>& catalog);
    void EndPurchase();
    void Fail(const StoreProduct* product, PurchaseFailure reason);
    void Deliver(const Receipt& receipt, bool restored);
    void Tell(const std::function<void(IStoreListener&)>& message) const;
    StoreProduct* Find(std::string_view productId);
    void ReadReceipts();
    bool WriteReceipts() const;

    std::filesystem::path _file;
    Handle<IStoreListener> _listener;
    std::vector<StoreProduct> _products;
    // Those of consumables go once they are acknowledged.
    std::vector<Receipt> _receipts;
    const StoreProduct* _offered = nullptr;
    int _purchaseCount = 0;
};

} // namespace Nimbo
