/*
 * Builds the airport's buildings and small fittings, each in its own frame with the ground at y =
 * 0. Shared helpers such as the flat roof, the tower cab and the corridor draw into the caller's
 * builder, in whatever frame the caller has set. The control tower, radar and windsock become
 * models with a second part that turns, and the jet bridge one with a separate cab; the rest are
 * single meshes. Of these, the ones without parameters are composed once and shared.
 */
#include "content/models/Buildings.h"

#include "content/models/AircraftDesign.h"
#include "content/models/Details.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

// A flat roof with a raised edge, and a cooling unit on it.
void DrawFlatRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, Color edge)
{
    // The slab sinks 0.05 into the walls and ends 0.45 above them, 0.2 further out on each side.
    // The tile lies 0.02 higher still, because two faces at the same height would flicker.
    mesh.BevelledBox(base + Vec3{0, 0.2, 0}, {size.x + 0.4f, 0.5, size.y + 0.4f}, 0.12, edge);
    mesh.Tile(base + Vec3{0, 0.47, 0}, size - 0.5f, kCloud);
    const Vec3 unit = base + Vec3{size.x / 2 - 1.1f, 0.45, 1.1f - size.y / 2};
    mesh.Block(unit, {1.1, 0.55, 1.1}, kSteel);
    mesh.Disc(unit + Vec3{0, 0.57, 0}, 0.4, kSlate, 8);
}

// Callers put the origin at the top of their shaft or just above it. The funnel starts 0.8 below
// the origin, inside the shaft, so that no gap shows. The cap ends at 4.7, which callers include
// in the height they return.
void DrawTowerCab(MeshBuilder& mesh, Color accent)
{
    const auto corner = [](Vec2 plan, float y) { return Vec3{plan.x, y, plan.y}; };
    mesh.Lathe({0, 0, 0}, {{1.3, -0.8}, {3.1, 0.5}, {3.1, 1}}, kWhite);
    mesh.Lathe({0, 0, 0}, {{2.4, 1}, {3.05, 3}}, Shade(kBlue, 1.25));
    for (const Vec2 spoke : MeshBuilder::Circle(1, 8))
        mesh.Beam(corner(spoke * 2.4f, 1), corner(spoke * 3.05f, 3), 0.18, kWhite);
    mesh.Lathe({0, 0, 0}, {{3.15, 3}, {3.15, 3.3}, {2.3, 3.7}}, accent);
    mesh.Lathe({0, 0, 0}, {{2.1, 3.7}, {1.7, 4}}, kWhite);
    mesh.Cone({0, 4, 0}, {0, 4.7, 0}, 0.7, 0.25, kWhite);
    mesh.Beam({1.3, 3.8, 0.5}, {1.3, 5.3, 0.5}, 0.08, kSteel);
    mesh.Box({1.3, 5.4, 0.5}, Vec3{0.24}, Paint::Glowing(kRed));
}

// Each of these returns the height of its antenna's foot.
float DrawTimberTower(MeshBuilder& mesh, Color accent)
{
    mesh.Taper({0, 0, 0}, {5, 5}, {4, 4}, 5.4, kWhite);
    mesh.Block({0, 0, 2.3}, {1.3, 2.1, 0.5}, accent);
    mesh.Block({0, 5.4, 0}, {6.4, 0.3, 6.4}, kWood);
    mesh.Block({0, 5.7, 0}, {4.4, 2.6, 4.4}, kCream);
    OnWalls(mesh, {4.4, 4.4}, [&](float width) {
        DrawWindowRow(mesh, {0, 7.1, 0}, width - 0.3f, 3, {1.1, 1.4}, Shade(kBlue, 1.25));
        // The tapered shaft's wall recedes from 2.2 to 2.1 out over the height of this window. A
        // block that spans 1.9 to 2.3 shows through it from bottom to top.
        mesh.Block({0, 3.2, -0.1}, {1, 1, 0.4}, kWindow);
        mesh.Beam({-3.1, 6.6, 0.9}, {3.1, 6.6, 0.9}, 0.14, kBark);
        // Spread centres its items in equal cells. Four in 8.2 stand at -3.075, -1.025, 1.025 and
        // 3.075, so the outer posts meet the ends of the rails at 3.1.
        Spread(4, 8.2, [&](float x, unsigned) { mesh.Beam({x, 5.7, 0.9}, {x, 6.6, 0.9}, 0.14, kBark); });
    });
    mesh.Taper({0, 8.3, 0}, {5.4, 5.4}, {0.6, 0.6}, 2, accent);
    mesh.Beam({0, 10.2, 0}, {0, 11, 0}, 0.2, kWhite);
    return 11;
}

