// The form in which vertices go to the driver, shared by merged scenery and instanced meshes.
#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/type_precision.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace Nimbo {

struct GpuVertex
{
    Vec3 position;
    glm::i8vec4 normalAndGlow;
    glm::u8vec4 color;

    static GpuVertex From(const MeshVertex& vertex)
    {
        return {vertex.position,
                {glm::round(vertex.normal * 127.0f), vertex.glow / 2},
                {vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]}};
    }

    static void Describe(const GlVertexArray& array, const GlBuffer& buffer)
    {
        using enum GlAttribute::Type;
        array.SetAttributes(buffer, sizeof(GpuVertex),
                            {{0, 3, Float, offsetof(GpuVertex, position)},
                             {1, 4, SignedUnitByte, offsetof(GpuVertex, normalAndGlow)},
                             {2, 4, UnitByte, offsetof(GpuVertex, color)}});
    }
};

// Faces are flat, and a triangle takes its colour and normal from its last corner alone. So the corners that meet at
// one place can be one vertex, except where it would be the last corner of faces of different colours or normals: a box
// needs 11 vertices instead of 24. Each vertex costs a software rasteriser the same whether or not it is shared.
struct SharedCorners
{
    // For each new vertex, the old one that it copies.
    std::vector<std::uint32_t> sources;
    // In the new vertices, in the mesh's order and each turned, keeping its winding, so that its last corner is one of
    // its face.
    std::vector<glm::u32vec3> triangles;
};

// Corners meet where their positions, swings and pivots are the same.
SharedCorners ShareCorners(const Mesh& mesh);

inline bool IsGlass(const MeshVertex& vertex)
{
    return vertex.color[3] < 255;
}

inline bool IsGlass(const GpuVertex& vertex)
{
    return vertex.color.a < 255;
}

// A mirroring matrix turns the winding of triangles around.
inline bool Mirrors(const Mat4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

} // namespace Nimbo
