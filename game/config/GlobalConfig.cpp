/*
 * Reads the game-wide tuning from one JSON object, with limits on most of the numbers, and returns
 * it to its start levels. Only the passenger speed and the offline income time have levels and
 * boosters; the rest is fixed at construction.
 */
#include "game/config/GlobalConfig.h"

#include "platform/base/Json.h"

namespace Nimbo {
namespace {

// The fallback is not checked against the range, so it has to lie within it: simulationSpeed falls
// back to 10, between 0.1 and 500.
float FloatOr(const Json& json, float fallback, float min, float max = std::numeric_limits<float>::max())
{
    return json ? json.AsFloat(min, max) : fallback;
}

} // namespace

GlobalConfig::GlobalConfig(std::string name, const Json& json, const BoosterCatalog& boosters)
    : ConfigBase(std::move(name)), _passengerSpeed(json["passengerSpeed"], boosters),
      _landingSpeed(json["landingSpeed"].AsFloat(0.1f)), _happinessBonus(json["happinessBonus"].AsFloat(0)),
      _offlineIncomeTime(json["offlineIncomeTime"], boosters),
      _initialSkipTime(FloatOr(json["initialSkipTime"], 50, 0)),
      _minimumSimulatedAbsenceTime(FloatOr(json["minimumSimulatedAbsenceTime"], 10, 0)),
      _simulationSpeed(FloatOr(json["simulationSpeed"], 10, 0.1f, 500)),
      _maxSimulationTime(FloatOr(json["maxSimulationTime"], 3, 1, 10)),
      _earnRateLowTime(FloatOr(json["earnRateLowTime"], 10, 5, 60)),
      _criticalCoinsAmount(json["criticalCoinsAmount"].Or(1000)),
      _tripleOfflineIncomePrice(ReadCurrency(json["tripleOfflineIncomePrice"])),
      _adCoinsBonusPrice(ReadCurrency(json["adCoinsBonusPrice"]))
{
    json.AllowOnly({"passengerSpeed", "landingSpeed", "happinessBonus", "offlineIncomeTime", "initialSkipTime",
                    "minimumSimulatedAbsenceTime", "simulationSpeed", "maxSimulationTime", "earnRateLowTime",
                    "criticalCoinsAmount", "tripleOfflineIncomePrice", "adCoinsBonusPrice"});
}

// This does not raise onPassengerSpeedChanged. If listeners must hear of the new speed,
// DispatchPassengerSpeedChanged has to be called afterwards.
void GlobalConfig::OnReset()
{
    _passengerSpeed.Reset();
    _offlineIncomeTime.Reset();
}

} // namespace Nimbo
