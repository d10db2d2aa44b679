// The steps of an aircraft's visit. The movements only keep time: the model follows its paths on its own.
#pragma once

#include "engine/core/BasicInstructions.h"
#include "game/airport/airside/AircraftStand.h"

namespace Nimbo {

// Lasts distance / the aircraft's taxi speed.
class AircraftInstruction : public TimerInstruction
{
public:
    // The base is built first and gets a copy of the pointer. Moving it there would leave
    // _aircraft empty.
    AircraftInstruction(std::shared_ptr<Aircraft> aircraft, float distance)
        : TimerInstruction(aircraft, distance), _distance(distance), _aircraft(std::move(aircraft))
    {}

    float distance() const { return _distance; }
    Aircraft& aircraft() const { return *_aircraft; }

private:
    float _distance;
    // Shared ownership keeps the aircraft alive for as long as the instruction exists.
    std::shared_ptr<Aircraft> _aircraft;
};

class AircraftMoveInstruction : public AircraftInstruction
{
public:
    AircraftMoveInstruction(std::shared_ptr<Aircraft> aircraft, AircraftStand& stand, float distance, bool toStand)
        : AircraftInstruction(std::move(aircraft), distance), _stand(stand), _toStand(toStand)
    {}

    AircraftStand& stand() const { return _stand; }
    bool toStand() const { return _toStand; }

private:
    // The stand is not owned and must outlive the instruction.
    AircraftStand& _stand;
    bool _toStand;
};

class AircraftLandInstruction final : public AircraftMoveInstruction
{
public:
    // A cast to AircraftMoveInstruction also matches a landing, with toStand() false, so code that
    // tells the two apart must test for the landing first.
    AircraftLandInstruction(std::shared_ptr<Aircraft> aircraft, AircraftStand& stand, float distance)
        : AircraftMoveInstruction(std::move(aircraft), stand, distance, false)
    {
        // Replaces the taxi speed, so the landing lasts distance / the landing speed.
        ChangeSpeed(std::make_shared<LandingSpeed>());
    }
};

// This is no AircraftMoveInstruction and carries no stand, so code that looks for moves will not
// match it.
class AircraftTakeoffInstruction final : public AircraftInstruction
{
public:
    AircraftTakeoffInstruction(std::shared_ptr<Aircraft> aircraft, float distance)
        : AircraftInstruction(std::move(aircraft), distance)
    {
        ChangeSpeed(std::make_shared<LandingSpeed>());
    }
};

// Lasts until the vehicles have completed every property of the stand's aircraft.
class AircraftPropertiesHandleInstruction final : public Instruction
{
public:
    explicit AircraftPropertiesHandleInstruction(AircraftStand& stand) : _stand(stand) {}

    AircraftStand& stand() const { return _stand; }
    // Progress jumps from 0 to 1 with nothing between. The stand must hold a carrier whenever this
    // is asked.
    float progress() const override { return _stand.handledCarrier()->IsCompleted() ? 1.0f : 0.0f; }
    // Progress may stay at 0 while vehicles are still at work, and that is not reported as a
    // stall.
    bool isStalled() const override { return false; }

private:
    AircraftStand& _stand;
};

} // namespace Nimbo
