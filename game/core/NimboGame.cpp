#include "game/core/NimboGame.h"

#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/AirportLoader.h"
#include "game/economy/BankController.h"
#include "game/progression/Booster.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo {
namespace {

constexpr int kTargetFrameRate = 60;

// The navigation outlasts the scenes, so halving its current value at every wake would shrink it with each prestige.
struct InitialAvoidance
{
    float predictionTime = Runtime::Service<Navigation>().avoidancePredictionTime();
};

void RefreshAfterEndOf(const TimedBooster& speedUp, NimboGame& game)
{
    const TimeSpan left = std::max(speedUp.boosterTimeEnd() - DateTime::Now(), TimeSpan());
    game.Invoke({game, &NimboGame::RefreshTimeScale}, static_cast<float>(left.totalSeconds() + 1));
}

} // namespace

Handle<NimboGame> NimboGame::_instance;
Handle<GameState> GameState::_instance;

float NimboGame::Config::landingSpeed() const
{
    return _globalConfig.landingSpeed();
}

float NimboGame::Config::passengerSpeed() const
{
    return _globalConfig.passengerSpeed();
}

float NimboGame::Config::simulationSpeed() const
{
    return _globalConfig.simulationSpeed();
}

NimboGame::NimboGame(const Config& config, GameSettings& settings, BankController& bank,
                     ScalableAttribute defaultTimeScale)
    : _config(config), _settings(settings), _bank(bank), _defaultTimeScale(std::move(defaultTimeScale))
{}

Bank& NimboGame::bank()
{
    return _instance->_bank.bank();
}

void NimboGame::RefreshTimeScale()
{
    Engine::SetTimeScale(timeScale());
    _events.onSpeedUpActive.Raise(_speedUpBooster && _speedUpBooster->active());
}

void NimboGame::ShowLoadingScreen()
{
    AirportLoader::Show(true);
}

void NimboGame::Reload()
{
    AirportLoader::Show(false);
}

void NimboGame::OnWake()
{
    if (_instance)
        _instance->Destroy();
    _instance = this;

    Engine::Start(object());
    Engine::SetTimeScale(timeScale());
    Engine::onTimeScaleChanged().Add(*this, [this] { _config.globalConfig().DispatchPassengerSpeedChanged(); });

    Runtime::current().SetTargetFrameRate(kTargetFrameRate);
    Runtime::Service<Navigation>().SetAvoidancePredictionTime(Runtime::Service<InitialAvoidance>().predictionTime / 2);

    if (!_defaultTimeScale.boosters().empty())
    {
        _speedUpBooster = &dynamic_cast<TimedBooster&>(*_defaultTimeScale.boosters().front());
        _speedUpBooster->onUpgrade.Add(*this, &NimboGame::OnSpeedUpBoosterUpgraded);
    }
}

// A speed-up that came back with the save raised no event, and has to end too. By now its listeners are awake.
void NimboGame::OnStart()
{
    if (_speedUpBooster && _speedUpBooster->active())
        OnSpeedUpBoosterUpgraded();
}

// By its rank, the root is disabled while the bank's persister still listens.
void NimboGame::OnDisable()
{
    _bank.bank().SettlePromises();
}

void NimboGame::OnApplicationPause(bool paused)
{
    // The speed-up has run on by the wall clock, while the frame time that its end was counted in stood still.
    if (!paused && IsInvoked({*this, &NimboGame::RefreshTimeScale}))
        RefreshAfterEndOf(*_speedUpBooster, *this);
    (paused ? _events.onGamePaused : _events.onGameResumed).Raise();
}

void NimboGame::OnSpeedUpBoosterUpgraded()
{
    RefreshTimeScale();
    RefreshAfterEndOf(*_speedUpBooster, *this);
}

void GameState::OnWake()
{
    if (_instance)
    {
        object().Destroy();
        return;
    }
    _instance = this;
    Runtime::current().scenes().KeepAlive(object());
}

} // namespace Nimbo
