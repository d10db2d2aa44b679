// The movers of the service vehicles and the boarding means, which take their speeds and routes from the simulation.
#pragma once

#include "engine/Prelude.h"
#include "game/airport/navigation/SplineMovementController.h"

#include <cstdint>
#include <optional>

namespace Nimbo {

class AircraftStand;
class BoardingHandlerController;
class PropertyHandlerController;
class TrailerMovement;

class HandlerSplineController final : public SplineMovementController
{
public:
    explicit HandlerSplineController(const BoardingHandlerController& handler) : _handler(handler) {}

    void SetPath(const PathPtr& path);

private:
    const BoardingHandlerController& _handler;
};

class PropertyHandlerMovementController : public SplineMovementController
{
public:
    explicit PropertyHandlerMovementController(const PropertyHandlerController& handler,
                                               MoverSettings settings = {.mergeMultiplePaths = true})
        : SplineMovementController(settings), _handler(handler)
    {}

    // Handlers of the vehicle's events.
    void MoveToAircraftStand(const PropertyHandler& vehicle, const AircraftStand& stand);
    void MoveToFacility(const PropertyHandler& vehicle, const AircraftStand& stand);

private:
    const PropertyHandlerController& _handler;
};

// A vehicle that tows. Its trailers follow only while it drives, the frame in which it arrives included: the frames of
// a stop would fill their memory of the road with the heading at which it stopped, and they would swing round to that
// heading as it set off again.
class TrailerHandlerAgent final : public PropertyHandlerMovementController
{
public:
    using PropertyHandlerMovementController::PropertyHandlerMovementController;

    void AddTrailer(TrailerMovement& trailer);
    void Move(float speed, const PathChain& paths) override;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSpeedChanged(float speed) override;
    void OnArrived(SplineMovementController& /*self*/);
    void SetTrailersFollowing(bool following);

    std::vector<TrailerMovement*> _trailers;
    // The frame in which it arrived, and its trailers had still to follow it to where it stopped.
    std::optional<std::int64_t> _arrivedInFrame;
};

} // namespace Nimbo
