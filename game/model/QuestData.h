// What quests count, the counters, and their saved state.
#pragma once

#include "engine/core/Currency.h"
#include "game/model/AttributeState.h"
#include "platform/base/Numbers.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

enum class QuestSubject
{
    None,
    ParkingSpot,
    CheckInSection,
    CheckInStand,
    SecuritySection,
    SecurityStand,
    BoardingSection,
    BoardingStand,
    AircraftStand,
    BaggageSorting,
    BaggageCart,
    FuelStation,
    FuelTruck,
    Tower,
    Prestige,
    Technology,
    Booster,
    Baggage
};

enum class QuestActivity
{
    Unlocked,
    Level,
    EmployeeHired,
    Handled,
    CurrencyEarned,
    LevelUpPower,
    LevelUpCapacity,
    LevelUpSpeed,
    Collect
};

class Json;
class QuestDefinition;

// The enumerators' names, as the save and the configuration spell them.
std::string_view NameOf(QuestSubject subject);
std::string_view NameOf(QuestActivity activity);
QuestSubject ReadQuestSubject(const Json& name);
QuestActivity ReadQuestActivity(const Json& name);

// The counter of one subject and activity.
class QuestData
{
public:
    QuestData() = default;
    QuestData(QuestSubject subject, QuestActivity activity, double value = 0)
        : _subject(subject), _activity(activity), _value(value)
    {}

    QuestSubject subject() const { return _subject; }
    QuestActivity activity() const { return _activity; }
    // Rounded in single precision, halves to even.
    int value() const;
    double exactValue() const { return _value; }
    currency currencyValue() const { return {_value}; }
    // Whether the counter holds a level that was reached rather than a sum.
    bool IsAbsoluteLevelValue() const;

    // A sum of coins earned may outgrow a double, and then stays at the largest one.
    void Increment(double amount) { _value = ClampFinite(_value + amount); }
    void Set(double value) { _value = value; }
    std::string ToString() const;

private:
    QuestSubject _subject = QuestSubject::None;
    QuestActivity _activity = QuestActivity::Unlocked;
    double _value = 0;
};

// How often the quest of one subject and activity has been completed.
struct QuestDefinitionState : ScalableAttributeState
{
    std::string ToString() const;

    QuestSubject subject = QuestSubject::None;
    QuestActivity activity = QuestActivity::Unlocked;
};

class IQuestsState
{
public:
    virtual ~IQuestsState() = default;

    // Makes the state when it is missing.
    virtual QuestDefinitionState& GetDefinitionState(QuestActivity activity, QuestSubject subject) = 0;
    virtual const std::vector<std::shared_ptr<QuestData>>& GetQuestStates() const = 0;
};

struct QuestsPersistedData final : IQuestsState
{
    QuestDefinitionState& GetDefinitionState(QuestActivity activity, QuestSubject subject) override;
    const std::vector<std::shared_ptr<QuestData>>& GetQuestStates() const override { return questData; }
    // The counter stays shared with whoever made it, so its later changes are saved with no further call.
    void OnQuestDataCreated(std::shared_ptr<QuestData> data) { questData.push_back(std::move(data)); }
    void OnQuestDefinitionChanged(const QuestDefinition& definition);
    void Reset() { *this = {}; }

    std::vector<std::shared_ptr<QuestData>> questData;
    std::deque<QuestDefinitionState> definitions;
};

} // namespace Nimbo
