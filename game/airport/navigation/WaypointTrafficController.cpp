/*
 * Keeps a reservation count for each exact position, raised on approach and lowered on leaving, so
 * a mover must leave with the very coordinates it approached with.
 */
#include "game/airport/navigation/WaypointTrafficController.h"

#include "platform/base/Log.h"

namespace Nimbo {

void WaypointTrafficController::OnWaypointLeft(const Vec3& waypoint)
{
    // The lookup inserts a zero for an unknown waypoint, so leaving one that was never approached
    // ends in the error branch and the count stays at 0.
    int& count = _waypointsState[waypoint];
    if (count > 0)
        --count;
    else
        Log::Error("Attempt to decrement waypoint semaphore below 0 at ({:.2f}, {:.2f}, {:.2f})", waypoint.x,
                   waypoint.y, waypoint.z);
}

int WaypointTrafficController::GetAgentCount(const Vec3& position) const
{
    const auto found = _waypointsState.find(position);
    return found != _waypointsState.end() ? found->second : 0;
}

std::size_t WaypointTrafficController::PositionHash::operator()(const Vec3& position) const
{
    const std::hash<float> hash;
    return (hash(position.x) * 31 + hash(position.y)) * 31 + hash(position.z);
}

} // namespace Nimbo
