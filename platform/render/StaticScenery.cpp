/*
 * Keeps still objects as clusters of triangles over one vertex buffer and draws chosen clusters
 * through index lists. Put and Remove only record changes; Commit merges the changed objects and
 * raises the revision. Cull then fills the lists for the solid and glass passes, while a shadow
 * pass fills its own list inside Draw. After a Commit that changed something, Cull has to run
 * before the next solid or glass pass, or their lists still describe the earlier scenery.
 */
#include "platform/render/StaticScenery.h"

#include "platform/render/Frustum.h"
#include "platform/render/GpuVertex.h"

#include <GLES3/gl3.h>

#include <limits>
#include <ranges>

namespace Nimbo {
namespace {

constexpr float kCellSize = 12;
// Whatever stays below this is ground or paint on it, and has no shadow worth drawing.
constexpr float kGroundHeight = 0.25f;
// Normals are rounded to bytes, so a face counts as turned away only beyond this, of 127.
constexpr float kTurnedAway = 2;

// Triangles of one object that agree in all of this form one cluster. The ordering is there for
// the std::map in Merge.
struct ClusterKey
{
    int x;
    int z;
    // Layers of ground lie apart, so that the upper ones can be drawn first and hide the lower.
    std::optional<int> groundCentimetres;
    bool glass;

