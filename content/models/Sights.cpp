#include "content/models/Sights.h"

#include "content/models/Details.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

// Draws `count` times, turned evenly about Z.
void Spokes(MeshBuilder& mesh, unsigned count, const std::function<void(unsigned index)>& draw)
{
    for (unsigned index = 0; index < count; ++index)
    {
        const auto turned = mesh.At({0, 0, 0}, Vec3{0, 0, 360 * static_cast<float>(index) / static_cast<float>(count)});
        draw(index);
    }
}

TurningModel AddWheelOnAxle(SceneObject& parent, std::string name, const MeshBuilder& base, const MeshBuilder& wheel,
                            Vec3 axle)
{
    SceneObject& root = AddPart(parent, std::move(name), base.Build());
    return {root, AddPart(root, "Wheel", wheel.Build(), axle)};
}

// A level ring of points that lie on an ellipse of those radii (X, Z).
MeshBuilder::Ring Oval(Vec2 radii, float y, int sides)
{
    MeshBuilder::Ring ring;
    for (const Vec2 point : MeshBuilder::Circle(1, sides))
        ring.emplace_back(point.x * radii.x, y, point.y * radii.y);
    return ring;
}

void DrawShaft(MeshBuilder& mesh, float width, float bottom, int floors, Color walls, Color glass)
{
    constexpr float kStorey = 2.4f;
    const float height = kStorey * static_cast<float>(floors);
    const auto base = mesh.At({0, bottom, 0});
    mesh.Block({0, 0, 0}, {width, height, width}, walls);
    mesh.Block({0, height, 0}, {width + 0.4f, 0.4, width + 0.4f}, kWhite);
    unsigned wall = 0;
    OnWalls(mesh, {width, width}, [&](float) {
        Spread(floors, height, [&](float y, unsigned floor) {
            const Vec3 middle{0, y + height / 2, 0};
            mesh.Panel(middle, {width - 1, 1.5}, glass);
            // Somebody works late.
            const auto room = static_cast<float>(PickIndex(floor, wall + static_cast<unsigned>(floors), 5));
            if (room < 3)
                mesh.Panel(middle + Vec3{(room - 1) * (width - 1) / 3, 0, 0.02}, {(width - 1) / 3, 1.5},
                           Paint::Glowing(Shade(kYellow, 1.35), 0.5));
        });
        ++wall;
    });
}

} // namespace

TurningModel BuildWindmill(SceneObject& parent)
{
    MeshBuilder mill;
    mill.Lathe({0, 0, 0}, {{3, 0}, {2.8, 2.2}}, kBrick);
    mill.Lathe({0, 2.2, 0}, {{3.7, 0}, {3.7, 0.25}}, kWood);
    mill.Lathe({0, 2.4, 0}, {{2.6, 0}, {1.7, 5.6}}, kCream);
    mill.Lathe({0, 8, 0}, {{2.1, 0}, {1.8, 1.1}, {0.9, 1.9}, {0, 2.2}}, kRed);
    mill.Block({0, 0, 2.75}, {1.2, 1.9, 0.5}, kBark);
    Around(mill, 4, [&] { mill.Block({0, 4.4, 2.1}, {0.8, 1, 0.4}, kWindow); });
    mill.Cylinder({0, 8.6, 1}, {0, 8.6, 3.1}, 0.35, kBark, 6);

    MeshBuilder sails;
    Spokes(sails, 4, [&](unsigned) {
        sails.Beam({0, 0, 0}, {0, 5.6, 0}, 0.22, kBark);
        sails.Box({0.75, 3.4, 0}, {1.4, 4.2, 0.08}, kWhite);
        Spread(4, 4.2, [&](float y, unsigned) { sails.Panel({0.75, 3.4f + y, 0.06}, {1.4, 0.1}, kWood); });
    });
    return AddWheelOnAxle(parent, "Windmill", mill, sails, {0, 8.6, 3});
}

