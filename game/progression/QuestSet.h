// The kinds of quest that there are, each with a target and a reward that grow, and the order in which they are drawn.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/config/ScalableAttribute.h"
#include "game/model/QuestData.h"

#include <set>

namespace Nimbo {

class QuestTargetAttribute final : public ScalableAttribute
{
public:
    QuestTargetAttribute(const Json& json, const BoosterCatalog& boosters, double startValue)
        : ScalableAttribute(json, boosters), _startValue(startValue)
    {}

    // The target of the level before.
    double startValue() const { return upgradeLevel() == 1 ? _startValue : GetValueAtLevel(upgradeLevel() - 1); }

private:
    double _startValue;
};

// Keys: activity, subject, description (a term, in which {0} stands for the target), the attributes target and reward
// (research points), and [startValue]. The target's maximum level is never offered.
class QuestDefinition final
{
public:
    QuestDefinition(const Json& json, const BoosterCatalog& boosters);

    // What identifies a definition, its counter and its saved level.
    static int GetDataKey(QuestActivity activity, QuestSubject subject)
    {
        return static_cast<int>(subject) + static_cast<int>(activity) * 1000;
    }

    QuestActivity activity() const { return _activity; }
    QuestSubject subject() const { return _subject; }
    const std::string& description() const { return _description; }
    currency reward() const { return currency::OfValue(_reward.value(), CurrencyType::ResearchPoints); }
    double targetValue() const { return _target.value(); }
    double startValue() const { return _target.startValue(); }
    int level() const { return _target.upgradeLevel(); }
    bool canIncreaseLevel() const { return _target.canUpgrade(); }

    void Reset();
    void IncreaseQuestLevel();

    bool Equals(const QuestDefinition& other) const;
    // Shuffles the quests of one level, the same way in every game.
    std::int32_t GetHashCode() const;

    void Persist(QuestDefinitionState& state) const;
    void Restore(const QuestDefinitionState& state);

private:
    QuestActivity _activity;
    QuestSubject _subject;
    std::string _description;
    ScalableAttribute _reward;
    QuestTargetAttribute _target;
};

// Made from a list of definitions, at most one for each activity and subject.
class QuestSet final : public ConfigBase
{
public:
    QuestSet(std::string name, const Json& json, const BoosterCatalog& boosters);
    QuestSet(const QuestSet&) = delete;

    const std::vector<QuestDefinition>& definitions() const { return _quests; }
    // Null when there is none.
    QuestDefinition* GetDefinition(QuestActivity activity, QuestSubject subject);

    // Takes one of the least-levelled definitions out of the pool; null when that is empty.
    QuestDefinition* GetNextQuest();
    // Raises its level and, while it has more to offer, puts it back.
    void OnQuestCompleted(QuestDefinition& definition);

    void Persist(IQuestsState& state) const;
    // Also refills the pool. A definition without a saved level goes back to its first.
    void Restore(IQuestsState& state);

private:
    // Compares elements of _quests, whose addresses are in the order of the list.
    struct DefinitionComparer
    {
        bool operator()(const QuestDefinition* x, const QuestDefinition* y) const;
    };

    void OnReset() override;
    void OnInitialize() override;

    std::vector<QuestDefinition> _quests;
    std::set<QuestDefinition*, DefinitionComparer> _sortedTemplates;
};

} // namespace Nimbo
