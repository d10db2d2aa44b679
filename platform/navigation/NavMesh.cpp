#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <stdexcept>

namespace Nimbo {
namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxPathCorners = 128;
constexpr float kNearbyDistance = 0.5f;
constexpr std::size_t kRememberedPaths = 4096;
constexpr std::size_t kRememberedPoints = 4096;

// The bits of the arguments: a question is only the same when it is asked with exactly the same numbers.
template <std::size_t N>
using Question = std::array<std::uint32_t, N>;

template <std::size_t N>
std::size_t HashOf(const Question<N>& question)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::uint32_t word : question)
        hash = (hash ^ word) * 0x100000001b3;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// A fixed number of recent answers, each in the slot that its question hashes to. It never allocates once made, though
// an answer's copy may.
template <std::size_t N, typename Answer, std::size_t kSlots>
class RecentAnswers
{
public:
    // Null when the question was not asked lately.
    const Answer* Find(const Question<N>& question) const
    {
        const Slot& slot = _slots[HashOf(question) % kSlots];
        return slot.used && slot.question == question ? &slot.answer : nullptr;
    }

    void Keep(const Question<N>& question, const Answer& answer)
    {
        Slot& slot = _slots[HashOf(question) % kSlots];
        slot.used = true;
        slot.question = question;
        slot.answer = answer;
    }

private:
    struct Slot
    {
        bool used = false;
        Question<N> question{};
        Answer answer{};
    };

    std::array<Slot, kSlots> _slots{};
};

std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace

// Walkers ask the same questions again and again: from where they stand waiting, to the places that they are sent to,
// and about the corners of the paths between. The mesh never changes, so a remembered answer is the one that the
// search would give.
struct NavMesh::Recent
{
    RecentAnswers<7, NavMeshPath, kRememberedPaths> paths;
    RecentAnswers<5, std::optional<Location>, kRememberedPoints> locations;
    dtQueryFilter filter;
};

// A point lies over few polygons of a mesh, and over none outside its bounds. Each cell lists the polygons whose
// bounds reach into it, with those bounds, so that most of them are ruled out before their outlines are looked at.
struct NavMesh::Cells
{
    struct Candidate
    {
        float minX, minZ, maxX, maxZ, minY, maxY;
        Polygon polygon;
    };

    float originX = 0.0f;
    float originZ = 0.0f;
    float inverseSize = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint32_t> starts; // Where each cell's candidates start; one more than there are cells.
    std::vector<Candidate> candidates;

    Cells(const dtNavMesh& mesh, const dtMeshTile& tile, float size);

    std::span<const Candidate> At(Vec3 point) const
    {
        const float column = (point.x - originX) * inverseSize;
        const float row = (point.z - originZ) * inverseSize;
        if (!(column >= 0.0f && column < static_cast<float>(columns) && row >= 0.0f && row < static_cast<float>(rows)))
            return {};
        const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
        return std::span(candidates).subspan(starts[cell], starts[cell + 1] - starts[cell]);
    }
};

