/*
 * Pairs aircraft waiting on the radar with idle stands and decides when an aircraft may leave its
 * present state. An announcement makes the provider reserve a stand, the reservation narrows the
 * choice of aircraft, and GetCommand hands both over and clears the reservation. If no stand was
 * idle, the next lookup comes when the stands change or an aircraft has taken off.
 */
#include "game/airport/airside/Tower.h"

#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/Apron.h"
#include "game/config/TowerConfig.h"
#include "platform/base/Format.h"

namespace Nimbo {

AircraftCommandProvider::AircraftCommandProvider(Radar& radar, StandsCallback stands)
    : _radar(radar), _standsCallback(std::move(stands))
{
    radar.onNewSubjectWaiting.Add(*this, &AircraftCommandProvider::OnAircraftAvailable);
    radar.SetConfigSelector({*this, &AircraftCommandProvider::SelectConfig});
}

void AircraftCommandProvider::OnAircraftAvailable()
{
    // A stand that is already reserved is kept for the waiting aircraft.
    if (!_stand)
        LookupIdleStands();
}

void AircraftCommandProvider::LookupIdleStands()
{
    const std::vector<AircraftStand*> stands = _standsCallback();
    // The first idle stand wins, so the callback's order is the preference. Finding none also
    // clears an earlier reservation.
    const auto idle = std::ranges::find_if(stands, &AircraftStand::isIdle);
    _stand = idle != stands.end() ? *idle : nullptr;
}

const AircraftConfig* AircraftCommandProvider::SelectConfig(const AircraftConfigs& configs) const
{
    // Without a reservation there is no class to match, so the first configuration is taken, or
    // null from an empty list.
    if (!_stand)
        return configs.empty() ? nullptr : configs.front();

    AircraftConfigs fitting = configs;
    // Works on a copy, so the caller's list stays whole. If no configuration has the stand's
    // class, the result is null and GetCommand gives up the reservation.
    std::erase_if(fitting, [this](const auto* config) { return config->aircraftClass() != _stand->aircraftClass(); });
    const auto* picked = Util::Random(fitting);
    return picked != nullptr ? *picked : nullptr;
}

std::optional<SubjectCommand<Aircraft>> AircraftCommandProvider::GetCommand()
{
    if (!_stand || !_radar.isSubjectAvailable() || _isPaused)
        return std::nullopt;

    // The reservation ends even when no aircraft fits, or the refusal would be repeated on every tick.
    AircraftStand& stand = *_stand;
    // Must run while the stand is still reserved, because SelectConfig reads the reservation to
    // match the class. The local reference keeps the stand at hand after it is cleared.
    std::shared_ptr<Aircraft> aircraft = _radar.CreateSubject();
    _stand = nullptr;
    if (!aircraft)
        return std::nullopt;
    return SubjectCommand<Aircraft>{std::move(aircraft), nullptr, stand};
}

Tower::Tower(TowerConfig& config, Radar& radar) : SubjectCommander(radar), _config(config), _radar(radar)
{
    radar.SkipToNext();
}

void Tower::SetApron(Apron& apron)
{
    _apron = &apron;
}

AircraftCommandProvider* Tower::commandProvider() const
{
    return dynamic_cast<AircraftCommandProvider*>(subjectCommandProvider());
}

bool Tower::isAutomated() const
{
    const AircraftCommandProvider* provider = commandProvider();
    return provider != nullptr && provider->isAutomated();
}

float Tower::speed() const
{
    return _config.aircraftSpeed().speed();
}

bool Tower::MoveToNextState(Aircraft& aircraft)
{
    // A missing provider counts as not automated, so the aircraft then waits for a tap as well.
    if (IsInManuallyTriggeredState(aircraft.state()) && !isAutomated())
        return false;
    aircraft.OnMoveToNextState();
    return true;
}

bool Tower::IsInManuallyTriggeredState(AircraftState state)
{
    return state == AircraftState::WaitForTaxiToRunway || (MANUAL_TAKEOFF && state == AircraftState::WaitForTakeOff);
}

void Tower::OnTaxiToRunwayTrigger(Aircraft& aircraft)
{
    // The state test keeps a repeated tap from pushing the aircraft on a second time.
    if (aircraft.state() == AircraftState::WaitForTaxiToRunway)
        aircraft.OnMoveToNextState();
    else
        Log::Error("Can't trigger taxi to runway, because aircraft is in {0} state", NameOf(aircraft.state()));
}

void Tower::OnTakeOffTrigger(Aircraft& aircraft)
{
    if (aircraft.state() == AircraftState::WaitForTakeOff)
        aircraft.OnMoveToNextState();
    else
        Log::Error("Can't trigger takeoff, because aircraft is in {0} state", NameOf(aircraft.state()));
}

void Tower::OnNumberOfStandsChanged()
{
    // An aircraft already waiting has had its announcement, so a stand that becomes free later
    // must start the lookup from here.
    if (AircraftCommandProvider* provider = commandProvider())
        provider->LookupIdleStands();
}

float Tower::GetLandingPathLength(int gateIndex) const
{
    return _config.GetLandingPathLength(gateIndex);
}

float Tower::GetTaxiToStandPathLength(int gateIndex) const
{
    return _config.GetTaxiToStandPathLength(gateIndex);
}

float Tower::GetTaxiToRunwayPathLength(int gateIndex) const
{
    return _config.GetTaxiToRunwayPathLength(gateIndex);
}

float Tower::GetTakeoffPathLength() const
{
    return _config.GetTakeoffPathLength();
}

float Tower::GetPerformance() const
{
    // Before SetApron the count is 0, and the early return also avoids dividing by it.
    const int stands = _apron ? _apron->GetTotalSubjectHandlersCount() : 0;
    if (stands == 0)
        return 0;

    float taxiLength = 0;
    for (int gate = 0; gate < stands; ++gate)
        taxiLength += GetTaxiToStandPathLength(gate) + GetTaxiToRunwayPathLength(gate);
    // Taxi lengths of 100 and 140 for two gates average 120; at speed 10 that is 12 seconds. With
    // a delay of 6 the figure is (60 - 12) / 6 = 8.
    return (60 - taxiLength / static_cast<float>(stands) / speed()) / _config.delay().delay();
}

std::string Tower::GetPerformanceDisplay() const
{
    return FormatText("{0:N2}/min", GetPerformance());
}

} // namespace Nimbo
