// Something that walks on the navigation mesh at the simulation's pace.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/navigation/NavMesh.h"

namespace Nimbo {

class NavMeshAgent;

namespace NavigationPaths {

NavMeshPath GetPath(const NavMeshAgent& agent, const Vec3& target);
NavMeshPath GetPath(const Vec3& from, const Vec3& to);
// 0 when there is no path.
float CalculateDistanceTo(const Vec3& from, const Vec3& to);

} // namespace NavigationPaths

class AgentBase : public MonoInvoker
{
public:
    // In game time.
    float speed() const { return _speed; }
    void SetSpeed(float speed);

    // When time runs this fast nobody walks: figures are put at their destinations, and distances are straight lines.
    static bool shouldSkipNavMesh();

    virtual void Stop();
    void GoTo(const Vec3& point);
    void SetPath(NavMeshPath path);
    void MoveAgentTo(const Vec3& point);
    // Ends the walk under way by turning this way.
    void FaceOnArrival(const Vec3& direction);
    // The simulation says that the walk is over.
    void OnDestinationReach();

    float GetDistanceToCurrentTarget() const;
    float CalculateDistanceTo(const Vec3& point) const;

protected:
    explicit AgentBase(NavMeshAgent& agent) : _agent(agent) {}

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { LeaveNavMesh(); }
    virtual void OnBeforeMove() {}
    virtual void OnSpeedChanged(float speed) { SetSpeed(speed); }

    NavMeshAgent& agent() const { return _agent; }
    // Until the next Stop or GoTo.
    void LeaveNavMesh();

private:
    void OnUpdate() override;
    void PlaceAgentOnNavMesh();
    Task TraverseLink();

    NavMeshAgent& _agent;
    float _speed = 0;
    TaskHandle _linkTraversal;
    Vec3 _departure{0};
    Vec3 _currentDestination{0};
};

} // namespace Nimbo
