// An aircraft, from the moment it is given a stand until it has taken off.
#pragma once

#include "engine/core/Currency.h"
#include "engine/subjects/Subject.h"
#include "engine/util/Timer.h"
#include "game/config/AircraftConfig.h"
#include "game/economy/Collectors.h"

#include <memory>
#include <string>

namespace Nimbo {

class AircraftController;
class Animator;
class SceneObject;

// An aircraft passes through all of them, in order.
enum class AircraftState
{
    WaitForLanding = 0,
    Landing = 1,
    TaxiToStand = 2,
    Handling = 3,
    WaitForTaxiToRunway = 4,
    TaxiToRunway = 5,
    WaitForTakeOff = 6,
    TakingOff = 7
};

std::string_view NameOf(AircraftState state);

// Something that pays more when it is handled within a target time.
class IHandleInTime
{
public:
    virtual ~IHandleInTime() = default;

    virtual float GetTargetHandlingTime() const = 0;
    // Negative once the target time has passed.
    virtual TimeSpan GetTimeLeft() const = 0;
    // 1 at the start, 0.5 at the target time, 0 from twice that time on.
    virtual float GetProgress() const = 0;
    virtual currency GetRewardRescaled() const = 0;
};

class Aircraft final : public Subject, public ISpeedAttribute, public IHandleInTime, public IReward
{
public:
    // Starts the handling timer, which runs until the aircraft taxies out.
    Aircraft(const AircraftConfig& config, Handle<const ISpeedAttribute> taxiSpeed);

    const AircraftConfig& config() const { return _config; }
    AirportClass aircraftClass() const { return _config.aircraftClass(); }
    const std::string& modelName() const { return _config.modelName(); }
    DateTime radarTime() const { return _radarTime; }
    float speed() const override { return _speedDelegate->speed(); }

    const std::string& destination() const { return _destination; }
    void SetDestination(std::string name) { _destination = std::move(name); }
    const Sprite& destinationFlag() const { return _destinationFlag; }
    void SetDestinationFlag(Sprite flag) { _destinationFlag = std::move(flag); }

    AircraftState state() const { return _state; }
    // For the tower alone.
    void OnMoveToNextState();

    // Fuelled, and with the old baggage off or the new going on.
    bool IsReadyForBoarding() const;

    float GetTargetHandlingTime() const override { return _handlingTimer.initialSeconds(); }
    TimeSpan GetTimeLeft() const override;
    float GetProgress() const override;
    // The base reward, and a bonus that fades away between the target time and twice that.
    currency GetRewardRescaled() const override;
    currency reward() const override { return GetRewardRescaled(); }

    std::string ToString() const;

private:
    Handle<const ISpeedAttribute> _speedDelegate;
    AircraftState _state = AircraftState::WaitForLanding;
    const AircraftConfig& _config;
    std::string _destination;
    Sprite _destinationFlag;
    Timer _handlingTimer;
    DateTime _radarTime = DateTime::Now();
};

// The tower's record of a live aircraft and its model. To keep one, hold a Handle or shared_from_this().
struct AircraftInfo final : Trackable, std::enable_shared_from_this<AircraftInfo>
{
    std::shared_ptr<Aircraft> aircraft;
    Handle<Animator> animator;
    Handle<SceneObject> instance;
    Handle<AircraftController> aircraftController;
};

// The speed on the runway, which no upgrade changes.
class LandingSpeed final : public ISpeedAttribute
{
public:
    float speed() const override;
};

using AircraftEvent = Event<Aircraft&>;
using AircraftInfoEvent = Event<AircraftInfo&>;
using AircraftControllerEvent = Event<AircraftController&, Aircraft&>;

} // namespace Nimbo