NavMesh::Cells::Cells(const dtNavMesh& mesh, const dtMeshTile& tile, float size)
    : originX(tile.header->bmin[0]), originZ(tile.header->bmin[2]), inverseSize(1.0f / size)
{
    const auto cellsAlong = [size](float from, float to) {
        return std::max(1, static_cast<int>(std::ceil((to - from) / size)));
    };
    columns = cellsAlong(tile.header->bmin[0], tile.header->bmax[0]);
    rows = cellsAlong(tile.header->bmin[2], tile.header->bmax[2]);

    std::vector<Candidate> polygons;
    for (int i = 0; i < tile.header->polyCount; ++i)
    {
        const dtPoly& poly = tile.polys[i];
        if (poly.getType() != DT_POLYTYPE_GROUND)
            continue;
        Candidate bounds{FLT_MAX,
                         FLT_MAX,
                         -FLT_MAX,
                         -FLT_MAX,
                         FLT_MAX,
                         -FLT_MAX,
                         mesh.getPolyRefBase(&tile) | static_cast<Polygon>(i)};
        const auto include = [&bounds](const float* vertex) {
            bounds.minX = std::min(bounds.minX, vertex[0]);
            bounds.maxX = std::max(bounds.maxX, vertex[0]);
            bounds.minY = std::min(bounds.minY, vertex[1]);
            bounds.maxY = std::max(bounds.maxY, vertex[1]);
            bounds.minZ = std::min(bounds.minZ, vertex[2]);
            bounds.maxZ = std::max(bounds.maxZ, vertex[2]);
        };
        for (size_t j = 0; j < poly.vertCount; ++j)
            include(&tile.verts[poly.verts[j] * 3]);
        // The heights of a polygon's inside come from its detail, which may lie above or below its corners.
        const dtPolyDetail& detail = tile.detailMeshes[i];
        for (unsigned j = 0; j < detail.vertCount; ++j)
            include(&tile.detailVerts[(detail.vertBase + j) * 3]);
        polygons.push_back(bounds);
    }

    // Every cell from the one holding a polygon's lowest corner to the one holding its highest.
    const auto span = [this](const Candidate& bounds, auto&& visit) {
        const auto clampedCell = [](float offset, float inverse, int count) {
            return std::clamp(static_cast<int>(std::floor(offset * inverse)), 0, count - 1);
        };
        const int firstColumn = clampedCell(bounds.minX - originX, inverseSize, columns);
        const int lastColumn = clampedCell(bounds.maxX - originX, inverseSize, columns);
        const int firstRow = clampedCell(bounds.minZ - originZ, inverseSize, rows);
        const int lastRow = clampedCell(bounds.maxZ - originZ, inverseSize, rows);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                visit(static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column));
    };
    starts.assign(static_cast<size_t>(columns * rows) + 1, 0);
    for (const Candidate& bounds : polygons)
        span(bounds, [this](size_t cell) { ++starts[cell + 1]; });
    for (size_t cell = 1; cell < starts.size(); ++cell)
        starts[cell] += starts[cell - 1];
    candidates.resize(starts.back());
    std::vector<std::uint32_t> filled(starts.begin(), starts.end() - 1);
    for (const Candidate& bounds : polygons)
        span(bounds, [&](size_t cell) { candidates[filled[cell]++] = bounds; });
}

// The search for a corridor, step for step and with the same arithmetic as the query's, so that it finds the same
// corridor; it is cheaper for knowing where its links cross already and for keeping its nodes by polygon. Made only for
// a mesh of one tile, whose links all lie inside it.
struct NavMesh::Links
{
    // The search's weighting of the straight distance that is left.
    static constexpr float kHeuristicScale = 0.999f;
    static constexpr std::uint8_t kOpen = 1;
    static constexpr std::uint8_t kClosed = 2;

    // With the flags and area of the polygon that it leads to, so that the search never looks at the polygons.
    struct Link
    {
        std::uint32_t to;
        Vec3 middle; // Of the edge that it crosses: where the search stands on entering the polygon from this side.
        AreaMask flags;
        std::uint8_t area;
    };

    struct Node
    {
        Vec3 position;
        float cost = 0.0f;
        float total = 0.0f;
        std::uint32_t parent = 0; // One more than the polygon reached from; none when 0.
        std::uint32_t visit = 0;  // The search that last touched it; a node of an earlier one counts as new.
        std::uint8_t state = 0;
        std::uint8_t area = 0; // Of its polygon.
    };

    const dtMeshTile& tile;
    Polygon base;
    std::vector<std::uint32_t> starts; // Where each polygon's links start; one more than there are polygons.
    std::vector<Link> links;
    std::vector<Node> nodes;
    std::vector<std::uint32_t> open; // A binary heap by total, kept as the query keeps its own.
    std::uint32_t visit = 0;

    Links(const dtNavMesh& mesh, const dtMeshTile& tile);
    bool Complete() const { return starts.size() == static_cast<size_t>(tile.header->polyCount) + 1; }

    // Like the query's, the ends of the corridor when the polygons are linked more than once.
    std::optional<Vec3> Middle(std::uint32_t from, Polygon to) const;

    std::optional<std::uint32_t> IndexOf(const dtNavMesh& mesh, Polygon polygon) const
    {
        const auto index = static_cast<std::uint32_t>(mesh.decodePolyIdPoly(polygon));
        return index + 1 < starts.size() && (base | index) == polygon ? std::optional(index) : std::nullopt;
    }

    Node& NodeOf(std::uint32_t index)
    {
        Node& node = nodes[index];
        if (node.visit != visit)
            node = Node{.visit = visit};
        return node;
    }

    void BubbleUp(size_t i, std::uint32_t index)
    {
        const float total = nodes[index].total;
        while (i > 0)
        {
            const size_t parent = (i - 1) / 2;
            if (!(nodes[open[parent]].total > total))
                break;
            open[i] = open[parent];
            i = parent;
        }
        open[i] = index;
    }

