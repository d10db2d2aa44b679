// The three ways on board in the scene: on foot, by stair truck and by jet bridge.
#pragma once

#include "game/airport/airside/BoardingHandler.h"
#include "game/airport/airside/PropertyHandlerController.h"
#include "platform/animation/SplinePath.h"

#include <limits>
#include <vector>

namespace Nimbo {

class AircraftGateController;
class Animator;

// Sits below its gate's object, and joins the gate's boarding means as it is made.
class BoardingHandlerController : public PropertyHandlerController,
                                  public ISpeedAttribute,
                                  public AircraftHandlingFacility::ICallbacks
{
public:
    struct Parts
    {
        AircraftGateController& gate;
        // From the desk to the aircraft, and from the aircraft to the arrivals.
        PathPtr boardingPath;
        PathPtr unboardingPath;
        // Shown while this means is the one in use. Not the controller's own object.
        std::vector<SceneObject*> models;
    };

    explicit BoardingHandlerController(Parts parts);

    BoardingHandlerEventAdapter& boardingEvents() { return _boardingAdapter; }
    BoardingHandler& handler() const { return static_cast<BoardingHandler&>(PropertyHandlerController::handler()); }
    AircraftGateController& gate() const { return _parts.gate; }
    const PathPtr& boardingPath() const { return _parts.boardingPath; }
    const PathPtr& unboardingPath() const { return _parts.unboardingPath; }

    virtual bool IsHandlingClass(AirportClass aircraftClass) const = 0;
    bool CanHandleAircraft(const Aircraft& aircraft) const { return IsHandlingClass(aircraft.aircraftClass()); }
    virtual float GetBoardingDistance(UnitId passenger = 0) const;
    virtual float GetUnboardingDistance(UnitId passenger = 0) const;
    void SetVisibility(bool visible);

    // The player's tap: lets one passenger off.
    void Proceed() override;
    bool isAutomationEnabled() const override { return initialized() && handler().IsAutomationEnabled(); }

    HandlingFacilityController* facility() const override { return nullptr; }
    AircraftHandlingFacility& GetFacility() const override;
    AircraftStandController& GetStand(int index) const override;

private:
    class BoardingGateAttributes;

    bool IsReadyToInitialize() const override;
    std::unique_ptr<AircraftPropertyHandler> CreateHandler(PropertyHandlerInstructionAdapter& adapter) override;
    void Automate() override { handler().SetAutomationEnabled(); }
    bool GetMovementPermit(const AircraftPropertyHandler&, const Endpoint&, const Endpoint&) const override
    {
        return true;
    }

    Parts _parts;
    BoardingHandlerEventAdapter _boardingAdapter{*this};
};

// Nothing has to drive up, so it takes no time.
class DirectBoardingController final : public BoardingHandlerController
{
public:
    using BoardingHandlerController::BoardingHandlerController;

    bool IsHandlingClass(AirportClass aircraftClass) const override { return aircraftClass == AirportClass::Local; }
    float speed() const override { return std::numeric_limits<float>::max(); }

private:
    float GetDistance(const AircraftPropertyHandler&, const Endpoint&, const Endpoint&) const override { return 0; }
};

// Comes with its driver: it never needs a tap.
class StairTruckController final : public BoardingHandlerController
{
public:
    struct Settings
    {
        PathPtr pathToAircraft;
        PathPtr pathToParking;
        float speed = 1;
        AirportClass minAircraftClass = AirportClass::Business;
        AirportClass maxAircraftClass = AirportClass::Domestic;
    };

    StairTruckController(Parts parts, Settings settings);

    const PathPtr& pathToAircraft() const { return _settings.pathToAircraft; }
    const PathPtr& pathToParking() const { return _settings.pathToParking; }

    bool IsHandlingClass(AirportClass aircraftClass) const override;
    float speed() const override { return _settings.speed; }

private:
    float GetDistance(const AircraftPropertyHandler&, const Endpoint&, const Endpoint& to) const override;

    Settings _settings;
};

class JetBridgeController final : public BoardingHandlerController
{
public:
    using BoardingHandlerController::BoardingHandlerController;

    bool IsHandlingClass(AirportClass aircraftClass) const override { return aircraftClass > AirportClass::Domestic; }
    float speed() const override { return 1; }

    // For the gate's events of the same names.
    void OnAircraftReadyToHandle() { Play("JetBridgeIn"); }
    void OnAircraftHandlingDone() { Play("JetBridgeOut"); }

private:
    void OnControllerEnable() override;
    float GetDistance(const AircraftPropertyHandler&, const Endpoint&, const Endpoint&) const override { return 3; }
    void Play(std::string_view state);

    Handle<Animator> _animator;
};

} // namespace Nimbo
