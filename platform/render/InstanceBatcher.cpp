/*
 * Gathers draw items into batches of equal style and sends each batch to the driver as one
 * instanced call. The first item of a mesh uploads its geometry, which later frames reuse for as
 * long as the mesh lives. A frame runs Clear, then Add for each item, then Draw, which leaves the
 * batches as they are, so several passes can draw the same items.
 */
#include "platform/render/InstanceBatcher.h"

#include "platform/render/GpuVertex.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Nimbo {

InstanceBatcher::UploadedMesh::UploadedMesh(const MeshPtr& mesh) : source(mesh), allTriangles(mesh->triangleCount())
{
    auto [sources, triangles] = ShareCorners(*mesh);
    std::vector<GpuVertex> packed;
    std::vector<Vec3> rigs;
    for (const std::uint32_t source : sources)
    {
        const MeshVertex& vertex = mesh->vertices()[source];
        packed.push_back(GpuVertex::From(vertex));
        rigs.emplace_back(vertex.swing, vertex.pivotY, vertex.tint);
    }
    // A flat face takes its colour from its last corner, so t.z alone tells whether it is glass.
    // The partition returns the glass at the tail, which leaves each kind as one unbroken run of
    // indices.
    const auto glass = std::ranges::stable_partition(triangles, [&](glm::u32vec3 t) { return !IsGlass(packed[t.z]); });
    solidTriangles = allTriangles - glass.size();

    vertices.Upload(std::as_bytes(std::span(packed)));
    rig.Upload(std::as_bytes(std::span(rigs)));
    indices.Upload(std::as_bytes(std::span(triangles)));

    using enum GlAttribute::Type;
    GpuVertex::Describe(array, vertices);
    array.SetAttributes(rig, sizeof(Vec3), {{3, 3, Float, 0}});
    array.SetAttributes(instances, sizeof(Instance),
                        {{4, 4, Float, 0},
                         {5, 4, Float, sizeof(Vec4)},
                         {6, 4, Float, 2 * sizeof(Vec4)},
                         {7, 4, Unsigned, offsetof(Instance, tints)},
                         {8, 2, Float, offsetof(Instance, swingAndOpacity)}},
                        true);
    array.SetIndices(indices);
}

void InstanceBatcher::Clear()
{
    // The batches go first, because their styles point at entries of _meshes that the next line
    // may destroy.
    _batches.clear();
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

void InstanceBatcher::Add(const DrawItem& item, const Cutout& cutout)
{
    // Entries of an unordered_map stay in place when it grows, so this pointer survives later
    // insertions.
    const Style style{.mesh = &_meshes.try_emplace(item.mesh.get(), item.mesh).first->second,
                      .cutout = cutout,
                      .mirrored = Mirrors(item.matrix),
                      .fading = item.opacity < 1};
    const auto known = std::ranges::find(_batches, style, &Batch::style);
    Batch& batch = known != _batches.end() ? *known : _batches.emplace_back(Batch{style, {}});
    // glm indexes a matrix by column, hence the transpose. The fourth row is not kept, so item
    // matrices must be affine.
    const Mat4 rows = glm::transpose(item.matrix);
    batch.instances.push_back({{rows[0], rows[1], rows[2]}, item.tints, {item.swing, item.opacity}});
}

void InstanceBatcher::Draw(const MeshPass& pass, MeshShaders& shaders) const
{
    std::optional<Cutout> cutoutInUse;
    for (const auto& [style, instances] : _batches)
    {
        // Of 100 triangles with 30 of glass, the glass pass draws 30 from number 70 on, and other
        // passes draw the first 70. A fading batch counts as glass throughout: 100 and none.
        const std::size_t solid = style.fading ? 0 : style.mesh->solidTriangles;
        const bool glass = pass.kind == MeshPass::Kind::Glass;
        const std::size_t first = glass ? solid : 0;
        const std::size_t count = glass ? style.mesh->allTriangles - solid : solid;
        if (count == 0)
            continue;

        // The optional starts empty and so differs from the first cutout, which makes the first
        // batch drawn select its shaders.
        if (std::exchange(cutoutInUse, style.cutout) != style.cutout)
            shaders.Use(pass, Geometry::Instanced, style.cutout);
        // Batches of one mesh share its instance buffer, so each fills it just before its own
        // draw.
        style.mesh->instances.Upload(std::as_bytes(std::span(instances)));
        style.mesh->array.Bind();
        glFrontFace(style.mirrored ? GL_CCW : GL_CW);
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(glm::u32vec3));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(3 * count), GL_UNSIGNED_INT, offset,
                                static_cast<GLsizei>(instances.size()));
        pass.stats.CountDraw(count * instances.size());
    }
    glFrontFace(GL_CW);
}

} // namespace Nimbo
