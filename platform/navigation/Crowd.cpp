#include "platform/navigation/Crowd.h"

#include "platform/base/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

#include <DetourObstacleAvoidance.h>
#include <DetourProximityGrid.h>

#include <array>

namespace Nimbo {
namespace {

// Agents beyond this many still walk, but nobody sees them coming.
constexpr size_t kMaxAgents = 2048;
constexpr int kMaxNeighbours = 4;
constexpr float kSightDistance = 2.5f;
// Agents swerve but never brake, so the courses tried reach far enough to the sides to need no braking.
constexpr float kFastestCourse = 2.5f;

// The prediction time is turned into a distance at this pace, whatever the agent's own.
constexpr float kUsualPace = 2;
// In metres: the halving of a shared setting, load after load, must not end in blindness.
constexpr float kShortestHorizon = 1.5f;

} // namespace

Crowd::Crowd() : _grid(std::make_unique<dtProximityGrid>()), _avoidance(std::make_unique<dtObstacleAvoidanceQuery>())
{
    _grid->init(kMaxAgents, kSightDistance);
    _avoidance->init(kMaxNeighbours, 1);
}

Crowd::~Crowd() = default;

void Crowd::Add(const NavMeshAgent& agent)
{
    _agents.push_back(&agent);
}

void Crowd::Remove(const NavMeshAgent& agent)
{
    std::erase(_agents, &agent);
    _gridFrame = -1;
}

void Crowd::RefreshGrid()
{
    if (std::exchange(_gridFrame, Time::frameCount()) == Time::frameCount())
        return;
    _grid->clear();
    for (size_t i = 0; i < std::min(_agents.size(), kMaxAgents); ++i)
    {
        const Vec3 at = _agents[i]->transform().position();
        _grid->addItem(static_cast<unsigned short>(i), at.x, at.z, at.x, at.z);
    }
}

void Crowd::FindRequestedPaths() const
{
    for (const NavMeshAgent* agent : _agents)
        agent->FindRequestedPath();
}

Vec3 Crowd::FindFreeCourse(const NavMeshAgent& agent, Vec3 current, Vec3 preferred)
{
    RefreshGrid();
    const Vec3 position = agent.transform().position();
    const Vec3 focus = position + current * (kSightDistance / 2);
    const float reach = kSightDistance / 2 + agent.radius();
    std::array<unsigned short, 32> nearby{};
    const int nearbyCount = _grid->queryItems(focus.x - reach, focus.z - reach, focus.x + reach, focus.z + reach,
                                              nearby.data(), static_cast<int>(nearby.size()));

    std::array<std::pair<float, unsigned short>, nearby.size()> ahead;
    size_t aheadCount = 0;
    for (const unsigned short index : std::span(nearby).first(static_cast<size_t>(nearbyCount)))
    {
        const NavMeshAgent& other = *_agents[index];
        const Vec3 offset = other.transform().position() - position;
        const float distance = glm::length(offset);
        const bool givesWay = other.hasPath() && other.avoidancePriority() > agent.avoidancePriority();
        // Whoever stands at or beyond the destination, such as the rest of a queue, is not in the way.
        const bool inTheWay = glm::dot(offset, current) > 0 && distance < kSightDistance &&
                              distance < agent.remainingDistance() - agent.radius();
        if (inTheWay && !givesWay)
            ahead[aheadCount++] = {distance, index};
    }
    if (aheadCount == 0)
        return preferred;

    // The query keeps only the first few that it is given.
    std::ranges::sort(std::span(ahead).first(aheadCount));
    _avoidance->reset();
    for (const auto& [distance, index] : std::span(ahead).first(aheadCount))
    {
        const NavMeshAgent& other = *_agents[index];
        const Vec3 at = other.transform().position();
        const Vec3 course = other.velocity() / agent.speed();
        _avoidance->addCircle(&at.x, other.radius(), &course.x, &course.x);
    }

    const float predictionTime = Runtime::Service<Navigation>().avoidancePredictionTime();
    // With an even number of divisions, Detour tries a course that it never wrote, and no two runs are alike.
    const dtObstacleAvoidanceParams params{.velBias = 0.8f,
                                           .weightDesVel = 4,
                                           .weightCurVel = 1.5f,
                                           .weightSide = 0.75f,
                                           .weightToi = 2.5f,
                                           .horizTime = std::max(predictionTime * kUsualPace, kShortestHorizon),
                                           .adaptiveDivs = 7,
                                           .adaptiveRings = 2,
                                           .adaptiveDepth = 2};
    Vec3 course{};
    _avoidance->sampleVelocityAdaptive(&position.x, agent.radius(), kFastestCourse, &current.x, &preferred.x, &course.x,
                                       &params);
    return course;
}

} // namespace Nimbo
