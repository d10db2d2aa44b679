/*
 * Makes quests from definitions and keeps the counters that measure them. QuestFactory::Create()
 * takes the next definition from the QuestSet, chooses the quest class and loads the counter for
 * that subject and activity. Counters stay in _questData when a quest is done, so a later quest on
 * the same pair carries on from them. Restore() brings back the set and the counters together.
 */
#include "game/progression/Quest.h"

#include "game/core/Utils.h"
#include "game/progression/QuestSet.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Localization.h"

namespace Nimbo {

Quest::Quest(const QuestDefinition& definition)
    : _description(definition.description()), _reward(definition.reward()), _activity(definition.activity()),
      _subject(definition.subject()), _level(definition.level())
{}

std::string Quest::description() const
{
    return FormatText(_description, targetValueDisplay());
}

std::string Quest::translatedDescription() const
{
    const std::string exact = description();
    return Utils::Translate(Runtime::Service<Localization>().Find(exact) ? exact : _description, targetValueDisplay());
}

std::string Quest::progressDisplay() const
{
    // Whatever is done beyond the goal is not shown, so a finished quest reads as exactly full.
    return FormatText("{0} / {1}", isComplete() ? targetValueDisplay() : currentValueDisplay(), targetValueDisplay());
}

int Quest::GetHashCode() const
{
    constexpr int kKeyRange = 10'000;
    // Level 3 with data key 205 gives 4 * 10,000 + 205 = 40,205. Adding 1 keeps level 0 apart from
    // a bare data key, and the remainder keeps the product within 100,000,000. Levels stay apart
    // only while data keys are below kKeyRange.
    return (_level % kKeyRange + 1) * kKeyRange + QuestDefinition::GetDataKey(_activity, _subject);
}

RegularQuest::RegularQuest(const QuestDefinition& definition)
    : Quest(definition), _targetValue(SaturatingCast<int>(definition.targetValue()))
{}

float RegularQuest::progress() const
{
    // A count of 3 out of 10 gives 0.3. Completion is tested first, so a target of 0 with a count
    // of 0 gives 1 and is not divided by.
    return isComplete() ? 1 : Clamp01(static_cast<float>(_currentValue) / static_cast<float>(_targetValue));
}

CurrencyQuest::CurrencyQuest(const QuestDefinition& definition)
    : Quest(definition), _targetValue(definition.targetValue())
{}

std::shared_ptr<Quest> QuestFactory::Create()
{
    const QuestDefinition* definition = _questSet.GetNextQuest();
    if (definition == nullptr)
        return nullptr;

    std::shared_ptr<Quest> quest;
    if (definition->activity() == QuestActivity::CurrencyEarned)
        quest = std::make_shared<CurrencyQuest>(*definition);
    else
        quest = std::make_shared<RegularQuest>(*definition);
    // This may create the counter, and so raise onDataCreated, before the quest is returned.
    quest->Update(GetOrCreateData(quest->subject(), quest->activity()));
    return quest;
}

void QuestFactory::OnQuestCompleted(const Quest& quest)
{
    if (QuestDefinition* definition = GetDefinition(quest.activity(), quest.subject()))
    {
        _questSet.OnQuestCompleted(*definition);
        onDefinitionChanged.Raise(*definition);
    }
}

QuestDefinition* QuestFactory::GetDefinition(QuestActivity activity, QuestSubject subject) const
{
    return _questSet.GetDefinition(activity, subject);
}

QuestData& QuestFactory::GetOrCreateData(QuestSubject subject, QuestActivity activity)
{
    // For a new key the map inserts a null pointer. As this is a reference to that entry, the
    // assignment below stores the counter in the map.
    std::shared_ptr<QuestData>& data = _questData[QuestDefinition::GetDataKey(activity, subject)];
    if (!data)
    {
        data = std::make_shared<QuestData>(subject, activity);
        // Done before the event, so listeners receive a level counter that already stands at 1.
        if (data->IsAbsoluteLevelValue())
            data->Set(1);
        onDataCreated.Raise(data);
    }
    return *data;
}

void QuestFactory::PopulateData(const std::vector<std::shared_ptr<QuestData>>& collection)
{
    // Replaces all counters, so references from GetOrCreateData() must not be kept across this
    // call. The objects are shared with the collection, not copied, and for a repeated key the
    // last one counts.
    _questData.clear();
    for (const std::shared_ptr<QuestData>& data : collection)
        _questData[QuestDefinition::GetDataKey(data->activity(), data->subject())] = data;
}

void QuestFactory::Restore(IQuestsState& state)
{
    _questSet.Restore(state);
    PopulateData(state.GetQuestStates());
}

} // namespace Nimbo
