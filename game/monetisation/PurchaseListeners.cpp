/*
 * Announces owned products to the scene, and pays purchases into the bank and saves the game when
 * the manager asks for it during play.
 */
#include "game/monetisation/PurchaseListeners.h"

#include "game/core/LifecycleManager.h"
#include "game/core/save/GameStatePersister.h"
#include "game/economy/Bank.h"

namespace Nimbo {

void IAPDefinitionListener::Refresh()
{
    if (product().isActive())
        OnConsumed();
}

void IAPDefinitionListener::OnEnable()
{
    ProductListener::OnEnable();
    // The product may have become active before this listener subscribed, and that event would be
    // missed.
    Refresh();
}

void PurchaseCashier::OnUpdate()
{
    if (_parts.lifecycle.state() == LifecycleManager::State::Play)
        _parts.iapManager.GrantDeliveries(*this);
}

void PurchaseCashier::Pay(const StoreProduct& product)
{
    const auto found = std::ranges::find(_parts.products, product.id, &IAPDefinition::productId);
    // A product that is not in the list pays nothing.
    if (found == _parts.products.end())
        return;
    for (const currency reward : (*found)->rewards())
        _parts.bank.Add(reward);
}

bool PurchaseCashier::Save()
{
    return _parts.persister.SaveState();
}

} // namespace Nimbo
