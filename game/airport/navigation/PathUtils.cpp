/*
 * Treats a chain of paths as one route by finding where each path meets the next. IterateOnPaths
 * walks the waypoints in travel order, and merging is a visitor on that walk which gathers points
 * into runs of one direction. MeasureRoute looks for the junctions itself, so that it can throw
 * where the walk would just end. Absent paths are dropped or skipped first, so they do not break a
 * junction between their neighbours.
 */
#include "game/airport/navigation/PathUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Nimbo {

// Callers pass the plain sum, as the factor is applied here: 50 is kept as 55.
SimplePath::SimplePath(std::vector<Vec3> waypoints, float length, Options options)
    : SplinePath("Simple Path", std::move(waypoints), options), _length(length * PathUtils::CURVATURE_FACTOR)
{}

namespace PathUtils {
namespace {

PathChain Present(PathChain paths)
{
    std::erase(paths, nullptr);
    return paths;
}

// Where a mover that entered `path` at `start` leaves it, and where it goes on along `next`.
std::optional<std::pair<int, int>> FindJunction(const SplinePath& path, int start, const SplinePath& next)
{
    for (int waypoint = start; waypoint != path.endIndex();)
    {
        // Steps before testing, so the waypoint at which the path was entered is not taken as the
        // way out.
        waypoint += path.step();
        if (const int entry = GetSwitchWaypointIndex(path.GetWaypoint(waypoint), &next, kSwitchRadius); entry >= 0)
            return std::pair(waypoint, entry);
    }
    return std::nullopt;
}

} // namespace

void IterateOnPaths(const PathChain& paths, float switchRadius, const Visitor& visit)
{
    const auto first = std::ranges::find_if(paths, [](const PathPtr& path) { return path != nullptr; });
    if (first != paths.end())
        IterateOnPaths(paths, (*first)->startIndex(), switchRadius, visit);
}

void IterateOnPaths(const PathChain& paths, int startIndex, float switchRadius, const Visitor& visit)
{
    // A startIndex of -1 means that no way onto the next path was found, and ends the walk. If
    // waypoint 3 of the first path meets waypoint 1 of the second, and both run forward, the
    // visits are 0, 1, 2 on the first, then 1, 2 and so on along the second.
    for (auto path = paths.begin(); path != paths.end() && startIndex >= 0; ++path)
    {
        if (!*path)
            continue;
        const auto next = std::find_if(path + 1, paths.end(), [](const PathPtr& later) { return later != nullptr; });
        const auto junctionAt = [&](int waypoint) {
            return GetSwitchWaypointIndex((*path)->GetWaypoint(waypoint), next != paths.end() ? next->get() : nullptr,
                                          switchRadius);
        };

        int waypoint = std::exchange(startIndex, -1);
        while (startIndex < 0)
        {
            if (!visit(static_cast<int>(path - paths.begin()), waypoint))
                return;
            if (waypoint == (*path)->endIndex())
                break;
            waypoint += (*path)->step();
            startIndex = junctionAt(waypoint);
        }
        // Reached the end without a junction: waypoint 0 is tried last.
        if (startIndex < 0)
            startIndex = junctionAt(0);
    }
}

int GetSwitchWaypointIndex(const Vec3& waypoint, const SplinePath* nextPath, float radius)
{
    // The lowest index within the radius wins, even if a later waypoint is nearer.
    for (int i = 0; nextPath != nullptr && i < nextPath->GetWaypointCount(); ++i)
    {
        if (glm::distance(nextPath->GetWaypoint(i), waypoint) <= radius)
            return i;
    }
    return -1;
}

PathChain MergePathsMultipleDirections(const PathChain& paths, float switchRadius)
{
    PathChain chain = Present(paths);
    if (chain.size() <= 1)
        return chain;

    PathChain runs;
    std::vector<Vec3> run;
    float length = 0;
    bool reverse = chain.front()->reverse();
    const auto closeRun = [&] {
        // Points were gathered in travel order, but a reverse path is travelled from its last
        // waypoint: P, Q, R is stored as R, Q, P.
        if (reverse)
            std::ranges::reverse(run);
        runs.push_back(std::make_shared<SimplePath>(run, length, SplinePath::Options{reverse, Ease::InOutSine}));
    };

    IterateOnPaths(chain, switchRadius, [&](int index, int waypoint) {
        const SplinePath& path = *chain[index];
        const Vec3 point = path.GetWaypoint(waypoint);
        if (waypoint != path.endIndex())
            length += glm::distance(point, path.GetWaypoint(waypoint + path.step()));
        run.push_back(point);
        // The turning point is already in the old run and also begins the new one, so that the two
        // runs meet there.
        if (path.reverse() != reverse)
        {
            closeRun();
            run = {point};
            length = 0;
            reverse = path.reverse();
        }
        return true;
    });
    closeRun();
    return runs;
}

float MeasureRoute(const PathChain& paths, bool merged)
{
    PathChain chain = Present(paths);
    float length = 0;
    int start = chain.empty() ? 0 : chain.front()->startIndex();
    for (size_t i = 0; i < chain.size(); ++i)
    {
        const SplinePath& path = *chain[i];
        const auto junction = i + 1 < chain.size() ? FindJunction(path, start, *chain[i + 1])
                                                   : std::optional(std::pair(path.endIndex(), 0));
        if (!junction)
            throw std::runtime_error(
                fmt::format(R"(The path "{}" does not lead to the path "{}")", path.name(), chain[i + 1]->name()));
        // Distances fall along a reverse path, hence the absolute value: entering at 50 and
        // leaving at 20 adds 30.
        length += std::abs(path.DistanceOf(junction->first) - path.DistanceOf(start));
        start = junction->second;
    }
    // Merging comes after the loop, so a gap has already thrown instead of cutting the merged
    // route short.
    return merged ? MeasureRoute(MergePathsMultipleDirections(chain, kSwitchRadius)) : length;
}

} // namespace PathUtils
} // namespace Nimbo
