// Starting over for a higher income: the prestige of one airport, and the move to the next.
#pragma once

#include "game/config/AirportSet.h"
#include "game/core/Connector.h"
#include "game/model/AttributesHolder.h"
#include "game/progression/Booster.h"

#include <array>

namespace Nimbo {

class Bank;
class GameData;

// Keys: the attribute prestige, whose price is that of starting over, and levelBooster, the name of its multiplier.
class PrestigeConfig final : public ConfigBase, public IAttributesExposer
{
public:
    PrestigeConfig(std::string name, const Json& json, const BoosterCatalog& boosters, AirportSet& airportSet);

    Prestige& prestige() { return _exposedPrestige; }
    AirportSet& airportSet() const { return _airportSet; }
    LevelBooster& prestigeBooster() const { return _levelBooster; }

    // Leaves the current airport as it is.
    void PrestigeReset();
    std::vector<ExposedAttribute*> ExposeAttributes() override;

private:
    void OnReset() override;

    AirportSet& _airportSet;
    ScalableIntegerAttribute _prestige;
    LevelBooster& _levelBooster;
    Prestige _exposedPrestige{_prestige, _levelBooster};
};

// It clears the saved game and the coins. The scene answers its last two events by loading the airport afresh.
class PrestigeController final : public AttributesHolder
{
public:
    struct Events
    {
        // When the coins reach the price, and when they fall below it again.
        Event<> onPrestigeUpgradeAvailable;
        Event<> onPrestigeUpgradeUnavailable;
        ProgressEvent onNextPrestigeProgress;
        NumberEvent onPrestigeLevelChanged;
        ExposedAttributeEvent onPrestigeUpgraded;
        ExposedAttributeEvent onAirportSwitched;
    };

    PrestigeController(PrestigeConfig& config, GameData& gameData, Bank& bank)
        : _config(config), _gameData(gameData), _bank(bank)
    {}

    Events& events() { return _events; }

    int currentPrestige() const { return _config.prestige().intValue(); }
    bool isMaxPrestige() const { return !_config.prestige().canUpgrade(); }
    currency upgradePrice() const { return _config.prestige().upgradeCost(); }
    bool upgradeAvailable() const { return _upgradeAvailable; }
    LevelBooster& booster() const { return _config.prestigeBooster(); }
    double incomeMultiplier() const { return booster().boost(); }
    double nextMultiplier() const { return booster().nextLevelBoost(); }
    int currentAirportIndex() const { return _config.airportSet().currentAirportIndex(); }
    bool hasNextAirport() const;

    // The caller pays first. At the maximum, and past the last playable airport, they are refused.
    void Upgrade();
    void SwitchToNextAirport();

    // Takes the coin balance.
    void OnCurrencyAmountChanged(currency amount);

private:
    IAttributesExposer* GetAttributesExposer() override { return &_config; }
    void OnConfigure() override;
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}
    void OnInitialized() override { _events.onPrestigeLevelChanged.Raise(currentPrestige()); }
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;
    void CheckAffordability();

    PrestigeConfig& _config;
    GameData& _gameData;
    Bank& _bank;
    Events _events;
    currency _coins;
    bool _upgradeAvailable = false;
};

// Relays the prestige figures to other scenes. What it dispatches is whether the next prestige is affordable.
class PrestigeConnector final : public BoolDispatch
{
public:
    using BoolDispatch::BoolDispatch;

    void OnNextPrestigeProgress(float progress) { onNextPrestigeProgress.Raise(progress); }
    void OnPrestigeLevelChanged(int prestige) { onPrestigeLevelChanged.Raise(prestige); }

    ProgressEvent onNextPrestigeProgress;
    NumberEvent onPrestigeLevelChanged;
};

// Shows the set of objects that belongs to the prestige level, and hides the rest. An object may be in several sets.
class PrestigeObjectActivator final : public Component
{
public:
    // For the levels 0 to 4. Higher ones show nothing.
    using Sets = std::array<std::vector<Handle<SceneObject>>, 5>;

    PrestigeObjectActivator(PrestigeController& prestigeController, Sets levels)
        : _prestigeController(prestigeController), _levels(std::move(levels))
    {}

private:
    void OnStart() override;
    void Show();

    PrestigeController& _prestigeController;
    Sets _levels;
};

} // namespace Nimbo
