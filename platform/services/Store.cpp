/*
 * Gives the store's enumerators their names as text.
 */
#include "platform/services/Store.h"

namespace Nimbo {

std::string_view NameOf(ProductType type)
{
    return type == ProductType::Consumable ? "Consumable" : "NonConsumable";
}

std::string_view NameOf(PurchaseFailure failure)
{
    // In the order of the enumerators, whose value is the index. `at` throws for a value beyond
    // them.
    constexpr std::array kNames = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                   "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction"};
    return kNames.at(static_cast<std::size_t>(failure));
}

} // namespace Nimbo
