/*
 * Plays queued absences at a high time scale while a SimulationResult, set as interceptor of the
 * bank and the quests, collects what is earned. Request() queues a span and RunAll() works through
 * the queue, with BeginRun() and EndRun() around each span. EndRun() gathers the sums in _total,
 * and Keep() makes that the latest result once the queue is empty. Payment is a separate step, and
 * until then _unpaid and the saved record hold the income.
 */
#include "game/progression/GameSimulator.h"

#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/NimboGame.h"
#include "game/core/Utils.h"
#include "game/model/GameData.h"
#include "game/progression/Booster.h"
#include "game/progression/QuestController.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace Nimbo {
namespace {

std::string Describe(TimeSpan span)
{
    // A span is negative when the saved exit time is later than the clock.
    return (span < TimeSpan() ? "-" : "") + Utils::Format(span);
}

} // namespace

void GameSimulator::SetQuests(QuestController& quests)
{
    _quests = &quests;
}

void GameSimulator::SetIncomeMultiplierTechnology(const Booster& technology)
{
    _incomeMultiplierTechnology = &technology;
}

void GameSimulator::KeepUnpaidIncomeIn(OfflineIncomeData& record)
{
    _unpaidRecord = &record;
}

void GameSimulator::Simulate()
{
    const TimeSpan awayTime = DateTime::Now() - NimboGame::config().gameData().exitTime;
    Log::Info("The game was paused for {0}", Describe(awayTime));
    Simulate(awayTime);
}

void GameSimulator::FastForward(TimeSpan span)
{
    // Raised before the run is queued, so that listeners hear it ahead of that run's
    // onSimulationStarted.
    onFastForwardStarted.Raise();
    Request({.awayTime = span, .isTimeTravel = true});
}

TimeSpan GameSimulator::maxSimulatedTime() const
{
    return _config.offlineIncomeTime();
}

void GameSimulator::OnSimulationFinished(std::shared_ptr<SimulationResult> result)
{
    Keep(std::move(result));
    onSimulationFinished.Raise(*_latestResult);
}

bool GameSimulator::Settle()
{
    // One time travel in the queue is enough to play out all of it, absences included. With
    // absences alone the queue is left as it is and the next test returns false.
    if (std::ranges::any_of(_runs, &Span::isTimeTravel))
        FinishAtOnce();
    if (isRunning() || !_latestResult || !_latestResult->Claim())
        return false;
    for (const currency income : {_latestResult->coins(), _latestResult->superCash()})
    {
        if (income > 0)
            _bank.Add(income);
    }
    return true;
}

void GameSimulator::OnDisable()
{
    if (!isRunning())
        return;
    // Unfinished runs and their total are dropped unannounced. The bank and the quests must let go
    // of the sample too, or later income would still go to it.
    _task.Stop();
    _runs.clear();
    _total = nullptr;
    _bank.SetInterceptor(nullptr);
    if (_quests)
        _quests->OnSimulationBegin(nullptr);
}

void GameSimulator::Request(Span span)
{
    _runs.push_back(span);
    // A size of 1 means that the queue was empty. A later span needs no task, because the loop in
    // RunAll() reaches it.
    if (_runs.size() == 1)
        _task = StartTask(RunAll());
}

Task GameSimulator::RunAll()
{
    while (isRunning())
    {
        BeginRun();
        const Seconds playing(_sampleEnd.value_or(0) - Time::frameTime());
        // An absence that is too short has no _sampleEnd, so no frame is awaited and EndRun()
        // follows at once.
        while (_sampleEnd && !playing.IsOver())
        {
            co_await NextFrame();
            // A speed-up that ends meanwhile sets the time scale of normal play.
            if (Engine::timeScale() != _config.simulationSpeed())
                Engine::SetTimeScale(_config.simulationSpeed());
        }
        EndRun();
    }
    // _total is emptied before listeners are told, so a run that one of them asks for starts a new
    // sum.
    OnSimulationFinished(std::exchange(_total, nullptr));
}

