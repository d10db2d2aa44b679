// The mesh that the game is being played on, and the component that puts a scene's mesh in that place.
#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace Nimbo {

// A service of the runtime.
class Navigation
{
public:
    // Null while no surface is enabled; of several, the one enabled last.
    const NavMesh* mesh() const { return _meshes.empty() ? nullptr : _meshes.back(); }

    // Invalid without a mesh.
    NavMeshPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas, NavMesh::Polygon polygonOfFrom = 0) const;
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas) const;
    AreaMask GetAreaMask(std::string_view area) const;

    // How many seconds ahead agents look for collisions.
    float avoidancePredictionTime() const { return _avoidancePredictionTime; }
    void SetAvoidancePredictionTime(float seconds) { _avoidancePredictionTime = seconds; }

private:
    friend class NavMeshSurface;

    std::vector<const NavMesh*> _meshes;
    float _avoidancePredictionTime = 2;
};

class NavMeshSurface final : public Component
{
public:
    explicit NavMeshSurface(std::shared_ptr<const NavMesh> mesh) : _mesh(std::move(mesh)) {}

    // The ground is there before anyone looks for it.
    int executionRank() const override { return -300; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const NavMesh> _mesh;
};

} // namespace Nimbo
