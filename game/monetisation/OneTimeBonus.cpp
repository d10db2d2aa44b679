/*
 * Reads a bonus's settings and turns one random draw into a currency by adding up the configured
 * chances in their order.
 */
#include "game/monetisation/OneTimeBonus.h"

#include "platform/base/Json.h"
#include "platform/base/RandomSource.h"

namespace Nimbo {

OneTimeBonusConfig::OneTimeBonusConfig(std::string name, const Json& json)
    : ConfigBase(std::move(name)), _activationDelay(json["activationDelay"].AsFloat(1)),
      _rewardMultiplier(json["rewardMultiplier"].AsFloat(0))
{
    json.AllowOnly({"activationDelay", "rewardMultiplier", "chances"});
    if (!json["chances"])
        return;
    for (const Json& chance : json["chances"].Items())
        _chances.push_back({chance["type"].AsEnum<CurrencyType>({"Coin", "SuperCash", "ResearchPoints"}),
                            chance["factor"].AsFloat(0, 1)});
}

CurrencyType OneTimeBonusConfig::RandomizeCurrency() const
{
    return CurrencyAt(GameRandom().Value());
}

CurrencyType OneTimeBonusConfig::CurrencyAt(float draw) const
{
    float sum = 0;
    for (const CurrencyFactor& chance : _chances)
    {
        // If SuperCash has a factor of 0.1 and is the only chance, a draw of 0.05 stops here,
        // while 0.5 runs out of the loop and gives Coin.
        sum += chance.factor;
        if (sum >= draw)
            return chance.type;
    }
    return CurrencyType::Coin;
}

} // namespace Nimbo