    auto operator<=>(const ClusterKey&) const = default;
};

// Rounds to the nearest cell, so with a size of 12, cell 0 reaches from about -6 to 6. Merge also
// uses it with 0.01 to turn a height of 0.1 into 10 centimetres.
int CellOf(float coordinate, float size)
{
    return static_cast<int>(std::lround(coordinate / size));
}

// Answers one vertex for each of the mesh's, in the same order, so the mesh's own indices still
// fit. Normals take the inverse transpose, which keeps them upright on surfaces under uneven
// scaling.
std::vector<GpuVertex> PlaceVertices(const Mesh& mesh, const Mat4& matrix, const Tints& tints)
{
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<GpuVertex> placed;
    placed.reserve(mesh.vertices().size());
    for (MeshVertex vertex : mesh.vertices())
    {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normalMatrix * vertex.normal;
        const float length = glm::length(normal);
        // A zero or unusable length would spoil the division, so such a normal points straight up
        // instead.
        vertex.normal = std::isnormal(length) ? normal / length : Vec3(0, 1, 0);
        GpuVertex& packed = placed.emplace_back(GpuVertex::From(vertex));
        // Tints count from 1; 0 or a number past the end leaves the colour alone. A channel of 200
        // under a tint of 128 becomes 200 * 128 / 255 = 100, and alpha is kept.
        if (vertex.tint >= 1 && vertex.tint <= tints.size())
            packed.color = {glm::ivec3(packed.color) * glm::ivec3(tints[vertex.tint - 1]) / 255, packed.color.a};
    }
    return placed;
}

} // namespace

StaticScenery::StaticScenery()
{
    GpuVertex::Describe(_array, _vertices);
}

void StaticScenery::Put(std::uint64_t id, const DrawItem& item, bool castsShadows)
{
    Object& object = _objects[id];
    if (object.mesh != item.mesh || object.matrix != item.matrix || object.tints != item.tints ||
        object.castsShadows != castsShadows)
    {
        // Replacing the whole object also clears its merged flag and its clusters. _highestFirst
        // may point at those clusters until Commit rebuilds it, so neither Cull nor a shadow pass
        // may come in between.
        object = {item.mesh, item.matrix, item.tints, castsShadows};
        _changed = true;
    }
}

void StaticScenery::Remove(std::uint64_t id)
{
    _changed |= _objects.erase(id) > 0;
}

void StaticScenery::Commit()
{
    if (!std::exchange(_changed, false))
        return;

    ++_revision;
    // Without this, Cull would return early for an unmoved camera and keep showing the old
    // scenery.
    _culledFor.reset();
    std::erase_if(_sharedCorners, [](const auto& entry) { return entry.second.mesh.expired(); });
    // Has to come before any Merge: it makes sure that the waiting vertices fit, and may mark
    // every object for merging again.
    MakeRoom();
    _highestFirst.clear();
    for (Object& object : _objects | std::views::values)
    {
        if (!object.merged)
            Merge(object);
        // These pointers stay good while the object's clusters are left alone, since growth of an
        // unordered_map does not move its elements.
        for (const Cluster& cluster : object.clusters)
            _highestFirst.push_back(&cluster);
    }
    // Seen from above this is roughly nearest first, so few pixels are shaded twice.
    std::ranges::stable_sort(_highestFirst, std::greater(),
                             [](const Cluster* cluster) { return cluster->bounds.max.y; });
}

// New vertices go after the old. When the buffer is full it starts afresh, which drops those no longer used.
void StaticScenery::MakeRoom()
{
    std::size_t all = 0;
    std::size_t waiting = 0;
    for (const Object& object : _objects | std::views::values)
    {
        const std::size_t count = SharedCornersOf(object.mesh).sources.size();
        all += count;
        waiting += object.merged ? 0 : count;
    }
    // A changed object leaves its old vertices behind, so the count grows with each merge. With
    // 900 of 1000 used and 200 waiting, the buffer restarts; if all objects need 600, the new
    // capacity is 1200.
    if (_vertexCount + waiting <= _vertexCapacity)
        return;

    _vertexCount = 0;
    _vertexCapacity = 2 * all;
    _vertices.Reserve(_vertexCapacity * sizeof(GpuVertex));
    // Writing begins at the front again, so the corner numbers in every existing cluster are out
    // of date.
    for (Object& object : _objects | std::views::values)
        object.merged = false;
}

const SharedCorners& StaticScenery::SharedCornersOf(const MeshPtr& mesh)
{
    auto [entry, added] = _sharedCorners.try_emplace(mesh.get());
    // The key is a bare address, which a new mesh may get after an old one is gone. The expired
    // pointer tells the two apart.
    if (added || entry->second.mesh.expired())
        entry->second = {mesh, ShareCorners(*mesh)};
    return entry->second.corners;
}

void StaticScenery::Merge(Object& object)
{
    const std::vector<GpuVertex> placed = PlaceVertices(*object.mesh, object.matrix, object.tints);
    const SharedCorners& shared = SharedCornersOf(object.mesh);
    std::vector<GpuVertex> vertices;
    vertices.reserve(shared.sources.size());
    for (const std::uint32_t source : shared.sources)
        vertices.push_back(placed[source]);

    // Corner numbers in the clusters count from the start of the whole buffer: corner 5 of an
    // object merged at 300 is stored as 305.
    const auto firstVertex = static_cast<std::uint32_t>(_vertexCount);
    _vertices.Write(_vertexCount * sizeof(GpuVertex), std::as_bytes(std::span(vertices)));
    _vertexCount += vertices.size();

    struct Growing
    {
        Vec3 low{std::numeric_limits<float>::max()};
        Vec3 high{std::numeric_limits<float>::lowest()};
        std::vector<Triangle> triangles;
    };
    std::map<ClusterKey, Growing> clusters;
    const std::vector<std::uint32_t>& indices = object.mesh->indices();
    const bool mirrored = Mirrors(object.matrix);
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        // Triangles are sorted and culled by their corners in the mesh's order.
        const Vec3 a = placed[indices[i]].position;
        // A mirroring matrix reverses the winding. Swapping two corners restores it, so that the
        // cross product below points out of the face again.
        const Vec3 b = placed[indices[i + (mirrored ? 2 : 1)]].position;
        const Vec3 c = placed[indices[i + (mirrored ? 1 : 2)]].position;
        // Turning a triangle over keeps its last corner, which gives it its face.
        const glm::u32vec3 turned = shared.triangles[i / 3];
        // For example, corners 4, 7, 9 become 7, 4, 9.
        const glm::u32vec3 corners = mirrored ? glm::u32vec3(turned.y, turned.x, turned.z) : turned;
        const Vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle without area has no direction to cull by and would divide by zero below, so
        // it is left out.
        if (!std::isnormal(length))
            continue;

        const Vec3 low = glm::min(a, glm::min(b, c));
        const Vec3 high = glm::max(a, glm::max(b, c));
        // The first corner alone picks the cell, so a triangle lands in exactly one cluster. Its
        // other corners may lie outside the cell, which is why bounds are gathered from the
        // triangles and not taken from the grid.
        Growing& cluster = clusters[{
            .x = CellOf(a.x, kCellSize),
            .z = CellOf(a.z, kCellSize),
            .groundCentimetres = high.y < kGroundHeight ? std::optional(CellOf(high.y, 0.01f)) : std::nullopt,
            .glass = IsGlass(vertices[corners.z]),
        }];
        cluster.low = glm::min(cluster.low, low);
        cluster.high = glm::max(cluster.high, high);
        // Scaled to a length of 127, the largest value that a signed byte holds.
        cluster.triangles.push_back({corners + firstVertex, glm::round(normal * (127 / length))});
    }

    object.clusters.clear();
    for (auto& [key, cluster] : clusters)
    {
        object.clusters.push_back({.bounds = {cluster.low, cluster.high},
                                   .glass = key.glass,
                                   .ground = key.groundCentimetres.has_value(),
                                   .castsShadows = object.castsShadows && !key.glass && !key.groundCentimetres,
                                   .triangles = std::move(cluster.triangles)});
    }
    object.merged = true;
}

