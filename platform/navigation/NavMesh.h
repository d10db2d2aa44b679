// The baked ground on which figures walk, and the questions that can be asked of it.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Nimbo {

// One bit for each named area.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kAllAreas = 0xFFFF;

struct NavMeshPath
{
    enum class Status
    {
        Invalid,
        Partial, // Ends as near to the target as can be reached.
        Complete,
    };

    struct Corner
    {
        Vec3 position;
        bool startsLink = false; // The way to the next corner is an off-mesh link.
    };

    Status status = Status::Invalid;
    std::vector<Corner> corners;

    // The sum of the distances between the corners.
    float length() const;
};

// Made by NavMeshBuilder. Main thread only: the queries share their working memory, and remember recent answers.
class NavMesh
{
public:
    // How far the ends of a path may lie from the mesh and still be snapped to it.
    static constexpr float kSnapDistance = 10.0f;

    // Remembers the polygon under a moving point, to save searching for it.
    using Polygon = std::uint32_t;

    // Points find their polygon by a grid of cells of this size, each listing the polygons that reach into it; with no
    // cells, by a search of the whole mesh. The answers are the same either way.
    static constexpr float kGuessCellSize = 1.0f;

    // Paths are searched for over a copy of the polygons' links made with the mesh, or, without it, over the mesh
    // itself; the answers are the same either way.
    NavMesh(std::span<const unsigned char> tile, std::vector<std::string> areas, float guessCellSize = kGuessCellSize,
            bool copiesLinks = true);
    ~NavMesh();

    // No bits for an unknown name.
    AreaMask GetAreaMask(std::string_view area) const;

    // A guess at the polygon under the point saves the search when it is right, and never changes the answer.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas,
                                       Polygon guess = 0) const;
    bool Contains(Vec3 point, float tolerance = 0.1f) const { return SamplePosition(point, tolerance).has_value(); }

    // The target snaps to the given areas. A start outside them may leave the area that it is in. A walker that knows
    // the polygon under it may pass it to save searching for the start: the path is the same whatever it passes.
    NavMeshPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas, Polygon polygonOfFrom = 0) const;

    // Where a step from a point of the mesh ends when it slides along the walls in its way.
    Vec3 Slide(Vec3 from, Vec3 to, Polygon& polygonOfFrom) const;

private:
    // Compares the corridors found over the copied links with the query's own.
    friend class NavMeshTest_TheCopiedLinksLeadAlongTheSameCorridors_Test;

    struct Location
    {
        Polygon polygon;
        Vec3 position;
    };

    struct Recent;
    struct Cells;
    struct Links;

    // The guess, when it is right, saves the search; it never changes the answer.
    std::optional<Location> Locate(Vec3 point, float maxDistance, AreaMask areas, Polygon guess = 0) const;
    std::optional<Location> LocateWellInside(Polygon polygon, Vec3 point, float maxDistance, AreaMask areas) const;
    std::optional<Location> LocateByCell(Vec3 point, float maxDistance, AreaMask areas, Polygon tried) const;
    std::optional<Location> FindNearest(Vec3 point, float maxDistance, AreaMask areas) const;
    bool CanWalkStraight(Location from, Vec3 to, AreaMask areas) const;
    NavMeshPath FindPath(Vec3 from, Vec3 to, AreaMask areas, Polygon polygonOfFrom) const;
    int FindCorridor(Location start, Location end, const dtQueryFilter& filter, std::span<Polygon> corridor) const;
    const dtQueryFilter& Filter(AreaMask areas) const;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<Recent> _recent;
    std::unique_ptr<Cells> _cells;
    std::unique_ptr<Links> _links;
    std::vector<std::string> _areas;
};

} // namespace Nimbo
