/*
 * Each frame adds speed times seconds to an uneased progress, eases that into the distance covered
 * since the start waypoint, and poses the object there. Waypoint listeners run in the middle of
 * this and may start or stop a move, so both raise _moveCount, and Advance gives up its own move
 * when the count has changed.
 */
#include "platform/animation/SplineFollower.h"

#include "platform/base/Time.h"
#include "platform/scene/Transform.h"

namespace Nimbo {
namespace {

// Ends the frame of a listener that keeps restarting a move that takes no time.
constexpr int kMaxMovesPerFrame = 64;
// Closing a gap over several times its width keeps the object from running backwards or sideways.
constexpr float kJoinLengthPerGap = 3;

} // namespace

void SplineFollower::SetPath(PathPtr path)
{
    // Stopping first matters: the update of a move uses the path without a null check.
    Stop();
    _settings.path = std::move(path);
}

void SplineFollower::StartMove()
{
    if (path())
        StartMove(path()->startIndex(), path()->reverse());
}

void SplineFollower::StartMove(int fromWaypoint, bool backwards)
{
    if (!path())
        return;
    _step = backwards ? -1 : 1;
    _pauseLeft = 0;
    RestoreSpeed();
    Begin(std::clamp(fromWaypoint, 0, path()->GetWaypointCount() - 1));
    onMoveStart.Raise();
}

void SplineFollower::Stop()
{
    _moving = false;
    ++_moveCount;
}

void SplineFollower::Begin(int fromWaypoint)
{
    _moving = true;
    ++_moveCount;
    _lastWaypoint = _nextWaypoint = fromWaypoint;
    // The order counts: CoveredAt measures from _startDistance, Join needs _length, and Place
    // needs what Join worked out.
    _startDistance = path()->DistanceOf(fromWaypoint);
    _length = CoveredAt(_step > 0 ? path()->GetWaypointCount() - 1 : 0);
    _progress = 0;
    Join();
    Place(0);
}

// Records the object's offset and turn from the start of the path. With a joinDistance of 2, a gap
// of 1 fades over max(2, 3) = 3 metres, or over the whole move if that is shorter; a gap of 2 or
// more gets no join.
void SplineFollower::Join()
{
    const SplinePath::Point start = path()->PointAt(_startDistance);
    const Quat rotation = _settings.local ? transform().localRotation() : transform().rotation();
    _joinOffset = (_settings.local ? transform().localPosition() : transform().position()) - start.position;
    _joinTurn = rotation * glm::inverse(LookRotation(start.direction));

    const float gap = glm::length(_joinOffset);
    const float wanted = std::max(_settings.joinDistance, gap * kJoinLengthPerGap);
    _joinLength = gap < _settings.joinDistance ? std::min(wanted, _length) : 0;
}

void SplineFollower::OnUpdate()
{
    if (!_moving)
        return;
    std::optional<float> seconds = Time::deltaTime();
    for (int moves = 0; seconds && _moving && moves < kMaxMovesPerFrame; ++moves)
        seconds = Advance(*seconds);
}

std::optional<float> SplineFollower::Advance(float seconds)
{
    const float paused = std::clamp(_pauseLeft, 0.0f, seconds);
    _pauseLeft -= paused;
    seconds -= paused;

    const float speed = _currentSpeed;
    const float stride = speed > 0 && seconds > 0 ? speed * seconds : 0;
    _progress += stride;
    const auto progress = static_cast<float>(_progress);
    // A move without length arrives at once, which also avoids dividing by zero below.
    const bool arrives = progress >= _length;
    const float covered = arrives ? _length : Eased(_settings.ease, progress / _length) * _length;

    // At speed 2, half a second is a stride of 1. If that ends 0.4 past the waypoint, 0.2 seconds
    // are left. Easing can carry the object further than the stride, so the result is capped at
    // this frame's seconds.
    const auto secondsLeftAt = [&](float distance) {
        const float beyond = (arrives ? progress : covered) - distance;
        return beyond < stride ? beyond / speed : seconds;
    };
    const unsigned move = _moveCount;
    while (_nextWaypoint >= 0 && _nextWaypoint < path()->GetWaypointCount() && CoveredAt(_nextWaypoint) <= covered)
    {
        const float reached = CoveredAt(_nextWaypoint);
        Place(reached);
        _lastWaypoint = std::exchange(_nextWaypoint, _nextWaypoint + _step);
        onWaypointChange.Raise(_lastWaypoint);
        if (move != _moveCount)
            return secondsLeftAt(reached);
    }
    Place(covered);
    if (!arrives)
        return std::nullopt;

    if (_settings.loop)
    {
        const float left = secondsLeftAt(_length);
        // A loop restarts at the end of the path, even if the first move began midway, and joins
        // again from where the object stands.
        Begin(_step > 0 ? 0 : path()->GetWaypointCount() - 1);
        return left;
    }
    // Cleared before the event, so that a move started by a listener stays under way; it first
    // advances in the next frame.
    _moving = false;
    onMoveEnd.Raise();
    return std::nullopt;
}

void SplineFollower::Place(float covered)
{
    auto [position, direction] = path()->PointAt(_startDistance + covered * static_cast<float>(_step));
    Quat rotation = LookRotation(direction);
    if (covered < _joinLength)
    {
        const float remaining = 1 - glm::smoothstep(0.0f, _joinLength, covered);
        position += _joinOffset * remaining;
        rotation = glm::slerp(kNoRotation, _joinTurn, remaining) * rotation;
    }

    _settings.local ? transform().SetLocalPosition(position) : transform().SetPosition(position);
    // A path without length has no direction, so the object keeps its rotation.
    if (direction != Vec3(0))
        _settings.local ? transform().SetLocalRotation(rotation) : transform().SetRotation(rotation);
}

float SplineFollower::CoveredAt(int waypoint) const
{
    return std::abs(path()->DistanceOf(waypoint) - _startDistance);
}

} // namespace Nimbo
