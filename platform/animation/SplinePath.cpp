/*
 * Turns waypoints into a polyline with running distances, built once in the constructor and only
 * read afterwards. Each pair of distinct neighbours becomes a cubic Bezier segment, and both
 * segments at a joint share one direction, so the curve has no kink there. Positions are then
 * looked up by distance, not by curve parameter, which is what keeps travel even.
 */
#include "platform/animation/SplinePath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Nimbo {
namespace {

constexpr float kSamePointDistance = 1e-4f;
// The cosine of about 1.15 degrees; segments that differ by less count as one line.
constexpr float kStraightCosine = 0.9998f;
// Weights grow with the square of the length, so a straight run counts like a segment 20 times as
// long.
constexpr float kStraightWeight = 400.0f;
constexpr float kSampleAngle = glm::radians(3.0f);

// How far a control point may stand beside its segment. The curve strays less than half as far.
constexpr float kMaxSideways = 0.8f;

struct Segment
{
    Vec3 direction;
    float length;
};

float AngleBetweenUnits(Vec3 a, Vec3 b)
{
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback)
{
    const float length = glm::length(vector);
    return length > kSamePointDistance ? vector / length : fallback;
}

// The direction at the joint before segment `next`. It follows the longer segment, and above all one that continues
// a straight line, so that the bending is left to the corner.
Vec3 JointDirection(const std::vector<Segment>& segments, size_t next)
{
    if (next == 0)
        return segments.front().direction;
    if (next == segments.size())
        return segments.back().direction;

    // `beyond` is the neighbour on the side away from the joint, and segments.size() means there
    // is none. Without straight runs, lengths 4 and 2 weigh 16 and 4, so the outgoing direction
    // gets a share of 0.2.
    const auto weight = [&](const Segment& segment, size_t beyond) {
        const bool straight =
            beyond < segments.size() && glm::dot(segment.direction, segments[beyond].direction) > kStraightCosine;
        return segment.length * segment.length * (straight ? kStraightWeight : 1.0f);
    };
    const Segment& in = segments[next - 1];
    const Segment& out = segments[next];
    const float inWeight = weight(in, next >= 2 ? next - 2 : segments.size());
    const float outWeight = weight(out, next + 1);
    Vec3 direction = glm::mix(in.direction, out.direction, outWeight / (inWeight + outWeight));

    // A descent must not dip below the ground that it lands on.
    if (in.direction.y * out.direction.y <= 0.0f)
        direction.y = 0.0f;
    // Nothing may be left to normalise, as when a path goes straight down and then straight up;
    // the outgoing direction then serves.
    return UnitOr(direction, out.direction);
}

// The distance from an end of the segment to its control point.
float Reach(const Segment& segment, const Segment& neighbour, Vec3 direction)
{
    // A third of the length spaces the control points evenly on a straight segment. A short
    // neighbour limits it: length 9 beside 1.5 gives min(9, 3) / 3 = 1.
    const float reach = std::min(segment.length, 2.0f * neighbour.length) / 3.0f;
    const float sideways = reach * glm::length(glm::cross(direction, segment.direction));
    return sideways > kMaxSideways ? reach * kMaxSideways / sideways : reach;
}

} // namespace

SplinePath::SplinePath(std::string name, std::vector<Vec3> waypoints)
    : SplinePath(std::move(name), std::move(waypoints), Options{})
{}

