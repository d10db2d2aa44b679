// The tuning that holds for the whole game.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/config/ScalableAttribute.h"
#include "game/core/Events.h"

namespace Nimbo {

// Keys: the attributes passengerSpeed and offlineIncomeTime (hours), landingSpeed, happinessBonus, [initialSkipTime],
// [minimumSimulatedAbsenceTime], [simulationSpeed], [maxSimulationTime], [earnRateLowTime], [criticalCoinsAmount], and
// the amounts tripleOfflineIncomePrice and adCoinsBonusPrice.
class GlobalConfig final : public ConfigBase
{
public:
    GlobalConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    // Metres a second.
    float passengerSpeed() const { return _passengerSpeed.floatValue(); }
    float landingSpeed() const { return _landingSpeed; }
    float happinessBonus() const { return _happinessBonus; }
    // The longest absence that is paid for.
    TimeSpan offlineIncomeTime() const { return TimeSpan::FromHours(_offlineIncomeTime.value()); }
    // How many times faster the first second of a new game runs.
    float initialSkipTime() const { return _initialSkipTime; }
    // Seconds.
    float minSimulatedAbsenceTime() const { return _minimumSimulatedAbsenceTime; }
    // The time scale at which an absence is simulated, and for how many seconds at most.
    float simulationSpeed() const { return _simulationSpeed; }
    float maxSimulationTime() const { return _maxSimulationTime; }
    // Seconds without income, and coins left after a spend, at which the player is offered help.
    float earnRateLowTime() const { return _earnRateLowTime; }
    int criticalCoinsAmount() const { return _criticalCoinsAmount; }
    currency tripleOfflineIncomePrice() const { return _tripleOfflineIncomePrice; }
    currency adCoinsBonusPrice() const { return _adCoinsBonusPrice; }

    void DispatchPassengerSpeedChanged() const { onPassengerSpeedChanged.Raise(passengerSpeed()); }
    FloatEvent onPassengerSpeedChanged;

private:
    void OnReset() override;

    ScalableAttribute _passengerSpeed;
    float _landingSpeed;
    float _happinessBonus;
    ScalableAttribute _offlineIncomeTime;
    float _initialSkipTime;
    float _minimumSimulatedAbsenceTime;
    float _simulationSpeed;
    float _maxSimulationTime;
    float _earnRateLowTime;
    int _criticalCoinsAmount;
    currency _tripleOfflineIncomePrice;
    currency _adCoinsBonusPrice;
};

} // namespace Nimbo