TurningModel BuildBigWheel(SceneObject& parent)
{
    constexpr float kRadius = 6.6f, kAxle = 9;
    MeshBuilder stand;
    stand.Block({0, 0, 0}, {9, 0.5, 5}, kCloud);
    stand.Cylinder({0, kAxle, -1.5}, {0, kAxle, 1.5}, 0.7, kYellow);
    Around(stand, 2, [&] { stand.Mirrored([&] { stand.Beam({3.6, 0.4, 2}, {0, kAxle, 1.3}, 0.4, kWhite); }); });

    MeshBuilder wheel;
    Spokes(wheel, 12, [&](unsigned index) {
        wheel.Beam({0, 0, 0}, {0, kRadius, 0}, 0.16, kWhite);
        for (const float radius : {kRadius, kRadius * 0.6f})
            wheel.Beam({0, radius, 0}, {radius / 2, radius * 0.866f, 0}, 0.24, radius < kRadius ? kWhite : kPink);
        // Round cabins need not be kept upright.
        wheel.Sphere({0, kRadius + 0.3f, 0}, {1, 1, 1.1}, kBrightColors[index % 4 * 2], 6, 3);
    });
    return AddWheelOnAxle(parent, "Big wheel", stand, wheel, {0, kAxle, 0});
}

MeshPtr Inn()
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {10, 2.3, 6}, kBrick);
    mesh.Block({0, 2.3, 0}, {10.5, 2.4, 6.5}, kCream);
    OnWalls(mesh, {10, 6}, [&](float width) {
        DrawWindowRow(mesh, {0, 1.3, 0}, width, 2, {1.5, 1}, Paint::Glowing(Shade(kYellow, 1.4), 0.3));
    });
    OnWalls(mesh, {10.5, 6.5}, [&](float width) {
        const int bays = static_cast<int>(width / 2);
        DrawWindowRow(mesh, {0, 3.6, 0}, width, bays, {0.9, 1});
        DrawWindowRow(mesh, {0, 3.5, 0}, width + width / static_cast<float>(bays) - 0.3f, bays + 1, {0.25, 2.4}, kBark);
        mesh.Panel({0, 2.45, 0}, {width, 0.3}, kBark);
    });
    mesh.Block({0, 0, 3}, {1.4, 2, 0.2}, kPine);
    mesh.Block({3.4, 6, -0.8}, {1, 2.4, 1}, kBrick);
    const Color thatch = Shade(kWood, 1.25);
    mesh.Mirrored([&] { DrawGabledRoof(mesh, {2.4, 5.2, 1.9}, {2, 1.3, 2.6}, thatch, kCream); });
    const auto across = mesh.At({0, 4.7, 0}, 90);
    DrawGabledRoof(mesh, {0, 0, 0}, {6.5, 3, 10.5}, thatch, kCream);
    return mesh.Build();
}

MeshPtr Tractor()
{
    MeshBuilder mesh;
    mesh.BevelledBox({0, 1, 0.6}, {1, 0.9, 2.2}, 0.15, kRed);
    mesh.Block({0, 0.7, -0.8}, {1.3, 0.7, 1.3}, kRed);
    mesh.Taper({0, 1.4, -0.8}, {1.2, 1.2}, {1.1, 1}, 0.9, kSky);
    mesh.Block({0, 2.3, -0.8}, {1.4, 0.14, 1.4}, kWhite);
    mesh.Beam({0.3, 1.4, 1}, {0.3, 2.2, 1}, 0.14, kInk);
    mesh.Mirrored([&] {
        for (const Vec3 axle : {Vec3{0.65, 0.8, -0.8}, Vec3{0.5, 0.45, 1.2}})
        {
            mesh.Cylinder(axle, axle + Vec3{0.42, 0, 0}, axle.y, kInk);
            mesh.Cylinder(axle, axle + Vec3{0.45, 0, 0}, axle.y / 2, kYellow, 6);
        }
    });
    return mesh.Build();
}

