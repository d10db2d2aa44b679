/*
 * Composes the pieces of a construction plot from boxes, beams and lathed shapes, with the ground
 * at y = 0. BuildingSite draws on the others: it fences a plot with SiteBarrier and appends a
 * digger, materials, scaffold or pit per cell. The digger, materials and cone are composed on the
 * first call and then shared, while barriers, scaffolds and sites are built anew each time. The
 * crane is a scene model of two parts, because its jib turns.
 */
#include "content/models/BuildingSites.h"

#include "content/models/Details.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

void DrawDigger(MeshBuilder& mesh)
{
    // A profile lists (z, y) points and is extruded across X. The 0.6 wide track around x = 0.9
    // thus reaches out to 1.2, and its mirror image completes the width of 2.4.
    mesh.Mirrored([&] {
        const auto track = mesh.At({0.9, 0, -1.2});
        mesh.ExtrudeProfile({{-1.3, 0}, {-1.65, 0.35}, {-1.3, 0.75}, {1.3, 0.75}, {1.65, 0.35}, {1.3, 0}}, 0.6, kInk);
    });
    mesh.BevelledBox({0, 1.2, -1.4}, {2.2, 0.9, 2.7}, 0.16, kYellow);
    mesh.Taper({-0.4, 1.65, -0.9}, {1.1, 1.4}, {1, 1.1}, 0.9, kWindow, {0, -0.1});
    mesh.Block({-0.4, 2.55, -1}, {1.15, 0.14, 1.3}, kYellow);
    const auto arm = mesh.At({0.6, 0, 0});
    mesh.Beam({0, 1.4, -0.6}, {0, 3.4, 1.1}, 0.42, kOrange);
    mesh.Beam({0, 3.6, 0.9}, {0, 1.3, 2.6}, 0.32, kOrange);
    mesh.ExtrudeProfile({{2.3, 1.4}, {2.9, 1.4}, {3.05, 0.8}, {2.6, 0.3}, {1.8, 0.4}}, 0.95, kSlate);
}

void DrawPit(MeshBuilder& mesh)
{
    mesh.Disc({0, 0.02, 0}, 1.7, kBark, 7);
    mesh.Block({0, 0, 0}, {0.6, 0.14, 3.9}, kSand);
    Around(mesh, 4, [&] {
        const auto corner = mesh.At({1.7, 0, 1.7}, 0, 1.3);
        mesh.Append(*TrafficCone());
    });
}

void DrawMaterials(MeshBuilder& mesh)
{
    mesh.Lathe({-1.1, 0, -0.5}, {{1.5, 0}, {0.8, 0.9}, {0, 1.4}}, kSand, 7);
    mesh.Block({1.5, 0, -1}, {1.6, 0.16, 1.4}, kWood);
    mesh.Block({1.5, 0.16, -1}, {1.4, 0.6, 1.2}, kBrick);
    mesh.Block({1.2, 0.76, -1}, {0.8, 0.3, 1.2}, Shade(kBrick, 1.15));
    // Here x is the height and y the depth. Two pipes lie 0.62 apart, about twice their radius,
    // and the third rests on them midway, at 1.31.
    for (const Vec2 pipe : {Vec2{0.3, 1}, Vec2{0.3, 1.62}, Vec2{0.8, 1.31}})
        mesh.Cylinder({-0.4, pipe.x, pipe.y}, {2.4, pipe.x, pipe.y}, 0.32, kBlue, 6);
}

} // namespace

TurningModel BuildCrane(SceneObject& parent)
{
    constexpr float kHeight = 12;
    MeshBuilder mast;
    mast.Block({0, 0, 0}, {3, 0.7, 3}, kSteel);
    Around(mast, 4, [&] {
        mast.Beam({0.55, 0.7, 0.55}, {0.55, kHeight, 0.55}, 0.2, kYellow);
        // A brace ends on the side where the next begins: index 0 runs from 0.55 to -0.55 and
        // index 1 back again, so the zigzag has no breaks.
        Along(kHeight, 1.5, [&](float from, float to, unsigned index) {
            const float x = index % 2 == 0 ? 0.55f : -0.55f;
            mast.Beam({x, from, 0.55}, {-x, to, 0.55}, 0.12, kYellow);
        });
    });

    // The jib's origin is the top of the mast, so heights count from 12 here: the load at -3.7
    // hangs 8.3 above the ground.
    MeshBuilder jib;
    jib.BevelledBox({0, 0.3, 0}, {1.7, 1.5, 1.9}, 0.15, kRed);
    OnWalls(jib, {1.7, 1.9}, [&](float width) { jib.Panel({0, 0.45, 0}, {width - 0.5f, 0.6}, kSky); });
    jib.Box({0, 1.15, 3.5}, {0.7, 0.2, 15}, kYellow);
    jib.Beam({0, 2, 0}, {0, 2, 10.3}, 0.16, kYellow);
    Along(11, 0.8, [&](float from, float to, unsigned index) {
        jib.Beam({0, index % 2 == 0 ? 1.2 : 2, from}, {0, index % 2 == 0 ? 2 : 1.2, to}, 0.12, kYellow);
    });
    jib.Taper({0, 1.2, 0}, {0.7, 0.7}, {0.2, 0.2}, 2.2, kYellow);
    for (const Vec3 end : {Vec3{0, 1.3, -3.6}, Vec3{0, 2, 6}})
        jib.Beam({0, 3.3, 0}, end, 0.07, kInk);
    jib.Box({0, 0.7, -3.3}, {1.2, 1.4, 1.3}, kSlate);
    jib.Beam({0, 1.1, 8}, {0, -3.6, 8}, 0.07, kInk);
    jib.Box({0, -3.7, 8}, {3, 0.4, 0.45}, kRed);
    return AddTurningModel(parent, "Crane", mast.Build(), jib.Build(), kHeight);
}