float DrawBrickTower(MeshBuilder& mesh, Color accent)
{
    mesh.Block({0, 0, 0}, {6.4, 2.6, 6.4}, kBrick);
    OnWalls(mesh, {6.4, 6.4}, [&](float width) { DrawWindowRow(mesh, {0, 1.5, 0}, width - 0.8f, 3, {1.3, 1}); });
    // The door stands 0.04 in front of the wall at 3.2 and, at 1.5 by 2.1, hides the middle window
    // of the front.
    mesh.Panel({0, 1.05, 3.24}, {1.5, 2.1}, accent);
    DrawFlatRoof(mesh, {0, 2.6, 0}, {6.4, 6.4}, kCream);
    mesh.Block({0, 3, 0}, {3.2, 6, 3.2}, kBrick);
    OnWalls(mesh, {3.2, 3.2}, [&](float) {
        mesh.Panel({0, 5.8, 0}, {0.9, 4}, Paint::Glowing(Shade(kYellow, 1.35), 0.5));
    });
    // The frame holds for as long as `top` lives, so the cab lands on the shaft's upper end at 3 +
    // 6 = 9. Its cap then ends at 9 + 4.7 = 13.7, the height returned; change these together.
    const auto top = mesh.At({0, 9, 0});
    DrawTowerCab(mesh, accent);
    return 13.7f;
}

float DrawNeedleTower(MeshBuilder& mesh, Color accent)
{
    mesh.Lathe({0, 0, 0}, {{3.4, 0}, {3.4, 1.8}}, Shade(kBlue, 1.25), 12);
    mesh.Lathe({0, 1.8, 0}, {{3.7, 0}, {3.7, 0.4}, {1.7, 1.2}, {1, 5}, {0.9, 9}, {1.4, 11.6}}, kWhite, 12);
    // The height also sets the radius, 1.6 at 8 and 2 at 10, so the upper ring is the wider. Both
    // start at 0.9, inside the shaft, to leave no slit.
    for (const float y : {8.0f, 10.0f})
        mesh.Lathe({0, y, 0}, {{0.9, 0}, {y / 5, 0.3}, {y / 5, 0.55}, {0.9, 0.7}}, accent, 12);
    const auto top = mesh.At({0, 14, 0});
    DrawTowerCab(mesh, accent);
    return 18.7f;
}

// A stretch of a jet bridge's corridor along Z; `grow` sizes it to slide over another.
void DrawCorridor(MeshBuilder& mesh, float from, float to, float grow, Color color, Color accent)
{
    const float floor = kJetBridgeDoor.height;
    const float length = to - from;
    // `grow` counts on both sides: 0.1 turns a section 1.7 wide and 2 high into 1.9 by 2.2, enough
    // to enclose one with 0. A stretch must be longer than 0.5, or its trim has no length left.
    const float width = 1.7f + 2 * grow;
    mesh.BevelledBox({0, floor + 0.85f, (from + to) / 2}, {width, 2 + 2 * grow, length}, 0.22, color);
    mesh.Tile({0, floor + 1.865f + grow, (from + to) / 2}, {0.5, length - 0.5f}, accent);
    mesh.Mirrored([&] {
        const auto flank = mesh.At({width / 2 + 0.015f, floor, (from + to) / 2}, 90);
        DrawWindowRow(mesh, {0, 1.1, 0}, length - 0.5f, static_cast<int>(length / 1.2f), {0.9, 0.7});
        mesh.Panel({0, 0.4, 0}, {length - 0.5f, 0.2}, accent);
    });
}

