/*
 * Keeps the list of active quests and turns game events into their progress. Each event is reduced
 * to a subject, an activity and a value, which change a counter in the factory; OnDataChange()
 * then updates the matching quests and tells listeners. During a simulation an interceptor
 * receives the events instead, and OnSimulationResult() brings them to the counters afterwards.
 * RemoveQuest() takes a claimed quest off the list and draws its successor. The factory has to be
 * set before any of this, since it holds the counters.
 */
#include "game/progression/QuestController.h"

#include "game/model/ExposedAttribute.h"
#include "game/progression/Booster.h"
#include "game/progression/QuestSubjects.h"
#include "game/progression/SimulationResult.h"
#include "platform/base/Log.h"

namespace Nimbo {
namespace {

// Decided by the class of the attribute. One that is none of these three counts as a plain Level.
QuestActivity ActivityOf(const ExposedAttribute& attribute)
{
    if (dynamic_cast<const Power*>(&attribute) != nullptr)
        return QuestActivity::LevelUpPower;
    if (dynamic_cast<const Capacity*>(&attribute) != nullptr)
        return QuestActivity::LevelUpCapacity;
    if (dynamic_cast<const Speed*>(&attribute) != nullptr)
        return QuestActivity::LevelUpSpeed;
    return QuestActivity::Level;
}

} // namespace

void QuestController::SetQuestFactory(QuestFactory& factory)
{
    _questFactory = &factory;
    Populate();
}

void QuestController::RemoveQuest(const Quest& quest, Component& source)
{
    // Compared by address, so the caller must pass the listed object itself and not a copy.
    const auto found = std::ranges::find(_quests, &quest, &std::shared_ptr<Quest>::get);
    if (found == _quests.end())
    {
        Log::Error("Quest {0} is not on the list while removing!", quest.description());
        return;
    }
    // Keeps the quest alive after the erase, when the parameter could otherwise refer to a
    // destroyed object.
    const std::shared_ptr<Quest> claimed = *found;
    const auto index = found - _quests.begin();
    _quests.erase(found);
    _events.onQuestRemoved.Raise(*claimed, source);
    _events.onQuestClaimed.Raise(*claimed);
    // Has to come before CreateQuest(), which draws from the set that this call updates.
    factory().OnQuestCompleted(*claimed);

    if (const std::shared_ptr<Quest> next = CreateQuest())
    {
        // The successor takes the old place: claiming index 1 of 3 leaves two, and the new quest
        // goes in at 1. The limit matters when a listener has shortened the list meanwhile.
        _quests.insert(_quests.begin() + std::min(index, std::ssize(_quests)), next);
        _events.onQuestAdded.Raise(*next);
    }
    _events.onUpdate.Raise();
    // Also true for an empty list. A successor that is already complete holds the event back.
    if (std::ranges::none_of(_quests, &Quest::isComplete))
        _events.onNoActionNeeded.Raise();
}

bool QuestController::IsGoToSupported(const Quest& quest)
{
    // Prestige and Technology pass this test, for OnGoToContext() has events of their own for
    // them.
    const QuestSubject subject = quest.subject();
    return subject != QuestSubject::None && subject != QuestSubject::Booster && subject != QuestSubject::Baggage &&
           quest.activity() != QuestActivity::Handled;
}

// Nothing is raised when no controller is found for the quest.
void QuestController::OnGoToContext(const Quest& quest)
{
    if (quest.subject() == QuestSubject::Prestige)
        _events.onGoToPrestige.Raise();
    else if (quest.subject() == QuestSubject::Technology)
        _events.onGoToTechnology.Raise();
    else if (ControllerBase* controller = FindQuestController(quest.subject(), quest.activity()))
        _events.onGoToSection.Raise(*controller);
}

void QuestController::OnAutomationEvent(ControllerBase& controller)
{
    OnIncrementalEvent(QuestActivity::EmployeeHired, &controller, 1);
}

void QuestController::OnHandleCountEvent(ControllerBase& controller, int count)
{
    OnIncrementalEvent(QuestActivity::Handled, &controller, count);
}

void QuestController::OnBoosterUpgrade(AttributeBooster& booster)
{
    OnIncrementalEvent(QuestActivity::Level, &booster, 1);
}

void QuestController::OnLevelUpEvent(ControllerBase& controller, ExposedAttribute& attribute)
{
    // Sends the level reached, not a step of 1, so reporting the same level twice does not count
    // it twice.
    OnAbsoluteEvent(ActivityOf(attribute), &controller, attribute.level());
}

void QuestController::OnEconomyEvent(Component& /*source*/, currency amount)
{
    // Income in any other currency does not count towards these quests.
    if (amount.type() == CurrencyType::Coin)
        OnIncrementalEvent(QuestActivity::CurrencyEarned, nullptr, amount.value());
}

void QuestController::OnIncrementalEvent(QuestActivity activity, const Trackable* context, double value)
{
    const QuestSubject subject = RecognizeSubject(context);
    // The counter is left alone here, because OnSimulationResult() feeds it later and the value
    // would count twice.
    if (_interceptor)
    {
        _interceptor->OnIncrementalEvent(subject, activity, value);
        return;
    }
    QuestData& data = factory().GetOrCreateData(subject, activity);
    data.Increment(value);
    OnDataChange(data);
}

void QuestController::OnAbsoluteEvent(QuestActivity activity, const Trackable* context, double value)
{
    const QuestSubject subject = RecognizeSubject(context);
    if (_interceptor)
    {
        _interceptor->OnAbsoluteEvent(subject, activity, value);
        return;
    }
    QuestData& data = factory().GetOrCreateData(subject, activity);
    // Keeps the highest value reported. With 5 stored, a report of 3 changes nothing and one of 7
    // makes it 7.
    if (value > data.value())
        data.Set(value);
    OnDataChange(data);
}

void QuestController::OnSimulationBegin(IQuestEventInterceptor* interceptor)
{
    // Not owned: the interceptor must stay alive until this is called with null or
    // OnSimulationResult() clears it.
    _interceptor = interceptor;
}

void QuestController::OnSimulationResult(const SimulationResult& result)
{
    // First, so that nothing a listener reports goes into the result that is being read.
    _interceptor = nullptr;
    // The result gets one callback to find or create a counter, and another to refresh the quests
    // through the same path as live events.
    result.FeedQuests(
        [this](QuestSubject subject, QuestActivity activity) { return &factory().GetOrCreateData(subject, activity); },
        {*this, &QuestController::OnDataChange});
}

void QuestController::OnConnect(QuestConnector& connector)
{
    connector.instance = this;
}

void QuestController::OnDisconnect(QuestConnector& connector)
{
    // Another controller may have connected since, and its entry must stay.
    if (connector.instance == this)
        connector.instance = nullptr;
}

void QuestController::Populate()
{
    // The number of draws is fixed at the start, so the loop ends even when the factory has no
    // quest left. Five places with three taken would give two draws, and an empty draw uses one
    // up.
    for (int draws = QUEST_COUNT - activeQuestCount(); draws > 0; --draws)
    {
        const std::shared_ptr<Quest> quest = CreateQuest();
        if (!quest)
            continue;
        _quests.push_back(quest);
        if (quest->isComplete())
            _events.onQuestCompleted.Raise(*quest);
    }
}

std::shared_ptr<Quest> QuestController::CreateQuest()
{
    std::shared_ptr<Quest> quest = factory().Create();
    if (quest)
        Log::Info("Created quest {0}, progress is {1}/{2}", quest->description(), quest->currentValueDisplay(),
                  quest->targetValueDisplay());
    return quest;
}

void QuestController::OnDataChange(const QuestData& data)
{
    // By index, because a listener may claim the quest.
    for (int index = 0; index < activeQuestCount(); ++index)
    {
        if (_quests[index]->activity() != data.activity() || _quests[index]->subject() != data.subject())
            continue;
        // A copy of the pointer, because a listener that claims the quest takes it off the list
        // while it is still used below.
        const std::shared_ptr<Quest> quest = _quests[index];
        const bool wasComplete = quest->isComplete();
        quest->Update(data);
        // A quest that was already complete takes the new value silently, so completion is
        // announced once. With a target of 10, going from 9 to 10 raises both events and going
        // from 10 to 11 neither.
        if (wasComplete)
            continue;
        _events.onQuestUpdated.Raise(*quest);
        if (quest->isComplete())
            _events.onQuestCompleted.Raise(*quest);
    }
    // Raised even when no active quest matches the counter.
    _events.onUpdate.Raise();
}

void QuestPersister::RegisterForChanges(QuestController& target)
{
    // These are events of the factory, so the controller must have been given one before this
    // call. UnregisterFromChanges() has to remove the same two handlers.
    target.factory().onDefinitionChanged.Add(*this, &QuestPersister::OnDefinitionChanged);
    target.factory().onDataCreated.Add(*this, &QuestPersister::OnDataCreated);
}

void QuestPersister::UnregisterFromChanges(QuestController& target)
{
    target.factory().onDefinitionChanged.Remove(*this, &QuestPersister::OnDefinitionChanged);
    target.factory().onDataCreated.Remove(*this, &QuestPersister::OnDataCreated);
}

} // namespace Nimbo