    void TrickleDown(size_t i, std::uint32_t index)
    {
        size_t child = i * 2 + 1;
        while (child < open.size())
        {
            if (child + 1 < open.size() && nodes[open[child]].total > nodes[open[child + 1]].total)
                ++child;
            open[i] = open[child];
            i = child;
            child = i * 2 + 1;
        }
        BubbleUp(i, index);
    }

    void Push(std::uint32_t index)
    {
        open.push_back(index);
        BubbleUp(open.size() - 1, index);
    }

    std::uint32_t Pop()
    {
        const std::uint32_t top = open.front();
        const std::uint32_t last = open.back();
        open.pop_back();
        if (!open.empty())
            TrickleDown(0, last);
        return top;
    }

    void Lower(std::uint32_t index)
    {
        BubbleUp(static_cast<size_t>(std::ranges::find(open, index) - open.begin()), index);
    }
};

NavMesh::Links::Links(const dtNavMesh& mesh, const dtMeshTile& tile) : tile(tile), base(mesh.getPolyRefBase(&tile))
{
    const auto count = static_cast<std::uint32_t>(tile.header->polyCount);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        starts.push_back(static_cast<std::uint32_t>(links.size()));
        for (unsigned l = tile.polys[i].firstLink; l != DT_NULL_LINK; l = tile.links[l].next)
        {
            const dtLink& link = tile.links[l];
            if (link.ref == 0)
                continue;
            const auto to = static_cast<std::uint32_t>(mesh.decodePolyIdPoly(link.ref));
            const auto middle =
                link.side == 0xff && to < count && (base | to) == link.ref ? Middle(i, link.ref) : std::nullopt;
            if (!middle)
            {
                starts.clear();
                return;
            }
            const dtPoly& toPoly = tile.polys[to];
            links.push_back({to, *middle, toPoly.flags, toPoly.getArea()});
        }
    }
    starts.push_back(static_cast<std::uint32_t>(links.size()));
    nodes.resize(count);
    open.reserve(count);
}

std::optional<Vec3> NavMesh::Links::Middle(std::uint32_t from, Polygon to) const
{
    const dtPoly& fromPoly = tile.polys[from];
    const auto firstTo = [this](const dtPoly& poly, Polygon ref) -> const dtLink* {
        for (unsigned l = poly.firstLink; l != DT_NULL_LINK; l = tile.links[l].next)
            if (tile.links[l].ref == ref)
                return &tile.links[l];
        return nullptr;
    };
    const dtLink* link = firstTo(fromPoly, to);
    if (link == nullptr)
        return std::nullopt;
    const auto vertex = [this](const dtPoly& poly, unsigned corner) {
        const float* v = &tile.verts[poly.verts[corner] * 3];
        return Vec3(v[0], v[1], v[2]);
    };
    Vec3 left;
    Vec3 right;
    const dtPoly& toPoly = tile.polys[to ^ base];
    if (fromPoly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
        left = right = vertex(fromPoly, link->edge);
    else if (toPoly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
    {
        const dtLink* back = firstTo(toPoly, base | from);
        if (back == nullptr)
            return std::nullopt;
        left = right = vertex(toPoly, back->edge);
    }
    else
    {
        left = vertex(fromPoly, link->edge);
        right = vertex(fromPoly, (link->edge + 1u) % fromPoly.vertCount);
    }
    return Vec3((left.x + right.x) * 0.5f, (left.y + right.y) * 0.5f, (left.z + right.z) * 0.5f);
}

float NavMeshPath::length() const
{
    float sum = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        sum += glm::distance(corners[i - 1].position, corners[i].position);
    return sum;
}

NavMesh::NavMesh(std::span<const unsigned char> tile, std::vector<std::string> areas, float guessCellSize,
                 bool copiesLinks)
    : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()),
      _recent(std::make_unique<Recent>()), _areas(std::move(areas))
{
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    std::ranges::copy(tile, data);
    if (dtStatusFailed(_mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes)))
        throw std::runtime_error("The navigation mesh could not be loaded");
    const dtMeshTile* loaded = static_cast<const dtNavMesh&>(*_mesh).getTile(0);
    if (guessCellSize > 0.0f && loaded != nullptr && loaded->header != nullptr)
        _cells = std::make_unique<Cells>(*_mesh, *loaded, guessCellSize);
    if (copiesLinks && loaded != nullptr && loaded->header != nullptr && _mesh->getMaxTiles() == 1)
    {
        _links = std::make_unique<Links>(*_mesh, *loaded);
        if (!_links->Complete())
            _links.reset();
    }
}

