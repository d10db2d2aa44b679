/*
 * Collects shapes as they are added and turns them into a navigation mesh only when Bake is
 * called. A Baker lives for one such call and runs four steps in a fixed order: the first two fill
 * and mark _cells, the third turns these into _polygons, and the last packs them with the links
 * into the mesh. An area is known by its index in _areas, which becomes index + 1 as a Recast id
 * and bit 1 << index as a flag. Failures found on the way are thrown by Require.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Nimbo {
namespace {

// Heights are counted in steps of this size: by default an agent is 90 cells tall and climbs 15.
constexpr float kCellHeight = 0.02f;
// The index of "Link" in the initial _areas; the two must change together.
constexpr int kLinkArea = 1;
// Both the radius given to each link's ends and how near to the mesh BuildTile demands them to be.
constexpr float kLinkReach = 0.5f;
constexpr float kMaxEdgeLength = 8.0f;
constexpr float kMaxOutlineErrorInCells = 1.1f;
constexpr int kSmallestIslandInCells = 16;
constexpr int kMergedRegionInCells = 400;

template <auto Free>
struct Freeing
{
    void operator()(auto* pointer) const { Free(pointer); }
};

// Recast keeps area 0 for what cannot be walked on.
unsigned char AreaId(int area)
{
    return static_cast<unsigned char>(area + 1);
}

AreaMask MaskOf(int area)
{
    return static_cast<AreaMask>(1 << area);
}

// The corners go round the outline, so neighbours in the array share a side; AddFloor and Mark
// both count on this order.
std::array<Vec3, 4> Rectangle(Vec3 centre, Vec2 size, float yaw)
{
    const Quat turn = Yaw(yaw);
    const Vec3 right = turn * Vec3(size.x / 2, 0, 0);
    const Vec3 forward = turn * Vec3(0, 0, size.y / 2);
    return {centre - right - forward, centre - right + forward, centre + right + forward, centre + right - forward};
}

void Require(bool succeeded, std::string_view problem)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("The navigation mesh could not be baked: {}", problem));
}

} // namespace

// One run of Recast's pipeline: triangles to voxels, voxels to regions, regions to polygons.
class NavMeshBuilder::Baker
{
public:
    Baker(const NavMeshBuilder& source, const Settings& settings) : _source(source), _settings(settings) {}

    std::shared_ptr<const NavMesh> Bake()
    {
        Rasterise();
        MarkAreas();
        BuildPolygons();
        return BuildTile();
    }

private:
    void Rasterise()
    {
        const std::vector<Vec3>& vertices = _source._triangles;
        Require(!vertices.empty(), "there is no floor");
        Vec3 min;
        Vec3 max;
        rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), &min.x, &max.x);
        // Surfaces are rounded up to whole cells: from here, the lowest floor rounds to just its own height.
        min -= Vec3(_settings.cellSize, kCellHeight * 0.999f, _settings.cellSize);
        max += Vec3(_settings.cellSize, _settings.agentHeight, _settings.cellSize);

        int width = 0;
        int depth = 0;
        rcCalcGridSize(&min.x, &max.x, _settings.cellSize, &width, &depth);
        const std::unique_ptr<rcHeightfield, Freeing<rcFreeHeightField>> solid(rcAllocHeightfield());
        Require(rcCreateHeightfield(&_context, *solid, width, depth, &min.x, &max.x, _settings.cellSize, kCellHeight),
                "the floors are too large");

        std::vector<unsigned char> areas;
        // At 40 degrees the upright part of the normal must exceed 0.766 of its length. The
        // absolute value accepts either winding, and multiplying by the length instead of dividing
        // makes a triangle without area unwalkable.
        const float steepest = std::cos(glm::radians(_settings.maxSlope));
        for (size_t i = 0; i < vertices.size(); i += 3)
        {
            const Vec3 normal = glm::cross(vertices[i + 1] - vertices[i], vertices[i + 2] - vertices[i]);
            areas.push_back(std::abs(normal.y) > steepest * glm::length(normal) ? AreaId(0) : RC_NULL_AREA);
        }
        // Height rounds up and climb rounds down, so that rounding does not let an agent through a
        // lower gap or up a higher step.
        const int height = static_cast<int>(std::ceil(_settings.agentHeight / kCellHeight));
        const int climb = static_cast<int>(_settings.stepHeight / kCellHeight);
        rcRasterizeTriangles(&_context, &vertices[0].x, areas.data(), static_cast<int>(areas.size()), *solid, climb);
        Require(rcBuildCompactHeightfield(&_context, height, climb, *solid, *_cells), "the floors are too large");
    }

    void MarkAreas()
    {
        for (const Volume& obstacle : _source._obstacles)
            Mark(obstacle, RC_NULL_AREA);
        // Obstacles are cut before this so that the mesh keeps its distance from them too; areas
        // are marked afterwards, on the floor that is left. The radius rounds up to whole cells:
        // 0.3 metres becomes 2 cells of 0.25.
        rcErodeWalkableArea(&_context, static_cast<int>(std::ceil(_settings.agentRadius / _settings.cellSize)),
                            *_cells);
        for (const Volume& mark : _source._marks)
            Mark(mark, AreaId(mark.area));
    }

    void Mark(Volume volume, unsigned char areaId)
    {
        // A cell is marked by its centre, so a thinner box could slip between two rows of cells.
        auto& [a, b, c, d] = volume.corners;
        const auto widen = [&](Vec3& low1, Vec3& low2, Vec3& high1, Vec3& high2) {
            const Vec3 across = high1 - low1;
            // With cells of 0.25, a side of 0.1 lacks 0.1525, and each edge moves out by half of
            // that. A side of length zero has no direction to grow in and stays as it is.
            const float missing = _settings.cellSize * 1.01f - glm::length(across);
            if (missing <= 0.0f || across == Vec3(0.0f))
                return;
            const Vec3 shift = glm::normalize(across) * (missing / 2);
            low1 -= shift;
            low2 -= shift;
            high1 += shift;
            high2 += shift;
        };
        widen(a, d, b, c);
        widen(a, b, d, c);
        // A step's height is added above and below, so floor that lies slightly off the box is
        // still marked.
        rcMarkConvexPolyArea(&_context, &a.x, 4, volume.bottom - _settings.stepHeight,
                             volume.top + _settings.stepHeight, areaId, *_cells);
    }

    void BuildPolygons()
    {
        const std::unique_ptr<rcContourSet, Freeing<rcFreeContourSet>> outlines(rcAllocContourSet());
        Require(rcBuildDistanceField(&_context, *_cells) &&
                    rcBuildRegions(&_context, *_cells, 0, kSmallestIslandInCells, kMergedRegionInCells) &&
                    rcBuildContours(&_context, *_cells, kMaxOutlineErrorInCells,
                                    static_cast<int>(kMaxEdgeLength / _settings.cellSize), *outlines) &&
                    rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons),
                "the floors are too intricate");
        Require(_polygons->npolys > 0, "no floor is left to walk on");
        // The flag holds the single bit that an AreaMask has for the area: the first area added
        // after the two built-in ones has index 2, id 3 and flag 4.
        for (int i = 0; i < _polygons->npolys; ++i)
            _polygons->flags[i] = MaskOf(_polygons->areas[i] - AreaId(0));
    }

    std::shared_ptr<const NavMesh> BuildTile()
    {
        const size_t linkCount = _source._links.size();
        std::vector<Vec3> linkEnds;
        std::vector<unsigned char> linkDirections;
        for (const Link& link : _source._links)
        {
            linkEnds.insert(linkEnds.end(), {link.start, link.end});
            linkDirections.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
        const std::vector<float> linkRadii(linkCount, kLinkReach);
        const std::vector<unsigned short> linkFlags(linkCount, MaskOf(kLinkArea));
        const std::vector<unsigned char> linkAreas(linkCount, AreaId(kLinkArea));

        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyFlags = _polygons->flags;
        params.polyAreas = _polygons->areas;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.offMeshConVerts = linkEnds.empty() ? nullptr : &linkEnds[0].x;
        params.offMeshConRad = linkRadii.data();
        params.offMeshConFlags = linkFlags.data();
        params.offMeshConAreas = linkAreas.data();
        params.offMeshConDir = linkDirections.data();
        params.offMeshConCount = static_cast<int>(linkCount);
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        params.walkableHeight = _settings.agentHeight;
        params.walkableRadius = _settings.agentRadius;
        params.walkableClimb = _settings.stepHeight;
        params.cs = _settings.cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size), "the floors are too intricate");
        // Detour allocated the data, so dtFree releases it. That happens when this function
        // returns, while the mesh lives on, so the mesh cannot rely on the span after its
        // constructor.
        const std::unique_ptr<unsigned char, Freeing<dtFree>> tile(data);
        auto mesh = std::make_shared<const NavMesh>(std::span(data, static_cast<size_t>(size)), _source._areas,
                                                    _settings.guessCellSize, _settings.copiesLinks);

        // The link area is masked out so that a link cannot serve as the ground under its own end.
        for (const Vec3 end : linkEnds)
            Require(mesh->SamplePosition(end, kLinkReach, static_cast<AreaMask>(~MaskOf(kLinkArea))).has_value(),
                    fmt::format("a link ends off the mesh, at ({}, {}, {})", end.x, end.y, end.z));
        return mesh;
    }

    // Only referred to, so the builder and the settings must outlive the Baker, as they do within
    // one Bake call.
    const NavMeshBuilder& _source;
    const Settings& _settings;
    rcContext _context{false};
    std::unique_ptr<rcCompactHeightfield, Freeing<rcFreeCompactHeightfield>> _cells{rcAllocCompactHeightfield()};
    std::unique_ptr<rcPolyMesh, Freeing<rcFreePolyMesh>> _polygons{rcAllocPolyMesh()};
};

void NavMeshBuilder::AddFloor(Vec3 centre, Vec2 size, float yaw)
{
    const auto [a, b, c, d] = Rectangle(centre, size, yaw);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void NavMeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c)
{
    _triangles.insert(_triangles.end(), {a, b, c});
}

void NavMeshBuilder::AddObstacle(Vec3 centre, Vec3 size, float yaw)
{
    _obstacles.push_back({Rectangle(centre, {size.x, size.z}, yaw), centre.y - size.y / 2, centre.y + size.y / 2});
}

void NavMeshBuilder::MarkArea(std::string_view area, Vec3 centre, Vec3 size, float yaw)
{
    // A known name gives its index and a new one the next free index, which is checked before
    // anything is stored. The mask has 16 bits and two are taken from the start, so 14 more names
    // fit.
    const auto index = static_cast<int>(std::ranges::find(_areas, area) - _areas.begin());
    Require(index < std::numeric_limits<AreaMask>::digits, "there are too many areas");
    if (index == std::ssize(_areas))
        _areas.emplace_back(area);
    _marks.push_back({Rectangle(centre, {size.x, size.z}, yaw), centre.y - size.y / 2, centre.y + size.y / 2, index});
}

void NavMeshBuilder::AddLink(Vec3 start, Vec3 end, bool bidirectional)
{
    _links.push_back({start, end, bidirectional});
}

std::shared_ptr<const NavMesh> NavMeshBuilder::Bake() const
{
    return Bake(Settings{});
}

// Changes nothing in the builder and starts with a fresh Baker, so the same shapes can be baked
// again with other settings.
std::shared_ptr<const NavMesh> NavMeshBuilder::Bake(const Settings& settings) const
{
    return Baker(*this, settings).Bake();
}

} // namespace Nimbo
