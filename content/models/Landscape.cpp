#include "content/models/Landscape.h"

#include "content/models/Details.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

using namespace Palette;

// Its top is inside the crown.
void DrawTrunk(MeshBuilder& mesh, float height)
{
    mesh.Sleeve({0, 0, 0}, {0.55, 0.55}, {0.35, 0.35}, height, kBark);
}

// A lump whose rings are twisted against each other, so that it catches the light unevenly.
void DrawLump(MeshBuilder& mesh, Vec3 center, Vec3 radii, Color color, int sides)
{
    const auto placed = mesh.At(center, Vec3{8, 40 * center.y, 6});
    const auto scaled = mesh.Scaled(radii);
    mesh.Lathe({0, 0, 0}, {{0.5, -0.85}, {1, -0.25}, {0.88, 0.45}, {0.4, 0.9}}, color, sides);
}

void DrawPalm(MeshBuilder& mesh)
{
    const auto trunk = [](float y) { return Vec3{0.035f * y * y, y, 0}; };
    Along(4.8, 1.6, [&](float from, float to, unsigned index) {
        mesh.Beam(trunk(from), trunk(to + 0.05f), 0.42f - 0.03f * from, index == 1 ? kBark : kWood);
    });
    const auto crown = mesh.At(trunk(4.8));
    mesh.Sphere({0, -0.1, 0}, Vec3{0.45}, kBark, 4, 2);
    Around(mesh, 7, [&] {
        const Vec3 rib{0, 0.7, 1.2};
        const Vec3 edge{0.52, 0.35, 1.25};
        const Vec3 tip{0, -0.45, 2.6};
        mesh.Mirrored([&] {
            mesh.Face({{0, 0, 0}, rib, edge}, kGreen);
            mesh.Face({rib, tip, edge}, Shade(kGreen, 1.12));
        });
        mesh.Face({{0, 0, 0}, edge, tip, {-edge.x, edge.y, edge.z}}, kPine);
    });
}

void DrawFramedWindows(MeshBuilder& mesh, float y, float length, int count)
{
    DrawWindowRow(mesh, {0, y, 0}, length, count, {1.15, 1.2}, kWhite);
    DrawWindowRow(mesh, {0, y, 0.02}, length, count, {0.85, 0.9}, kWindow);
}

void DrawBarn(MeshBuilder& mesh)
{
    mesh.Lathe({4.2, 0, -1.5}, {{1.7, 0}, {1.7, 6.5}}, kCloud);
    mesh.Lathe({4.2, 6.5, -1.5}, {{1.85, 0}, {1.3, 1}, {0, 1.5}}, kRed);
    const auto barn = mesh.At({-1.8, 0, 0});
    Around(mesh, 2, [&] {
        mesh.Panel({0, 1.6, 4.52}, {3.6, 3.2}, kWhite);
        mesh.Panel({0, 1.5, 4.54}, {3.1, 2.9}, Shade(kRed, 0.75));
        mesh.Mirrored([&] { mesh.Beam({-1.5, 0.1, 4.54}, {1.5, 2.9, 4.54}, 0.2, kWhite); });
        DrawWindowRow(mesh, {0, 4.6, 4.52}, 1, 1, {1.1, 1.1}, kWhite);
    });
    const auto across = mesh.At({0, 0, 0}, 90);
    mesh.ExtrudeProfile({{-3.7, 0}, {-3.7, 3.2}, {-2.4, 5.4}, {0, 6.4}, {2.4, 5.4}, {3.7, 3.2}, {3.7, 0}}, 9,
                        Shade(kRed, 0.9));
    mesh.ExtrudeProfile({{-4.2, 2.9},
                         {-2.6, 5.65},
                         {0, 6.75},
                         {2.6, 5.65},
                         {4.2, 2.9},
                         {3.85, 2.9},
                         {2.4, 5.4},
                         {0, 6.4},
                         {-2.4, 5.4},
                         {-3.85, 2.9}},
                        9.7, kSlate);
}

