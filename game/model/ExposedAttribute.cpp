/*
 * Passes upgrades and restores on to the wrapped attribute and formats values and gains for
 * display. An upgrade reaches a level booster through onUpgrade. A restore raises no event, so the
 * classes that have a booster bring it to the restored level in OnStateRestored.
 */
#include "game/model/ExposedAttribute.h"

#include "game/progression/Booster.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace Nimbo {

int ExposedAttribute::maxIntValue() const
{
    return SaturatingCast<int>(maxValue());
}

void ExposedAttribute::Upgrade()
{
    // The level moves before the event, so listeners read the new one.
    _attribute.Upgrade();
    onUpgrade.Raise(*this);
}

void ExposedAttribute::Restore(const ScalableAttributeState& state)
{
    _attribute.Restore(state);
    // The level that was taken, which a damaged save may not hold.
    OnStateRestored(ScalableAttributeState{level()});
}

float ExposedAttribute::ProgressFrom(int firstLevel) const
{
    // This also protects the division below: past this test maxLevel() is greater than firstLevel,
    // so the divisor is at least 1.
    if (level() >= maxLevel() || firstLevel >= maxLevel())
        return 1;
    // At level 30, from 25 towards 50, this gives 5 / 25 = 0.2. A level below firstLevel gives 0.
    return Clamp01(static_cast<float>(level() - firstLevel) / static_cast<float>(maxLevel() - firstLevel));
}

std::string Power::valueDisplay() const
{
    // A value of 0.5 a second shows as 30.00/min.
    return FormatText("{0:N2}/min", value() * 60);
}

std::string Power::gainDisplay() const
{
    return FormatText("+{0:N2}/min", upgradeGain() * 60);
}

std::string Speed::valueDisplay() const
{
    return FormatText("{0:N2} km/h", ToKmh(value()));
}

std::string Speed::gainDisplay() const
{
    return FormatText("+{0:N2} km/h", ToKmh(upgradeGain()));
}

std::string Delay::valueDisplay() const
{
    return FormatText("{0:N2}s", value());
}

std::string Delay::gainDisplay() const
{
    // There is no plus sign here, unlike in the other gains, so a delay that gets shorter shows
    // just its minus.
    return FormatText("{0:N2}s", upgradeGain());
}

std::string ExposedIntegerAttribute::gainDisplay() const
{
    // The fraction is cut off: a gain of 2.7 shows as +2.
    return FormatText("+{0}", SaturatingCast<int>(upgradeGain()));
}

Prestige::Prestige(ScalableAttribute& attribute, LevelBooster& profitBooster)
    : ExposedAttribute(attribute), _profitBooster(profitBooster)
{
    onUpgrade.Add(profitBooster, &LevelBooster::OnUpgrade);
}

std::string Prestige::gainDisplay() const
{
    return FormatText("+{0}", upgradeGain());
}

void Prestige::OnStateRestored(const ScalableAttributeState& state)
{
    _profitBooster.Restore(state);
}

LevelBoostedAttribute::LevelBoostedAttribute(ScalableAttribute& attribute, LevelBooster* levelBooster,
                                             std::string_view kind)
    : ExposedAttribute(attribute), _levelBooster(levelBooster)
{
    // A null booster is allowed. The getters below then fall back to a boost of 1 and to
    // milestones at 0 and the maximum level.
    if (levelBooster != nullptr)
        onUpgrade.Add(*levelBooster, &LevelBooster::OnUpgrade);
    else
        Log::Info("Created {0} without {1}", kind, "LevelBooster");
}

double LevelBoostedAttribute::levelBoost() const
{
    return _levelBooster != nullptr ? _levelBooster->boost() : 1;
}

double LevelBoostedAttribute::nextLevelBoost() const
{
    return _levelBooster != nullptr ? _levelBooster->nextLevelBoost() : 1;
}

int LevelBoostedAttribute::nextBoostLevel() const
{
    // The base version is called by name on purpose. Profit overrides maxLevel() to return
    // nextBoostLevel(), so a virtual call here would recurse without end.
    return _levelBooster != nullptr ? _levelBooster->nextBoostLevel() : ExposedAttribute::maxLevel();
}

int LevelBoostedAttribute::previousBoostLevel() const
{
    return _levelBooster != nullptr ? _levelBooster->previousBoostLevel() : 0;
}

std::string LevelBoostedAttribute::levelBoostDisplay() const
{
    return FormatText("x {0:N2}", levelBoost());
}

std::string LevelBoostedAttribute::nextLevelBoostDisplay() const
{
    return FormatText("x {0:N2}", nextLevelBoost());
}

void LevelBoostedAttribute::OnStateRestored(const ScalableAttributeState& state)
{
    if (_levelBooster != nullptr)
        _levelBooster->Restore(state);
}

std::string Profit::gainDisplay() const
{
    return FormatText("+{0}", profitUpgradeGain());
}

} // namespace Nimbo
