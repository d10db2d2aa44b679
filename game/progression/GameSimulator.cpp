#include "game/progression/GameSimulator.h"

#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/NimboGame.h"
#include "game/core/Utils.h"
#include "game/model/GameData.h"
#include "game/progression/Booster.h"
#include "game/progression/QuestController.h"
#include "platform/base/Log.h"

namespace Nimbo {
namespace {

std::string Describe(TimeSpan span)
{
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

void GameSimulator::Simulate()
{
    const TimeSpan awayTime = DateTime::Now() - NimboGame::config().gameData().exitTime;
    Log::Info("The game was paused for {0}", Describe(awayTime));
    Simulate(awayTime);
}

void GameSimulator::FastForward(TimeSpan span)
{
    onFastForwardStarted.Raise();
    Request({span, TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max())});
}

TimeSpan GameSimulator::maxSimulatedTime() const
{
    return _config.offlineIncomeTime();
}

void GameSimulator::OnSimulationFinished(std::shared_ptr<SimulationResult> result)
{
    _latestResult = result;
    onSimulationFinished.Raise(*result);
}

void GameSimulator::OnDisable()
{
    if (!isRunning())
        return;
    _task.Stop();
    _runs.clear();
    _bank.SetInterceptor(nullptr);
    if (_quests)
        _quests->OnSimulationBegin(nullptr);
}

void GameSimulator::Request(Span span)
{
    _runs.push_back(span);
    if (_runs.size() == 1)
        _task = StartTask(RunAll());
}

Task GameSimulator::RunAll()
{
    std::shared_ptr<SimulationResult> total;
    while (!_runs.empty())
    {
        const auto result = std::make_shared<SimulationResult>();
        const Span span = _runs.front();
        co_await RunOne(span, result);
        _runs.pop_front();
        if (total)
            result->Include(*total);
        total = result;
    }
    OnSimulationFinished(total);
}

Task GameSimulator::RunOne(Span span, std::shared_ptr<SimulationResult> result)
{
    const TimeSpan simulatedTime = std::min(span.awayTime, span.cap);
    const float speed = _config.simulationSpeed();
    const float fullTime = static_cast<float>(simulatedTime.totalSeconds()) / speed;
    const float playTime = std::min(fullTime, _config.maxSimulationTime());
    const float multiplier = fullTime > playTime ? fullTime / playTime : 1;
    const double incomeMultiplier = _incomeMultiplierTechnology ? _incomeMultiplierTechnology->boost() : 1;
    *result = SimulationResult(span.awayTime, simulatedTime, multiplier, static_cast<float>(incomeMultiplier));

    if (span.awayTime.totalSeconds() < _config.minSimulatedAbsenceTime())
    {
        Log::Info("Not doing simulation, absence time too short: {0}", Describe(span.awayTime));
        co_return;
    }

    Log::Info("Simulation of {0} started, will play for {1}s", Describe(simulatedTime), playTime);
    _bank.SetInterceptor(result.get());
    if (_quests)
        _quests->OnSimulationBegin(result.get());
    Engine::SetTimeScale(speed);
    onSimulationStarted.Raise();
    const Seconds playing(playTime);
    do
    {
        co_await NextFrame();
        // A speed-up that ends meanwhile sets the time scale of normal play.
        if (Engine::timeScale() != speed)
            Engine::SetTimeScale(speed);
    } while (!playing.IsOver());

    result->OnSimulationFinished();
    _bank.SetInterceptor(nullptr);
    if (_quests)
        _quests->OnSimulationResult(*result);
    Engine::SetTimeScale(NimboGame::instance().timeScale());
    Log::Info("Simulation finished with {0} of coins and {1} of super cash. Cycles: {2} Multiplier was {3}",
              result->coins().ToString(), result->superCash().ToString(), result->handlingCycles(), multiplier);
}

} // namespace Nimbo
