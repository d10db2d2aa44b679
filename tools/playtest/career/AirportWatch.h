// What an attentive player knows about their airport: where the money comes from, and what the aircraft wait for.
#pragma once

#include "platform/base/Event.h"

#include <array>
#include <map>
#include <string_view>

namespace Nimbo {
class ProfitCollector;
class ProfitConfig;
} // namespace Nimbo

namespace Nimbo::Content {

struct GateParts;

// The first three bring the passengers, and with the boarding desks make up the terminal.
enum class Stage
{
    Forecourt,
    CheckIn,
    Security,
    Boarding,
    Fuel,
    Baggage,
    Taxi,
    Radar
};
inline constexpr std::array<std::string_view, 8> kStageNames{"forecourt", "check-in", "security", "boarding",
                                                             "fuel",      "baggage",  "taxi",     "radar"};

// Every figure is an average over the last minute or two. It watches one airport scene, and must not outlive it.
class AirportWatch : public Trackable
{
public:
    AirportWatch();

    // Once a frame, with the frame's game time.
    void Observe(double seconds);

    // Coins a second, in all and from one section's profit.
    double income() const;
    double IncomeFrom(const ProfitConfig& section) const;
    double departuresPerSecond() const { return Rate(_departures); }
    // How much of the stands' time that stage takes up. The shares add up to 1.
    double ShareOf(Stage stage) const;
    // Whether aircraft wait longer for their passengers than for their tanker and their baggage.
    bool isTerminalTheBottleneck() const;

private:
    void CountUnits(ProfitCollector& collector, const ProfitConfig& section);
    void Blame(const GateParts& gate, double seconds);
    double Rate(double sum) const { return _seconds > 0 ? sum / _seconds : 0; }
    double& TimeOf(Stage stage) { return _standTime[static_cast<std::size_t>(stage)]; }

    // Sums that fade as time passes. Units are counted in place of coins, so that a higher profit shows at once.
    std::map<const ProfitConfig*, double> _units;
    std::array<double, kStageNames.size()> _standTime{};
    double _rewards = 0;
    double _departures = 0;
    double _seconds = 0;
};

} // namespace Nimbo::Content
