/*
 * Checks a mesh's indices once, at construction, so that users can follow them unchecked, and
 * measures its bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbo {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices))
{
    const auto isVertex = [this](std::uint32_t index) { return index < _vertices.size(); };
    if (_indices.size() % 3 != 0 || !std::ranges::all_of(_indices, isVertex))
        throw std::invalid_argument("A mesh's indices must form whole triangles of its vertices");

    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere.
    if (!_vertices.empty())
        _bounds = {_vertices.front().position, _vertices.front().position};
    for (const MeshVertex& vertex : _vertices)
        _bounds.Include(vertex.position);
}

} // namespace Nimbo
