// Walks its object along paths on the navigation mesh, stepping aside for other agents.
#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace Nimbo {

// An agent keeps to its timetable: it sidesteps others but is never held up or pushed, so a walk always takes the
// path's length divided by the speed, and whoever stands still stays exactly in place.
class NavMeshAgent final : public Component
{
public:
    struct Settings
    {
        float speed = 1.5f;
        float radius = 0.4f;
        AreaMask areaMask = kAllAreas;
    };

    NavMeshAgent() = default;
    explicit NavMeshAgent(Settings settings) : _settings(settings) {}

    float speed() const { return _settings.speed; }
    void SetSpeed(float speed) { _settings.speed = speed; }
    float radius() const { return _settings.radius; }
    // The areas that SetDestination may lead through.
    AreaMask areaMask() const { return _settings.areaMask; }
    void SetAreaMask(AreaMask areas) { _settings.areaMask = areas; }
    // Of two that walk, the one with the higher number gives way.
    int avoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

    // Enabled, and placed on the mesh: by Warp, or by being enabled right on it.
    bool isOnNavMesh() const { return _onMesh && isActiveAndEnabled(); }
    // Puts the object on the nearest point of the mesh and forgets the path. False when none is near.
    bool Warp(Vec3 position);

    // From where the agent stands, in the areas that it may lead through; a walk is not started.
    NavMeshPath CalculatePath(Vec3 target) const;
    // These start the walk. They refuse an invalid path and an agent that is not on the mesh.
    bool SetDestination(Vec3 target);
    bool SetPath(NavMeshPath path);
    // Stops, and walks to the target by the path that SetDestination would find now. The path is only looked for when
    // something needs it: the next walk, or a question about it, such as its length. Many walks are called off before
    // that, when a queue moves up again.
    void SetDestinationWhenNeeded(Vec3 target);
    // Forgets the path and stands where it is.
    void Stop();
    // Turns this way once the walk under way is over, or now when there is none.
    void FaceOnArrival(Vec3 direction);

    bool hasPath() const
    {
        FindRequestedPath();
        return _corner < _path.corners.size();
    }
    // Along the path, from the moment it is set; 0 without one.
    float remainingDistance() const { return DistanceAhead(false); }
    // Over the last frame.
    Vec3 velocity() const { return _velocity; }

    // Without automatic traversal, the agent waits at the start of a link until someone completes it.
    void SetAutoTraverseOffMeshLink(bool traverse) { _autoTraverse = traverse; }
    bool isOnOffMeshLink() const { return !_autoTraverse && isCrossingLink(); }
    Vec3 offMeshLinkEnd() const
    {
        FindRequestedPath();
        return _path.corners.at(_corner).position;
    }
    void CompleteOffMeshLink();

    // Looks now for the path that has been asked for, if any, as when the mesh is about to change.
    void FindRequestedPath() const
    {
        if (_request)
            FollowRequestedPath();
    }

private:
    // The question of a path that is yet to be looked for, with the numbers as they were when it was asked.
    struct Request
    {
        Vec3 from;
        Vec3 target;
        AreaMask areas;
        NavMesh::Polygon polygon;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool isCrossingLink() const { return hasPath() && _path.corners[_corner - 1].startsLink; }
    // Whatever reads the path calls FindRequestedPath first.
    void FollowRequestedPath() const;
    // After a stop.
    void Follow(NavMeshPath&& path, Vec3 position) const;
    float DistanceAhead(bool onlyToNextLink) const;
    void Walk(float seconds);
    float FollowPath(float stride);
    void Sidestep(float stride);
    void TurnOnTheSpot(float maxDegrees);
    float DegreesTo(Vec3 direction) const;
    void Turn(float degrees);

    Settings _settings;
    int _avoidancePriority = 0;
    bool _autoTraverse = true;
    bool _onMesh = false;

    // A path that is asked for is found on first use, so these change in const methods too.
    mutable std::optional<Request> _request;
    mutable NavMeshPath _path;
    mutable size_t _corner = 0; // The one being walked to.
    mutable Vec3 _pathPoint{0}; // Where the agent would be with nobody about.
    Vec3 _heading{0};
    NavMesh::Polygon _polygon = 0;

    Vec3 _sidestep{0}; // From the path point to where the agent is.
    Vec3 _drift{0};    // How the sidestep changes with each metre walked.
    Vec3 _wantedDrift{0};
    float _untilNextLook = 0;

    Vec3 _velocity{0};
    std::optional<Vec3> _arrivalFacing;
};

} // namespace Nimbo
