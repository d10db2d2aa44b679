// Coloured triangles, immutable once made, so that any number of renderers can share them.
#pragma once

#include "platform/base/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nimbo {

struct MeshVertex
{
    Vec3 position{};
    Vec3 normal{};
    // Red, green and blue in sRGB, and alpha: below 255 the face is glass.
    std::array<std::uint8_t, 4> color{};
    // The slot, from 1, of the renderer's tint that multiplies the colour; 0 for none.
    std::uint8_t tint = 0;
    // At 255 the face is unlit and blooms.
    std::uint8_t glow = 0;
    // The share, from -1 to 1, of the renderer's swing angle by which the vertex turns about the X axis through
    // (0, pivotY, 0). It lets a whole crowd move its limbs while sharing a handful of meshes.
    float swing = 0;
    float pivotY = 0;
};

// The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
class Mesh
{
public:
    // Throws std::invalid_argument unless the indices form whole triangles of the given vertices.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    std::size_t triangleCount() const { return _indices.size() / 3; }
    // Holds every vertex at rest.
    const Bounds& bounds() const { return _bounds; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Nimbo
