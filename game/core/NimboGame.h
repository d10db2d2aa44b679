// The root of an airport scene: it runs the simulation, and is the way to what the whole game shares.
#pragma once

#include "game/config/ScalableAttribute.h"
#include "game/core/Events.h"
#include "game/core/MonoInvoker.h"

namespace Nimbo {

class Bank;
class BankController;
class GameData;
class GameSettings;
class GlobalConfig;
class TimedBooster;

// The newest one to wake is the live one. With none live, the static accessors throw.
class NimboGame final : public MonoInvoker
{
public:
    class Config
    {
    public:
        Config(GlobalConfig& globalConfig, GameData& gameData) : _globalConfig(globalConfig), _gameData(gameData) {}

        GlobalConfig& globalConfig() const { return _globalConfig; }
        GameData& gameData() const { return _gameData; }
        float landingSpeed() const;
        float passengerSpeed() const;
        float simulationSpeed() const;

    private:
        GlobalConfig& _globalConfig;
        GameData& _gameData;
    };

    struct Events
    {
        Event<> onGamePaused;
        Event<> onGameResumed;
        // At each refresh of the time scale.
        BoolEvent onSpeedUpActive;
    };

    // The first booster of the time scale, if it has any, is the speed-up.
    NimboGame(const Config& config, GameSettings& settings, BankController& bank,
              ScalableAttribute defaultTimeScale = ScalableAttribute({.baseValue = 1}));

    static bool isStarted() { return static_cast<bool>(_instance); }
    static NimboGame& instance() { return *_instance; }
    static const Config& config() { return _instance->_config; }
    static GameSettings& settings() { return _instance->_settings; }
    static Bank& bank();

    Events& events() { return _events; }

    // Of normal play, with the speed-up while that runs.
    float timeScale() const { return _defaultTimeScale.floatValue(); }
    void RefreshTimeScale();

    // Brings up the loading screen, which swaps the airport if the saved game names another.
    void ShowLoadingScreen();
    // Unloads everything at the start of the next frame, and loads the airport afresh.
    void Reload();

    int executionRank() const override { return -99; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnSpeedUpBoosterUpgraded();

    static Handle<NimboGame> _instance;

    Config _config;
    GameSettings& _settings;
    BankController& _bank;
    Events _events;
    ScalableAttribute _defaultTimeScale;
    Handle<TimedBooster> _speedUpBooster;
};

// The one object that lasts through every change of scene.
class GameState final : public Component
{
public:
    static GameState* instance() { return _instance.get(); }

private:
    void OnWake() override;

    static Handle<GameState> _instance;
};

} // namespace Nimbo
