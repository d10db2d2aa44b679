/*
 * Steps an aircraft through its states and works out its reward from a timer set up at
 * construction. GetTimeLeft reads the timer, GetProgress turns that into a share, and
 * GetRewardRescaled turns the share into a bonus, so a change in one carries through to the next.
 */
#include "game/airport/airside/Aircraft.h"

#include "game/config/ResourceKind.h"
#include "game/core/NimboGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Nimbo {

std::string_view NameOf(AircraftState state)
{
    // The names stand in the order of the enumerators' values, and at() throws std::out_of_range
    // for a value beyond them.
    static constexpr std::array<std::string_view, 8> kNames{
        "WaitForLanding",      "Landing",      "TaxiToStand",    "Handling",
        "WaitForTaxiToRunway", "TaxiToRunway", "WaitForTakeOff", "TakingOff"};
    return kNames.at(static_cast<std::size_t>(state));
}

Aircraft::Aircraft(const AircraftConfig& config, Handle<const ISpeedAttribute> taxiSpeed)
    : Subject(config.GetProperties()), _speedDelegate(taxiSpeed), _config(config),
      _handlingTimer(static_cast<float>(config.targetHandlingTime()))
{}

void Aircraft::OnMoveToNextState()
{
    // The timer ends on leaving this state, but its last value is still read for the reward
    // afterwards.
    if (_state == AircraftState::WaitForTaxiToRunway)
        _handlingTimer.Destroy();
    // Adding one relies on the enumerators having consecutive values. The last state stays as it
    // is.
    if (_state != AircraftState::TakingOff)
        _state = static_cast<AircraftState>(static_cast<int>(_state) + 1);
}

bool Aircraft::IsReadyForBoarding() const
{
    const Property* fuel = GetProperty(ResourceKind::Fuel);
    const Property* baggage = GetProperty(ResourceKind::Baggage);
    // An aircraft without a fuel property has nothing to wait for, and the same goes for baggage
    // below.
    const bool fuelled = fuel == nullptr || fuel->isCompleted();
    const bool unloaded =
        baggage == nullptr || baggage->isDepleted() || baggage->lastDirection() == DataDirection::Push;
    return fuelled && unloaded;
}

TimeSpan Aircraft::GetTimeLeft() const
{
    // Rounds to whole milliseconds: 12.34567 becomes 12.346.
    return TimeSpan::FromSeconds(std::round(_handlingTimer.secondsLeft() * 1000.0) / 1000);
}

float Aircraft::GetProgress() const
{
    // Without a target time it cannot be late.
    const float target = GetTargetHandlingTime();
    if (target == 0)
        return 1;
    // With a target of 100 seconds and 40 seconds of delay this gives (100 - 40) / 200 = 0.3.
    return std::max(0.0f, (target + static_cast<float>(GetTimeLeft().totalSeconds())) / (target + target));
}

currency Aircraft::GetRewardRescaled() const
{
    const currency base = _config.reward();
    // Doubling and capping at 1 keeps the bonus whole until the target time. For a base of 100, a
    // bonus of 0.5 and a progress of 0.3, the reward is 100 + 100 * 0.5 * 0.6 = 130.
    return base + base * _config.handlingBonus() * std::min(1.0f, 2 * GetProgress());
}

std::string Aircraft::ToString() const
{
    const auto onBoard = [this](ResourceType kind) {
        const Property* property = GetProperty(kind);
        return property != nullptr ? std::to_string(property->currentValue()) : std::string();
    };
    return fmt::format("Aircraft {0} to {1} with: {2} passengers, {3} pieces of luggage and {4} drops of fuel.",
                       modelName(), _destination, onBoard(ResourceKind::Passenger), onBoard(ResourceKind::Baggage),
                       onBoard(ResourceKind::Fuel));
}

float LandingSpeed::speed() const
{
    return NimboGame::config().landingSpeed();
}

} // namespace Nimbo
