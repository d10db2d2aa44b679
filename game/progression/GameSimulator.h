// Works out what the airport earned while the player was away, by running it very fast for a few seconds.
#pragma once

#include "game/core/ControllerBase.h"
#include "game/progression/SimulationResult.h"

#include <deque>
#include <optional>

namespace Nimbo {

class Booster;
class GlobalConfig;
class QuestController;

// The welcome-back window pays the result. A run that is asked for during another waits its turn, and the two finish as
// one, with the sum of their results.
class GameSimulator final : public ControllerBase
{
public:
    using SimulationResult = Nimbo::SimulationResult;
    using SimulatedQuestData = Nimbo::SimulatedQuestData;
    using SimulationEvent = Event<const SimulationResult&>;

    GameSimulator(const GlobalConfig& config, Bank& bank) : _config(config), _bank(bank) {}

    // Nothing is scaled up without the quests, whose intake is what counts the aircraft.
    void SetQuests(QuestController& quests);
    void SetIncomeMultiplierTechnology(const Booster& technology);
    // Where the income that is not yet paid is saved. While none of this simulator's is unpaid, whatever it holds was
    // left by a game that ended before paying it, and the next run to end pays it too.
    void KeepUnpaidIncomeIn(OfflineIncomeData& record);

    // The time since the saved exit time.
    void Simulate();
    // Paid up to maxSimulatedTime().
    void Simulate(TimeSpan awayTime) { Request({awayTime}); }
    // Time travel, which is paid in full.
    void FastForward(TimeSpan span);

    TimeSpan maxSimulatedTime() const;
    bool isRunning() const { return !_runs.empty(); }

    void OnSimulationFinished(std::shared_ptr<SimulationResult> result);
    // Null before the first run.
    const std::shared_ptr<SimulationResult>& GetSimulationResult() const { return _latestResult; }

    // For a save that the game may never come back from. Banks the income that has not been paid, and first completes
    // a time travel on the spot. False when there was nothing to settle; an absence still running is one such case,
    // because the saved exit time brings it back.
    bool Settle();

    Event<> onFastForwardStarted;
    // Not for an absence that is too short to simulate.
    Event<> onSimulationStarted;
    SimulationEvent onSimulationFinished;

private:
    struct Span
    {
        TimeSpan awayTime;
        bool isTimeTravel = false;
    };

    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}
    void OnDisable() override;

    void Request(Span span);
    Task RunAll();
    // These start and end the first of the runs. An absence that is too short leaves no sample to play.
    void BeginRun();
    void EndRun();
    void FinishAtOnce();
    // Makes it the latest result.
    void Keep(std::shared_ptr<SimulationResult> result);
    void OnResultClaimed();

    const GlobalConfig& _config;
    Bank& _bank;
    Handle<QuestController> _quests;
    Handle<const Booster> _incomeMultiplierTechnology;
    // The first is under way.
    std::deque<Span> _runs;
    TaskHandle _task;
    // What the run under way collects, and the frame time at which it has enough.
    std::shared_ptr<SimulationResult> _sample;
    std::optional<double> _sampleEnd;
    // Of the runs that have ended while others wait.
    std::shared_ptr<SimulationResult> _total;
    std::shared_ptr<SimulationResult> _latestResult;
    // Those with income that nobody has claimed, the latest among them.
    std::vector<std::shared_ptr<SimulationResult>> _unpaid;
    OfflineIncomeData* _unpaidRecord = nullptr;
};

} // namespace Nimbo
