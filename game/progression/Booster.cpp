/*
 * Computes multipliers from three sources: levels bought one by one, milestones reached by an
 * attribute, and an end time on the clock. An upgrade changes the state first and announces it
 * afterwards, so listeners read the new boost. Bought levels and end times go through the saved
 * state, while a milestone is found again from the attribute's level.
 */
#include "game/progression/Booster.h"

#include "game/core/Utils.h"
#include "game/model/ExposedAttribute.h"
#include "platform/base/Json.h"

namespace Nimbo {

Booster::Booster(std::string name, const Json& json)
    : ConfigBase(std::move(name)), _boosterIcon(json["icon"].Or("")), _titleLocTerm(json["title"].Or("")),
      _descriptionLocTerm(json["description"].Or(""))
{}

std::string Booster::GetTitle() const
{
    return Utils::Translate(_titleLocTerm);
}

std::string Booster::GetDescription() const
{
    return Utils::Translate(_descriptionLocTerm);
}

AttributeBooster::AttributeBooster(std::string name, const Json& json, const BoosterCatalog& boosters)
    : Booster(std::move(name), json), _boost(json["boost"], boosters)
{}

void AttributeBooster::OnUpgrade()
{
    if (_boost.Upgrade())
        onUpgrade.Raise(*this);
}

std::string AttributeBooster::GetDescription() const
{
    // While inactive, the first level's gain is added: with a boost of 1 and a gain of 1 the text
    // shows 2.
    return Utils::Translate(descLocalizationTerm(), active() ? boost() : boost() + nextBoostValue());
}

std::string AttributeBooster::ToString() const
{
    return FormatText("{0}.{1}", descLocalizationTerm(), level() + 1);
}

void AttributeBooster::Persist(BoosterState& state) const
{
    // A state of another kind makes this reference cast throw std::bad_cast.
    _boost.Persist(dynamic_cast<AttributeBoosterState&>(state));
}

void AttributeBooster::Restore(const BoosterState& state)
{
    _boost.Restore(dynamic_cast<const AttributeBoosterState&>(state));
}

LevelBooster::LevelBooster(std::string name, const Json& json) : Booster(std::move(name), json)
{
    if (!json["milestones"])
        return;
    _milestones.clear();
    for (const Json& milestone : json["milestones"].Items())
    {
        // Thresholds must rise strictly, since Restore stops at the first one above the level.
        // After 10 the next may be 11 at the lowest, and saturation keeps the sum from
        // overflowing.
        const int lowest = _milestones.empty() ? 0 : SaturatingAdd(_milestones.back().threshold, 1);
        _milestones.push_back({milestone["level"].AsInt(lowest), milestone["boost"].AsDouble(0)});
    }
    if (_milestones.empty())
        json["milestones"].Fail("at least one milestone");
    ScalableAttribute::OnBoostChanged();
}

void LevelBooster::OnUpgrade(const ExposedAttribute& attribute)
{
    // Only an exact match steps up, so the attribute's levels must be reported one by one.
    if (attribute.level() == nextBoostLevel())
    {
        _boostLevel = nextIndex();
        ScalableAttribute::OnBoostChanged();
    }
}

void LevelBooster::Restore(const ScalableAttributeState& state)
{
    _boostLevel = 0;
    // With the default milestones, level 30 passes 10 and 25 and stops before 50, giving 1.25. At
    // the last milestone nextIndex returns the same index, which ends the loop.
    while (_boostLevel != nextIndex() && nextBoostLevel() <= state.level)
        ++_boostLevel;
    ScalableAttribute::OnBoostChanged();
}

void LevelBooster::OnReset()
{
    _boostLevel = 0;
    ScalableAttribute::OnBoostChanged();
}

// The lower limit of 1 on minutesMax keeps progress from dividing by zero.
TimedBooster::TimedBooster(std::string name, const Json& json, const BoosterCatalog& boosters)
    : Booster(std::move(name), json), _boost(json["boost"], boosters),
      _minutesMax(json["minutesMax"] ? json["minutesMax"].AsInt(1) : 360),
      _minutesAddedPerSingleUpgrade(json["minutes"], boosters)
{}

bool TimedBooster::active() const
{
    return _boosterTimeEnd != DateTime() && _boosterTimeEnd >= DateTime::Now();
}

float TimedBooster::progress() const
{
    return active() ? static_cast<float>(timeLeft().totalMinutes() / _minutesMax) : 0;
}

std::string TimedBooster::timeLeftDisplay() const
{
    return Utils::Format(timeLeft());
}

std::string TimedBooster::timeLeftDisplayShort() const
{
    return Utils::FormatShort(timeLeft());
}

std::string TimedBooster::GetDescription() const
{
    return Utils::Translate(descLocalizationTerm(), _boost.floatValue());
}

bool TimedBooster::CanUpgrade() const
{
    return timeLeft() < TimeSpan::FromMinutes(_minutesMax - 1);
}

void TimedBooster::OnUpgrade()
{
    if (!CanUpgrade())
        return;
    const DateTime now = DateTime::Now();
    const TimeSpan added = TimeSpan::FromMinutes(minutesAddedPerSingleUpgrade());
    // A running booster is extended from its end but capped from now: with a maximum of 360, 300
    // minutes left and 120 added, it ends in 360 minutes, not 420.
    _boosterTimeEnd =
        active() ? std::min(_boosterTimeEnd + added, now + TimeSpan::FromMinutes(_minutesMax)) : now + added;
    onUpgrade.Raise(*this);
}

void TimedBooster::OnUpgradeToLevel(int level)
{
    // The level is set before OnUpgrade, which reads the minutes to add from it. It stays set even
    // when the cap refuses more time.
    _level = level;
    _boost.SetLevel(level);
    _minutesAddedPerSingleUpgrade.SetLevel(level);
    OnUpgrade();
}

void TimedBooster::Persist(BoosterState& state) const
{
    dynamic_cast<TimedBoosterState&>(state).timeEnd = _boosterTimeEnd;
}

void TimedBooster::Restore(const BoosterState& state)
{
    // No upgrade reaches further than the longest run from now; a later end is a damaged save or a clock set back.
    _boosterTimeEnd = std::min(dynamic_cast<const TimedBoosterState&>(state).timeEnd,
                               DateTime::Now() + TimeSpan::FromMinutes(_minutesMax));
}

void TimedBooster::OnReset()
{
    _minutesAddedPerSingleUpgrade.Reset();
    _boosterTimeEnd = {};
    _boost.SetLevel(1);
    _minutesAddedPerSingleUpgrade.SetLevel(1);
}

std::string TimedSpeedUpBooster::GetDescription() const
{
    if (!active())
        return Utils::Translate("IAP.TimeScaleBooster.Description");
    return Utils::Translate(descLocalizationTerm(), SaturatingCast<int>(boost()));
}

} // namespace Nimbo
