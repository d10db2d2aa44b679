// The figure of one passenger.
#pragma once

#include "game/airport/navigation/AgentBase.h"
#include "game/airport/navigation/Bags.h"
#include "platform/animation/SplinePath.h"

namespace Nimbo {

class GlobalConfig;
class SplineMovementController;

class TerminalAgent final : public AgentBase
{
public:
    struct Parts
    {
        GlobalConfig& config;
        NavMeshAgent& agent;
        // For the ways into and out of an aircraft.
        SplineMovementController& mover;
        // An empty object that holds the checked bag.
        SceneObject& bagWrapper;
        // The figure's own, with its hand as the parent.
        ObjectSpawner<SceneObject>* handLuggageSpawner = nullptr;
        float movingRange = 5;
        bool moveOnAwake = false;
    };

    explicit TerminalAgent(const Parts& parts) : AgentBase(parts.agent), _parts(parts) {}

    SceneObject* bag() const { return Bags::HeldBy(_parts.bagWrapper); }
    SceneObject* handLuggage() const { return _handLuggage.get(); }
    void SpawnBag(const BagSpawnerConnector& spawner);
    // In place of what it had, wherever that is now.
    void TakeHandLuggage();

    bool movingFreely() const { return _movingFreely; }
    bool CanMoveFreely() const;
    void StartWanderingAround();

    // Leaves the mesh and follows the path, in the time that the path takes even if it has to get to its start first.
    void WalkAlong(const PathPtr& path);
    void CompleteCurrentMovement();

    void Stop() override;
    // Back to the pool.
    void Dispose() { object().SetActive(false); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeMove() override;
    void OnSpeedChanged(float speed) override;

    PathPtr WithApproachTo(const PathPtr& path) const;
    void MoveFreely();
    void StopWandering();

    Parts _parts;
    AreaMask _areaMask = kAllAreas;
    bool _movingFreely = false;
    Handle<SceneObject> _handLuggage;
    Vec3 _pathEnd{0};
};

using TerminalAgentEvent = Event<TerminalAgent&>;
using TerminalAgentSpawner = SpawnerDelegate<TerminalAgent>;
using TerminalAgentSpawnerConnector = SpawnerConnector<TerminalAgent>;

} // namespace Nimbo
