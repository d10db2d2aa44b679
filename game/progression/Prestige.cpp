/*
 * Carries out the two ways of starting over and tracks whether the coins suffice for the next
 * prestige. Upgrade() and SwitchToNextAirport() only raise the level of an attribute; the clearing
 * of the save, the config and the bank is done in OnAttributeUpgrade(). Coin balances come in
 * through OnCurrencyAmountChanged() and lead to CheckAffordability(), which reports progress and
 * changes of availability. PrestigeObjectActivator shows the scene objects that belong to the
 * level.
 */
#include "game/progression/Prestige.h"

#include "game/economy/Bank.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

PrestigeConfig::PrestigeConfig(std::string name, const Json& json, const BoosterCatalog& boosters,
                               AirportSet& airportSet)
    : ConfigBase(std::move(name)), _airportSet(airportSet), _prestige(json["prestige"], boosters),
      _levelBooster(boosters.Read<LevelBooster>(json["levelBooster"]))
{
    json.AllowOnly({"prestige", "levelBooster"});
}

void PrestigeConfig::PrestigeReset()
{
    _prestige.Reset();
    _levelBooster.Reset();
}

std::vector<ExposedAttribute*> PrestigeConfig::ExposeAttributes()
{
    return {&_exposedPrestige, &_airportSet.currentAirport()};
}

void PrestigeConfig::OnReset()
{
    PrestigeReset();
    _airportSet.Reset();
}

bool PrestigeController::hasNextAirport() const
{
    AirportSet& airports = _config.airportSet();
    const int next = currentAirportIndex() + 1;
    // The count is tested before GetAirportAt(), which keeps the index in range: with 3 airports
    // and the last one current, next is 3 and the lookup is skipped.
    return airports.currentAirport().canUpgrade() && next < airports.airportCount() &&
           !airports.GetAirportAt(next).isComingSoon();
}

void PrestigeController::Upgrade()
{
    if (isMaxPrestige())
        Log::Warning("Unable to prestige, already at the maximum");
    else
        _config.prestige().Upgrade();
}

void PrestigeController::SwitchToNextAirport()
{
    if (hasNextAirport())
        _config.airportSet().currentAirport().Upgrade();
    else
        Log::Warning("Unable to switch airports, there is no playable one after this");
}

void PrestigeController::OnCurrencyAmountChanged(currency amount)
{
    // Stored at once, while the check may have to wait for initialization. A delayed check thus
    // uses the newest balance, not the one that asked for it.
    _coins = amount;
    const Action check(*this, &PrestigeController::CheckAffordability);
    if (initialized())
        check();
    else
        RunWhenInitialized(check);
}

void PrestigeController::OnConfigure()
{
    _config.Reset();
    AttributesHolder::OnConfigure();
}

void PrestigeController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // Coins that are still flying in would otherwise land after the reset.
    _bank.SettlePromises();

    // Told apart by address. The other attribute that the config exposes is the current airport.
    const bool isPrestige = &attribute == &_config.prestige();
    if (isPrestige)
    {
        _gameData.PrestigeReset();
    }
    else
    {
        _gameData.AirportChangeReset();
        // A new airport also starts with the prestige and its multiplier reset. A prestige must
        // keep both, since they are what was gained.
        _config.PrestigeReset();
    }
    // The bank is reset before the event below, so listeners find it in its new state.
    _bank.SetInitialValues(_config.airportSet().currentBankDefaults());
    _bank.ResetCoins();
    (isPrestige ? _events.onPrestigeUpgraded : _events.onAirportSwitched).Raise(*this, attribute);
}

void PrestigeController::CheckAffordability()
{
    const float progress = isMaxPrestige() ? 1 : currency::GetProgress(_coins, upgradePrice());
    _events.onNextPrestigeProgress.Raise(progress);

    // The flag limits the events to changes. For a price of 100 and balances of 90, 100, 100 and
    // 80, the second raises onPrestigeUpgradeAvailable and the last onPrestigeUpgradeUnavailable.
    // At the maximum, progress is also 1 but nothing can be bought, hence the extra test.
    if (progress == 1 && !isMaxPrestige() && !_upgradeAvailable)
    {
        _upgradeAvailable = true;
        _events.onPrestigeUpgradeAvailable.Raise();
    }
    else if (progress < 1 && _upgradeAvailable)
    {
        _upgradeAvailable = false;
        _events.onPrestigeUpgradeUnavailable.Raise();
    }
}

// At the start of a process the saved level is not restored yet.
void PrestigeObjectActivator::OnStart()
{
    Show();
    _prestigeController.onInitialized.Add(*this, &PrestigeObjectActivator::Show);
}

void PrestigeObjectActivator::Show()
{
    const auto setActive = [](const auto& objects, bool active) {
        for (const Handle<SceneObject>& object : objects)
        {
            if (object)
                object->SetActive(active);
        }
    };
    // All sets are hidden before one is shown. In the other order, an object that is also in
    // another set would be switched off again.
    for (const auto& objects : _levels)
        setActive(objects, false);
    if (const int level = _prestigeController.currentPrestige(); level >= 0 && level < std::ssize(_levels))
        setActive(_levels.at(level), true);
}

} // namespace Nimbo