SplinePath::SplinePath(std::string name, std::vector<Vec3> waypoints, Options options)
    : _name(std::move(name)), _waypoints(std::move(waypoints)), _options(options)
{
    // One NaN or infinite coordinate is enough to make the sum not finite.
    const auto isFinite = [](Vec3 point) { return std::isfinite(point.x + point.y + point.z); };
    if (_waypoints.empty() || !std::ranges::all_of(_waypoints, isFinite))
        throw std::invalid_argument(fmt::format("Path \"{}\" needs at least one waypoint, and finite ones", _name));

    // A repeated waypoint keeps its index but adds no segment.
    std::vector<Segment> segments;
    for (size_t i = 1; i < _waypoints.size(); ++i)
    {
        const Vec3 chord = _waypoints[i] - _waypoints[i - 1];
        if (const float length = glm::length(chord); length > kSamePointDistance)
            segments.push_back({chord / length, length});
    }

    // This first sample means _samples is never empty, which PointAt and GetLength rely on, even
    // with a single waypoint.
    _samples.push_back({{_waypoints.front(), segments.empty() ? Vec3(0.0f) : segments.front().direction}, 0.0f});
    _waypointDistances.push_back(0.0f);
    // `s` counts segments and `i` waypoints. The distance test must match the one that filled
    // `segments`, or the two drift apart. Waypoints A, A, B get the distances 0, 0 and the length
    // from A to B.
    for (size_t i = 1, s = 0; i < _waypoints.size(); ++i)
    {
        if (glm::length(_waypoints[i] - _waypoints[i - 1]) > kSamePointDistance)
        {
            const Point from{_waypoints[i - 1], JointDirection(segments, s)};
            const Point to{_waypoints[i], JointDirection(segments, s + 1)};
            // The first and last segments stand in as their own missing neighbours, which leaves
            // their reach uncapped by length.
            SampleSegment(from, to, Reach(segments[s], segments[s == 0 ? 0 : s - 1], from.direction),
                          Reach(segments[s], segments[std::min(s + 1, segments.size() - 1)], to.direction));
            ++s;
        }
        _waypointDistances.push_back(_samples.back().distance);
    }
}

// Flattens one cubic Bezier segment, the more finely the more it bends.
void SplinePath::SampleSegment(Point from, Point to, float fromReach, float toReach)
{
    const Vec3 chord = glm::normalize(to.position - from.position);
    const float bend = AngleBetweenUnits(from.direction, chord) + AngleBetweenUnits(chord, to.direction);
    // A nearly straight segment needs one piece. Otherwise a total bend of 100 degrees gives 6 +
    // 33 = 39.
    const int count = bend < 0.002f ? 1 : 6 + static_cast<int>(bend / kSampleAngle);

    const Vec3 first = from.position + from.direction * fromReach;
    const Vec3 second = to.position - to.direction * toReach;
    for (int i = 1; i <= count; ++i)
    {
        // The last point is taken as it is, so the curve meets the waypoint and the joint's
        // direction without rounding.
        Point point = to;
        if (i < count)
        {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const auto between = [t](Vec3 a, Vec3 b) { return a + (b - a) * t; };
            const Vec3 middle = between(first, second);
            // Repeated interpolation (de Casteljau): the point lies between `near` and `far`, and
            // the line through them is the tangent.
            const Vec3 near = between(between(from.position, first), middle);
            const Vec3 far = between(middle, between(second, to.position));
            point = {between(near, far), UnitOr(far - near, chord)};
        }
        const Sample previous = _samples.back();
        _samples.push_back({point, previous.distance + glm::distance(previous.point.position, point.position)});
    }
}

// Distances before the start or past the end give the first or last point.
SplinePath::Point SplinePath::PointAt(float distance) const
{
    const auto after = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (after == _samples.begin())
        return _samples.front().point;
    if (after == _samples.end())
        return _samples.back().point;

    const Point& a = std::prev(after)->point;
    const Point& b = after->point;
    // The search finds the first sample strictly beyond the distance, so the divisor is above zero
    // even where samples share a distance.
    const float t = (distance - std::prev(after)->distance) / (after->distance - std::prev(after)->distance);
    return {a.position + (b.position - a.position) * t, UnitOr(glm::mix(a.direction, b.direction, t), b.direction)};
}

PathPtr MakePath(std::string name, std::vector<Vec3> waypoints, SplinePath::Options options)
{
    return std::make_shared<const SplinePath>(std::move(name), std::move(waypoints), options);
}

} // namespace Nimbo
