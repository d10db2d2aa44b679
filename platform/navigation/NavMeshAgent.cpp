/*
 * Walks an agent by moving an ideal point along the corners of its path and placing the agent at a
 * sideways offset from that point. On each walking frame FollowPath spends the distance due at the
 * set speed, Sidestep updates the offset from the course the crowd suggests, and the mesh keeps
 * the result within its walls. The point alone sets the pace, so evading others does not delay
 * arrival. A requested path waits in _request until a method that reads the path has it found.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/base/Time.h"
#include "platform/navigation/Crowd.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Nimbo {
namespace {

constexpr float kAttachDistance = 0.5f;

// Steering is measured in metres walked rather than in seconds, so a walk looks the same at any speed.
constexpr float kMetresToTurn = 0.16f;
constexpr float kMetresBetweenLooks = 0.15f;
constexpr float kMetresToChangeCourse = 0.3f;
constexpr float kMaxDrift = 0.6f;
constexpr float kMinForwardPart = 0.25f;
constexpr float kReturnPerMetre = 0.35f;
constexpr float kMaxCatchUp = 3; // Times the pace.
constexpr float kMaxSidestep = 1;

constexpr float kStandingDegreesPerSecond = 540;

Vec3 Limited(Vec3 vector, float limit)
{
    return MoveTowards(Vec3(0), vector, limit);
}

// Degrees from +Z towards +X, height ignored: (1, 0, 0) gives 90.
float YawOf(Vec3 direction)
{
    return glm::degrees(std::atan2(direction.x, direction.z));
}

} // namespace

bool NavMeshAgent::Warp(Vec3 position)
{
    const auto found = Runtime::Service<Navigation>().SamplePosition(position, NavMesh::kSnapDistance);
    if (!found)
        return false;
    Stop();
    transform().SetPosition(*found);
    _onMesh = true;
    return true;
}

NavMeshPath NavMeshAgent::CalculatePath(Vec3 target) const
{
    // The polygon under the path point is most often the one under the agent too.
    return Runtime::Service<Navigation>().CalculatePath(transform().position(), target, areaMask(), _polygon);
}

bool NavMeshAgent::SetDestination(Vec3 target)
{
    return SetPath(CalculatePath(target));
}

// Refusal comes before Stop, so a rejected path leaves the walk under way untouched. A partial
// path that has corners is accepted.
bool NavMeshAgent::SetPath(NavMeshPath path)
{
    if (!isOnNavMesh() || path.corners.empty())
        return false;
    Stop();
    Follow(std::move(path), transform().position());
    return true;
}

void NavMeshAgent::SetDestinationWhenNeeded(Vec3 target)
{
    Stop();
    if (isOnNavMesh())
        _request = Request{transform().position(), target, areaMask(), _polygon};
}

void NavMeshAgent::FollowRequestedPath() const
{
    // Taken out before the search, so that hasPath and the others find no request left and do not
    // come back here.
    const Request request = *std::exchange(_request, std::nullopt);
    NavMeshPath path =
        Runtime::Service<Navigation>().CalculatePath(request.from, request.target, request.areas, request.polygon);
    // Nothing has moved the agent since the request without calling it off.
    if (!path.corners.empty())
        Follow(std::move(path), request.from);
}

void NavMeshAgent::Follow(NavMeshPath&& path, Vec3 position) const
{
    _path = std::move(path);
    // Corner 0 is where the walk begins, so _corner - 1 is a valid index for as long as there is a
    // path.
    _corner = 1;
    _pathPoint = _path.corners.front().position;
    // An agent that was stopped halfway over a link walks back to the mesh instead of jumping there.
    if (glm::distance(position, _pathPoint) > 0.05f)
    {
        _path.corners.insert(_path.corners.begin(), {position, true});
        _pathPoint = position;
    }
}

void NavMeshAgent::Stop()
{
    _request.reset();
    _path.corners.clear();
    _sidestep = _drift = _wantedDrift = _velocity = Vec3(0);
    // Every new walk passes through here, so FaceOnArrival has to be called after the walk is set,
    // not before.
    _arrivalFacing.reset();
}

void NavMeshAgent::FaceOnArrival(Vec3 direction)
{
    _arrivalFacing = direction;
}

// Measured from the path point, so sidesteps do not change it. With corners at 0, 4 and 10 metres,
// a link from the second and the point at 1, the answer is 9, or 3 up to the link.
float NavMeshAgent::DistanceAhead(bool onlyToNextLink) const
{
    FindRequestedPath();
    float distance = 0;
    for (size_t i = _corner; i < _path.corners.size() && !(onlyToNextLink && _path.corners[i - 1].startsLink); ++i)
        distance += glm::distance(i == _corner ? _pathPoint : _path.corners[i - 1].position, _path.corners[i].position);
    return distance;
}

void NavMeshAgent::CompleteOffMeshLink()
{
    if (!isOnOffMeshLink())
        return;
    _pathPoint = _path.corners[_corner++].position;
    transform().SetPosition(_pathPoint);
}

void NavMeshAgent::OnEnable()
{
    Runtime::Service<Crowd>().Add(*this);
    const auto found = Runtime::Service<Navigation>().SamplePosition(transform().position(), kAttachDistance);
    _onMesh = found.has_value();
    if (found)
        transform().SetPosition(*found);
}

void NavMeshAgent::OnDisable()
{
    Runtime::Service<Crowd>().Remove(*this);
    Stop();
}

void NavMeshAgent::OnUpdate()
{
    _velocity = Vec3(0);
    if (!hasPath())
    {
        if (_arrivalFacing)
            TurnOnTheSpot(kStandingDegreesPerSecond * Time::deltaTime());
    }
    else if (!isOnOffMeshLink() && speed() > 0 && Time::deltaTime() > 0)
    {
        Walk(Time::deltaTime());
    }
}

void NavMeshAgent::Walk(float seconds)
{
    // The path point moves first: Sidestep needs the new heading and what is left of the path.
    const float stride = FollowPath(speed() * seconds);
    Sidestep(stride);

    Vec3 position = _pathPoint;
    if (const NavMesh* mesh = Runtime::Service<Navigation>().mesh(); mesh != nullptr && !isCrossingLink())
    {
        position = mesh->Slide(_pathPoint, _pathPoint + _sidestep, _polygon);
        // The end of a wall can take a whole sidestep away at once. It is given up over a few frames instead.
        if (hasPath())
            position = MoveTowards(transform().position(), position, stride * kMaxCatchUp);
        // What the walls took away is written back, so the offset does not go on growing behind
        // them.
        _sidestep = Vec3(position.x - _pathPoint.x, 0, position.z - _pathPoint.z);
    }

    const Vec3 step = position - transform().position();
    _velocity = step / seconds;
    transform().SetPosition(position);
    // The share of the turn depends on distance alone: after 0.16 metres about 63% is done, in
    // however many frames.
    Turn(DegreesTo(step) * (1 - std::exp(-stride / kMetresToTurn)));
}

// Returns the distance covered.
float NavMeshAgent::FollowPath(float stride)
{
    float covered = 0;
    while (hasPath() && !isOnOffMeshLink())
    {
        const Vec3 corner = _path.corners[_corner].position;
        const float distance = glm::distance(_pathPoint, corner);
        // A stride of 0.5 with the corner 0.2 ahead spends 0.2 to reach it and 0.3 towards the
        // next. Inside this branch the distance exceeds what is left of the stride, so the
        // division is never by zero.
        if (distance > stride - covered)
        {
            _heading = (corner - _pathPoint) / distance;
            _pathPoint += _heading * (stride - covered);
            return stride;
        }
        covered += distance;
        _pathPoint = corner;
        ++_corner;
    }
    return covered;
}

void NavMeshAgent::Sidestep(float stride)
{
    _untilNextLook -= stride;
    if (_untilNextLook <= 0)
    {
        _untilNextLook = kMetresBetweenLooks;
        const Vec3 right = Normalized(glm::cross(kUp, _heading));
        const Vec3 preferred = _heading - _sidestep * kReturnPerMetre;
        const Vec3 free = Runtime::Service<Crowd>().FindFreeCourse(*this, Normalized(_heading + _drift), preferred);
        // Only the sideways part is taken: the pace along the path is fixed.
        const float sideways = glm::dot(free, right) / std::max(glm::dot(free, _heading), kMinForwardPart);
        // After a bend, part of the old sideways offset lies along the path. A right-angled turn
        // to the right with 0.4 metres of offset to the right puts the agent 0.4 ahead, and the
        // drift takes this back at 0.14 per metre.
        const Vec3 lag = _heading * glm::dot(_sidestep, _heading);
        _wantedDrift = right * std::clamp(sideways, -kMaxDrift, kMaxDrift) - lag * kReturnPerMetre;
    }
    _drift = Lerp(_drift, _wantedDrift, Clamp01(stride / kMetresToChangeCourse));

    // Links and destinations are met exactly.
    _sidestep = Limited(_sidestep + _drift * stride, std::min(kMaxSidestep, DistanceAhead(true) * kMaxDrift));
}

void NavMeshAgent::TurnOnTheSpot(float maxDegrees)
{
    const float degrees = DegreesTo(*_arrivalFacing);
    Turn(std::clamp(degrees, -maxDegrees, maxDegrees));
    if (std::abs(degrees) <= maxDegrees)
        _arrivalFacing.reset();
}

float NavMeshAgent::DegreesTo(Vec3 direction) const
{
    if (direction.x * direction.x + direction.z * direction.z < 1e-8f)
        return 0;
    // Takes the short way round: from 170 to -170 the difference of -340 becomes 20.
    return std::remainder(YawOf(direction) - YawOf(transform().forward()), 360.0f);
}

void NavMeshAgent::Turn(float degrees)
{
    transform().SetRotation(Yaw(YawOf(transform().forward()) + degrees));
}

} // namespace Nimbo
