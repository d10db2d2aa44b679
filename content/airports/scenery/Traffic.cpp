/*
 * Sends cars along looped routes: against the flow of the street where the airport is served by
 * bus, and round each city block. AddPassingTraffic shapes the routes, SendRound turns each into a
 * path and sets the cars out along it, and a Wanderer starts each car's follower from its own
 * waypoint.
 */
#include "content/airports/scenery/Scenery.h"
#include "content/models/Landscape.h"
#include "content/models/Vehicles.h"
#include "platform/animation/SplineFollower.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

// Goes round a path for ever, from one of its waypoints.
class Wanderer final : public Component
{
public:
    Wanderer(SplineFollower& follower, int firstWaypoint) : _follower(follower), _firstWaypoint(firstWaypoint) {}

private:
    void OnStart() override { _follower.StartMove(_firstWaypoint, false); }

    SplineFollower& _follower;
    int _firstWaypoint;
};

// Spreads the meshes unevenly along the route, so that they don't look like a parade.
void SendRound(SceneObject& parent, const Route& route, float speed, const std::vector<MeshPtr>& meshes)
{
    const PathPtr path = MakePath(route.name, route.points);
    // There must be at least one mesh to divide by.
    const int gap = path->GetWaypointCount() / static_cast<int>(meshes.size());
    int index = 0;
    for (const MeshPtr& mesh : meshes)
    {
        // Cars with an odd index stand a third of a gap further on. Twelve waypoints and three
        // meshes make a gap of 4 and give the waypoints 0, 5 and 8.
        const int waypoint = index * gap + index % 2 * gap / 3;
        SceneObject& object = AddPart(parent, "Passer-by", mesh, path->GetWaypoint(waypoint));
        object.transform().SetRotation(LookRotation(path->PointAt(path->DistanceOf(waypoint)).direction));
        object.Add<Wanderer>(
            object.Add<SplineFollower>(SplineFollower::Settings{.path = path, .speed = speed, .loop = true}), waypoint);
        ++index;
    }
}

Route Lap(const Area& area, float radius)
{
    // Starting halfway along the south side leaves all four corners to be rounded and joins the
    // lap's ends on a straight.
    const Vec3 start{area.center().x, 0, area.south};
    return Route::Through("lap",
                          {{start},
                           {{area.east, 0, area.south}, radius},
                           {{area.east, 0, area.north}, radius},
                           {{area.west, 0, area.north}, radius},
                           {{area.west, 0, area.south}, radius},
                           {start}},
                          4);
}

} // namespace

void AddPassingTraffic(SceneObject& parent, const AirportPlan& plan, const std::vector<Area>& cityBlocks)
{
    SceneObject& traffic = parent.AddChild("Passing traffic");
    const std::vector cars{ParkedCar(1), ParkedCar(2), ParkedCar(5)};
    if (plan.layout.transport == Transport::Bus)
    {
        // A copy, so that the plan's own street stays as it is. The shift below is in z alone,
        // which suits a street running east to west.
        Route oncoming = plan.forecourt.street;
        std::ranges::reverse(oncoming.points);
        for (Vec3& point : oncoming.points)
            point.z -= kStreetLaneWidth;
        SendRound(traffic, oncoming, 9, cars);
    }

    std::size_t index = 0;
    for (const Area& block : cityBlocks)
    {
        // Keeping to the right, they circle their block clockwise.
        Route lap = Lap(block.Grown(-1.1f), 3);
        std::ranges::reverse(lap.points);
        // Speeds run from 5 to 8 and the three cars take turns, so a pairing comes back only after
        // twelve blocks.
        SendRound(traffic, lap, 5 + static_cast<float>(index % 4), {cars[index % cars.size()]});
        ++index;
    }
}

} // namespace Nimbo::Content
