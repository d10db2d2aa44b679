/*
 * Keeps the kinds of quest in a pool from which the least-levelled is drawn first. A draw takes a
 * definition out, and its completion raises target and reward together and puts it back. The pool
 * holds pointers into the vector of definitions and sorts them by level, so the vector must not
 * grow once the pool is filled, and a level may change only while its definition is out of the
 * pool.
 */
#include "game/progression/QuestSet.h"

#include "platform/base/Json.h"

#include <algorithm>
#include <bit>

namespace Nimbo {

QuestDefinition::QuestDefinition(const Json& json, const BoosterCatalog& boosters)
    : _activity(ReadQuestActivity(json["activity"])), _subject(ReadQuestSubject(json["subject"])),
      _description(json["description"].AsString()), _reward(json["reward"], boosters),
      _target(json["target"], boosters, json["startValue"].Or(0.0))
{
    json.AllowOnly({"activity", "subject", "description", "reward", "target", "startValue"});
    // The pool is sorted by the target, which therefore must not change by itself.
    if (!_target.boosters().empty())
        json["target"].Fail("an attribute without boosters");
}

void QuestDefinition::Reset()
{
    _reward.Reset();
    _target.Reset();
}

void QuestDefinition::IncreaseQuestLevel()
{
    // Both go up in step, because only the target's level is saved and the reward is restored from
    // the same state.
    _reward.Upgrade();
    _target.Upgrade();
}

bool QuestDefinition::Equals(const QuestDefinition& other) const
{
    return _activity == other._activity && _subject == other._subject && targetValue() == other.targetValue();
}

std::int32_t QuestDefinition::GetHashCode() const
{
    const auto bits = std::bit_cast<std::uint64_t>(targetValue());
    // Folds the upper half into the lower, since small whole numbers have nothing but zeros in the
    // lower half of a double: 1.0 is 0x3FF0000000000000 and would otherwise give 0. The unsigned
    // arithmetic below may wrap.
    const auto target = static_cast<std::uint32_t>(bits ^ (bits >> 32));
    const auto activity = static_cast<std::uint32_t>(_activity);
    const auto subject = static_cast<std::uint32_t>(_subject);
    return static_cast<std::int32_t>((activity * 31 + 310) * (subject + 100) * target);
}

void QuestDefinition::Persist(QuestDefinitionState& state) const
{
    _target.Persist(state);
    state.activity = _activity;
    state.subject = _subject;
}

void QuestDefinition::Restore(const QuestDefinitionState& state)
{
    _target.Restore(state);
    _reward.Restore(state);
}

bool QuestSet::DefinitionComparer::operator()(const QuestDefinition* x, const QuestDefinition* y) const
{
    const auto rank = [](const QuestDefinition* definition) {
        // Level 1 keeps the order of the list, as its hash counts as 0 and the address decides.
        // Higher levels are ordered by hash. The address at the end also keeps two definitions
        // with equal hashes from passing for one, which the set would drop.
        return std::tuple(definition->level(), definition->level() == 1 ? 0 : definition->GetHashCode(), definition);
    };
    return rank(x) < rank(y);
}

QuestSet::QuestSet(std::string name, const Json& json, const BoosterCatalog& boosters) : ConfigBase(std::move(name))
{
    for (const Json& item : json.Items())
    {
        QuestDefinition definition(item, boosters);
        if (GetDefinition(definition.activity(), definition.subject()) != nullptr)
            item.Fail("an activity and subject that no other quest has");
        // Growing the vector may move its elements, so pointers to them go into the pool only
        // after this loop.
        _quests.push_back(std::move(definition));
    }
}

QuestDefinition* QuestSet::GetDefinition(QuestActivity activity, QuestSubject subject)
{
    const auto found = std::ranges::find_if(_quests, [&](const QuestDefinition& definition) {
        return definition.activity() == activity && definition.subject() == subject;
    });
    return found != _quests.end() ? &*found : nullptr;
}

QuestDefinition* QuestSet::GetNextQuest()
{
    // The definition stays out until it is completed or the pool is refilled, so two draws in a
    // row cannot return the same one.
    return _sortedTemplates.empty() ? nullptr : _sortedTemplates.extract(_sortedTemplates.begin()).value();
}

void QuestSet::OnQuestCompleted(QuestDefinition& definition)
{
    // Its place in the pool depends on its level.
    _sortedTemplates.erase(&definition);
    // Asked twice on purpose: first whether the level can rise, then whether the new level may
    // still be offered. With a maximum of 5, completing level 4 raises it to 5 and leaves it out
    // of the pool.
    if (definition.canIncreaseLevel())
        definition.IncreaseQuestLevel();
    if (definition.canIncreaseLevel())
        _sortedTemplates.insert(&definition);
}

void QuestSet::Persist(IQuestsState& state) const
{
    for (const QuestDefinition& definition : _quests)
        definition.Persist(state.GetDefinitionState(definition.activity(), definition.subject()));
}

void QuestSet::Restore(IQuestsState& state)
{
    Reset();
    for (QuestDefinition& definition : _quests)
    {
        QuestDefinitionState& saved = state.GetDefinitionState(definition.activity(), definition.subject());
        if (!saved.isEmpty())
        {
            definition.Restore(saved);
            // A level out of range in a damaged save is not saved again.
            definition.Persist(saved);
        }
        if (definition.canIncreaseLevel())
            _sortedTemplates.insert(&definition);
    }
}

void QuestSet::OnReset()
{
    // Emptied before the levels change, because the set could no longer find its elements if their
    // sort keys changed in place.
    _sortedTemplates.clear();
    std::ranges::for_each(_quests, &QuestDefinition::Reset);
}

void QuestSet::OnInitialize()
{
    for (QuestDefinition& definition : _quests)
        _sortedTemplates.insert(&definition);
}

} // namespace Nimbo