// Nothing is announced: the lifecycle has moved on.
void GameSimulator::FinishAtOnce()
{
    // Stopped first, or the task could later end a run that is completed here.
    _task.Stop();
    while (isRunning())
    {
        // The run under way already has its sample and is carried on. Those behind it are begun
        // here.
        if (!_sample)
            BeginRun();
        // One long frame stands for the rest of the run: with _sampleEnd at 130 and the frame time
        // at 127.5 it gets 2.5 seconds. A run already past its end gets 0.
        if (_sampleEnd)
            Engine::instance().DispatchFrame(static_cast<float>(std::max(*_sampleEnd - Time::frameTime(), 0.0)));
        EndRun();
    }
    Keep(std::exchange(_total, nullptr));
}

void GameSimulator::Keep(std::shared_ptr<SimulationResult> result)
{
    // Once _unpaid has entries the record is a copy of their income, and including it would count
    // that twice.
    if (_unpaidRecord != nullptr && _unpaid.empty())
        result->Include(*_unpaidRecord);
    _latestResult = std::move(result);
    if (_latestResult->isNonZero())
    {
        _latestResult->onClaimed.Add(*this, &GameSimulator::OnResultClaimed);
        _unpaid.push_back(_latestResult);
    }
    OnResultClaimed();
}

// Keep() calls this as well, to write a new result into the record. The record is rebuilt from the
// results still unclaimed, not reduced by the claimed one.
void GameSimulator::OnResultClaimed()
{
    std::erase_if(_unpaid, [](const auto& result) { return result->claimed(); });
    if (_unpaidRecord == nullptr)
        return;
    *_unpaidRecord = {};
    for (const auto& result : _unpaid)
        *_unpaidRecord += result->income();
}

void GameSimulator::BeginRun()
{
    const auto [awayTime, isTimeTravel] = _runs.front();
    const TimeSpan simulatedTime = isTimeTravel ? awayTime : std::min(awayTime, maxSimulatedTime());
    const float speed = _config.simulationSpeed();
    const float fullTime = static_cast<float>(simulatedTime.totalSeconds()) / speed;
    const float playTime = std::min(fullTime, _config.maxSimulationTime());
    // Makes up for the part that is not played. With 7200 seconds at speed 60, fullTime is 120; if
    // at most 10 may be played, the multiplier is 12. A run that fits gets 1, which also avoids
    // dividing 0 by 0.
    const float multiplier = fullTime > playTime ? fullTime / playTime : 1;
    const double incomeMultiplier = _incomeMultiplierTechnology ? _incomeMultiplierTechnology->boost() : 1;
    _sample =
        std::make_shared<SimulationResult>(awayTime, simulatedTime, multiplier, static_cast<float>(incomeMultiplier));
    _sampleEnd.reset();

    // The sample exists even now, so EndRun() has a result to add, but nothing is intercepted or
    // sped up.
    if (awayTime.totalSeconds() < _config.minSimulatedAbsenceTime())
    {
        Log::Info("Not doing simulation, absence time too short: {0}", Describe(awayTime));
        return;
    }

    Log::Info("Simulation of {0} started, will play for {1}s", Describe(simulatedTime), playTime);
    _sampleEnd = Time::frameTime() + playTime;
    // Interceptors go on before the time scale rises, so that no income of the fast play reaches
    // the bank directly.
    _bank.SetInterceptor(_sample.get());
    if (_quests)
        _quests->OnSimulationBegin(_sample.get());
    Engine::SetTimeScale(speed);
    onSimulationStarted.Raise();
}

void GameSimulator::EndRun()
{
    const std::shared_ptr<SimulationResult> result = std::exchange(_sample, nullptr);
    if (_sampleEnd)
    {
        result->OnSimulationFinished();
        _bank.SetInterceptor(nullptr);
        if (_quests)
            _quests->OnSimulationResult(*result);
        Engine::SetTimeScale(NimboGame::instance().timeScale());
        Log::Info("Simulation finished with {0} of coins and {1} of super cash. Cycles: {2} Multiplier was {3}",
                  result->coins().ToString(), result->superCash().ToString(), result->handlingCycles(),
                  result->multiplier());
    }
    // The span stays in the queue until here, which keeps isRunning() true for the whole run.
    _runs.pop_front();
    if (_total)
        result->Include(*_total);
    _total = result;
}

} // namespace Nimbo
