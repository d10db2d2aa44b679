// The one upgradeable number of the game: a value and a price that both follow a level.
#pragma once

#include "engine/core/Currency.h"
#include "game/model/AttributeState.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Nimbo {

class Booster;
class BoosterCatalog;
class Json;

// An amount in JSON: 250 is coins; the others are {"superCash": 5} and {"researchPoints": 3}.
currency ReadCurrency(const Json& json);

// It starts at its base value, at level 1; a linear one with base 0 starts at level 0. In JSON:
//   {"base": 10, "grow": 10, "cost": 100, "costIncrease": 15}   10 % more a level, and each price 15 % higher
//   {"base": 2, "add": 1, "cost": {"superCash": 5}, "maxLevel": 6}   linear: 1 more a level
//   {"base": 4, "boosters": ["FastCarts"], "costBoosters": ["Discount"]}   times the boosts of those boosters
//   1.5   never upgraded
// Only "base" is required, and "maxLevel" is 100 unless given. A price per desk or vehicle, read through
// GetUpgradeCostAtLevel(index), is {"base": 0, "cost": 500, "costIncrease": 200}: 500, 1500, 4500 and so on.
class ScalableAttribute
{
public:
    enum class ScalingType
    {
        Exponential,
        Linear
    };

    struct Curve
    {
        ScalingType scalingType = ScalingType::Exponential;
        double baseValue = 0;
        // Percent a level when exponential, the amount added when linear.
        double upgradeStep = 0;
        currency upgradeCost;
        // Percent a level.
        double costIncrease = 0;
        int maxUpgradeLevel = 100;
        // Boosters are assets, which last as long as the game.
        std::vector<Booster*> boosters;
        std::vector<Booster*> upgradeCostBoosters;
    };

    ScalableAttribute() { Reset(); }
    explicit ScalableAttribute(Curve curve);
    ScalableAttribute(const Json& json, const BoosterCatalog& boosters);

    // A booster that changes takes effect at once. The value is remembered until any attribute or booster changes,
    // unless a booster of it follows the clock, and then it is worked out afresh each time.
    double value() const
    {
        if (_valueChanges != s_changes)
        {
            _value = GetValue(_valueScale);
            _valueChanges = _followsClock ? 0 : s_changes;
        }
        return _value;
    }
    float floatValue() const { return static_cast<float>(value()); }
    // The nearest integer, halves to even.
    int intValue() const;
    double maxValue() const { return GetValueAtLevel(maxLevel()); }
    // The curve goes on past the maximum level.
    double nextUpgradeGain() const { return GetValueAtLevel(_level + 1) - value(); }
    currency nextUpgradeCost() const { return GetUpgradeCostValue(_costScale); }

    bool canUpgrade() const { return _level < maxLevel(); }
    int upgradeLevel() const { return _level; }
    int maxLevel() const { return _curve.maxUpgradeLevel; }
    double upgradeStep() const { return _curve.upgradeStep; }
    std::span<Booster* const> boosters() const { return _curve.boosters; }

    double GetValueAtLevel(int level) const;
    // Follows the attribute's own kind of scaling, whereas the prices of upgrades always compound.
    currency GetUpgradeCostAtLevel(int level) const;

    // Beyond the range of levels, both answer false and change nothing.
    bool Upgrade();
    bool SetLevel(int level);
    void Reset();

    void Persist(ScalableAttributeState& state) const { state.level = _level; }
    // A saved level out of range, from a damaged save, is brought into it. Below the start it means no upgrade at all.
    void Restore(const ScalableAttributeState& state);

    // Whether a booster of it, or of one of its boosters, lasts only until a moment on the clock.
    bool followsClock() const { return _followsClock; }

    // For a booster whose boost changes other than through an attribute of its own: every value is worked out again.
    static void OnBoostChanged() { ++s_changes; }

private:
    // Counts the changes of attributes and boosters; no value was worked out at 0.
    inline static std::uint64_t s_changes = 1;

    bool isLinear() const { return _curve.scalingType == ScalingType::Linear; }
    int startLevel() const { return isLinear() && _curve.baseValue == 0 ? 0 : 1; }
    double GetScaleAtLevel(int level, double upgradeStep, ScalingType scalingType) const;
    double GetValue(double scale) const;
    currency GetUpgradeCostValue(double scale) const;

    Curve _curve;
    double _valueScale = 0;
    double _costScale = 1;
    int _level = 0;
    bool _followsClock = false;
    mutable double _value = 0;
    mutable std::uint64_t _valueChanges = 0; // s_changes when _value was worked out
};

// For counts and capacities, which are read through intValue().
using ScalableIntegerAttribute = ScalableAttribute;

} // namespace Nimbo