void DrawFuelStation(MeshBuilder& mesh)
{
    mesh.Extrude(MeshBuilder::RoundedRectangle({12, 8}, 1, 2), 0, 0.2, kCloud);
    mesh.Box({0, 4.7, -1.2}, {3, 0.14, 0.9}, kYellow);
    mesh.Beam({-3, 0.7, 2}, {3, 0.7, 2}, 0.26, kYellow);
    mesh.Mirrored([&] {
        const Vec3 tank{3, 0.2, -1.2};
        mesh.Lathe(tank, {{2.5, 0}, {2.5, 4.2}, {2.1, 4.7}, {0.6, 5.2}}, kWhite, 12);
        // The bands are 0.04 wider in radius than the tank, so they show on its surface instead of
        // sharing it.
        mesh.Lathe(tank, {{2.54, 2.5}, {2.54, 3.6}}, kRed, 12);
        mesh.Lathe(tank, {{2.54, 2.05}, {2.54, 2.3}}, kYellow, 12);
        mesh.Cylinder(tank + Vec3{0, 5.1, 0}, tank + Vec3{0, 5.5, 0}, 0.55, kRed, 6);
        // The branch starts inside the tank and ends at 2.13, the far face of the 0.26 thick pipe
        // at z = 2, which closes the joint.
        mesh.Beam({3, 0.7, 1}, {3, 0.7, 2.13}, 0.26, kYellow);
    });
    Spread(3, 10.5, [&](float x, unsigned) {
        mesh.BevelledBox({x, 1.05, 3.1}, {1, 1.7, 0.7}, 0.12, kRed);
        mesh.Panel({x, 1.4, 3.465}, {0.66, 0.45}, Paint::Glowing(kCream, 0.3));
        mesh.Beam({x + 0.52f, 1.4, 3.2}, {x + 0.7f, 0.3, 3.3}, 0.12, kInk);
    });
}

} // namespace

TurningModel BuildControlTower(SceneObject& parent, TowerStyle style, Color accent)
{
    // Indexed by the value of `style`, so the order must follow TowerStyle. A style past the last
    // entry makes `at` throw std::out_of_range.
    constexpr std::array kDrawers{DrawTimberTower, DrawBrickTower, DrawNeedleTower};
    MeshBuilder mesh;
    const float height = kDrawers.at(static_cast<std::size_t>(style))(mesh, accent);

    MeshBuilder antenna;
    antenna.BevelledBox({0, 0.2, 0}, {2.2, 0.4, 0.3}, 0.08, kYellow);
    return AddTurningModel(parent, "Control tower", mesh.Build(), antenna.Build(), height);
}

