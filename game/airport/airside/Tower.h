// The simulation's side of the tower: when an aircraft arrives, which stand it gets, and when it may move on.
#pragma once

#include "engine/subjects/SubjectCommander.h"
#include "game/airport/airside/Aircraft.h"
#include "game/airport/airside/AircraftFactory.h"
#include "game/model/AttributesHolder.h"

#include <functional>
#include <vector>

namespace Nimbo {

class AircraftStand;
class Apron;
class TowerConfig;

// Announces one aircraft per delay. Its clock stands still while an aircraft waits for a stand.
class Radar final : public SubjectSource<Aircraft>
{
public:
    Radar(const IDelayAttribute& delay, AircraftFactory& factory)
        : SubjectSource(factory), _delay(delay), _factory(factory)
    {}

    double power() const override { return 1.0f / _delay.delay(); }
    void SetConfigSelector(ConfigSelector selector) { _factory.SetConfigSelector(std::move(selector)); }

private:
    const IDelayAttribute& _delay;
    AircraftFactory& _factory;
};

// Reserves a stand for the aircraft on the radar, and has it made to fit that stand.
class AircraftCommandProvider final : public ISubjectCommandProvider<Aircraft>
{
public:
    // The stands that are in service, in order of preference.
    using StandsCallback = std::function<std::vector<AircraftStand*>()>;

    AircraftCommandProvider(Radar& radar, StandsCallback stands);

    // Aircraft taxi out without a tap.
    bool isAutomated() const { return _isAutomated; }
    void SetAutomated(bool automated) { _isAutomated = automated; }
    // The reservation and the waiting aircraft are kept meanwhile.
    bool isPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

    // Reserves the first idle stand, or none.
    void LookupIdleStands();
    std::optional<SubjectCommand<Aircraft>> GetCommand() override;

private:
    void OnAircraftAvailable();
    const AircraftConfig* SelectConfig(const AircraftConfigs& configs) const;

    Radar& _radar;
    StandsCallback _standsCallback;
    Handle<AircraftStand> _stand;
    bool _isAutomated = false;
    bool _isPaused = false;
};

class Tower final : public SubjectCommander<Aircraft>, public ISpeedAttribute, public PerformanceMetrics
{
public:
    // Take-off never waits for the player.
    static constexpr bool MANUAL_TAKEOFF = false;

    // The first aircraft is on the radar at once.
    Tower(TowerConfig& config, Radar& radar);

    void SetApron(Apron& apron);
    Radar& radar() const { return _radar; }
    // Null when the provider is missing or of another kind.
    AircraftCommandProvider* commandProvider() const;
    bool isAutomated() const;

    // The taxi speed.
    float speed() const override;

    // Refuses while the aircraft has to wait for the player.
    bool MoveToNextState(Aircraft& aircraft);
    static bool IsInManuallyTriggeredState(AircraftState state);

    // The player's permissions. In the wrong state they log an error and change nothing.
    void OnTaxiToRunwayTrigger(Aircraft& aircraft);
    void OnTakeOffTrigger(Aircraft& aircraft);

    void OnAircraftTookOff(Aircraft&) { OnNumberOfStandsChanged(); }
    void OnNumberOfStandsChanged();

    float GetLandingPathLength(int gateIndex) const;
    float GetTaxiToStandPathLength(int gateIndex) const;
    float GetTaxiToRunwayPathLength(int gateIndex) const;
    float GetTakeoffPathLength() const;

    // Aircraft per minute; 0 without a stand.
    float GetPerformance() const override;
    std::string GetPerformanceDisplay() const override;

private:
    TowerConfig& _config;
    Radar& _radar;
    Handle<Apron> _apron;
};

} // namespace Nimbo