MeshPtr MarketStall(Color awning)
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0.5}, {3, 0.9, 1.4}, kWood);
    mesh.Mirrored([&] { mesh.Beam({1.4, 0, -0.3}, {1.4, 2.5, -0.3}, 0.14, kBark); });
    Spread(5, 3.4, [&](float x, unsigned index) {
        mesh.Block({x * 0.85f, 0.9, 0.8}, {0.5, 0.2, 0.7}, kBrightColors[index % 4]);
        const auto stripe = mesh.At({x, 0, 0});
        mesh.ExtrudeProfile({{-1.2, 2.1}, {-0.3, 2.7}, {0.6, 2.1}}, 0.68, index % 2 == 0 ? awning : kWhite);
    });
    return mesh.Build();
}

MeshPtr Balloon()
{
    MeshBuilder mesh;
    mesh.Beam({0, 0, 0}, {0, 2, 0}, 0.08, kBark);
    mesh.Taper({0, 2, 0}, {1.2, 1.2}, {1.5, 1.5}, 1, kWood);
    Around(mesh, 4, [&] { mesh.Beam({0.65, 3, 0.65}, {0.7, 4.5, 0.7}, 0.08, kBark); });
    std::vector<MeshBuilder::Ring> rings;
    for (const Vec2 at : MeshBuilder::Outline{{1, 4.4}, {3.2, 7}, {4, 9.2}, {3.5, 11.2}, {2, 12.6}, {0, 13}})
        rings.push_back(Oval(Vec2{at.x}, at.y, 12));
    mesh.Loft(rings, [](std::size_t, std::size_t side) { return std::array{kRed, kCream, kYellow, kCream}[side % 4]; });
    return mesh.Build();
}

MeshPtr Skyscraper(unsigned variant, int floors)
{
    const Color walls =
        Pick(std::array{kCloud, Shade(kNavy, 1.2), kSand, Shade(kTeal, 1.3), Shade(kPurple, 1.4)}, variant);
    const Color glass = Pick(std::array{Shade(kBlue, 1.2), Shade(kWindow, 1.15), kSky}, variant, 1);
    const int upper = floors / 3;
    const float ledge = 2.4f * static_cast<float>(floors - upper), top = 2.4f * static_cast<float>(floors) + 0.8f;

    MeshBuilder mesh;
    DrawShaft(mesh, 8.6, 0, floors - upper, walls, glass);
    DrawShaft(mesh, 6.4, ledge + 0.4f, upper, walls, glass);
    if (variant % 2 == 0)
    {
        mesh.Taper({0, top, 0}, {5.4, 5.4}, {0.6, 0.6}, 2.6, Pick(kBrightColors, variant, 2));
        mesh.Beam({0, top + 2.4f, 0}, {0, top + 5, 0}, 0.18, kWhite);
    }
    else
    {
        mesh.Disc({0, top + 0.03f, 0}, 2.8, kSlate);
        mesh.Mirrored([&] { mesh.Tile({0.8, top + 0.06f, 0}, {0.4, 2.6}, kYellow); });
        mesh.Tile({0, top + 0.06f, 0}, {1.2, 0.4}, kYellow);
    }
    return mesh.Build();
}

MeshPtr ClockTower(Color walls, Color roof)
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {4, 11, 4}, walls);
    for (const float y : {0.0f, 5.0f, 10.4f, 14.6f})
        mesh.Block({0, y, 0}, {5, 0.6, 5}, kCream);
    mesh.Block({0, 11, 0}, {4.5, 3.6, 4.5}, walls);
    mesh.Taper({0, 15.2, 0}, {4.6, 4.6}, {0.2, 0.2}, 4.6, roof);
    OnWalls(mesh, {4, 4}, [&](float width) {
        for (const float y : {2.8f, 8.0f})
            DrawWindowRow(mesh, {0, y, 0}, width - 1, 2, {0.6, 2.6});
        mesh.Cylinder({0, 12.8, 0}, {0, 12.8, 0.35}, 1.55, Paint::Glowing(kCream, 0.6), 12);
        mesh.Panel({0, 13.3, 0.38}, {0.2, 1.2}, kInk);
        mesh.Panel({0.35, 12.8, 0.38}, {0.9, 0.2}, kInk);
    });
    return mesh.Build();
}

