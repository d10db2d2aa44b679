// Everything that stands still, merged into one vertex buffer and drawn with one call for each pass.
// Triangles are kept in small clusters, and the index buffer lists only those of the clusters in view. Showing,
// hiding or moving one object therefore costs only that object's triangles.
#pragma once

#include "platform/render/DrawItem.h"
#include "platform/render/GpuVertex.h"
#include "platform/render/GroundShadows.h"
#include "platform/render/MeshShaders.h"
#include "platform/render/Occluder.h"

#include <cstdint>
#include <unordered_map>

namespace Nimbo {

class StaticScenery
{
public:
    StaticScenery();

    // Adds an object or changes it. Changes take effect at Commit, which does nothing when there were none.
    void Put(std::uint64_t id, const DrawItem& item, bool castsShadows);
    void Remove(std::uint64_t id);
    void Commit();

    // Changes whenever the scenery does.
    std::uint64_t revision() const { return _revision; }

    // Picks the triangles for the solid and glass passes. A camera that looks the same way all over the picture
    // gives that direction, so that faces turned away from it never reach the vertex shader. What the occluder hides
    // is left out; shadows are cast all the same.
    void Cull(const Mat4& viewProjection, std::optional<Vec3> viewDirection,
              const std::optional<Occluder>& occluder = std::nullopt);
    void Draw(const MeshPass& pass, MeshShaders& shaders);

private:
    struct Triangle
    {
        glm::u32vec3 corners;
        glm::i8vec3 normal;
    };
    struct Cluster
    {
        Bounds bounds;
        bool glass = false;
        bool ground = false;
        bool castsShadows = false;
        std::vector<Triangle> triangles;
    };
    struct Object
    {
        MeshPtr mesh;
        Mat4 matrix;
        Tints tints;
        bool castsShadows = false;
        bool merged = false;
        std::vector<Cluster> clusters;
    };
    using Selection = std::vector<const Cluster*>;
    // Many objects share a mesh.
    struct SharedMesh
    {
        std::weak_ptr<const Mesh> mesh;
        SharedCorners corners;
    };

    // The triangles of some clusters, ready to draw.
    class IndexList
    {
    public:
        void Fill(Selection clusters, std::optional<Vec3> viewDirection, std::uint64_t revision);
        void Draw(const GlVertexArray& array, DrawStats& stats) const;

    private:
        GlBuffer _buffer{GlBuffer::Kind::Indices};
        std::vector<glm::u32vec3> _triangles;
        Selection _clusters;
        std::optional<Vec3> _viewDirection;
        std::uint64_t _revision = 0;
    };

    void DrawGround(const MeshPass& pass, MeshShaders& shaders);
    void SelectCasters(const MeshPass& pass);
    void MakeRoom();
    void Merge(Object& object);
    const SharedCorners& SharedCornersOf(const MeshPtr& mesh);

    std::unordered_map<std::uint64_t, Object> _objects;
    std::unordered_map<const Mesh*, SharedMesh> _sharedCorners;
    bool _changed = false;
    std::uint64_t _revision = 0;
    Selection _highestFirst;
    std::optional<std::pair<Mat4, std::optional<Occluder>>> _culledFor;

    GlVertexArray _array;
    GlBuffer _vertices{GlBuffer::Kind::Vertices};
    std::size_t _vertexCount = 0;
    std::size_t _vertexCapacity = 0;
    IndexList _upright;
    IndexList _ground;
    IndexList _glass;
    IndexList _casters;
    GroundShadows _groundShadows;
};

} // namespace Nimbo
