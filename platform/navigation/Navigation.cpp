/*
 * Passes questions about the ground on to the current mesh, and answers with an invalid path, no
 * point or an empty mask while there is none. Surfaces list their mesh here while they are
 * enabled.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/Crowd.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {

NavMeshPath Navigation::CalculatePath(Vec3 from, Vec3 to, AreaMask areas, NavMesh::Polygon polygonOfFrom) const
{
    return mesh() != nullptr ? mesh()->CalculatePath(from, to, areas, polygonOfFrom) : NavMeshPath();
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, AreaMask areas) const
{
    return mesh() != nullptr ? mesh()->SamplePosition(point, maxDistance, areas) : std::nullopt;
}

AreaMask Navigation::GetAreaMask(std::string_view area) const
{
    return mesh() != nullptr ? mesh()->GetAreaMask(area) : 0;
}

void NavMeshSurface::OnEnable()
{
    // Has to come before the list changes, so that paths already asked for are found over the
    // ground as it was.
    Runtime::Service<Crowd>().FindRequestedPaths();
    Runtime::Service<Navigation>()._meshes.push_back(_mesh.get());
}

void NavMeshSurface::OnDisable()
{
    Runtime::Service<Crowd>().FindRequestedPaths();
    auto& meshes = Runtime::Service<Navigation>()._meshes;
    meshes.erase(std::ranges::find(meshes, _mesh.get()));
}

} // namespace Nimbo