TurningModel BuildRadar(SceneObject& parent)
{
    MeshBuilder base;
    base.Block({0, 0, 0}, {3.6, 0.3, 3.6}, kCloud);
    base.Block({0, 0.3, 0}, {1.6, 1.3, 1.6}, kWhite);
    Around(base, 4, [&] {
        base.Beam({1.4, 0.3, 1.4}, {0.7, 4, 0.7}, 0.22, kRed);
        base.Beam({1.05, 2.1, 1.05}, {-1.05, 2.1, 1.05}, 0.14, kWhite);
        base.Beam({1.05, 2.1, 1.05}, {-0.7, 4, 0.7}, 0.12, kWhite);
    });
    base.Cylinder({0, 4, 0}, {0, 4.3, 0}, 1.35, kWhite);

    MeshBuilder dish;
    dish.Cone({0, 0, 0}, {0, 1.1, -0.2}, 0.5, 0.3, kSlate, 6);
    const auto tilted = dish.At({0, 1.3, 0}, Vec3{62, 0, 0});
    dish.Cone({0, 0.2, 0}, {0, 1.4, 0}, 0.1, 0.05, kSlate, 4);
    dish.Sphere({0, 1.45, 0}, Vec3{0.22}, kRed, 6, 3);
    // Scaling comes after the feed and its red tip are drawn, so it stretches the bowl alone and
    // leaves the tip round. The bowl still keeps the tilt set above.
    const auto widened = dish.Scaled({1.3, 1, 0.85});
    dish.Lathe({0, 0, 0}, {{0, -0.25}, {1, 0}, {1.65, 0.55}, {1.55, 0.6}, {0.9, 0.18}, {0, 0.02}}, kWhite, 10);
    return AddTurningModel(parent, "Radar", base.Build(), dish.Build(), 4.3);
}

TurningModel BuildWindsock(SceneObject& parent)
{
    MeshBuilder pole;
    pole.Cone({0, 0, 0}, {0, 0.3, 0}, 0.6, 0.45, kWhite, 6);
    pole.Beam({0, 0, 0}, {0, 4.5, 0}, 0.14, kWhite);

    MeshBuilder sock;
    const auto center = [](float z) { return Vec3{0, -0.07f * z * z, z + 0.1f}; };
    Along(2.5, 0.5, [&](float from, float to, unsigned index) {
        // The rings follow a parabola that sags by 0.44 at 2.5 out, while the radius shrinks from
        // 0.48 to about 0.2. Each ring runs 0.03 into the next, which hides the seams where the
        // sock bends.
        sock.Cone(center(from), center(to + 0.03f), 0.48f - 0.11f * from, 0.48f - 0.11f * to,
                  index % 2 == 0 ? kOrange : kWhite, 6);
    });
    return AddTurningModel(parent, "Windsock", pole.Build(), sock.Build(), 4);
}

JetBridgeModel BuildJetBridge(SceneObject& parent, float reach, Color accent)
{
    const float floor = kJetBridgeDoor.height;
    // The cab is drawn in its drawn-back position, so sliding it along +Z by kJetBridgeTravel
    // brings its mouth to `reach`. The fixed corridor needs `reach` to exceed that travel by more
    // than 3.3.
    const float mouth = reach - kJetBridgeTravel;
    const float joint = mouth - 2;

    MeshBuilder fixed;
    fixed.Lathe({0, 0, 0}, {{1.5, 0}, {1.5, floor + 2.1f}}, kWhite);
    fixed.Lathe({0, 0, 0}, {{1.53, floor + 0.7f}, {1.53, floor + 1.5f}}, kWindow);
    fixed.Lathe({0, floor + 2.1f, 0}, {{1.7, 0}, {1.7, 0.25}, {1, 0.55}}, accent);
    Around(fixed, 4, [&] { fixed.Panel({0, 1, 1.41}, {0.95, 2}, kSky); });
    DrawCorridor(fixed, 1, joint + 0.2f, 0.1, kWhite, accent);

    MeshBuilder cab;
    // Long enough to stay inside the fixed corridor: slid out by the full travel, its rear end is
    // at joint - 0.3, still 0.5 behind the fixed end at joint + 0.2.
    DrawCorridor(cab, joint - kJetBridgeTravel - 0.3f, mouth - 1, 0, kCloud, accent);
    cab.BevelledBox({0, floor + 0.85f, mouth - 1.1f}, {2.3, 2.3, 1.4}, 0.25, accent);
    // Three ribs, each 0.2 thick, touch at -0.2, 0 and 0.2. The smaller middle one makes them look
    // like a folded bellows.
    Spread(3, 0.6, [&](float z, unsigned index) {
        cab.Box({0, floor + 0.85f, mouth - 0.15f + z}, {index == 1 ? 1.6 : 1.8, index == 1 ? 1.75 : 1.9, 0.2}, kInk);
    });
    cab.Box({0, 0.55, mouth - 1}, {1.9, 0.26, 0.4}, kYellow);
    cab.Mirrored([&] {
        cab.Beam({0.55, 0.55, mouth - 1}, {0.55, floor, mouth - 1}, 0.24, kSteel);
        cab.Cylinder({0.75, 0.38, mouth - 1}, {1.1, 0.38, mouth - 1}, 0.4, kInk);
    });

    // Both meshes are drawn in the same frame, so the cab fits with no offset. As a child of the
    // root it follows the bridge wherever that is placed.
    SceneObject& root = AddPart(parent, "Jet bridge", fixed.Build());
    return {.root = root, .cab = AddPart(root, "Cab", cab.Build())};
}

