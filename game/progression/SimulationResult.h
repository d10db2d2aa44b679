// What the airport earned, and did towards the quests, during an absence or a time travel.
#pragma once

#include "game/economy/Bank.h"
#include "game/model/OfflineIncomeData.h"
#include "game/model/QuestData.h"

#include <utility>

namespace Nimbo {

// Takes the quests' events in place of their counters. Implemented by something Trackable.
class IQuestEventInterceptor
{
public:
    virtual ~IQuestEventInterceptor() = default;

    virtual void OnIncrementalEvent(QuestSubject subject, QuestActivity activity, double value) = 0;
    virtual void OnAbsoluteEvent(QuestSubject subject, QuestActivity activity, double value) = 0;
};

struct SimulatedQuestData final : QuestData
{
    SimulatedQuestData(QuestSubject subject, QuestActivity activity, bool incremental)
        : QuestData(subject, activity), isIncremental(incremental)
    {}

    // Whole, and for coins of any size.
    double amount() const;

    bool isIncremental;
};

// It collects a short sample of play, and then scales that up to the whole time.
class SimulationResult final : public Trackable, public IBankInterceptor, public IQuestEventInterceptor
{
public:
    using QuestSelector = Callback<QuestData*(QuestSubject, QuestActivity)>;

    SimulationResult() = default;
    // `multiplier` is how many times longer the simulated time is than the sample.
    SimulationResult(TimeSpan awayTime, TimeSpan simulatedTime, float multiplier, float incomeMultiplier)
        : _multiplier(multiplier), _incomeMultiplier(incomeMultiplier), _awayTime(awayTime),
          _simulatedTime(simulatedTime)
    {}

    currency coins() const { return _coins; }
    currency superCash() const { return _superCash; }
    bool isNonZero() const { return _coins > 0 || _superCash > 0; }
    TimeSpan awayTime() const { return _awayTime; }
    // The part of the time away that is paid.
    TimeSpan simulatedTime() const { return _simulatedTime; }
    float multiplier() const { return _multiplier; }
    bool questsHandled() const { return !_questData.empty(); }
    // The aircraft that were handled.
    int handlingCycles() const;

    void OnInterceptCoins(currency amount) override { _coins += amount; }
    void OnInterceptSuperCash(currency amount) override { _superCash += amount; }
    void OnInterceptResearchPoints(currency /*amount*/) override {}
    void OnIncrementalEvent(QuestSubject subject, QuestActivity activity, double value) override;
    void OnAbsoluteEvent(QuestSubject subject, QuestActivity activity, double value) override;

    // Scales the sample up, unless no aircraft was handled in it: an airport that waits for taps earns little.
    void OnSimulationFinished();
    // Puts the progress into the live counters that `selector` gives.
    void FeedQuests(const QuestSelector& selector, const Callback<void(const QuestData&)>& onChanged) const;
    // Takes on the money and the time of a finished run that was never offered.
    void Include(const SimulationResult& earlier);
    // Takes on what an earlier game worked out and never paid.
    void Include(const OfflineIncomeData& unpaid);
    // Its money and time, for the save.
    OfflineIncomeData income() const { return {_coins, _superCash, _awayTime, _simulatedTime}; }
    // True the first time only. Whoever is told so pays the income.
    [[nodiscard]] bool Claim();
    bool claimed() const { return _claimed; }

    Event<> onClaimed;

private:
    SimulatedQuestData& GetOrCreate(QuestSubject subject, QuestActivity activity, bool incremental);

    float _multiplier = 1;
    float _incomeMultiplier = 1;
    TimeSpan _awayTime;
    TimeSpan _simulatedTime;
    currency _coins;
    currency _superCash{0, CurrencyType::SuperCash};
    std::vector<SimulatedQuestData> _questData;
    bool _claimed = false;
};

} // namespace Nimbo
