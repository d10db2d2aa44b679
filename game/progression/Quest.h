// The quests that the player is working on, and the factory that makes them from definitions and counters.
#pragma once

#include "game/economy/Collectors.h"
#include "game/model/QuestData.h"

#include <map>

namespace Nimbo {

class Quest;
class QuestDefinition;
class QuestSet;

using QuestEvent = Event<Quest&>;

// Counters add up over the whole game, so progress always runs from zero.
class Quest : public IReward
{
public:
    QuestActivity activity() const { return _activity; }
    QuestSubject subject() const { return _subject; }
    currency reward() const final { return _reward; }

    // The term with the target filled in, and as it stands.
    std::string description() const;
    const std::string& descriptionKey() const { return _description; }
    // What the player reads: the translation of description() where a target has a text of its own ("Unlock a desk"),
    // and otherwise that of descriptionKey() with the target as its parameter.
    std::string translatedDescription() const;
    // As in "3 / 10".
    std::string progressDisplay() const;
    // Tells it from the other quests of the game. Never 0.
    int GetHashCode() const;

    virtual float progress() const = 0;
    virtual bool isComplete() const = 0;
    virtual std::string currentValueDisplay() const = 0;
    virtual std::string targetValueDisplay() const = 0;
    virtual void Update(const QuestData& data) = 0;

protected:
    explicit Quest(const QuestDefinition& definition);

private:
    std::string _description;
    currency _reward;
    QuestActivity _activity;
    QuestSubject _subject;
    int _level;
};

class RegularQuest final : public Quest
{
public:
    explicit RegularQuest(const QuestDefinition& definition);

    float progress() const override;
    bool isComplete() const override { return _currentValue >= _targetValue; }
    std::string currentValueDisplay() const override { return std::to_string(_currentValue); }
    std::string targetValueDisplay() const override { return std::to_string(_targetValue); }
    void Update(const QuestData& data) override { _currentValue = data.value(); }

private:
    int _currentValue = 0;
    int _targetValue;
};

class CurrencyQuest final : public Quest
{
public:
    explicit CurrencyQuest(const QuestDefinition& definition);

    float progress() const override { return currency::GetProgress(_currentValue, _targetValue); }
    bool isComplete() const override { return _currentValue >= _targetValue; }
    std::string currentValueDisplay() const override { return _currentValue.ToString(); }
    std::string targetValueDisplay() const override { return _targetValue.ToString(); }
    void Update(const QuestData& data) override { _currentValue = data.currencyValue(); }

private:
    currency _currentValue;
    currency _targetValue;
};

// It holds the counters.
class QuestFactory final : public Component
{
public:
    explicit QuestFactory(QuestSet& questSet) : _questSet(questSet) {}

    // Null when no definition is left. The quest may be complete from the start.
    std::shared_ptr<Quest> Create();
    void OnQuestCompleted(const Quest& quest);
    QuestDefinition* GetDefinition(QuestActivity activity, QuestSubject subject) const;

    QuestData& GetOrCreateData(QuestSubject subject, QuestActivity activity);
    void PopulateData(const std::vector<std::shared_ptr<QuestData>>& collection);
    void Restore(IQuestsState& state);

    Event<const std::shared_ptr<QuestData>&> onDataCreated;
    Event<const QuestDefinition&> onDefinitionChanged;

private:
    QuestSet& _questSet;
    std::map<int, std::shared_ptr<QuestData>> _questData;
};

} // namespace Nimbo
