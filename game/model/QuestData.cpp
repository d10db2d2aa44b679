/*
 * Translates quest subjects and activities to and from their names, works out a quest's
 * whole-number value, and keeps one saved state for each pair of activity and subject. A changed
 * definition is written into its pair's entry, which is created on first use.
 */
#include "game/model/QuestData.h"

#include "game/progression/QuestSet.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/core.h>

namespace Nimbo {
namespace {

// NameOf uses the enum's number as the index, so the names must stand in the order of
// QuestSubject, and a new subject needs its name at the matching position.
const std::initializer_list<std::string_view> kSubjectNames = {
    "None",          "ParkingSpot",     "CheckInSection", "CheckInStand",  "SecuritySection",
    "SecurityStand", "BoardingSection", "BoardingStand",  "AircraftStand", "BaggageSorting",
    "BaggageCart",   "FuelStation",     "FuelTruck",      "Tower",         "Prestige",
    "Technology",    "Booster",         "Baggage"};

// The same rule of order holds here for QuestActivity.
const std::initializer_list<std::string_view> kActivityNames = {"Unlocked",        "Level",          "EmployeeHired",
                                                                "Handled",         "CurrencyEarned", "LevelUpPower",
                                                                "LevelUpCapacity", "LevelUpSpeed",   "Collect"};

} // namespace

std::string_view NameOf(QuestSubject subject)
{
    return std::data(kSubjectNames)[static_cast<int>(subject)];
}

std::string_view NameOf(QuestActivity activity)
{
    return std::data(kActivityNames)[static_cast<int>(activity)];
}

QuestSubject ReadQuestSubject(const Json& name)
{
    return name.AsEnum<QuestSubject>(kSubjectNames);
}

QuestActivity ReadQuestActivity(const Json& name)
{
    return name.AsEnum<QuestActivity>(kActivityNames);
}

// The value passes through float and is rounded to the nearest whole number, with halves going to
// the even one in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. A result beyond the
// range of int, such as 1e12, is limited by the cast.
int QuestData::value() const
{
    // Clamped first, because narrowing a double that no float can hold is undefined.
    return SaturatingCast<int>(std::nearbyint(static_cast<float>(std::clamp(_value, -1e30, 1e30))));
}

// Level counts as absolute except for technologies and boosters, while the three LevelUp
// activities count whatever the subject is. So Level of Tower gives true, Level of Booster false,
// and LevelUpSpeed of Booster true.
bool QuestData::IsAbsoluteLevelValue() const
{
    if (_activity == QuestActivity::Level)
        return _subject != QuestSubject::Technology && _subject != QuestSubject::Booster;
    return _activity == QuestActivity::LevelUpPower || _activity == QuestActivity::LevelUpCapacity ||
           _activity == QuestActivity::LevelUpSpeed;
}

std::string QuestData::ToString() const
{
    return fmt::format("{0} : {1}    {2}", NameOf(_subject), NameOf(_activity), value());
}

std::string QuestDefinitionState::ToString() const
{
    return fmt::format("{0} : {1}   Level {2}", NameOf(subject), NameOf(activity), level);
}

// The reference leads into definitions, so use it at once, before another entry is added.
QuestDefinitionState& QuestsPersistedData::GetDefinitionState(QuestActivity activity, QuestSubject subject)
{
    // Of two entries for one quest the later holds.
    for (QuestDefinitionState& state : definitions | std::views::reverse)
    {
        if (state.activity == activity && state.subject == subject)
            return state;
    }
    QuestDefinitionState& state = definitions.emplace_back();
    state.activity = activity;
    state.subject = subject;
    return state;
}

void QuestsPersistedData::OnQuestDefinitionChanged(const QuestDefinition& definition)
{
    definition.Persist(GetDefinitionState(definition.activity(), definition.subject()));
}

} // namespace Nimbo