MeshPtr TelevisionTower()
{
    MeshBuilder mesh;
    mesh.Lathe({0, 0, 0}, {{3.4, 0}, {1.4, 3}, {0.8, 18}}, kWhite);
    mesh.Sphere({0, 20, 0}, {3.6, 3.2, 3.6}, Shade(kPink, 1.1), 12, 6);
    mesh.Lathe({0, 19.4, 0}, {{3.7, 0}, {3.7, 1.2}}, Paint::Glowing(Shade(kYellow, 1.35), 0.6), 12);
    Along(10, 2, [&](float from, float to, unsigned index) {
        mesh.Lathe({0, 23, 0}, {{0.6f - from / 20, from}, {0.6f - to / 20, to}}, index % 2 == 0 ? kWhite : kRed, 6);
    });
    return mesh.Build();
}

MeshPtr Stadium(Color seats)
{
    MeshBuilder mesh;
    mesh.Loft({Oval({10.5, 7.5}, 0, 16), Oval({12, 9}, 4.4, 16), Oval({12, 9}, 5, 16), Oval({11, 8}, 5, 16),
               Oval({7.6, 5}, 0.4, 16), Oval({0, 0}, 0.4, 16)},
              [seats](std::size_t band, std::size_t side) {
                  return std::array{side % 2 == 0 ? kCloud : kWindow, kWhite, kWhite,
                                    side % 2 == 0 ? seats : Shade(seats, 1.4), kGreen}[std::min<std::size_t>(band, 4)];
              });
    mesh.Ribbon({{-5, 0.45, -3}, {-5, 0.45, 3}, {5, 0.45, 3}, {5, 0.45, -3}}, 0.18, kWhite, true);
    mesh.Tile({0, 0.45, 0}, {0.18, 6}, kWhite);
    return mesh.Build();
}

MeshPtr TrainShed(Vec2 size, Color ribs)
{
    constexpr int kSegments = 10;
    const auto arch = [size](int step, float z) {
        const float angle = glm::radians(180.0f / kSegments * static_cast<float>(step));
        return Vec3{-size.x / 2 * std::cos(angle), 3 + 5 * std::sin(angle), z};
    };
    const float front = size.y / 2;
    MeshBuilder mesh;
    const int count = static_cast<int>(size.y / 4);
    Spread(count + 1, size.y + size.y / static_cast<float>(count), [&](float z, unsigned) {
        mesh.Mirrored([&] { mesh.Block({size.x / 2, 0, z}, {0.8, 3.3, 0.8}, kBrick); });
        for (int step = 0; step < kSegments; ++step)
            mesh.Beam(arch(step, z), arch(step + 1, z), 0.42, ribs);
    });
    for (int step = 0; step < kSegments; ++step)
    {
        mesh.Face({arch(step, -front), arch(step, front), arch(step + 1, front), arch(step + 1, -front)},
                  kGlass.WithAlpha(0.3f));
        if (step % 2 == 1)
            mesh.Beam(arch(step, -front), arch(step, front), 0.2, kWhite);
    }
    return mesh.Build();
}

MeshPtr Resort(Color accent)
{
    MeshBuilder mesh;
    Along(4, 1, [&](float floor, float, unsigned) {
        const Vec2 size{13.4f - 2 * floor, 7.6f - 1.2f * floor};
        const auto storey = mesh.At({0, 2.5f * floor, -0.6f * floor});
        mesh.Extrude(MeshBuilder::RoundedRectangle(size - 0.9f, 1.4, 2), 0, 2.1, Shade(kBlue, 1.3));
        mesh.Extrude(MeshBuilder::RoundedRectangle(size, 1.8, 2), 2, 2.55, kWhite);
        Spread(5 - static_cast<int>(floor), size.x - 3, [&](float x, unsigned) {
            mesh.Block({x, 0, size.y / 2 - 0.4f}, {0.35, 2, 0.4}, accent);
        });
    });
    mesh.Tile({0, 10.08, -1.8}, {5, 2.2}, kWater);
    return mesh.Build();
}

