/*
 * Runs a repeating cycle of coin offers. Deactivate ends an offer and schedules Activate, which
 * opens the next one. The amount is drawn when reward is first asked for and kept until Deactivate
 * clears it, so the display and the payment agree.
 */
#include "game/monetisation/AdCoinsBonusController.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/config/SectionConfigs.h"
#include "game/progression/Prestige.h"
#include "platform/base/RandomSource.h"

namespace Nimbo {
namespace {

constexpr float kDelaysBeforeFirstOffer = 3;
constexpr float kSecondsUntilEarlyOffer = 10;
constexpr float kLuckiestDraw = 1.4f;

} // namespace

AdCoinsBonusController::AdCoinsBonusController(AdCurrencyBonusConnector& connector, const OneTimeBonusConfig& config,
                                               std::vector<const ProfitConfig*> profitConfigs)
    : ControllerConnectorClient(connector), prestigeController(*this), aircraftGates(*this), _config(config),
      _profitConfigs(std::move(profitConfigs))
{}

currency AdCoinsBonusController::reward()
{
    if (!_reward)
        _reward = GetReward();
    return *_reward;
}

void AdCoinsBonusController::Activate()
{
    // While disabled, the call ends without scheduling another try; a later Deactivate or
    // OfferSoon has to do that.
    if (!enabled())
        return;
    _bonusActive = true;
    onBonusEnabled.Raise();
}

void AdCoinsBonusController::Deactivate()
{
    _bonusActive = false;
    _reward.reset();
    onBonusDisabled.Raise();
    OfferIn(_config.activationDelay());
}

currency AdCoinsBonusController::GetRewardBase() const
{
    double profit = 0;
    for (const ProfitConfig* config : _profitConfigs)
        profit += config->profit().value();

    // The least developed gate sets the factor, and without gates it is 1. Profits of 10 and 20, a
    // lowest gate level of 2 and prestige 3 give 30 * 6 = 180.
    const auto lowest = std::ranges::min_element(aircraftGates, {}, [](const auto& gate) { return gate->level(); });
    const int gateLevel = lowest != aircraftGates.end() ? (*lowest)->level() : 1;
    return profit * (static_cast<float>(gateLevel) * static_cast<float>(prestigeController->currentPrestige()));
}

currency AdCoinsBonusController::GetReward() const
{
    const float least = _config.rewardMultiplier();
    // A multiplier of 2 draws a factor between 2 and 2.8.
    return GetRewardBase() * GameRandom().Range(least, least * kLuckiestDraw);
}

void AdCoinsBonusController::Initialize()
{
    Deactivate();
    OfferIn(kDelaysBeforeFirstOffer * _config.activationDelay());
}

void AdCoinsBonusController::OfferSoon()
{
    if (!_bonusActive)
        OfferIn(kSecondsUntilEarlyOffer);
}

} // namespace Nimbo
