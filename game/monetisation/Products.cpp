/*
 * Turns purchases announced by the manager into booster levels, and formats values for the shop. A
 * product registers when it is enabled, picks out its purchases by id, consumes or restores them,
 * and then raises its event. Ownership is mirrored in a flag that enabling clears, so Refresh has
 * to run once the boosters' levels are back.
 */
#include "game/monetisation/Products.h"

#include "game/core/Utils.h"
#include "game/progression/Booster.h"
#include "platform/base/Json.h"

namespace Nimbo {

void IAPProduct::OnProductPurchased(const StoreProduct& product)
{
    if (product.id != productId())
        return;
    if (product.restored)
        Restore();
    else
        Consume();
    DispatchOnConsumed();
}

void IAPProduct::OnEnable()
{
    if (_iapManager)
        _iapManager->RegisterListener(*this);
}

void IAPProduct::OnDisable()
{
    if (_iapManager)
        _iapManager->UnregisterListener(*this);
}

// Overwrites every coin reward with one amount, so repeated calls do not compound. A pack reward
// of 1,000,000 makes 3,000,000 and is lifted to 5,500,000; one of 2,000,000 makes 6,000,000.
void IAPDefinition::ScaleCoinRewards(currency iapPackReward)
{
    constexpr int kAdRewardsInPack = 3;
    constexpr double kLeastPackCoins = 5'500'000;
    const auto isCoins = [](currency reward) { return reward.type() == CurrencyType::Coin; };
    std::ranges::replace_if(_rewards, isCoins, currency::Max(iapPackReward * kAdRewardsInPack, kLeastPackCoins));
}

bool IAPDefinition::CheckBoosters() const
{
    return std::ranges::all_of(_boosters, [](const AttributeBooster* booster) { return booster->level() > 0; });
}

void IAPDefinition::Refresh()
{
    const bool owned = CheckBoosters();
    // The event goes out only when ownership flips, so repeated calls stay silent.
    if (std::exchange(_active, owned) != owned)
        DispatchOnConsumed();
}

void IAPDefinition::OnEnable()
{
    IAPProduct::OnEnable();
    for (AttributeBooster* booster : _boosters)
        booster->Reset();
    _active = false;
}

void IAPDefinition::Consume()
{
    for (AttributeBooster* booster : _boosters)
    {
        booster->OnUpgrade();
        _active = true;
    }
}

void IAPDefinition::Restore()
{
    for (AttributeBooster* booster : _boosters)
    {
        // A purchase granted earlier has left its booster above 0, so restoring it again does not
        // add a level.
        if (booster->level() == 0)
            booster->OnUpgrade();
        _active = true;
    }
}

ConsumableProductConfig::ConsumableProductConfig(const Json& json)
    : _level(json["level"].Or(0)), _minutes(json["minutes"].AsInt(1)), _price(ReadCurrency(json["price"])),
      _bonus(json["bonus"].Or(0))
{
    json.AllowOnly({"level", "minutes", "price", "bonus"});
}

std::string ConsumableProductConfig::minutesValue() const
{
    constexpr int kMinutesPerHour = 60;
    return _minutes > kMinutesPerHour ? Utils::Translate("Button.XHours", _minutes / kMinutesPerHour)
                                      : Utils::Translate("Button.XMinutes", _minutes);
}

std::string ConsumableProductConfig::bonusValue() const
{
    return FormatText("X{0}", _bonus);
}

} // namespace Nimbo
