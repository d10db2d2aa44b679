/*
 * Estimates what an airport earns and what its aircraft wait for, from sums that fade with game
 * time. The collectors' events add units, rewards and departures as they happen, while Observe
 * fades the sums and then books the frame's seconds on the stages that hold up each stand. Rates
 * divide a sum by seconds that have faded in the same way, so they mean something only if Observe
 * is called for each frame.
 */
#include "tools/playtest/career/AirportWatch.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/DutyFree.h"
#include "game/airport/terminal/ExitSections.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"
#include "game/economy/Collectors.h"
#include "tools/player/AirportSession.h"

#include <cmath>
#include <numeric>

namespace Nimbo::Content {
namespace {

// After this time a contribution still weighs 1/e: about 37 percent after 120 s, and 14 percent
// after 240 s.
constexpr double kMemorySeconds = 120;

bool HasCrowd(const TerminalSectionController& hall)
{
    return !hall.section()->isHallEmpty();
}

// Passengers pile up in front of whatever is too slow for them.
Stage SlowestOfTerminal()
{
    // The halls are asked from the aircraft backwards. With crowds at both security and check-in,
    // security is blamed, since quicker check-in would only lengthen its queue. With no crowd at
    // all, too few passengers arrive.
    const Landside& landside = AirportSession::landside();
    if (HasCrowd(landside.boarding.controller))
        return Stage::Boarding;
    if (HasCrowd(landside.security.controller))
        return Stage::Security;
    return HasCrowd(landside.checkIn.controller) ? Stage::CheckIn : Stage::Forecourt;
}

} // namespace

AirportWatch::AirportWatch()
{
    const Landside& landside = AirportSession::landside();
    const auto countHall = [this](const auto& hall) { CountUnits(hall.collector, hall.controller.config()); };
    countHall(landside.checkIn);
    countHall(landside.security);
    std::ranges::for_each(landside.dutyFree.stores, countHall);
    countHall(landside.boarding);
    CountUnits(landside.arrivals.collector, landside.arrivals.baggageClaim.controller.config());

    const AirsideParts& airside = AirportSession::airside();
    countHall(airside.fuelStation);
    countHall(airside.baggageSorting);
    airside.tower.collector.onCurrencyCollected.Add(*this, [this](Component&, currency reward) {
        _rewards += reward.value();
        ++_departures;
    });
}

void AirportWatch::Observe(double seconds)
{
    // An exponential makes the fading independent of the frame rate: two frames of 0.5 s fade the
    // sums as much as one of 1 s.
    const double kept = std::exp(-seconds / kMemorySeconds);
    for (auto& [section, units] : _units)
        units *= kept;
    for (double& time : _standTime)
        time *= kept;
    _rewards *= kept;
    _departures *= kept;
    // Approaches about 120 with short frames. It is smaller in the first minutes, so early rates
    // are not diluted by time that was never observed.
    _seconds = _seconds * kept + seconds;

    for (const GateParts& gate : AirportSession::airside().gates)
    {
        if (gate.stand.initialized())
            Blame(gate, seconds);
    }
}

double AirportWatch::income() const
{
    double sum = Rate(_rewards);
    for (const auto& [section, units] : _units)
        sum += IncomeFrom(*section);
    return sum;
}

double AirportWatch::IncomeFrom(const ProfitConfig& section) const
{
    // Two units a second at a profit of 6 make 12 coins a second. `at` throws for a section that
    // the constructor did not register.
    return Rate(_units.at(&section)) * section.profit().value();
}

double AirportWatch::ShareOf(Stage stage) const
{
    const double total = std::accumulate(_standTime.begin(), _standTime.end(), 0.0);
    // Before a stand has been observed the total is 0, and so is every share.
    return total > 0 ? _standTime[static_cast<std::size_t>(stage)] / total : 0;
}

bool AirportWatch::isTerminalTheBottleneck() const
{
    // Taxi and radar are on neither side. A tie, as at the very start, answers false.
    return ShareOf(Stage::Forecourt) + ShareOf(Stage::CheckIn) + ShareOf(Stage::Security) + ShareOf(Stage::Boarding) >
           ShareOf(Stage::Fuel) + ShareOf(Stage::Baggage);
}

void AirportWatch::CountUnits(ProfitCollector& collector, const ProfitConfig& section)
{
    // The reference into the map stays valid when further sections are added, because a std::map
    // does not move its entries. The profit is read at each collection: 30 coins at a profit of 5
    // are 6 units.
    collector.onCurrencyCollected.Add(*this, [&units = _units[&section], &section](Component&, currency amount) {
        units += amount.value() / section.profit().value();
    });
}

void AirportWatch::Blame(const GateParts& gate, double seconds)
{
    const AircraftStand& stand = gate.stand.stand();
    if (!stand.isHandingSubject())
    {
        TimeOf(stand.isIdle() ? Stage::Radar : Stage::Taxi) += seconds;
        return;
    }

    const Aircraft& aircraft = *stand.subject();
    const Property& passengers = *aircraft.GetProperty(ResourceKind::Passenger);
    const bool needsFuel = !aircraft.GetProperty(ResourceKind::Fuel)->isCompleted();
    const bool needsBaggage = !aircraft.GetProperty(ResourceKind::Baggage)->isCompleted();
    const bool isBoarding = aircraft.IsReadyForBoarding() && !passengers.isCompleted();

    // The tanker does not come until everybody is off.
    std::vector<Stage> awaited;
    if (needsFuel)
        awaited.push_back(passengers.isDepleted() ? Stage::Fuel : Stage::Boarding);
    if (isBoarding)
        awaited.push_back(SlowestOfTerminal());
    if (needsBaggage)
        awaited.push_back(Stage::Baggage);
    // An aircraft that awaits both fuel and baggage gives each half of the frame. One that awaits
    // nothing adds to no stage, and the division is never reached.
    for (const Stage stage : awaited)
        TimeOf(stage) += seconds / static_cast<double>(awaited.size());
}

} // namespace Nimbo::Content