MeshPtr Hangar(Color roof)
{
    // The side view of the arch, from its left foot to its right.
    const auto arch = [](float halfWidth, float height, float foot) {
        MeshBuilder::Outline outline;
        for (int step = 0; step <= 8; ++step)
        {
            // Nine points cover the half circle: step 0 gives the left foot, step 4 the top at
            // `height` and step 8 the right foot.
            const float angle = glm::radians(22.5f * static_cast<float>(step));
            outline.emplace_back(-halfWidth * std::cos(angle), foot + (height - foot) * std::sin(angle));
        }
        return outline;
    };
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {15.4, 3, 13.4}, kCream);
    OnWalls(mesh, {15.4, 13.4}, [&](float width) { DrawWindowRow(mesh, {0, 1.8, 0}, width - 1, 5, {1.6, 0.9}); });
    mesh.Panel({0, 2.3, 6.75}, {9.4, 4.6}, kInk);
    // Each door leaf covers 3.8 to 7.4 on its side, in front of the dark panel that reaches 4.7,
    // so the hangar stands open by 7.6.
    mesh.Mirrored([&] {
        mesh.Block({5.6, 0, 6.85}, {3.6, 4.6, 0.25}, kCloud);
        DrawWindowRow(mesh, {5.6, 3.4, 6.99}, 3.2, 3, {0.8, 0.7});
        mesh.Panel({5.6, 1, 6.99}, {3.6, 0.5}, roof);
    });
    mesh.Block({0, 4.6, 6.85}, {13, 0.35, 0.4}, kYellow);
    mesh.Cylinder({0, 6.2, 6.6}, {0, 6.2, 6.8}, 0.8, roof, 10);

    // Turns the profiles, which otherwise run along Z, across the hangar. The frame lasts to the
    // end of the function, so parts placed in the plain frame must be drawn before it.
    const auto across = mesh.At({0, 0, 0}, 90);
    mesh.ExtrudeProfile(arch(7.7, 7.7, 3), 13.4, kCream);
    MeshBuilder::Outline shell = arch(8.05, 8.05, 2.8);
    const MeshBuilder::Outline lining = arch(7.6, 7.6, 2.8);
    // The lining is added in reverse, from right to left, so that the outline goes out along one
    // arch and back along the other. In the same direction it would cross itself.
    shell.insert(shell.end(), lining.rbegin(), lining.rend());
    Spread(5, 14, [&](float x, unsigned index) {
        const auto bay = mesh.At({x, 0, 0});
        mesh.ExtrudeProfile(shell, 2.8, index % 2 == 0 ? roof : Shade(roof, 1.22));
    });
    return mesh.Build();
}

MeshPtr FuelStation()
{
    static const MeshPtr station = Compose(DrawFuelStation);
    return station;
}

