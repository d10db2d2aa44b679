// What the shop sells: store products for real money, and items for super cash.
#pragma once

#include "engine/core/Currency.h"
#include "game/monetisation/IAPManager.h"

namespace Nimbo {

class AttributeBooster;
class Component;
class Json;

// Named by its store id.
class IAPProduct : public Asset, public IAPManager::Listener
{
public:
    IAPProduct(std::string productId, IAPManager* iapManager) : Asset(std::move(productId)), _iapManager(iapManager) {}

    const std::string& productId() const { return name(); }
    void DispatchOnConsumed() const { onConsumed.Raise(); }
    Event<> onConsumed;

    void OnProductPurchased(const StoreProduct& product) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Consume() = 0;
    // For a purchase of an earlier day, which may have been granted already.
    virtual void Restore() = 0;

private:
    Handle<IAPManager> _iapManager;
};

// It is owned for as long as its boosters are; their saved levels are the only record of that.
class IAPDefinition final : public IAPProduct
{
public:
    IAPDefinition(std::string productId, IAPManager* iapManager, std::vector<AttributeBooster*> boosters,
                  std::vector<currency> rewards)
        : IAPProduct(std::move(productId), iapManager), _boosters(std::move(boosters)), _rewards(std::move(rewards))
    {}

    const std::vector<AttributeBooster*>& boosters() const { return _boosters; }
    const std::vector<currency>& rewards() const { return _rewards; }
    // For a special offer, whose coins follow what the airport earns.
    void ScaleCoinRewards(currency iapPackReward);

    bool isActive() const { return _active; }
    // Also true of a product without boosters.
    bool CheckBoosters() const;
    // After the boosters' levels have been restored, or raised by another product.
    void Refresh();

    void OnEnable() override;

private:
    void Consume() override;
    void Restore() override;

    std::vector<AttributeBooster*> _boosters;
    std::vector<currency> _rewards;
    bool _active = false;
};

using IAPCollectEvent = Event<Component&, IAPDefinition&>;

// A time travel or a speed-up. Keys: minutes, price, [level] of the speed-up booster, and [bonus], the factor shown.
class ConsumableProductConfig final : public Asset
{
public:
    explicit ConsumableProductConfig(const Json& json);

    int level() const { return _level; }
    int minutes() const { return _minutes; }
    currency price() const { return _price; }
    int bonus() const { return _bonus; }
    std::string minutesValue() const;
    std::string bonusValue() const;

private:
    int _level;
    int _minutes;
    currency _price;
    int _bonus;
};

} // namespace Nimbo