MeshPtr CruiseShip()
{
    const auto hull = [](float y, float scale) {
        MeshBuilder::Ring points;
        for (const Vec2 p : MeshBuilder::Outline{
                 {3, -20}, {4.5, -17}, {4.5, 8}, {3, 15}, {0, 20}, {-3, 15}, {-4.5, 8}, {-4.5, -17}, {-3, -20}})
            points.emplace_back(p.x * scale, y, p.y * (1 + scale) / 2);
        return points;
    };
    MeshBuilder mesh;
    mesh.Loft({hull(-0.3, 0.8), hull(0.6, 0.86), hull(2.6, 0.97), hull(3.4, 1), hull(3.42, 0.9), hull(3.42, 0)},
              [](std::size_t band, std::size_t) {
                  return std::array{kRed, kNavy, kWhite, kWhite, Shade(kWood, 1.3)}[std::min<std::size_t>(band, 4)];
              });
    Along(3, 1, [&](float deck, float, unsigned) {
        const Vec2 size{7.4f - 0.6f * deck, 28 - 4.5f * deck};
        const auto level = mesh.At({0, 3.4f + 1.6f * deck, -3});
        mesh.Extrude(MeshBuilder::RoundedRectangle(size - 0.4f, 2, 2), 0, 1, kWindow);
        mesh.Extrude(MeshBuilder::RoundedRectangle(size, 2.2, 2), 0.9, 1.6, kWhite);
    });
    mesh.Tile({0, 8.23, 1.5}, {3, 5}, kWater);
    for (const float z : {-4.5f, -9.0f})
    {
        mesh.Lathe({0, 8.2, z}, {{1.5, 0}, {1.25, 2.2}}, kRed);
        mesh.Lathe({0, 10.4, z}, {{1.25, 0}, {1.2, 0.5}}, kInk);
    }
    mesh.Mirrored([&] {
        Spread(5, 20, [&](float z, unsigned) { mesh.Block({4, 3.7, z - 3}, {0.9, 0.7, 2.4}, kOrange); });
    });
    return mesh.Build();
}

MeshPtr Bunting(float length)
{
    const auto rope = [length](float along) {
        const float offCentre = 2 * along / length - 1;
        return Vec3{along - length / 2, 3.8f + 1.2f * offCentre * offCentre, 0};
    };
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        mesh.Beam({length / 2, 0, 0}, rope(length), 0.18, kWhite);
        mesh.Sphere(rope(length), Vec3{0.35}, kYellow, 5, 2);
    });
    Along(length, 1.1, [&](float from, float to, unsigned index) {
        // Solid, so that it shows from the side too.
        const Vec3 top = rope((from + to) / 2);
        mesh.Cone(top, top - Vec3{0, 1, 0}, 0.5, 0, kBrightColors[index * 3 % kBrightColors.size()], 3);
    });
    return mesh.Build();
}

MeshPtr SunSail(Color color)
{
    const MeshBuilder::Ring tips{{-2.4, 2.6, -1.6}, {0, 4.4, 2.4}, {2.4, 3, -1.6}};
    MeshBuilder mesh;
    for (const Vec3 tip : tips)
        mesh.Beam({tip.x, 0, tip.z}, tip + Vec3{0, 0.4, 0}, 0.14, kWhite);
    mesh.Face(tips, color);
    mesh.Face({tips[2], tips[1], tips[0]}, color);
    return mesh.Build();
}

} // namespace Nimbo::Content