MeshPtr BaggageHall(Color accent, int hatches)
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {11.6, 3.4, 6.6}, kCream);
    OnWalls(mesh, {11.6, 6.6}, [&](float width) {
        DrawWindowRow(mesh, {0, 2.7, 0}, width - 0.6f, static_cast<int>(width / 1.6f), {1.2, 0.55});
        mesh.Panel({0, 0.25, 0}, {width, 0.5}, kSteel);
    });
    DrawFlatRoof(mesh, {0, 3.4, 0}, {11.6, 6.6}, accent);
    // With five hatches the outermost sit 4.8 from the middle and end at 5.65, within the front's
    // 5.8. A sixth would push them over the edge.
    Spread(hatches, 12, [&](float x, unsigned) {
        mesh.Block({x, 0, 3.35}, {1.7, 1.9, 0.3}, accent);
        DrawWindowRow(mesh, {x, 0.98, 3.515}, 1.3, 4, {0.29, 1.3}, kInk);
    });
    // A giant suitcase says what the building is for.
    mesh.BevelledBox({-0.8, 4.85, 0.4}, {3, 2, 1}, 0.22, kBlue);
    mesh.Block({-0.8, 6.15, 0.4}, {1.2, 0.2, 0.26}, kInk);
    for (const float side : {-1.f, 1.f})
    {
        mesh.Block({0.5f * side - 0.8f, 5.8, 0.4}, {0.2, 0.35, 0.26}, kInk);
        mesh.BevelledBox({0.95f * side - 0.8f, 4.85, 0.4}, {0.3, 2.08, 1.08}, 0.14, kYellow);
    }
    return mesh.Build();
}

MeshPtr BusShelter(Color accent)
{
    MeshBuilder mesh;
    mesh.Block({0, 0.3, -0.7}, {4, 2.1, 0.05}, kGlass);
    mesh.Block({0, 0.4, -0.35}, {3, 0.12, 0.5}, kWood);
    mesh.Mirrored([&] {
        mesh.Block({2, 0, -0.7}, {0.16, 2.5, 0.16}, kWhite);
        mesh.Block({2, 0, 0.4}, {0.16, 2.5, 0.16}, kWhite);
        mesh.Block({2, 0.5, -0.15}, {0.08, 1.6, 1}, kYellow);
        mesh.Block({1.2, 0, -0.35}, {0.14, 0.4, 0.4}, kSlate);
    });
    // The posts end at 2.5, a little above the roof's underside where they stand, so they reach
    // into it without a gap.
    mesh.ExtrudeProfile({{-0.9, 2.4}, {-0.9, 2.6}, {-0.3, 2.85}, {0.4, 2.85}, {0.9, 2.65}, {0.9, 2.5}}, 4.6, accent);
    return mesh.Build();
}

MeshPtr PlatformCanopy(float length, Color accent)
{
    // At least two bays, so both colours appear: a length of 4 gives two of 2, and 10 gives three
    // of 3.33. Dividing the length by the count makes the roofs meet exactly.
    const int bays = std::max(2, static_cast<int>(length / 3));
    MeshBuilder mesh;
    Spread(bays, length, [&](float x, unsigned index) {
        const auto bay = mesh.At({x, 0, 0});
        mesh.Block({0, 0, 0}, {0.22, 3.3, 0.22}, kSlate);
        mesh.ExtrudeProfile({{-1.3, 2.95}, {-1.3, 3.15}, {-0.5, 3.55}, {0.5, 3.55}, {1.3, 3.15}, {1.3, 2.95}, {0, 3.3}},
                            length / static_cast<float>(bays), index % 2 == 0 ? accent : kWhite);
    });
    return mesh.Build();
}

MeshPtr StreetLamp()
{
    static const MeshPtr lamp = Compose([](MeshBuilder& mesh) {
        mesh.Taper({0, 0, 0}, {0.24, 0.24}, {0.12, 0.12}, 4.1, kSlate);
        mesh.Beam({0, 4.05, 0}, {0, 4.4, 0.7}, 0.12, kSlate);
        mesh.Taper({0, 4.3, 0.95}, {0.46, 0.8}, {0.3, 0.6}, 0.18, kSlate);
        mesh.Block({0, 4.14, 0.95}, {0.38, 0.16, 0.68}, Paint::Glowing(kCream, 0.7));
    });
    return lamp;
}

