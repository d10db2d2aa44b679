// The game's one purchasing service.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Asset.h"

namespace Nimbo {

struct StoreProduct;

class IAPManager : public Asset
{
public:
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

    using Asset::Asset;

    void RegisterListener(Listener& listener) { _listeners.emplace_back(&listener); }
    void UnregisterListener(Listener& listener) { std::erase(_listeners, &listener); }

private:
    std::vector<Handle<Listener>> _listeners;
};

} // namespace Nimbo
