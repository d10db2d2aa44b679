/*
 * Turns lists of corners into evenly spaced waypoints, and answers questions about poses, areas
 * and routes. Through builds a route by appending to one growing list: every straight or turn
 * starts from the last point already there. The lookups return existing waypoints, not points
 * between them, so routes that branch from one another share exact coordinates.
 */
#include "content/airports/plan/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Nimbo::Content {
namespace {

// Legs shorter than this are left out, so that no two waypoints of a route count as the same place.
constexpr float kShortestLeg = 0.25f;

float YawOf(Vec3 direction)
{
    // Yaw 0 looks along +Z and 90 along +X, as in Facing. The result lies between -180 and 180, so
    // west comes out as -90, not 270.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

void AddStraight(std::vector<Vec3>& points, Vec3 to, float spacing)
{
    const Vec3 from = points.back();
    const float length = glm::distance(from, to);
    if (length < kShortestLeg)
        return;
    // The spacing is stretched or squeezed to fit a whole number of steps: a length of 7 at
    // spacing 2 gives 4 steps of 1.75.
    const int steps = std::max(1, static_cast<int>(std::lround(length / spacing)));
    for (int step = 1; step < steps; ++step)
        points.push_back(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    points.push_back(to);
}

void AddTurn(std::vector<Vec3>& points, const Corner& corner, Vec3 in, Vec3 out, float spacing)
{
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives no
    // number.
    const float angle = std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f));
    // The arc touches the incoming leg this far before the corner: for a right angle, one radius.
    // Both legs must be long enough to hold that, and they must not double back on each other.
    const Vec3 entry = corner.position - in * (corner.radius * std::tan(angle / 2));
    AddStraight(points, entry, spacing);
    const float length = corner.radius * angle;
    // Sharp corners and straight-on ones end here, with the corner itself as the waypoint. The
    // second kind must not go on, as it has no inward direction to normalise.
    if (length < kShortestLeg)
        return;

    const Vec3 inwards = glm::normalize(out - in * glm::dot(in, out));
    const int steps = std::max(3, static_cast<int>(std::lround(length / spacing)));
    for (int step = 1; step <= steps; ++step)
    {
        const float turned = angle * static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(entry + (in * std::sin(turned) + inwards * (1 - std::cos(turned))) * corner.radius);
    }
}

std::vector<Vec3>::const_iterator Nearest(const std::vector<Vec3>& points, Vec3 point)
{
    // Distance includes height, and the first of equally near waypoints wins. The list must not be
    // empty, or the result cannot be dereferenced.
    return std::ranges::min_element(points, {}, [point](Vec3 each) { return glm::distance(each, point); });
}

} // namespace

Vec3 Pose::ToWorld(Vec3 local) const
{
    return position + glm::angleAxis(glm::radians(yaw), Vec3{0, 1, 0}) * local;
}

Area Area::Around(Vec3 center, Vec2 size)
{
    return {center.x - size.x / 2, center.x + size.x / 2, center.z - size.y / 2, center.z + size.y / 2};
}

Area Area::Under(const Pose& pose, Vec2 size, Vec3 localCenter)
{
    // Gives the upright rectangle round the turned box. At 90 degrees the sides swap; at 45
    // degrees a box of 10 by 4 covers about 9.9 by 9.9.
    const float sine = std::abs(std::sin(glm::radians(pose.yaw)));
    const float cosine = std::abs(std::cos(glm::radians(pose.yaw)));
    return Around(pose.ToWorld(localCenter), {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine});
}

bool Area::Contains(Vec3 point) const
{
    return point.x >= west && point.x <= east && point.z >= south && point.z <= north;
}

bool Area::Overlaps(const Area& other) const
{
    // Areas that only share an edge do not overlap, although Contains counts the edge as inside.
    return west < other.east && other.west < east && south < other.north && other.south < north;
}

Route Route::Through(std::string name, const std::vector<Corner>& corners, float spacing)
{
    Route route{std::move(name), {corners.front().position}};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    {
        // Neighbouring corners must be different places, since a leg of no length has no
        // direction.
        const Vec3 in = glm::normalize(corners[i].position - corners[i - 1].position);
        const Vec3 out = glm::normalize(corners[i + 1].position - corners[i].position);
        AddTurn(route.points, corners[i], in, out, spacing);
    }
    AddStraight(route.points, corners.back().position, spacing);
    // A last leg that is too short is left out, so the final waypoint is moved onto the exact end,
    // where the next route may start.
    route.points.back() = corners.back().position;
    return route;
}

Pose Route::firstPose() const
{
    // Needs two waypoints, and ignores `reversed`: something that backs out still faces along
    // them.
    return {points[0], YawOf(points[1] - points[0])};
}

Vec3 Route::WaypointNear(Vec3 point) const
{
    return *Nearest(points, point);
}

Route Route::Stretch(std::string stretchName, Vec3 from, Vec3 to) const
{
    const auto first = Nearest(points, from);
    // If `to` comes before `from` on the route, the stretch shrinks to a single waypoint.
    const auto last = std::max(first, Nearest(points, to));
    return {std::move(stretchName), {first, last + 1}};
}

std::optional<Vec3> Route::Junction(const Route& next) const
{
    for (std::size_t step = 1; step < points.size(); ++step)
    {
        // Counts from the end where travel begins. With 5 waypoints, a reversed route looks at
        // index 3 first and at 0 last.
        const Vec3 point = points[reversed ? points.size() - 1 - step : step];
        if (glm::distance(point, next.WaypointNear(point)) <= kMeetingDistance)
            return point;
    }
    return std::nullopt;
}

} // namespace Nimbo::Content
