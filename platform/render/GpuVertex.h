// The form in which vertices go to the driver, shared by merged scenery and instanced meshes.
#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/type_precision.hpp>

#include <cstddef>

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

inline bool IsGlass(const MeshVertex& vertex)
{
    return vertex.color[3] < 255;
}

// A mirroring matrix turns the winding of triangles around.
inline bool Mirrors(const Mat4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

} // namespace Nimbo