NavMesh::~NavMesh() = default;

AreaMask NavMesh::GetAreaMask(std::string_view area) const
{
    const auto found = std::ranges::find(_areas, area);
    return static_cast<AreaMask>(found == _areas.end() ? 0 : 1 << (found - _areas.begin()));
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, AreaMask areas, Polygon guess) const
{
    const auto location = Locate(point, maxDistance, areas, guess);
    return location ? std::optional(location->position) : std::nullopt;
}

const dtQueryFilter& NavMesh::Filter(AreaMask areas) const
{
    _recent->filter.setIncludeFlags(areas);
    return _recent->filter;
}

std::optional<NavMesh::Location> NavMesh::Locate(Vec3 point, float maxDistance, AreaMask areas, Polygon guess) const
{
    const Question<5> question{Bits(point.x), Bits(point.y), Bits(point.z), Bits(maxDistance), areas};
    if (const auto* known = _recent->locations.Find(question))
        return *known;
    auto found = LocateWellInside(guess, point, maxDistance, areas);
    if (!found)
        found = LocateByCell(point, maxDistance, areas, guess);
    if (!found)
        found = FindNearest(point, maxDistance, areas);
    _recent->locations.Keep(question, found);
    return found;
}

// The search takes the first polygon that a point lies over, at no more than a step above or below it. Polygons of one
// storey never overlap and storeys are a head's height apart, so a point well inside a polygon, and near enough to its
// height, has that polygon for its answer: the same polygon and the same point that the search would give.
std::optional<NavMesh::Location> NavMesh::LocateWellInside(Polygon polygon, Vec3 point, float maxDistance,
                                                           AreaMask areas) const
{
    constexpr float kMargin = 0.001f;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (polygon == 0 || dtStatusFailed(_mesh->getTileAndPolyByRef(polygon, &tile, &poly)) ||
        poly->getType() != DT_POLYTYPE_GROUND || (poly->flags & areas) == 0)
        return std::nullopt;

    std::array<Vec3, DT_VERTS_PER_POLYGON> corners;
    for (size_t i = 0; i < poly->vertCount; ++i)
        dtVcopy(&corners[i].x, &tile->verts[poly->verts[i] * 3]);
    if (!dtPointInPolygon(&point.x, &corners[0].x, poly->vertCount))
        return std::nullopt;
    for (size_t i = 0; i < poly->vertCount; ++i)
    {
        float along = 0.0f;
        const Vec3& next = corners[(i + 1) % poly->vertCount];
        if (dtDistancePtSegSqr2D(&point.x, &corners[i].x, &next.x, along) <= kMargin * kMargin)
            return std::nullopt;
    }

    Location found{polygon, point};
    if (dtStatusFailed(_query->getPolyHeight(polygon, &point.x, &found.position.y)))
        return std::nullopt;
    const float reach = std::min({tile->header->walkableClimb, kNearbyDistance, maxDistance});
    if (!(std::abs(found.position.y - point.y) <= reach))
        return std::nullopt;
    return found;
}

std::optional<NavMesh::Location> NavMesh::LocateByCell(Vec3 point, float maxDistance, AreaMask areas,
                                                       Polygon tried) const
{
    if (!_cells)
        return std::nullopt;
    // No polygon further than this above or below the point can be accepted.
    constexpr float kReach = kNearbyDistance;
    for (const Cells::Candidate& candidate : _cells->At(point))
    {
        if (point.x < candidate.minX || point.x > candidate.maxX || point.z < candidate.minZ ||
            point.z > candidate.maxZ || point.y < candidate.minY - kReach || point.y > candidate.maxY + kReach ||
            candidate.polygon == tried)
            continue;
        if (auto found = LocateWellInside(candidate.polygon, point, maxDistance, areas))
            return found;
    }
    return std::nullopt;
}

std::optional<NavMesh::Location> NavMesh::FindNearest(Vec3 point, float maxDistance, AreaMask areas) const
{
    if (!std::isfinite(point.x + point.y + point.z))
        return std::nullopt;

    // Most points are on the mesh already, and a small search is many times cheaper than a wide one.
    const dtQueryFilter& filter = Filter(areas);
    for (const float radius : {std::min(kNearbyDistance, maxDistance), maxDistance})
    {
        const Vec3 extents(radius);
        Location found{};
        _query->findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
        if (found.polygon != 0 && glm::distance(found.position, point) <= radius)
            return found;
    }
    return std::nullopt;
}