MeshPtr Floodlight()
{
    static const MeshPtr mast = Compose([](MeshBuilder& mesh) {
        mesh.Block({0, 0, 0}, {0.8, 0.6, 0.8}, kYellow);
        mesh.Taper({0, 0.6, 0}, {0.36, 0.36}, {0.18, 0.18}, 7.7, kSteel);
        // Tilting by 15 degrees about X points the lamps, which face +Z, down toward the ground.
        const auto head = mesh.At({0, 8.5, 0.1}, Vec3{15, 0, 0});
        mesh.Box({0, 0, 0}, {2, 0.75, 0.3}, kSlate);
        DrawWindowRow(mesh, {0, 0, 0.165}, 1.9, 3, {0.48, 0.52}, Paint::Glowing(kCream));
    });
    return mast;
}

MeshPtr EdgeLight(Color color)
{
    // The colour is part of the mesh, so each call composes a new one. Callers that place many
    // lights of one colour can keep the result.
    return Compose([color](MeshBuilder& mesh) {
        mesh.Taper({0, 0, 0}, {0.36, 0.36}, {0.2, 0.2}, 0.36, Paint::Glowing(color, 0.8));
    });
}

MeshPtr PerimeterFence(float length)
{
    MeshBuilder mesh;
    const auto post = [&](float z) { mesh.Block({0, 0, z}, {0.18, 1.6, 0.18}, kWhite); };
    post(0);
    // Posts go to the far end of each step, which is why the one at 0 is drawn separately.
    Along(length, 4, [&](float, float z, unsigned) { post(z); });
    for (const float y : {0.7f, 1.3f})
        mesh.Beam({0, y, 0}, {0, y, length}, 0.1, kCloud);
    return mesh.Build();
}

MeshPtr FlagPole(Color color)
{
    MeshBuilder mesh;
    mesh.Taper({0, 0, 0}, {0.18, 0.18}, {0.1, 0.1}, 5.8, kWhite);
    mesh.Sphere({0, 5.88, 0}, Vec3{0.16}, kYellow, 4, 2);
    // A waving strip seen from above: four points out along one face, then four back along the
    // other, 0.06 apart at each x.
    mesh.Extrude(
        {{0, 0.03}, {0.6, 0.19}, {1.2, -0.09}, {1.8, 0.11}, {1.8, 0.05}, {1.2, -0.15}, {0.6, 0.13}, {0, -0.03}}, 4.5,
        5.6, color);
    return mesh.Build();
}

MeshPtr GroundEquipment(Color accent)
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {1.2, 0.3, 4.2}, kInk);
    mesh.Taper({0, 0.3, 1.5}, {1.3, 1.2}, {1.1, 1}, 0.8, kYellow);
    for (const float z : {0.1f, -1.4f})
    {
        mesh.Taper({0, 0.3, z}, {1.3, 1.3}, {1.6, 1.3}, 1.1, kCloud);
        mesh.Tile({0, 1.42, z}, {1.2, 0.9}, accent);
    }
    return mesh.Build();
}

MeshPtr CargoContainer(Color color)
{
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {2.4, 2.4, 5}, color);
    OnWalls(mesh, {2.4, 5}, [&](float width) {
        // The window row serves as ribs here. A side of 5 gets seven over 4.7, the same count and
        // span as the strips on the roof, so the two line up.
        DrawWindowRow(mesh, {0, 1.2, 0}, width - 0.3f, static_cast<int>(width * 1.5f), {0.24, 2}, Shade(color, 0.85));
    });
    Spread(7, 4.7, [&](float z, unsigned) { mesh.Tile({0, 2.42, z}, {2, 0.24}, Shade(color, 0.88)); });
    return mesh.Build();
}

} // namespace Nimbo::Content
