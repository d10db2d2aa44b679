/*
 * Shows a bag at a random place, pays when it is tapped, and schedules the next one. Deactivate
 * drives the cycle: it clears what is shown and sets the timer for Activate, and initialization
 * starts with it too. Whether `_bag` is set decides if something is shown.
 */
#include "game/progression/QuickCollectibles.h"

#include "game/core/Utils.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/progression/Prestige.h"

namespace Nimbo {
namespace {

constexpr float kSecondsUntilEarlyBag = 5;
constexpr double kFirstPrestigeFactor = 1.5;

} // namespace

QuickCollectiblesController::QuickCollectiblesController(QuickCollectiblesConnector& connector, Parts parts)
    : ControllerConnectorClient(connector), prestige(*this), _parts(std::move(parts))
{}

void QuickCollectiblesController::Consume(Component& source)
{
    if (shownCollectible() == nullptr)
        return;
    onCurrencyCollect.Raise(source, CalculateReward());
    onCollected.Raise();
    Deactivate();
}

void QuickCollectiblesController::Activate()
{
    // Both Deactivate and OnEarnRateLow schedule this call. A second bag would overwrite the
    // handles to the first, which could then no longer be cleared away.
    if (_bag)
        return;
    const int place = GameRandom().Range(0, static_cast<int>(_parts.spawnBounds.size()));
    _collectible = _parts.spawner.GetInstance(Utils::RandomPoint(_parts.spawnBounds.at(place)));
    _collectible->onClickDelegate.Add(*this, &QuickCollectiblesController::Consume);
    _bag = _parts.bagSpawner.GetInstance();
    _bag->SetParent(&_collectible->object());
}

// A bag that is only forgotten would lie there for good, so it goes back to its pool here.
void QuickCollectiblesController::Deactivate()
{
    if (Collectible* collectible = shownCollectible())
    {
        // The collectible can be handed out again, and Activate would then add a second listener
        // beside this one.
        collectible->onClickDelegate.Remove(*this, &QuickCollectiblesController::Consume);
        collectible->object().SetActive(false);
        _bag->SetActive(false);
    }
    _bag = nullptr;
    Invoke({*this, &QuickCollectiblesController::Activate}, _parts.config.activationDelay());
}

void QuickCollectiblesController::OnEarnRateLow()
{
    Invoke({*this, &QuickCollectiblesController::Activate}, kSecondsUntilEarlyBag);
}

bool QuickCollectiblesController::IsReadyToInitialize() const
{
    // The coin reward is derived from this bonus.
    return _parts.coinBonus.initialized();
}

currency QuickCollectiblesController::CalculateReward() const
{
    const int level = prestige->currentPrestige();
    if (_parts.config.RandomizeCurrency() == CurrencyType::SuperCash)
        return {GameRandom().Range(2, 5) * level, CurrencyType::SuperCash};
    const currency coins = _parts.coinBonus.GetReward() * _parts.config.rewardMultiplier();
    // With a bonus of 100 and a multiplier of 2, coins pay 300 at level 1 and 200 at other levels;
    // only SuperCash is multiplied by the level.
    return level == 1 ? coins * kFirstPrestigeFactor : coins;
}

} // namespace Nimbo
