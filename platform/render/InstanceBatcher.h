// Draws whatever moves, with one instanced call for all the copies of a mesh.
#pragma once

#include "platform/render/DrawItem.h"
#include "platform/render/MeshShaders.h"

#include <unordered_map>

namespace Nimbo {

class InstanceBatcher
{
public:
    // Empties the batches, and lets go of the meshes that nobody holds any more.
    void Clear();
    void Add(const DrawItem& item, const Cutout& cutout = {});
    void Draw(const MeshPass& pass, MeshShaders& shaders) const;

private:
    struct Instance
    {
        std::array<Vec4, 3> rows;
        Tints tints;
        Vec2 swingAndOpacity;
    };

    struct UploadedMesh
    {
        explicit UploadedMesh(const MeshPtr& mesh);

        std::weak_ptr<const Mesh> source;
        GlVertexArray array;
        GlBuffer vertices{GlBuffer::Kind::Vertices};
        GlBuffer rig{GlBuffer::Kind::Vertices};
        GlBuffer instances{GlBuffer::Kind::Vertices};
        GlBuffer indices{GlBuffer::Kind::Indices}; // solid triangles, then glass
        std::size_t solidTriangles = 0;
        std::size_t allTriangles = 0;
    };

    struct Style
    {
        const UploadedMesh* mesh;
        Cutout cutout;
        bool mirrored;
        bool fading;

        bool operator==(const Style&) const = default;
    };

    struct Batch
    {
        Style style;
        std::vector<Instance> instances;
    };

    std::unordered_map<const Mesh*, UploadedMesh> _meshes;
    std::vector<Batch> _batches;
};

} // namespace Nimbo
