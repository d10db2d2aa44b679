// The train of one platform. Between its visits it waits, out of sight, where its way out ends.
#pragma once

#include "engine/core/Capabilities.h"
#include "game/airport/navigation/SplineMovementController.h"

namespace Nimbo {

class TerminalAgent;
class TerminalAgentContainer;
template <class T>
class ObjectSpawner;

struct TrainWagon
{
    SceneObject* model;
    std::vector<SceneObject*> doorPoints;
};

class TrainController final : public SplineMovementController
{
public:
    struct Parts
    {
        ObjectSpawner<TerminalAgent>& passengerSpawner;
        const TerminalAgentContainer& container;
        std::vector<TrainWagon> wagons;
        PathChain arrivalPath;
        PathChain leavePath;
    };

    explicit TrainController(Parts parts) : _parts(std::move(parts)) {}

    void Move(float speed, const PathChain& paths) override;
    // Handlers of the spot's events.
    void Arrive(const ISpeedAttribute& train) { Move(train.speed(), _parts.arrivalPath); }
    void Departure(const ISpeedAttribute& train) { Move(train.speed(), _parts.leavePath); }

    // A figure on the platform at one of the doors. Null without a door or a figure.
    TerminalAgent* SpawnPassenger();

private:
    static constexpr int kActiveWagonsCount = 1;

    void RefreshWagonsCount();

    Parts _parts;
};

} // namespace Nimbo