void DrawFountain(MeshBuilder& mesh)
{
    const Color spray = Shade(kSky, 1.5);
    mesh.Lathe({0, 0, 0}, {{3, 0}, {3, 0.6}, {2.6, 0.6}, {2.6, 0.3}}, kCream, 12);
    mesh.Disc({0, 0.45, 0}, 2.6, kWater, 12);
    mesh.Lathe({0, 0.4, 0}, {{0.6, 0}, {0.3, 0.8}, {1.3, 1.2}, {1.3, 1.35}}, kCream);
    mesh.Disc({0, 1.77, 0}, 1.1, kWater, 8);
    mesh.Lathe({0, 1.75, 0}, {{0.12, 0}, {0.16, 0.8}, {0.45, 1}, {0, 1.3}}, spray, 6);
    Around(mesh, 6, [&] {
        mesh.Beam({0, 1.8, 1.05}, {0, 1.5, 1.6}, 0.12, spray);
        mesh.Beam({0, 1.53, 1.58}, {0, 0.45, 1.9}, 0.14, spray);
        mesh.Disc({0, 0.47, 1.9}, 0.35, spray, 6);
    });
}

void DrawHull(MeshBuilder& mesh, Vec2 size, Color color)
{
    const auto ring = [size](float y, float scale) {
        MeshBuilder::Ring points;
        for (const Vec2 p : MeshBuilder::Outline{
                 {0.4, -0.5}, {0.5, -0.1}, {0.38, 0.25}, {0, 0.5}, {-0.38, 0.25}, {-0.5, -0.1}, {-0.4, -0.5}})
            points.emplace_back(p.x * size.x * scale, y, p.y * size.y * scale);
        return points;
    };
    mesh.Loft({ring(-0.2, 0.75), ring(0.55, 0.98), ring(0.75, 1)},
              [color](std::size_t band, std::size_t) { return band == 0 ? color : kWhite; });
    MeshBuilder::Ring deck = ring(0.77, 0.86);
    std::ranges::reverse(deck);
    mesh.Face(deck, kWood);
}

} // namespace

MeshPtr LeafyTree(Color leaves)
{
    MeshBuilder mesh;
    DrawTrunk(mesh, 2);
    DrawLump(mesh, {0, 3.3, 0}, {1.85, 1.85, 1.85}, leaves, 7);
    mesh.Sphere({1.15, 2.5, 0.7}, Vec3{1.15}, Shade(leaves, 1.14), 5, 3);
    return mesh.Build();
}

MeshPtr PoplarTree(Color leaves)
{
    MeshBuilder mesh;
    DrawTrunk(mesh, 1.3);
    mesh.Lathe({0, 1.1, 0}, {{0.5, 0}, {1.15, 1.3}, {0.9, 3.5}, {0, 5.4}}, leaves, 6);
    return mesh.Build();
}

MeshPtr PineTree(Color needles)
{
    MeshBuilder mesh;
    DrawTrunk(mesh, 1.2);
    Along(3, 1, [&](float tier, float, unsigned) {
        const auto turned = mesh.At({0, 1 + 1.35f * tier, 0}, 30 * tier);
        mesh.Cone({0, 0, 0}, {0, 2.7f - 0.15f * tier, 0}, 1.8f - 0.4f * tier, 0, Shade(needles, 1 + 0.06f * tier), 6);
    });
    return mesh.Build();
}

MeshPtr PalmTree()
{
    static const MeshPtr palm = Compose(DrawPalm);
    return palm;
}

MeshPtr Bush(Color leaves)
{
    MeshBuilder mesh;
    mesh.Lathe({-0.2, 0, 0}, {{0.7, 0}, {0.9, 0.55}, {0.45, 1.1}}, leaves, 6);
    mesh.Lathe({0.6, 0, 0.3}, {{0.6, 0}, {0.55, 0.45}, {0, 0.8}}, Shade(leaves, 1.15), 5);
    return mesh.Build();
}

MeshPtr Rock()
{
    static const MeshPtr rock = Compose([](MeshBuilder& mesh) {
        DrawLump(mesh, {-0.2, 0.3, 0}, {1.15, 0.95, 0.9}, kSteel, 5);
        mesh.Cone({0.9, 0, 0.55}, {0.85, 0.5, 0.5}, 0.55, 0.3, kConcrete, 5);
    });
    return rock;
}

