/*
 * Moves one passenger's figure in two ways: over the navigation mesh, for goals and random
 * strolls, and along a fixed path with the mover. WalkAlong switches from the first to the second,
 * and Stop ends either. OnWake stores the area mask that StopWandering puts back, so it has to run
 * before any of them. OnEnable and OnDisable mirror each other, so that a figure switched off by
 * Dispose can be used again with new luggage and one speed subscription.
 */
#include "game/airport/navigation/TerminalAgent.h"

#include "game/airport/navigation/SplineMovementController.h"
#include "game/config/GlobalConfig.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {
namespace {

constexpr float kFirstStrollDelay = 1;
constexpr float kStrollInterval = 10;
// A figure this near the start of a path glides onto it.
constexpr float kGlideDistance = 0.8f;

} // namespace

void TerminalAgent::SpawnBag(const BagSpawnerConnector& spawner)
{
    if (SceneObject* bag = spawner.GetInstance())
        Bags::PutOn(*bag, _parts.bagWrapper);
}

void TerminalAgent::TakeHandLuggage()
{
    Bags::Hide(handLuggage());
    if (_parts.handLuggageSpawner != nullptr)
        _handLuggage = _parts.handLuggageSpawner->GetInstance();
}

bool TerminalAgent::CanMoveFreely() const
{
    return !agent().hasPath();
}

void TerminalAgent::StartWanderingAround()
{
    _movingFreely = true;
    if (shouldSkipNavMesh())
        return;
    // The narrower mask holds for strolls only; StopWandering gives back the stored one.
    agent().SetAreaMask(Runtime::Service<Navigation>().GetAreaMask("Walkable"));
    InvokeRepeating({*this, &TerminalAgent::MoveFreely}, kFirstStrollDelay, kStrollInterval);
}

void TerminalAgent::MoveFreely()
{
    SetSpeed(_parts.config.passengerSpeed() / 2);
    // Measured from where the figure stands now, so its strolls can drift away from the first
    // spot. With a range of 5 a goal is at most about 7.1 away, in a corner of the square.
    const float x = GameRandom().Range(-_parts.movingRange, _parts.movingRange);
    const float z = GameRandom().Range(-_parts.movingRange, _parts.movingRange);
    MoveAgentTo(transform().position() + Vec3(x, 0, z));
}

void TerminalAgent::StopWandering()
{
    agent().SetAreaMask(_areaMask);
    _movingFreely = false;
    CancelInvoke({*this, &TerminalAgent::MoveFreely});
}

void TerminalAgent::WalkAlong(const PathPtr& path)
{
    // Worked out before the figure leaves the mesh, because the approach depends on its mesh path.
    const PathPtr way = WithApproachTo(path);
    // A path of 10 with an approach of 4 gives 14 / 10, so the figure goes 1.4 times as fast and
    // arrives on time. A path shorter than 1 counts as 1, which rules out a division by zero.
    const float hurry = way == path ? 1 : way->GetLength() / std::max(path->GetLength(), 1.0f);
    StopWandering();
    LeaveNavMesh();
    _pathEnd = path->GetWaypoint(path->endIndex());
    _parts.mover.Move(speed() * hurry, {way});
}

// A quick desk can be done with a passenger whose figure is still moving up the queue. It runs, instead of jumping.
PathPtr TerminalAgent::WithApproachTo(const PathPtr& path) const
{
    const Vec3 start = path->GetWaypoint(0);
    if (!agent().hasPath() || path->reverse() || glm::distance(transform().position(), start) < kGlideDistance)
        return path;

    std::vector<Vec3> waypoints;
    for (const NavMeshPath::Corner& corner : NavigationPaths::GetPath(agent(), start).corners)
    {
        // Corners this close are dropped, since the path's own first waypoint comes next.
        if (glm::distance(corner.position, start) >= kGlideDistance)
            waypoints.push_back(corner.position);
    }
    waypoints.insert(waypoints.end(), path->waypoints().begin(), path->waypoints().end());
    return MakePath(path->name(), std::move(waypoints));
}

void TerminalAgent::CompleteCurrentMovement()
{
    _parts.mover.CompleteCurrentMovement();
}

void TerminalAgent::Stop()
{
    // The simulation can be frames ahead of the figure, and measures the next walk from the end of this one.
    if (_parts.mover.isMoving())
    {
        _parts.mover.Stop();
        transform().SetPosition(_pathEnd);
    }
    StopWandering();
    AgentBase::Stop();
}

void TerminalAgent::OnWake()
{
    AgentBase::OnWake();
    _areaMask = agent().areaMask();
}

void TerminalAgent::OnEnable()
{
    AgentBase::OnEnable();
    SetSpeed(_parts.config.passengerSpeed());
    TakeHandLuggage();
    if (_parts.moveOnAwake)
        StartWanderingAround();
    _parts.config.onPassengerSpeedChanged.Add(*this, &TerminalAgent::OnSpeedChanged);
}

void TerminalAgent::OnDisable()
{
    StopWandering();
    _parts.config.onPassengerSpeedChanged.Remove(*this, &TerminalAgent::OnSpeedChanged);
    Bags::HideAllOn(_parts.bagWrapper);
    Bags::Hide(std::exchange(_handLuggage, nullptr).get());
    AgentBase::OnDisable();
}

void TerminalAgent::OnBeforeMove()
{
    SetSpeed(_parts.config.passengerSpeed());
}

void TerminalAgent::OnSpeedChanged(float speed)
{
    AgentBase::OnSpeedChanged(speed);
    // Stop() clears the flag through StopWandering, so it is tested first and set again by the
    // restart, which also begins a new first delay.
    if (_movingFreely)
    {
        Stop();
        StartWanderingAround();
    }
}

} // namespace Nimbo