MeshPtr SiteBarrier(float length)
{
    MeshBuilder mesh;
    const auto post = [&](float z) { mesh.Taper({0, 0, z}, {0.5, 0.2}, {0.18, 0.16}, 1.2, kSlate); };
    post(0);
    Along(length, 4, [&](float, float z, unsigned) { post(z); });
    Along(length, 1, [&](float from, float to, unsigned index) {
        mesh.Beam({0, 0.85, from}, {0, 0.85, to}, 0.3, index % 2 == 0 ? kOrange : kWhite);
    });
    return mesh.Build();
}

MeshPtr Scaffold(Vec3 size)
{
    // Poles stand 0.65 out from the walls, so 0.7 is kept free on each side: a size of 5 leaves a
    // core of 3.6. Both sides must exceed 1.4.
    const Vec2 core{size.x - 1.4f, size.z - 1.4f};
    MeshBuilder mesh;
    mesh.Block({0, 0, 0}, {core.x, size.y * 0.6f, core.y}, kBrick);
    mesh.Block({0, size.y * 0.6f, 0}, {core.x + 0.1f, 0.2, core.y + 0.1f}, kConcrete);
    mesh.Block({-core.x / 4, size.y * 0.6f, -core.y / 4}, {core.x / 2, size.y * 0.3f, core.y / 2}, kBrick);
    OnWalls(mesh, core, [&](float width) {
        DrawWindowRow(mesh, {0, 1.1, 0}, width, static_cast<int>(width / 1.8f), {0.9, 0.9}, kInk);
        const float half = width / 2 + 0.65f;
        Along(2 * half, 2.5, [&](float x, float, unsigned) {
            mesh.Beam({x - half, 0, 0.65}, {x - half, size.y, 0.65}, 0.12, kSteel);
        });
        mesh.Beam({-half, 0, 0.65}, {half, size.y - 0.5f, 0.65}, 0.09, kSteel);
        Along(size.y - 0.6f, 2.2, [&](float, float y, unsigned) {
            // Shifted by 0.32 to fill the corner at one end only: a wall of 3.6 gets planks from
            // -1.78 to 2.42, and the neighbouring wall's planks take over there.
            mesh.Block({0.32, y, 0.32}, {width + 0.6f, 0.1, 0.6}, kWood);
            mesh.Beam({-half, y + 0.5f, 0.65}, {half, y + 0.5f, 0.65}, 0.08, kBlue);
        });
    });
    return mesh.Build();
}

MeshPtr TrafficCone()
{
    static const MeshPtr cone = Compose([](MeshBuilder& mesh) {
        mesh.Tile({0, 0.06, 0}, {0.6, 0.6}, kOrange);
        mesh.Cone({0, 0, 0}, {0, 0.8, 0}, 0.27, 0.04, kOrange, 5);
        mesh.Cone({0, 0.35, 0}, {0, 0.53, 0}, 0.185, 0.133, kWhite, 5);
    });
    return cone;
}

MeshPtr Digger()
{
    static const MeshPtr digger = Compose(DrawDigger);
    return digger;
}

MeshPtr BuildingMaterials()
{
    static const MeshPtr materials = Compose(DrawMaterials);
    return materials;
}

MeshPtr BuildingSite(Vec2 size, unsigned variant)
{
    constexpr float kCell = 7;
    MeshBuilder mesh;
    mesh.Polygon(MeshBuilder::RoundedRectangle(size, 0.8, 2), 0.08, kWood);
    OnWalls(mesh, size - 1.f, [&](float width) {
        // A barrier runs along its own +Z, so it is turned by 90 degrees to follow the wall from
        // its left end. The 0.6 cut off its length keeps it clear of the next one's first post.
        const auto corner = mesh.At({-width / 2, 0, 0}, 90);
        mesh.Append(*SiteBarrier(width - 0.6f));
    });

    const std::array pieces{Digger(), BuildingMaterials(), Scaffold({5, 4.5, 5}), Compose(DrawPit)};
    // Large plots spread their pieces out rather than holding more of them.
    const glm::ivec2 cells = glm::clamp(glm::ivec2{size / kCell}, 1, 3);
    // The counter starts at `variant` and steps through the pieces in order. An 8 by 8 plot has
    // one cell, so variants 0 to 3 show digger, materials, scaffold and pit; a 20 by 15 plot has 2
    // by 2 cells and gets one of each. The angle must be picked before the counter steps on, so
    // that both come from the same number.
    unsigned next = variant;
    const auto place = [&](float x, float z) {
        const auto spot = mesh.At({x, 0.08, z}, Pick(std::array{0.f, 90.f, 170.f, 280.f}, next));
        mesh.Append(*pieces[next++ % pieces.size()]);
    };
    Spread(cells.x, size.x - 1,
           [&](float x, unsigned) { Spread(cells.y, size.y - 1, [&](float z, unsigned) { place(x, z); }); });
    return mesh.Build();
}

} // namespace Nimbo::Content