void StaticScenery::Cull(const Mat4& viewProjection, std::optional<Vec3> viewDirection,
                         const std::optional<Occluder>& occluder)
{
    // Covers everything that decides which clusters are visible, apart from the scenery itself,
    // for which Commit clears the stored value.
    const auto view = std::pair(viewProjection, occluder);
    if (std::exchange(_culledFor, view) == view)
        return;

    const Frustum frustum(viewProjection);
    Selection upright;
    Selection ground;
    Selection glass;
    for (const Cluster* cluster : _highestFirst)
    {
        // Glass is asked about first, so a low pane goes with the glass and not with the ground.
        if (frustum.Touches(cluster->bounds) && !(occluder && occluder->Hides(cluster->bounds)))
            (cluster->glass ? glass : cluster->ground ? ground : upright).push_back(cluster);
    }
    // Now lowest first, so that seen from above the farther panes are drawn before the nearer
    // ones.
    std::ranges::reverse(glass);
    // Nearest first, so that the depth test turns away what they hide before it is shaded.
    std::ranges::stable_sort(upright, {}, [&](const Cluster* cluster) {
        const Vec4 clip = viewProjection * Vec4(cluster->bounds.center(), 1);
        return clip.z / clip.w;
    });
    _upright.Fill(std::move(upright), viewDirection, _revision);
    _ground.Fill(std::move(ground), viewDirection, _revision);
    _glass.Fill(std::move(glass), viewDirection, _revision);
}

void StaticScenery::Draw(const MeshPass& pass, MeshShaders& shaders)
{
    const auto draw = [&](const IndexList& triangles) {
        shaders.Use(pass, Geometry::Scenery);
        triangles.Draw(_array, pass.stats);
    };
    switch (pass.kind)
    {
    case MeshPass::Kind::Shadow:
        // Chosen with the sun's matrix and not from Cull's result, so that objects outside the
        // camera's view still cast shadows into it.
        SelectCasters(pass);
        draw(_casters);
        break;
    case MeshPass::Kind::Solid:
        // A software rasteriser shades pixels on its other threads while this one works through vertices, but only
        // after a flush. So the ground, which is all pixels, goes first.
        DrawGround(pass, shaders);
        glFlush();
        draw(_upright);
        glFlush();
        break;
    case MeshPass::Kind::Glass:
        draw(_glass);
        break;
    }
}

void StaticScenery::DrawGround(const MeshPass& pass, MeshShaders& shaders)
{
    MeshPass sunlit = pass;
    // The ground is first drawn as if nothing shaded it; its shadows are then laid over it in a
    // separate step, which therefore has to come second.
    sunlit.shadows.reset();
    shaders.Use(sunlit, Geometry::Scenery);
    _ground.Draw(_array, pass.stats);
    if (pass.shadows)
        _groundShadows.Draw(pass);
}

void StaticScenery::SelectCasters(const MeshPass& pass)
{
    const Frustum frustum(pass.viewProjection);
    Selection casters;
    for (const Cluster* cluster : _highestFirst)
    {
        if (cluster->castsShadows && frustum.Touches(cluster->bounds))
            casters.push_back(cluster);
    }
    // The sun takes the place of the viewer here, so faces turned away from it are dropped. The
    // direction is normalized because kTurnedAway assumes unit length.
    _casters.Fill(std::move(casters), glm::normalize(pass.lighting.sunDirection), _revision);
}

void StaticScenery::IndexList::Fill(Selection clusters, std::optional<Vec3> viewDirection, std::uint64_t revision)
{
    // Pointers alone are not enough: after a Commit, new clusters may sit at the addresses of old
    // ones. The revision forces a refill then.
    if (revision == _revision && viewDirection == _viewDirection && clusters == _clusters)
        return;
    _clusters = std::move(clusters);
    _viewDirection = viewDirection;
    _revision = revision;

    // Without a direction the dot product is 0 for every triangle, which is below kTurnedAway, so
    // none is dropped.
    const Vec3 direction = viewDirection.value_or(Vec3(0));
    _triangles.clear();
    for (const Cluster* cluster : _clusters)
    {
        for (const Triangle& triangle : cluster->triangles)
        {
            // Looking straight down, (0, -1, 0), a floor's normal (0, 127, 0) gives -127 and
            // stays, while a downward face gives 127 and goes. Faces seen edge-on give about 0 and
            // stay.
            if (glm::dot(Vec3(triangle.normal), direction) < kTurnedAway)
                _triangles.push_back(triangle.corners);
        }
    }
    _buffer.Upload(std::as_bytes(std::span(_triangles)));
}

void StaticScenery::IndexList::Draw(const GlVertexArray& array, DrawStats& stats) const
{
    if (_triangles.empty())
        return;
    array.SetIndices(_buffer);
    // Each entry holds three indices, so 100 triangles draw 300. The null pointer means an offset
    // of zero into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * _triangles.size()), GL_UNSIGNED_INT, nullptr);
    stats.CountDraw(_triangles.size());
}

} // namespace Nimbo
