#include "platform/render/GpuVertex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>

namespace Nimbo {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// Whatever a vertex gives the triangles of which it is the last corner.
bool SameFace(const MeshVertex& a, const MeshVertex& b)
{
    return a.normal == b.normal && a.color == b.color && a.tint == b.tint && a.glow == b.glow;
}

// Numbers the places at which vertices stand. Bits are compared, so that no value upsets the sorting.
std::vector<std::uint32_t> NumberPlaces(const std::vector<MeshVertex>& vertices)
{
    struct Place
    {
        std::array<std::uint32_t, 5> key;
        std::uint32_t vertex;
    };
    std::vector<Place> places;
    places.reserve(vertices.size());
    for (std::uint32_t i = 0; i < vertices.size(); ++i)
    {
        const MeshVertex& vertex = vertices[i];
        places.push_back(
            {{std::bit_cast<std::uint32_t>(vertex.position.x), std::bit_cast<std::uint32_t>(vertex.position.y),
              std::bit_cast<std::uint32_t>(vertex.position.z), std::bit_cast<std::uint32_t>(vertex.swing),
              std::bit_cast<std::uint32_t>(vertex.pivotY)},
             i});
    }
    std::ranges::sort(places, {}, &Place::key);

    std::vector<std::uint32_t> placeOf(vertices.size());
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        if (i > 0 && places[i].key != places[i - 1].key)
            ++number;
        placeOf[places[i].vertex] = number;
    }
    return placeOf;
}

} // namespace

SharedCorners ShareCorners(const Mesh& mesh)
{
    const std::vector<MeshVertex>& vertices = mesh.vertices();
    const std::vector<std::uint32_t> placeOf = NumberPlaces(vertices);

    SharedCorners shared;
    // The new vertices at each place, as a list through `nextAtPlace`.
    std::vector<std::uint32_t> firstAtPlace(vertices.size(), kNone);
    std::vector<std::uint32_t> nextAtPlace;
    const auto add = [&](std::uint32_t source) {
        const auto added = static_cast<std::uint32_t>(shared.sources.size());
        shared.sources.push_back(source);
        std::uint32_t* link = &firstAtPlace[placeOf[source]];
        while (*link != kNone)
            link = &nextAtPlace[*link];
        *link = added;
        nextAtPlace.push_back(kNone);
        return added;
    };
    const auto withFace = [&](std::uint32_t corner, const MeshVertex& face) -> std::optional<std::uint32_t> {
        for (std::uint32_t vertex = firstAtPlace[placeOf[corner]]; vertex != kNone; vertex = nextAtPlace[vertex])
        {
            if (SameFace(vertices[shared.sources[vertex]], face))
                return vertex;
        }
        return std::nullopt;
    };

    // The first corner comes first because a fan of triangles shares it.
    constexpr std::array kPreferred{0, 2, 1};
    const std::vector<std::uint32_t>& indices = mesh.indices();
    shared.triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const glm::u32vec3 triangle(indices[i], indices[i + 1], indices[i + 2]);
        const MeshVertex& face = vertices[triangle.z];
        const auto ofFace = [&](int corner) { return SameFace(vertices[triangle[corner]], face); };

        // The corner to put last: one whose place has a vertex of this face already, else one whose place has no
        // vertex yet, else the last as it is.
        std::optional<std::uint32_t> last;
        int turn = 2;
        for (const int corner : kPreferred)
        {
            last = ofFace(corner) ? withFace(triangle[corner], face) : std::nullopt;
            if (last)
            {
                turn = corner;
                break;
            }
        }
        if (!last)
        {
            const auto* free = std::ranges::find_if(kPreferred, [&](int corner) {
                return ofFace(corner) && firstAtPlace[placeOf[triangle[corner]]] == kNone;
            });
            turn = free != kPreferred.end() ? *free : 2;
            last = add(triangle[turn]);
        }

        glm::u32vec3 corners{0, 0, *last};
        for (const int n : {0, 1})
        {
            const std::uint32_t corner = triangle[(turn + 1 + n) % 3];
            const std::uint32_t here = firstAtPlace[placeOf[corner]];
            corners[n] = here != kNone ? here : add(corner);
        }
        shared.triangles.push_back(corners);
    }
    return shared;
}

} // namespace Nimbo
