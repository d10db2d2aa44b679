/*
 * Builds meshes from simple shapes and compares their volume and area with values that can be
 * worked out by hand. Measure() adds up signed contributions of the triangles, so a face that is
 * turned the wrong way changes the sum instead of going unnoticed. Round shapes are drawn with
 * very few segments, which makes them squares and octahedra of exact size. The last tests cover
 * the frames of the builder and the index checks of Mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Nimbo {
namespace {

const Color kGrey{0.5f, 0.5f, 0.5f};
// Three unit squares in the shape of an L.
const MeshBuilder::Outline kEll{{2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}, {1, 0}, {2, 0}};

struct Measures
{
    // Negative when the mesh is inside out. Faces in the plane Y = 0 do not count, so they may be missing.
    float volume = 0;
    // Faces that look down are subtracted here but still add to the plain area, so the two agree
    // only if the whole surface is level and faces up.
    float areaFacingUp = 0;
    float area = 0;
};

// Half the cross product of two edges is the area of a triangle as a vector along its normal. Its
// dot product with a corner, divided by 3, is the signed volume of the tetrahedron reaching to the
// origin, and over a closed mesh these add up to the enclosed volume wherever the mesh lies.
Measures Measure(const Mesh& mesh)
{
    Measures measures;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3)
    {
        const auto corner = [&](std::size_t n) { return mesh.vertices()[mesh.indices()[i + n]]; };
        const Vec3 a = corner(0).position;
        const Vec3 area = glm::cross(corner(1).position - a, corner(2).position - a) / 2.0f;
        // Compares the winding with the stored normal of the first corner, to within about 2.6
        // degrees. A triangle without area has no direction and fails here too.
        EXPECT_GT(glm::dot(glm::normalize(area), corner(0).normal), 0.999f) << "lit as one side and drawn as the other";
        measures.volume += glm::dot(a, area) / 3;
        measures.areaFacingUp += area.y;
        measures.area += glm::length(area);
    }
    return measures;
}

TEST(MeshBuilderTest, SolidsFaceOutwardsInEveryFrameAndWhicheverWayTheirOutlinesRun)
{
    const MeshBuilder::Outline backwards(kEll.rbegin(), kEll.rend());
    // A circle of this radius drawn with 4 segments is a square of side 2 and area 4. The slanted
    // cylinder is 5 long, from (0, 4) to (3, 0), which gives 20; the lathe is a pyramid 3 high,
    // which gives 4 * 3 / 3 = 4.
    const float square = std::sqrt(2.0f);
    const struct
    {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> draw;
    } cases[]{
        {"box", 6,
         [](MeshBuilder& m) {
             m.Box({5, 5, 5}, {1, 2, 3}, kGrey);
         }},
        {"pyramid", 4,
         [](MeshBuilder& m) {
             m.Taper({1, 0, 1}, {2, 2}, {0, 0}, 3, kGrey, {1, 0});
         }},
        {"bevelled to an octahedron", 4.0f / 3,
         [](MeshBuilder& m) {
             m.BevelledBox({1, 2, 3}, {2, 2, 2}, 1, kGrey);
         }},
        {"slanted cylinder", 20,
         [&](MeshBuilder& m) {
             m.Cylinder({0, 4, 0}, {3, 0, 0}, square, kGrey, 4);
         }},
        {"lathe from the top", 4,
         [&](MeshBuilder& m) {
             m.Lathe({0, 1, 0}, {{0, 3}, {square, 0}}, kGrey, 4);
         }},
        {"sphere", 8,
         [](MeshBuilder& m) {
             m.Sphere({0, 9, 0}, {1, 2, 3}, kGrey, 4, 2);
         }},
        {"extrusion", 6, [](MeshBuilder& m) { m.Extrude(kEll, 0, 2, kGrey); }},
        {"backward extrusion", 6, [&](MeshBuilder& m) { m.Extrude(backwards, 0, 2, kGrey); }},
        {"profile", 9, [](MeshBuilder& m) { m.ExtrudeProfile(kEll, 3, kGrey); }},
    };
    for (const auto& solid : cases)
    {
        SCOPED_TRACE(solid.name);
        MeshBuilder mirrored;
        // Mirroring reverses the winding of a triangle. If the builder did not turn it back, the
        // two halves would cancel out to 0 instead of doubling.
        mirrored.Mirrored([&] { solid.draw(mirrored); });
        EXPECT_NEAR(Measure(*mirrored.Build()).volume, 2 * solid.volume, 1e-3f);

        MeshBuilder copy;
        // The frames last as long as these variables, so both must be named and still be alive
        // when the mesh is appended.
        const auto turned = copy.At({3, 0, 1}, 40);
        // A negative scale mirrors as well as stretches: the doubled solid doubles again to 4
        // times its volume, and would come out negative if the winding were kept.
        const auto stretched = copy.Scaled({-2, 1, 1});
        copy.Append(*mirrored.Build());
        EXPECT_NEAR(Measure(*copy.Build()).volume, 4 * solid.volume, 1e-3f);
    }
}

TEST(MeshBuilderTest, ASleeveHasOnlyItsSidesAndTheyFaceOutwards)
{
    MeshBuilder builder;
    builder.Mirrored([&] { builder.Sleeve({2, 1, 0}, {2, 2}, {1, 1}, 2, kGrey); });
    const MeshPtr mesh = builder.Build();
    // Four sides of two triangles, twice for the mirroring; caps would add more. Each side leans
    // in by 0.5 over a height of 2, hence the slanted height of sqrt(4.25).
    EXPECT_EQ(mesh->triangleCount(), 16U);
    // Each side is a trapezium of parallel edges 2 and 1, and 2.06 high.
    EXPECT_NEAR(Measure(*mesh).area, 8 * 1.5f * std::sqrt(4.25f), 1e-3f);
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3)
    {
        const MeshVertex& corner = mesh->vertices()[mesh->indices()[i]];
        // The axis is taken at the height of the corner, so that only the horizontal direction
        // away from it counts.
        const Vec3 axis{corner.position.x > 0 ? 2 : -2, corner.position.y, 0};
        EXPECT_GT(glm::dot(corner.normal, corner.position - axis), 0) << "triangle " << i / 3;
        EXPECT_LT(std::abs(corner.normal.y), 0.5f) << "triangle " << i / 3;
    }
}

TEST(MeshBuilderTest, SurfacesCoverTheirAreaOnceAndAreSeenFromAbove)
{
    // The repeated point and the closing point equal to the first must add nothing. The closed
    // ribbon is a 12 by 12 square less an 8 by 8 one, which is 80.
    const std::vector<Vec3> loop{{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}};
    const std::pair<float, std::function<void(MeshBuilder&)>> cases[]{
        {3, [](MeshBuilder& m) { m.Polygon(kEll, 1, kGrey); }},
        {2,
         [](MeshBuilder& m) {
             m.Disc({4, 0, 4}, 1, kGrey, 4);
         }},
        {22,
         [](MeshBuilder& m) {
             // With one segment each rounded corner is a straight cut that removes half a unit: 24
             // - 4 * 0.5 = 22.
             m.Polygon(MeshBuilder::RoundedRectangle({4, 6}, 1, 1), 0, kGrey);
         }},
        {40,
         [&](MeshBuilder& m) {
             m.Ribbon({loop.begin(), loop.begin() + 4}, 2, kGrey);
         }},
        {80, [&](MeshBuilder& m) { m.Ribbon(loop, 2, kGrey, true); }},
        {0,
         [](MeshBuilder& m) {
             // A ribbon without length must give no triangles at all, as even an empty one would
             // fail the check of normals in Measure().
             m.Ribbon({{1, 0, 1}, {1, 0, 1}}, 2, kGrey);
         }},
    };
    for (const auto& [area, draw] : cases)
    {
        MeshBuilder mesh;
        draw(mesh);
        const Measures measures = Measure(*mesh.Build());
        EXPECT_NEAR(measures.area, area, 1e-3f);
        EXPECT_NEAR(measures.areaFacingUp, area, 1e-3f);
    }
}

TEST(MeshBuilderTest, FramesTurnAsTransformsDoAndEndWithTheirScope)
{
    MeshBuilder mesh;
    {
        const auto frame = mesh.At({1, 2, 3}, Vec3{20, 50, 70});
        mesh.Panel({0, 0, 0}, {1, 1}, kGrey);
    }
    // The same panel drawn after the frame has ended must land untransformed. Its corners start at
    // vertex 4, behind the four of the first panel.
    mesh.Panel({0, 0, 0}, {1, 1}, kGrey);

    const MeshPtr built = mesh.Build();
    const Vec3 corner{-0.5f, -0.5f, 0};
    EXPECT_LT(glm::distance(built->vertices()[0].position, Vec3(1, 2, 3) + Euler(20, 50, 70) * corner), 1e-5f);
    EXPECT_EQ(built->vertices()[4].position, corner);
}

TEST(MeshTest, RefusesIndicesThatWouldBeReadOutOfBounds)
{
    const std::vector<MeshVertex> vertices(3);
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of bounds. Below, two
    // indices do not make a whole triangle.
    EXPECT_THROW(Mesh(vertices, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(Mesh(vertices, {0, 1}), std::invalid_argument);
}

} // namespace
} // namespace Nimbo
