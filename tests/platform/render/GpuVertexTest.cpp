/*
 * Draws shapes with a MeshBuilder, passes the built mesh to ShareCorners and checks that the
 * result has fewer vertices but the same triangles. The result is indexed twice: its triangles
 * point into sources, and sources point into the vertices of the original mesh. Corners are
 * compared by place, while the look of a face is compared only at the last corner of its triangle.
 */
#include "platform/render/GpuVertex.h"

#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace Nimbo {
namespace {

// What the shaders see of a corner: where it is, and what it gives a triangle of which it is the last.
auto PlaceOf(const MeshVertex& vertex)
{
    return std::tuple(vertex.position, vertex.swing, vertex.pivotY);
}

// A vertex may carry the values of another face while it is the first or second corner of a
// triangle, which is what lets faces with different normals share it.
auto FaceOf(const MeshVertex& vertex)
{
    return std::tuple(vertex.normal, vertex.color, vertex.tint, vertex.glow);
}

TEST(GpuVertexTest, SharedCornersDrawTheSameFacesFromFewerVertices)
{
    const Paint red(Color{1, 0, 0});
    const struct
    {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        std::size_t mostVertices;
    } kCases[] = {
        {"box",
         [&](MeshBuilder& mesh) {
             mesh.Box({0, 0, 0}, {1, 2, 3}, red);
         },
         12},
        {"mirrored block", [&](MeshBuilder& mesh) { mesh.Mirrored([&] {
                                                        mesh.Block({1, 0, 0}, {1, 1, 1}, red);
                                                    }); },
         22},
        {"cylinder",
         [&](MeshBuilder& mesh) {
             mesh.Cylinder({0, 0, 0}, {0, 2, 0}, 1, red, 8);
         },
         24},
        {"sphere",
         [&](MeshBuilder& mesh) {
             mesh.Sphere({0, 1, 0}, Vec3(1), red, 6, 4);
         },
         36},
        {"faces of different paints",
         [&](MeshBuilder& mesh) {
             mesh.Loft({{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}},
                       [](std::size_t, std::size_t side) {
                           return side % 2 == 0 ? Paint::Tinted(1 + static_cast<int>(side))
                                                : Paint::Glowing(Color{0, 0, 1}, 0.5f);
                       });
         },
         12},
        {"limbs swinging apart from one place",
         [&](MeshBuilder& mesh) {
             // Both beams fill the same space and differ only in their share of the swing, so
             // merging corners by position alone would tie the limbs together.
             for (const float share : {-1.0f, 1.0f})
                 mesh.Swinging(1, share, [&] { mesh.Beam({0, 0, 0}, {0, 1, 0}, 0.2f, red); });
         },
         18},
    };
    for (const auto& [name, draw, mostVertices] : kCases)
    {
        SCOPED_TRACE(name);
        MeshBuilder builder;
        draw(builder);
        const MeshPtr mesh = builder.Build();
        const std::vector<MeshVertex>& vertices = mesh->vertices();
        const SharedCorners shared = ShareCorners(*mesh);

        EXPECT_LE(shared.sources.size(), mostVertices);
        EXPECT_LT(shared.sources.size(), vertices.size());
        // The loop below reads the old indices by the new triangle number, so it must not run if
        // the counts differ.
        ASSERT_EQ(shared.triangles.size(), mesh->triangleCount());
        for (std::size_t i = 0; i < shared.triangles.size(); ++i)
        {
            const auto oldCorner = [&](int n) { return PlaceOf(vertices[mesh->indices()[3 * i + n]]); };
            // The checked access makes an index beyond the sources fail the test instead of
            // reading stray memory.
            const auto newCorner = [&](int n) { return PlaceOf(vertices[shared.sources.at(shared.triangles[i][n])]); };
            // The same corners, turned round but never turned over.
            const bool turned = std::ranges::any_of(std::array{0, 1, 2}, [&](int turn) {
                // An old triangle A, B, C may come back as B, C, A, which matches at turn 1. A, C,
                // B matches at no turn, since it would face the other way.
                return newCorner(0) == oldCorner(turn) && newCorner(1) == oldCorner((turn + 1) % 3) &&
                       newCorner(2) == oldCorner((turn + 2) % 3);
            });
            EXPECT_TRUE(turned) << "triangle " << i;
            // Whatever the turn, the corner that is now last must carry what the old last corner
            // gave the face.
            EXPECT_EQ(FaceOf(vertices[shared.sources.at(shared.triangles[i].z)]),
                      FaceOf(vertices[mesh->indices()[3 * i + 2]]))
                << "triangle " << i;
        }
    }
    EXPECT_TRUE(ShareCorners(Mesh({}, {})).sources.empty());
}

} // namespace
} // namespace Nimbo
