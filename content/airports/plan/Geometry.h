// The shapes that an airport plan is drawn with. East is +X and north is +Z, which is up the screen.
#pragma once

#include "platform/base/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Nimbo::Content {

// Yaws, in degrees, that turn a model to a point of the compass.
namespace Facing {
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
}

// Where a model stands and which way it faces.
struct Pose
{
    Vec3 position{0};
    float yaw = Facing::kNorth;

    // Where a point of the model lies in the world.
    Vec3 ToWorld(Vec3 local) const;
};

// A rectangle of ground.
struct Area
{
    float west = 0, east = 0, south = 0, north = 0;

    static Area Around(Vec3 center, Vec2 size);
    // The ground under a model whose box, in its own frame, has that centre and size (X, Z).
    static Area Under(const Pose& pose, Vec2 size, Vec3 localCenter = Vec3{0});

    Vec3 center(float height = 0) const { return {(west + east) / 2, height, (south + north) / 2}; }
    Vec2 size() const { return {east - west, north - south}; }
    Area Grown(float margin) const { return {west - margin, east + margin, south - margin, north + margin}; }
    std::array<Vec3, 4> corners() const
    {
        return {{{west, 0, south}, {west, 0, north}, {east, 0, north}, {east, 0, south}}};
    }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Area& other) const;
};

// A corner of a route, rounded with the radius.
struct Corner
{
    Vec3 position;
    float radius = 0;
};

// The waypoints of one spline path.
struct Route
{
    // Routes meet where a waypoint of one is this close to a waypoint of the next.
    static constexpr float kMeetingDistance = 0.1f;

    std::string name;
    std::vector<Vec3> points;
    // Travelled from the last waypoint to the first, which is how things back out.
    bool reversed = false;

    // Straight legs and round corners, with waypoints about `spacing` apart.
    static Route Through(std::string name, const std::vector<Corner>& corners, float spacing);

    Vec3 start() const { return reversed ? points.back() : points.front(); }
    Vec3 end() const { return reversed ? points.front() : points.back(); }
    // The place and heading of something that faces along the waypoints at the first of them.
    Pose firstPose() const;

    // The waypoint itself, so that branches share its exact coordinates and with them its reservations.
    Vec3 WaypointNear(Vec3 point) const;
    // The stretch between the waypoints nearest to two points.
    Route Stretch(std::string stretchName, Vec3 from, Vec3 to) const;
    Route Reversed(std::string reversedName) const { return {std::move(reversedName), points, !reversed}; }
    // Where a traveller changes over to `next`. That is never the waypoint at which it set out.
    std::optional<Vec3> Junction(const Route& next) const;
};

} // namespace Nimbo::Content
