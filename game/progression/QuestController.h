// Keeps three quests active, counts what happens in the airport towards them, and replaces those that are claimed.
#pragma once

#include "game/core/ConnectorClient.h"
#include "game/core/save/ControllerPersister.h"
#include "game/progression/Quest.h"

namespace Nimbo {

class AttributeBooster;
class ExposedAttribute;
class IQuestEventInterceptor;
class QuestConnector;
class SimulationResult;

class QuestController final : public ControllerConnectorClient<QuestConnector>
{
public:
    static constexpr int QUEST_COUNT = 3;
    static constexpr bool START_FROM_0 = true;

    struct Events
    {
        // After every change of a counter or of the list.
        Event<> onUpdate;
        // The replacement of a claimed quest.
        QuestEvent onQuestAdded;
        QuestEvent onQuestUpdated;
        // Not for a replacement that is complete from the start.
        QuestEvent onQuestCompleted;
        // Its listener pays the reward.
        RewardCollectEvent onQuestRemoved;
        QuestEvent onQuestClaimed;
        // After a claim that leaves no complete quest.
        Event<> onNoActionNeeded;
        ControllerEvent onGoToSection;
        Event<> onGoToPrestige;
        Event<> onGoToTechnology;
    };

    QuestController(QuestConnector& connector, QuestFactory& factory)
        : ControllerConnectorClient(connector), _questFactory(&factory)
    {}

    Events& events() { return _events; }
    std::vector<std::shared_ptr<Quest>> quests() const { return _quests; }
    int activeQuestCount() const { return static_cast<int>(_quests.size()); }
    std::shared_ptr<Quest> GetQuest(int index) const { return _quests.at(index); }
    QuestFactory& factory() const { return *_questFactory; }
    void SetQuestFactory(QuestFactory& factory);

    // The claim. The reward's icons fly from `source`.
    void RemoveQuest(const Quest& quest, Component& source);
    static bool IsGoToSupported(const Quest& quest);
    void OnGoToContext(const Quest& quest);

    // The intake, for the scene to bind. The controller decides the subject.

    void OnStandAddedEvent(ControllerBase& controller) { OnIncrementalEvent(QuestActivity::Unlocked, &controller, 1); }
    void OnHandlerAddedEvent(ControllerBase& controller) { OnStandAddedEvent(controller); }
    void OnAutomationEvent(ControllerBase& controller);
    void OnHandleEvent(ControllerBase& controller) { OnHandleCountEvent(controller, 1); }
    void OnHandleCountEvent(ControllerBase& controller, int count);
    void OnBoosterUpgrade(AttributeBooster& booster);
    void OnLevelUpEvent(ControllerBase& controller, ExposedAttribute& attribute);
    // Only coins count.
    void OnEconomyEvent(Component& source, currency amount);
    void OnCollectEvent(ControllerBase& controller) { OnIncrementalEvent(QuestActivity::Collect, &controller, 1); }

    void OnIncrementalEvent(QuestActivity activity, const Trackable* context, double value);
    // A counter is never lowered.
    void OnAbsoluteEvent(QuestActivity activity, const Trackable* context, double value);

    // In between, the intake goes to the interceptor.
    void OnSimulationBegin(IQuestEventInterceptor* interceptor);
    void OnSimulationResult(const SimulationResult& result);

private:
    void OnConnect(QuestConnector& connector) override;
    void OnDisconnect(QuestConnector& connector) override;
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override { Populate(); }

    void Populate();
    std::shared_ptr<Quest> CreateQuest();
    void OnDataChange(const QuestData& data);

    Handle<QuestFactory> _questFactory;
    Events _events;
    std::vector<std::shared_ptr<Quest>> _quests;
    Handle<IQuestEventInterceptor> _interceptor;
};

// The quest intake for objects of other scenes. With no controller connected, it does nothing.
class QuestConnector final : public Connector
{
public:
    using Connector::Connector;

    void OnStandAddedEvent(ControllerBase& controller) { Relay(&QuestController::OnStandAddedEvent, controller); }
    void OnHandlerAddedEvent(ControllerBase& controller) { Relay(&QuestController::OnHandlerAddedEvent, controller); }
    void OnAutomationEvent(ControllerBase& controller) { Relay(&QuestController::OnAutomationEvent, controller); }
    void OnHandleEvent(ControllerBase& controller) { Relay(&QuestController::OnHandleEvent, controller); }
    void OnHandleCountEvent(ControllerBase& controller, int count)
    {
        Relay(&QuestController::OnHandleCountEvent, controller, count);
    }
    void OnBoosterUpgrade(AttributeBooster& booster) { Relay(&QuestController::OnBoosterUpgrade, booster); }
    void OnLevelUpEvent(ControllerBase& controller, ExposedAttribute& attribute)
    {
        Relay(&QuestController::OnLevelUpEvent, controller, attribute);
    }
    void OnEconomyEvent(Component& source, currency amount) { Relay(&QuestController::OnEconomyEvent, source, amount); }

    Handle<QuestController> instance;

private:
    void Relay(auto handler, auto&... arguments) const
    {
        if (instance)
            std::invoke(handler, *instance, arguments...);
    }
};

// Saves the counters and the definitions' levels. The active quests are drawn again at every start.
class QuestPersister final : public ControllerPersister<QuestController, QuestsPersistedData>
{
public:
    using ControllerPersister::ControllerPersister;

private:
    void RestoreState(QuestController& target) override { target.factory().Restore(state()); }
    void RegisterForChanges(QuestController& target) override;
    void UnregisterFromChanges(QuestController& target) override;
    void OnDataCreated(const std::shared_ptr<QuestData>& data) { state().OnQuestDataCreated(data); }
    void OnDefinitionChanged(const QuestDefinition& definition) { state().OnQuestDefinitionChanged(definition); }
};

} // namespace Nimbo
