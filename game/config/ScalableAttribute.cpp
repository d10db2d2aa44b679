/*
 * Reads upgradeable numbers and prices from JSON and works out what they are at a given level. An
 * attribute keeps one running scale for its value and one for its price: Upgrade moves both a step
 * on, while SetLevel and the lookups by level compute them from the start. Boosts are multiplied
 * in only when a value or price is worked out. Every change of level calls OnBoostChanged, which
 * outdates the remembered values of all attributes, since a booster may depend on the one that
 * changed.
 */
#include "game/config/ScalableAttribute.h"

#include "game/progression/BoosterCatalog.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>

namespace Nimbo {
namespace {

constexpr int kHighestMaxLevel = 1'000'000;

// Without boosters the product is 1 and changes nothing; boosts of 2 and 1.5 make 3.
double GetCompositeBoost(std::span<Booster* const> boosters)
{
    double product = 1;
    for (const Booster* booster : boosters)
        product *= booster->boost();
    return product;
}

// Six decimals, so that three steps of 0.1 make exactly 0.3.
double ScaleLinearly(double value, double step)
{
    const double sum = value + step;
    // From 1e16 on, neighbouring doubles are at least 2 apart, so there are no decimals left to
    // round, and for the largest values the multiplication would overflow.
    return std::abs(sum) < 1e16 ? std::nearbyint(sum * 1e6) / 1e6 : sum;
}

double ScaleExponentially(double value, double percent)
{
    return value + percent / 100 * value;
}

ScalableAttribute::Curve ReadCurve(const Json& json, const BoosterCatalog& catalog)
{
    if (json.isNumber())
        return {.baseValue = json.AsDouble(), .maxUpgradeLevel = 1};
    if (!json.isObject())
        json.Fail("a number, or an object with a \"base\"");
    json.AllowOnly({"base", "grow", "add", "cost", "costIncrease", "maxLevel", "boosters", "costBoosters"});
    if (json["grow"] && json["add"])
        json.Fail("either \"grow\" or \"add\", not both");

    ScalableAttribute::Curve curve{.baseValue = json["base"].AsDouble(),
                                   .boosters = catalog.ReadList(json["boosters"]),
                                   .upgradeCostBoosters = catalog.ReadList(json["costBoosters"])};
    if (json["add"])
    {
        curve.scalingType = ScalableAttribute::ScalingType::Linear;
        curve.upgradeStep = json["add"].AsDouble();
    }
    // The floor of -99 percent keeps the factor per level at 0.01 or more, so the scale stays
    // positive.
    if (json["grow"])
        curve.upgradeStep = json["grow"].AsDouble(-99);
    if (json["cost"])
        curve.upgradeCost = ReadCurrency(json["cost"]);
    if (json["costIncrease"])
        curve.costIncrease = json["costIncrease"].AsDouble(0);
    // The lowest maximum allowed is the start level: 0 for a linear attribute with base 0,
    // otherwise 1. It depends on baseValue, which therefore has to be read first.
    if (json["maxLevel"])
        curve.maxUpgradeLevel = json["maxLevel"].AsInt(curve.baseValue == 0 && json["add"] ? 0 : 1, kHighestMaxLevel);
    return curve;
}

} // namespace

currency ReadCurrency(const Json& json)
{
    if (json.isNumber())
        return json.AsDouble(0);
    if (!json.isObject() || json.Members().size() != 1)
        json.Fail(R"(a number of coins, {"superCash": n} or {"researchPoints": n})");
    json.AllowOnly({"superCash", "researchPoints"});
    if (json["superCash"])
        return {json["superCash"].AsDouble(0), CurrencyType::SuperCash};
    return {json["researchPoints"].AsDouble(0), CurrencyType::ResearchPoints};
}

ScalableAttribute::ScalableAttribute(Curve curve) : _curve(std::move(curve))
{
    _followsClock = std::ranges::any_of(_curve.boosters, &Booster::followsClock);
    Reset();
}

ScalableAttribute::ScalableAttribute(const Json& json, const BoosterCatalog& boosters)
    : ScalableAttribute(ReadCurve(json, boosters))
{}

int ScalableAttribute::intValue() const
{
    return SaturatingCast<int>(std::nearbyint(value()));
}

double ScalableAttribute::GetValueAtLevel(int level) const
{
    return GetValue(GetScaleAtLevel(level, _curve.upgradeStep, _curve.scalingType));
}

currency ScalableAttribute::GetUpgradeCostAtLevel(int level) const
{
    return GetUpgradeCostValue(GetScaleAtLevel(level, _curve.costIncrease, _curve.scalingType));
}

bool ScalableAttribute::Upgrade()
{
    if (!canUpgrade())
        return false;
    const double step = _curve.upgradeStep;
    _valueScale = isLinear() ? ScaleLinearly(_valueScale, step) : ScaleExponentially(_valueScale, step);
    _costScale = ScaleExponentially(_costScale, _curve.costIncrease);
    ++_level;
    OnBoostChanged();
    return true;
}

// Level 0 is accepted even where the start is level 1, so Restore raises a saved level to the
// start before it calls this.
bool ScalableAttribute::SetLevel(int level)
{
    if (level < 0 || level > maxLevel())
        return false;
    _valueScale = GetScaleAtLevel(level, _curve.upgradeStep, _curve.scalingType);
    _costScale = GetScaleAtLevel(level, _curve.costIncrease, ScalingType::Exponential);
    _level = level;
    OnBoostChanged();
    return true;
}

void ScalableAttribute::Reset()
{
    _costScale = 1;
    // GetValue adds a linear scale to the base but multiplies the base by an exponential one, so
    // "no upgrade yet" is 0 for the first and 1 for the second.
    _valueScale = isLinear() ? 0 : 1;
    _level = startLevel();
    OnBoostChanged();
}

void ScalableAttribute::Restore(const ScalableAttributeState& state)
{
    SetLevel(std::min(std::max(state.level, startLevel()), maxLevel()));
}

double ScalableAttribute::GetScaleAtLevel(int level, double upgradeStep, ScalingType scalingType) const
{
    // With a base, level 1 is zero steps: base 10 growing by 10 percent has a scale of 1.21 at
    // level 3, which makes 12.1. With base 0 the level itself is the number of steps, so a price
    // list read by index has its plain cost at index 0.
    const double steps = _curve.baseValue != 0 ? level - 1.0 : level;
    return scalingType == ScalingType::Linear ? steps * upgradeStep : std::pow(1 + upgradeStep / 100, steps);
}

double ScalableAttribute::GetValue(double scale) const
{
    return GetCompositeBoost(_curve.boosters) * (isLinear() ? scale + _curve.baseValue : scale * _curve.baseValue);
}

currency ScalableAttribute::GetUpgradeCostValue(double scale) const
{
    return _curve.upgradeCost * scale * GetCompositeBoost(_curve.upgradeCostBoosters);
}

} // namespace Nimbo