bool NavMesh::CanWalkStraight(Location from, Vec3 to, AreaMask areas) const
{
    // Corners lie exactly on the outline, where a ray would end by chance: stop just short of them.
    constexpr float kMargin = 0.01f;
    const float distance = glm::distance(from.position, to);
    if (distance < kMargin)
        return true;
    const Vec3 end = glm::mix(to, from.position, kMargin / distance);

    const dtQueryFilter& filter = Filter(areas);
    std::array<dtPolyRef, kMaxPathPolygons> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = kMaxPathPolygons};
    _query->raycast(from.polygon, &from.position.x, &end.x, &filter, 0, &hit);
    if (hit.t != FLT_MAX || hit.pathCount == 0)
        return false;

    // The ray ignores height, and may have ended on another storey.
    Vec3 reached;
    _query->closestPointOnPoly(crossed[static_cast<size_t>(hit.pathCount - 1)], &end.x, &reached.x, nullptr);
    return std::abs(reached.y - to.y) < kNearbyDistance;
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to, AreaMask areas, Polygon polygonOfFrom) const
{
    const Question<7> question{Bits(from.x), Bits(from.y), Bits(from.z), Bits(to.x), Bits(to.y), Bits(to.z), areas};
    if (const NavMeshPath* known = _recent->paths.Find(question))
        return *known;
    NavMeshPath path = FindPath(from, to, areas, polygonOfFrom);
    _recent->paths.Keep(question, path);
    return path;
}