MeshPtr FlowerBed(Color petals)
{
    MeshBuilder mesh;
    mesh.Cone({0, 0, 0}, {0, 0.3, 0}, 1.25, 1.05, kPine, 7);
    mesh.Disc({0, 0.5, 0}, 0.3, kYellow, 5);
    Around(mesh, 6, [&] {
        mesh.Disc({0, 0.42, 0.7}, 0.3, petals, 5);
        mesh.Disc({0, 0.44, 0.7}, 0.11, kWhite, 4);
    });
    return mesh.Build();
}

MeshPtr House(unsigned variant)
{
    const Color walls = Pick(std::array{kCream, kWhite, kSand, Shade(kPink, 1.55), Shade(kSky, 1.45)}, variant, 1);
    const Color roof = Pick(std::array{kBrick, kRed, kSlate, kBrick, kNavy, kTeal}, variant, 2);
    const bool twoFloors = PickIndex(variant, 3, 3) == 0;
    const float height = twoFloors ? 4.8f : 2.8f;

    MeshBuilder mesh;
    if (PickIndex(variant, 4, 2) == 0)
    {
        mesh.Block({2.8, 0, -0.4}, {2, 2.1, 3.8}, walls);
        mesh.Taper({2.8, 2.1, -0.4}, {2.4, 4.2}, {1.6, 3.4}, 0.4, roof);
        mesh.Panel({2.9, 0.85, 1.52}, {1.4, 1.7}, kSteel);
    }
    const auto house = mesh.At({-0.6, 0, 0});
    mesh.Block({0, 0, 0}, {5, height, 5.2}, walls);
    DrawGabledRoof(mesh, {0, height, 0}, {5, 2, 5.2}, roof, walls);
    mesh.Block({1.2, height + 0.8f, -1}, {0.7, 1.7, 0.7}, Shade(kBrick, 0.85));
    mesh.Block({0, 0, 2.62}, {1, 1.95, 0.12}, roof);
    OnWalls(mesh, {5, 5.2}, [&](float) {
        DrawFramedWindows(mesh, 1.5, 5.6, 2);
        if (twoFloors)
            DrawFramedWindows(mesh, 3.6, 5.6, 2);
    });
    return mesh.Build();
}

MeshPtr CityBlock(unsigned variant, int floors)
{
    constexpr float kStorey = 2.4f;
    const float height = kStorey * static_cast<float>(floors);
    const Color walls =
        Pick(std::array{kCream, kCloud, kSand, Shade(kBrick, 1.2), Shade(kTeal, 1.5), Shade(kBlue, 1.5)}, variant, 1);
    const bool offices = PickIndex(variant, 2, 2) == 0;

    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {8.4, height, 8.4}, walls);
    OnWalls(mesh, {8.4, 8.4}, [&](float width) {
        DrawWindowRow(mesh, {0, 0.95, 0}, width - 0.6f, 2, {3.2, 1.5}, kSky);
        for (int floor = 1; floor < floors; ++floor)
            DrawWindowRow(mesh, {0, kStorey * (static_cast<float>(floor) + 0.5f), 0}, width - 0.8f, offices ? 1 : 3,
                          {offices ? 7.4 : 1.5, 1.25}, offices ? Shade(kWindow, 1.2) : kWindow);
    });
    mesh.Taper({0, 1.9, 0}, {9.2, 9.2}, {8.4, 8.4}, 0.5, Pick(kBrightColors, variant, 3));
    mesh.Block({0, height, 0}, {8.8, 0.45, 8.8}, kWhite);
    mesh.Tile({0, height + 0.47f, 0}, {7.8, 7.8}, offices ? kSteel : kGrass);
    mesh.Block({-1.6, height + 0.45f, -1.4}, {3, 1.5, 2.6}, walls);
    if (offices)
        mesh.Block({2, height + 0.45f, 1.6}, {1.5, 0.8, 2.2}, kCloud);
    else
        mesh.Lathe({2, height + 0.45f, 1.6}, {{0.9, 0}, {0.9, 1.4}, {0, 2}}, kWood, 6);
    return mesh.Build();
}

MeshPtr Barn()
{
    static const MeshPtr barn = Compose(DrawBarn);
    return barn;
}

MeshPtr HayBale()
{
    static const MeshPtr bale = Compose([](MeshBuilder& mesh) {
        mesh.Cylinder({-0.65, 0.65, 0}, {0.65, 0.65, 0}, 0.7, Shade(kYellow, 1.15));
        mesh.Cylinder({-0.67, 0.65, 0}, {0.67, 0.65, 0}, 0.36, Shade(kYellow, 0.88), 5);
    });
    return bale;
}

