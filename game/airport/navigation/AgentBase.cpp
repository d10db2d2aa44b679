/*
 * Moves a figure over the navigation mesh, or puts it straight at its target when time runs too
 * fast to show walking. Each way of starting a move first ends the hand-made crossing of an
 * off-mesh link, because that task writes the transform every frame and would pull against the new
 * order. GoTo also records where the walk began and ends, which the distance and arrival methods
 * use once the mesh is skipped. OnUpdate starts a crossing whenever the agent stands on a link and
 * none is running.
 */
#include "game/airport/navigation/AgentBase.h"

#include "engine/core/Engine.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Nimbo {
namespace {

constexpr float kFastestWalkedTimeScale = 20;
constexpr float kPlacementRadius = 100;
constexpr int kAvoidancePriorities = 500;

} // namespace

NavMeshPath NavigationPaths::GetPath(const NavMeshAgent& agent, const Vec3& target)
{
    return agent.CalculatePath(target);
}

NavMeshPath NavigationPaths::GetPath(const Vec3& from, const Vec3& to)
{
    return Runtime::Service<Navigation>().CalculatePath(from, to);
}

float NavigationPaths::CalculateDistanceTo(const Vec3& from, const Vec3& to)
{
    return GetPath(from, to).length();
}

void AgentBase::SetSpeed(float speed)
{
    // The unscaled speed is kept for speed(), while the agent gets the scaled one: 1.5 at a time
    // scale of 10 makes it walk at 15.
    _speed = speed;
    _agent.SetSpeed(speed * Engine::timeScale());
}

bool AgentBase::shouldSkipNavMesh()
{
    // The limit itself still counts as walking: at 20 figures walk, above it they are warped.
    return Engine::timeScale() > kFastestWalkedTimeScale;
}

void AgentBase::Stop()
{
    _linkTraversal.Stop();
    // Puts a figure that has left the mesh back on it and enables its agent again, before the
    // agent is told to stop.
    PlaceAgentOnNavMesh();
    _agent.Stop();
}

void AgentBase::GoTo(const Vec3& point)
{
    Stop();
    // Read after Stop, which may have warped the figure to the nearest point of the mesh.
    _departure = transform().position();
    _currentDestination = point;
    if (shouldSkipNavMesh())
    {
        _agent.Warp(point);
        return;
    }
    _linkTraversal.Stop();
    OnBeforeMove();
    // Most walks are not measured by the simulation, and the queue often moves again before the figure takes a step.
    _agent.SetDestinationWhenNeeded(point);
}

void AgentBase::SetPath(NavMeshPath path)
{
    _linkTraversal.Stop();
    OnBeforeMove();
    _agent.SetPath(std::move(path));
}

void AgentBase::MoveAgentTo(const Vec3& point)
{
    _linkTraversal.Stop();
    _agent.SetDestination(point);
}

void AgentBase::FaceOnArrival(const Vec3& direction)
{
    _agent.FaceOnArrival(direction);
}

void AgentBase::OnDestinationReach()
{
    // A path left here means the walk began at a slower time scale and was overtaken by the
    // speed-up, so the figure jumps the rest of the way.
    if (shouldSkipNavMesh() && _agent.hasPath())
    {
        _linkTraversal.Stop();
        _agent.Warp(_currentDestination);
    }
}

float AgentBase::GetDistanceToCurrentTarget() const
{
    // The figure has been put there already, but the walk must take its time all the same.
    return shouldSkipNavMesh() ? glm::distance(_departure, _currentDestination) : _agent.remainingDistance();
}

float AgentBase::CalculateDistanceTo(const Vec3& point) const
{
    const Vec3 position = transform().position();
    return shouldSkipNavMesh() ? glm::distance(position, point) : NavigationPaths::CalculateDistanceTo(position, point);
}

void AgentBase::OnWake()
{
    // TraverseLink moves the figure over links itself, at walking pace and facing its way.
    _agent.SetAutoTraverseOffMeshLink(false);
}

void AgentBase::OnEnable()
{
    if (_agent.enabled())
        PlaceAgentOnNavMesh();
    _agent.SetAvoidancePriority(GameRandom().Range(0, kAvoidancePriorities));
}

void AgentBase::LeaveNavMesh()
{
    _linkTraversal.Stop();
    _agent.SetEnabled(false);
}

void AgentBase::OnUpdate()
{
    if (_agent.isOnOffMeshLink() && !_linkTraversal.isRunning() && !shouldSkipNavMesh())
        _linkTraversal = StartTask(TraverseLink());
}

void AgentBase::PlaceAgentOnNavMesh()
{
    // A figure already on the mesh is left where it is. Otherwise the search covers the areas this
    // agent may use, and if it finds no point within the radius, nothing changes.
    if (_agent.isOnNavMesh())
        return;
    const auto& navigation = Runtime::Service<Navigation>();
    if (const auto point = navigation.SamplePosition(transform().position(), kPlacementRadius, _agent.areaMask()))
    {
        _agent.Warp(*point);
        _agent.SetEnabled(true);
    }
}

Task AgentBase::TraverseLink()
{
    // Each step is at most speed times frame time, so speed 3 and a frame of 0.02 give 0.06.
    // MoveTowards does not overshoot and ends exactly on the target, which is why the loop may
    // compare positions for equality.
    const Vec3 end = _agent.offMeshLinkEnd();
    for (Vec3 current = transform().position(); current != end;)
    {
        current = MoveTowards(current, end, _agent.speed() * Time::deltaTime());
        const Vec3 level = (current - transform().position()) * Vec3(1, 0, 1);
        // A purely vertical step has no level direction to look in, so the figure keeps its
        // heading.
        if (Normalized(level) != Vec3(0))
            transform().SetRotation(LookRotation(level));
        transform().SetPosition(current);
        co_await NextFrame();
    }
    // Hands the figure back to the agent. Without it the agent would still be on the link, and
    // OnUpdate would start another crossing.
    _agent.CompleteOffMeshLink();
}

} // namespace Nimbo
