/*
 * Hands the finished plan over to navigation: routes become paths, and areas become a baked mesh
 * for walking. Once baked, the mesh is tested against the places passengers have to reach.
 */
#include "content/airports/plan/Paths.h"

#include "platform/navigation/NavMeshBuilder.h"

#include <fmt/format.h>

namespace Nimbo::Content {

PathPtr PathOf(const Route& route, std::optional<Ease> ease)
{
    // A route without waypoints gives a null path, which callers have to expect.
    return route.points.empty() ? nullptr : MakePath(route.name, route.points, {route.reversed, ease});
}

std::shared_ptr<const NavMesh> BakeFloor(const AirportPlan& plan)
{
    NavMeshBuilder builder;
    for (const Area& floor : plan.walkableFloors)
        builder.AddFloor(floor.center(), floor.size());
    // The box is 2 high and centred at 1, so it stands on the ground. An area's size keeps its Z
    // extent in `y`.
    for (const Area& obstacle : plan.obstacles)
        builder.AddObstacle(obstacle.center(1), {obstacle.size().x, 2, obstacle.size().y});
    for (const Area& passage : plan.passages)
        builder.MarkArea("Passage", passage.center(), {passage.size().x, 2, passage.size().y});
    std::shared_ptr<const NavMesh> mesh = builder.Bake();

    const Vec3 forecourt = plan.forecourt.hall.entrance.center();
    for (const auto& [point, name] : plan.PassengerPlaces())
    {
        // A place must be connected to the hall's entrance, not merely lie on some piece of mesh;
        // a partial path does not count.
        const bool reachable = mesh->CalculatePath(forecourt, point).status == NavMeshPath::Status::Complete;
        // Being cut off takes precedence in the message when both tests fail.
        if (!mesh->Contains(point, 0.2f) || !reachable)
            plan.Reject(fmt::format("{} at ({:.1f}, {:.1f}) is {}", name, point.x, point.z,
                                    reachable ? "off the navigation mesh" : "cut off from the forecourt"));
    }
    return mesh;
}

} // namespace Nimbo::Content
