// Moves its object along a chain of paths at the simulation's pace, reserving the waypoints just ahead of it.
#pragma once

#include "game/airport/navigation/PathUtils.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class SplineFollower;
class WaypointTrafficController;

struct MoverSettings
{
    // Drive each stretch of one direction as a single path, speeding up and slowing down at its ends.
    bool mergeMultiplePaths = false;
    // How many waypoints it keeps reserved, the current one included.
    int lockAhead = 4;
    float pathSwitchRadius = PathUtils::kSwitchRadius;
};

// Needs a SplineFollower on the same object.
class SplineMovementController : public Component
{
public:
    explicit SplineMovementController(MoverSettings settings = {}) : _settings(settings) {}

    // At the end of the last path.
    Event<SplineMovementController&> onMoveEnd;

    // In game time.
    float speed() const { return _speed; }
    void SetSpeed(float speed);

    // Absent paths are left out.
    virtual void Move(float speed, const PathChain& paths);
    // Hurries to the end: skips to the last stretch of the last path if it is not on that path yet.
    void CompleteCurrentMovement();
    // Stays where it is, and gives up its reservations.
    void Stop();
    bool isMoving() const;

    static bool IsLastWaypoint(const SplinePath& path, int index) { return index == path.endIndex(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onMoveEnd.RemoveAll(); }
    virtual void OnSpeedChanged(float /*speed*/) {}
    virtual void OnSwitchPath(const SplinePath& /*current*/, const SplinePath& /*next*/) {}

    // Null when there is none.
    SplineFollower* follower() const { return _pathController; }
    // Null too for a mover that reserves no waypoints.
    WaypointTrafficController* trafficController() const { return _trafficController.get(); }

private:
    struct Switch
    {
        int leaveAt;
        int continueAt;
    };

    void OnTimeScaleChanged() { SetSpeed(_speed); }
    void OnWaypointChange(int index);
    void OnMoveEnd();

    void PreparePaths();
    void SetPath(int index, int startWaypoint);
    bool SwitchesAt(int path, int waypoint) const;
    bool isOnLastPath() const { return _currentPath + 1 == std::ssize(_paths); }

    void ReserveWaypoints();
    void ReleaseWaypoints(int count);
    void ClearWaypoints() { ReleaseWaypoints(_settings.lockAhead); }

    MoverSettings _settings;
    SplineFollower* _pathController = nullptr;
    Handle<WaypointTrafficController> _trafficController;
    float _speed = 0;

    PathChain _paths;
    std::vector<Switch> _switchIndexes; // One for each path from which the next is reached.
    int _currentPath = 0;
    int _currentWaypoint = 0;
    std::vector<Vec3> _reservedWaypoints; // The current one first.
};

} // namespace Nimbo