MeshPtr Sheep()
{
    static const MeshPtr sheep = Compose([](MeshBuilder& mesh) {
        mesh.BevelledBox({0, 0.68, -0.1}, {0.9, 0.76, 1.25}, 0.24, kWhite);
        mesh.Taper({0, 0.68, 0.66}, {0.3, 0.46}, {0.4, 0.34}, 0.42, kInk, {0, -0.06});
        for (const float z : {-0.42f, 0.25f})
            mesh.Mirrored([&] { mesh.Beam({0.22, 0, z}, {0.22, 0.4, z}, 0.15, kInk); });
    });
    return sheep;
}

MeshPtr Fountain()
{
    static const MeshPtr fountain = Compose(DrawFountain);
    return fountain;
}

MeshPtr Parasol(Color color)
{
    MeshBuilder mesh;
    mesh.Beam({0, 0, 0}, {0, 2.4, 0}, 0.09, kWhite);
    MeshBuilder::Ring rim;
    for (const Vec2 point : MeshBuilder::Circle(1.5, 8))
        rim.emplace_back(point.x, 2, point.y);
    mesh.Loft({rim, MeshBuilder::Ring(rim.size(), Vec3{0, 2.6, 0})},
              [color](std::size_t, std::size_t side) { return side % 2 == 0 ? color : kWhite; });
    const auto lounger = mesh.At({0.9, 0, 0.7});
    mesh.ExtrudeProfile({{-0.9, 0}, {-1, 0.7}, {-0.35, 0.3}, {0.9, 0.3}, {0.9, 0}}, 0.7, Shade(color, 1.4));
    return mesh.Build();
}

MeshPtr Lighthouse()
{
    static const MeshPtr lighthouse = Compose([](MeshBuilder& mesh) {
        Along(9, 1.8f, [&](float from, float to, unsigned index) {
            mesh.Lathe({0, 0, 0}, {{2 - from / 11, from}, {2 - to / 11, to}}, index % 2 == 0 ? kWhite : kRed);
        });
        mesh.Lathe({0, 9, 0}, {{1.2, 0}, {1.8, 0.3}, {1.8, 0.55}}, kSlate);
        mesh.Lathe({0, 9.55, 0}, {{0.95, 0}, {0.95, 1.3}}, Paint::Glowing(kYellow, 0.7));
        mesh.Lathe({0, 10.85, 0}, {{1.35, 0}, {0, 1.15}}, kRed);
    });
    return lighthouse;
}

MeshPtr SailingBoat(Color sail)
{
    MeshBuilder mesh;
    DrawHull(mesh, {2.2, 6}, kNavy);
    mesh.Taper({0, 0.75, -0.5}, {1.2, 1.8}, {1, 1.4}, 0.4, kWhite);
    mesh.Beam({0, 0.75, 0.6}, {0, 7, 0.6}, 0.13, kBark);
    const auto wind = mesh.At({0, 0, 0.6}, 16);
    mesh.ExtrudeProfile({{-0.12, 1.6}, {-0.12, 6.8}, {-2, 4}, {-3, 1.6}}, 0.06, kWhite);
    mesh.ExtrudeProfile({{0.15, 1.3}, {0.15, 6}, {2.3, 1.1}}, 0.06, sail);
    return mesh.Build();
}

MeshPtr MotorBoat(Color hull)
{
    MeshBuilder mesh;
    DrawHull(mesh, {2.6, 7}, hull);
    mesh.Taper({0, 0.75, -0.2}, {1.9, 3.4}, {1.8, 3}, 0.5, kWhite);
    mesh.Taper({0, 1.25, -0.3}, {1.7, 2.6}, {1.5, 1.9}, 0.65, kWindow, {0, -0.25});
    mesh.Taper({0, 1.9, -0.7}, {1.8, 2.5}, {1.5, 2.1}, 0.18, kWhite);
    mesh.Cylinder({0, 2.05, -1}, {0, 2.7, -1.15}, 0.3, hull, 6);
    return mesh.Build();
}

} // namespace Nimbo::Content
