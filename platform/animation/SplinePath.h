// A smooth way through a list of waypoints, measured so that it can be travelled at an even speed.
#pragma once

#include "platform/animation/Ease.h"
#include "platform/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nimbo {

// Straight runs stay straight and level runs level, however tight the corner that follows them. The curve passes
// through every waypoint, so a corner is rounded by giving it a few waypoints of its own.
class SplinePath
{
public:
    struct Options
    {
        // Travelled from the last waypoint to the first, backing up: the traveller still faces the last waypoint.
        bool reverse = false;
        std::optional<Ease> ease;
    };

    struct Point
    {
        Vec3 position;
        Vec3 direction; // Towards the last waypoint; zero on a path without length.
    };

    // Throws std::invalid_argument without waypoints, or when one is not finite.
    SplinePath(std::string name, std::vector<Vec3> waypoints);
    SplinePath(std::string name, std::vector<Vec3> waypoints, Options options);
    virtual ~SplinePath() = default;

    const std::string& name() const { return _name; }
    bool reverse() const { return _options.reverse; }
    std::optional<Ease> ease() const { return _options.ease; }
    const std::vector<Vec3>& waypoints() const { return _waypoints; }

    int GetWaypointCount() const { return static_cast<int>(_waypoints.size()); }
    Vec3 GetWaypoint(int index) const { return _waypoints.at(static_cast<size_t>(index)); }
    virtual float GetLength() const { return _samples.back().distance; }

    // The waypoints at which travel begins and ends, and the step from one index to the next.
    int startIndex() const { return reverse() ? GetWaypointCount() - 1 : 0; }
    int endIndex() const { return reverse() ? 0 : GetWaypointCount() - 1; }
    int step() const { return reverse() ? -1 : 1; }

    // Distances run along the curve from waypoint 0, whichever way the path is travelled.
    float DistanceOf(int waypoint) const { return _waypointDistances.at(static_cast<size_t>(waypoint)); }
    Point PointAt(float distance) const;

private:
    struct Sample
    {
        Point point;
        float distance;
    };

    void SampleSegment(Point from, Point to, float fromReach, float toReach);

    std::string _name;
    std::vector<Vec3> _waypoints;
    Options _options;
    std::vector<Sample> _samples;
    std::vector<float> _waypointDistances;
};

using PathPtr = std::shared_ptr<const SplinePath>;

// Paths that are travelled one after another.
using PathChain = std::vector<PathPtr>;

PathPtr MakePath(std::string name, std::vector<Vec3> waypoints, SplinePath::Options options = {});

} // namespace Nimbo
