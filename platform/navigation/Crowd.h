// Knows where all enabled agents are, and finds each a course that misses its neighbours. A service of the runtime.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtObstacleAvoidanceQuery;
class dtProximityGrid;

namespace Nimbo {

class NavMeshAgent;

// Detour's own crowd is not used whole, because it resolves collisions by pushing: queues would be shoved out of line
// and walkers would fall behind the simulation.
class Crowd
{
public:
    Crowd();
    ~Crowd();

    void Add(const NavMeshAgent& agent);
    void Remove(const NavMeshAgent& agent);
    // Every agent with a path still to look for is enabled, and so here. Called before the mesh changes, so that each
    // finds the path on the mesh on which it was asked for.
    void FindRequestedPaths() const;

    // Courses are velocities divided by the agent's speed.
    Vec3 FindFreeCourse(const NavMeshAgent& agent, Vec3 current, Vec3 preferred);

private:
    void RefreshGrid();

    std::vector<const NavMeshAgent*> _agents;
    std::unique_ptr<dtProximityGrid> _grid;
    std::unique_ptr<dtObstacleAvoidanceQuery> _avoidance;
    std::int64_t _gridFrame = -1;
};

} // namespace Nimbo
