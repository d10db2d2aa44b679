// Collects the floors and obstacles of a scene, in world space, and bakes the navigation mesh from them.
#pragma once

#include "platform/navigation/NavMesh.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

class NavMeshBuilder
{
public:
    struct Settings
    {
        float cellSize = 0.25f;    // Outlines are good to about one cell; baking time grows with the number of cells.
        float agentRadius = 0.25f; // The mesh keeps this far from walls and edges.
        float agentHeight = 1.8f;
        float stepHeight = 0.3f;
        float maxSlope = 40.0f; // Degrees.
        // With no cells, every point that the mesh is asked about is searched for.
        float guessCellSize = NavMesh::kGuessCellSize;
        // Without a copy of its links, paths are searched for over the mesh itself.
        bool copiesLinks = true;
    };

    // A level rectangle; `size` is along X and Z before it is turned by `yaw` degrees.
    void AddFloor(Vec3 centre, Vec2 size, float yaw = 0.0f);

    // Any other ground, such as a ramp. Either winding will do; what is too steep is a wall.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);

    // Cuts the footprint of a box out of the floors that it stands on, however thin or low it is.
    void AddObstacle(Vec3 centre, Vec3 size, float yaw = 0.0f);

    // Gives the floor under a box to a named area. All other floor belongs to the area "Walkable".
    void MarkArea(std::string_view area, Vec3 centre, Vec3 size, float yaw = 0.0f);

    // A way from one point of the mesh to another over ground that is not part of it. It belongs to the area "Link".
    void AddLink(Vec3 start, Vec3 end, bool bidirectional = false);

    // Throws std::runtime_error when nothing walkable is left or the end of a link is off the mesh.
    std::shared_ptr<const NavMesh> Bake() const;
    std::shared_ptr<const NavMesh> Bake(const Settings& settings) const;

private:
    class Baker;

    struct Volume
    {
        std::array<Vec3, 4> corners;
        float bottom;
        float top;
        int area = 0;
    };

    struct Link
    {
        Vec3 start;
        Vec3 end;
        bool bidirectional;
    };

    std::vector<Vec3> _triangles;
    std::vector<Volume> _obstacles;
    std::vector<Volume> _marks;
    std::vector<Link> _links;
    std::vector<std::string> _areas{"Walkable", "Link"};
};

} // namespace Nimbo