NavMeshPath NavMesh::FindPath(Vec3 from, Vec3 to, AreaMask areas, Polygon polygonOfFrom) const
{
    const auto start = Locate(from, kSnapDistance, kAllAreas, polygonOfFrom);
    const auto end = Locate(to, kSnapDistance, areas);
    if (!start || !end)
        return {};

    AreaMask startArea = 0;
    _mesh->getPolyFlags(start->polygon, &startArea);
    areas |= startArea;
    if (CanWalkStraight(*start, end->position, areas))
        return {NavMeshPath::Status::Complete, {{start->position}, {end->position}}};

    const dtQueryFilter& filter = Filter(areas);
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    const int polygonCount = FindCorridor(*start, *end, filter, corridor);
    if (polygonCount == 0)
        return {};

    const dtPolyRef last = corridor[static_cast<size_t>(polygonCount - 1)];
    Vec3 target;
    _query->closestPointOnPoly(last, &end->position.x, &target.x, nullptr);

    std::array<Vec3, kMaxPathCorners> corners;
    std::array<unsigned char, kMaxPathCorners> flags;
    std::array<dtPolyRef, kMaxPathCorners> polygons;
    int cornerCount = 0;
    _query->findStraightPath(&start->position.x, &target.x, corridor.data(), polygonCount, &corners[0].x, flags.data(),
                             polygons.data(), &cornerCount, kMaxPathCorners);

    // The search goes by the middles of polygon edges, which leaves detours in open halls. Skip the corners that
    // nothing stands in the way of.
    NavMeshPath path{last == end->polygon ? NavMeshPath::Status::Complete : NavMeshPath::Status::Partial};
    const auto count = static_cast<size_t>(cornerCount);
    const auto startsLink = [&](size_t i) { return (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0; };
    const auto canSkipTo = [&](size_t i, size_t j) {
        const auto beside = Locate(glm::mix(corners[i], corners[j], 0.001f), kNearbyDistance, areas, polygons[i]);
        return beside && CanWalkStraight(*beside, corners[j], areas);
    };
    path.corners.reserve(count);
    for (size_t i = 0; i < count;)
    {
        path.corners.push_back({corners[i], startsLink(i)});
        size_t next = i + 1;
        while (next + 1 < count && !startsLink(i) && !startsLink(next) && canSkipTo(i, next + 1))
            ++next;
        i = next;
    }
    return path;
}

int NavMesh::FindCorridor(Location start, Location end, const dtQueryFilter& filter, std::span<Polygon> corridor) const
{
    const auto startIndex = _links ? _links->IndexOf(*_mesh, start.polygon) : std::nullopt;
    const auto endIndex = _links ? _links->IndexOf(*_mesh, end.polygon) : std::nullopt;
    if (!startIndex || !endIndex || !std::isfinite(start.position.x + start.position.y + start.position.z) ||
        !std::isfinite(end.position.x + end.position.y + end.position.z))
    {
        int count = 0;
        _query->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, corridor.data(),
                         &count, static_cast<int>(corridor.size()));
        return count;
    }
    if (start.polygon == end.polygon)
    {
        corridor[0] = start.polygon;
        return 1;
    }

    Links& links = *_links;
    if (++links.visit == 0)
    {
        for (Links::Node& node : links.nodes)
            node.visit = 0;
        links.visit = 1;
    }
    links.open.clear();
    const auto passes = [&filter](AreaMask flags) {
        return (flags & filter.getIncludeFlags()) != 0 && (flags & filter.getExcludeFlags()) == 0;
    };

    Links::Node& first = links.NodeOf(*startIndex);
    first.position = start.position;
    first.area = links.tile.polys[*startIndex].getArea();
    first.total = dtVdist(&start.position.x, &end.position.x) * Links::kHeuristicScale;
    first.state = Links::kOpen;
    links.Push(*startIndex);
    std::uint32_t lastBest = *startIndex;
    float lastBestCost = first.total;
    while (!links.open.empty())
    {
        const std::uint32_t best = links.Pop();
        Links::Node& bestNode = links.nodes[best];
        bestNode.state = static_cast<std::uint8_t>((bestNode.state & ~Links::kOpen) | Links::kClosed);
        if (best == *endIndex)
        {
            lastBest = best;
            break;
        }
        const float stepCost = filter.getAreaCost(bestNode.area);
        for (std::uint32_t l = links.starts[best]; l < links.starts[best + 1]; ++l)
        {
            const Links::Link& link = links.links[l];
            if (link.to + 1 == bestNode.parent || !passes(link.flags))
                continue;
            Links::Node& next = links.NodeOf(link.to);
            if (next.state == 0)
            {
                next.position = link.middle;
                next.area = link.area;
            }

            float cost = bestNode.cost + dtVdist(&bestNode.position.x, &next.position.x) * stepCost;
            float heuristic = 0.0f;
            if (link.to == *endIndex)
                cost += dtVdist(&next.position.x, &end.position.x) * filter.getAreaCost(link.area);
            else
                heuristic = dtVdist(&next.position.x, &end.position.x) * Links::kHeuristicScale;
            const float total = cost + heuristic;
            if ((next.state & (Links::kOpen | Links::kClosed)) != 0 && total >= next.total)
                continue;

            next.parent = best + 1;
            next.state = static_cast<std::uint8_t>(next.state & ~Links::kClosed);
            next.cost = cost;
            next.total = total;
            if ((next.state & Links::kOpen) != 0)
                links.Lower(link.to);
            else
            {
                next.state |= Links::kOpen;
                links.Push(link.to);
            }
            if (heuristic < lastBestCost)
            {
                lastBestCost = heuristic;
                lastBest = link.to;
            }
        }
    }

    // Back from the polygon nearest the end; a corridor too long to keep loses its far end.
    size_t length = 0;
    for (std::uint32_t at = lastBest + 1; at != 0; at = links.nodes[at - 1].parent)
        ++length;
    std::uint32_t at = lastBest + 1;
    for (size_t skipped = length; skipped > corridor.size(); --skipped)
        at = links.nodes[at - 1].parent;
    const size_t kept = std::min(length, corridor.size());
    for (size_t i = kept; i-- > 0; at = links.nodes[at - 1].parent)
        corridor[i] = links.base | (at - 1);
    return static_cast<int>(kept);
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, Polygon& polygonOfFrom) const
{
    float height = 0.0f;
    if (dtStatusFailed(_query->getPolyHeight(polygonOfFrom, &from.x, &height)))
    {
        const auto location = Locate(from, kSnapDistance, kAllAreas);
        if (!location)
            return to;
        polygonOfFrom = location->polygon;
        height = location->position.y;
    }
    from.y = height;
    if (from.x == to.x && from.z == to.z)
        return from;

    const dtQueryFilter& filter = Filter(kAllAreas);
    std::array<dtPolyRef, 8> visited;
    int visitedCount = 0;
    Vec3 result = from;
    _query->moveAlongSurface(polygonOfFrom, &from.x, &to.x, &filter, &result.x, visited.data(), &visitedCount,
                             static_cast<int>(visited.size()));
    return {result.x, height, result.z};
}

} // namespace Nimbo
