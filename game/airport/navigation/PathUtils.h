// Walks, merges and measures chains of paths that meet at shared waypoints.
#pragma once

#include "platform/animation/SplinePath.h"

#include <functional>

namespace Nimbo {

// A path that the game has put together from the waypoints of others.
class SimplePath final : public SplinePath
{
public:
    // `length` is the sum of the straight distances between the waypoints.
    SimplePath(std::vector<Vec3> waypoints, float length, Options options = {});

    float GetLength() const override { return _length; }

private:
    float _length;
};

// One route, as an ordered list of paths.
struct PathConnector
{
    PathChain paths;
};

// All of these pass over the absent paths of a chain.
namespace PathUtils {

// How much longer a curve is taken to be than the straight lines between its waypoints.
inline constexpr float CURVATURE_FACTOR = 1.1f;
// Waypoints of two paths this close together are a junction.
inline constexpr float kSwitchRadius = 0.1f;

// Gets the index of a path in the chain and of a waypoint on it. Answering false ends the iteration.
using Visitor = std::function<bool(int path, int waypoint)>;

// Visits the waypoints in the order of travel. A junction is visited once, as the first waypoint of the later path.
// Where two paths do not meet, the iteration ends.
void IterateOnPaths(const PathChain& paths, float switchRadius, const Visitor& visit);
void IterateOnPaths(const PathChain& paths, int startIndex, float switchRadius, const Visitor& visit);

// The first waypoint of `nextPath` within the radius, or -1.
int GetSwitchWaypointIndex(const Vec3& waypoint, const SplinePath* nextPath, float radius);

// Joins the chain into one eased path for each stretch that is travelled in one direction.
PathChain MergePathsMultipleDirections(const PathChain& paths, float switchRadius);

// The distance that a mover really covers along the chain, which is what its drive must be timed by. `merged` is the
// mover's mergeMultiplePaths. Throws std::runtime_error, naming both, when a mover could not get from a path to the
// next.
float MeasureRoute(const PathChain& paths, bool merged = false);

} // namespace PathUtils
} // namespace Nimbo
