// Counts how many movers have reserved each waypoint of a scene, so that others can wait or slow down.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <unordered_map>

namespace Nimbo {

// A waypoint is known by its exact position: paths that cross share one by having the same coordinates.
class WaypointTrafficController final : public Component
{
public:
    void OnWaypointApproach(const Vec3& waypoint) { ++_waypointsState[waypoint]; }
    void OnWaypointLeft(const Vec3& waypoint);

    int GetAgentCount(const Vec3& position) const;
    bool IsWaypointFree(const Vec3& position) const { return GetAgentCount(position) == 0; }

private:
    struct PositionHash
    {
        std::size_t operator()(const Vec3& position) const;
    };

    std::unordered_map<Vec3, int, PositionHash> _waypointsState;
};

} // namespace Nimbo
