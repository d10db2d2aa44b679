/*
 * Draws an airport's terminal into a Diorama: floors, queue mats, walls and then furniture, with
 * some seated travellers. DrawTerminal is the way in and hands parts of the plan to the helpers
 * above it, which lay flat patches by layer and solid pieces by height. The landscape picks the
 * floor pattern, the wall trim and the ornament, so a new landscape has to be dealt with in all
 * three places. Ornament and furniture meshes are built once and put down many times.
 */
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/Details.h"
#include "content/models/Figures.h"

namespace Nimbo::Content {
namespace {

void DrawPlanks(Diorama& diorama, const Area& area, Color color)
{
    diorama.Fill(area, Layer::Slab, color);
    diorama.Stripes(area, Layer::Asphalt, 0.7f, Palette::Shade(color, 0.955f), true);
}

void DrawMarble(Diorama& diorama, const Area& area, Color color, Color tint)
{
    // The slate covers the whole area and the marble is inset by 0.5, which leaves a slate border.
    // The chequer has to keep to the same inset, or it would run over that border.
    diorama.Fill(area, Layer::Concrete, Palette::kSlate);
    diorama.Fill(area.Grown(-0.5f), Layer::Slab, color);
    diorama.Chequer(area.Grown(-0.5f), Layer::Asphalt, 2.6f, Lerp(color, tint, 0.24f));
}

void DrawWaves(Diorama& diorama, const Area& area, Color color, Color tint)
{
    diorama.Fill(area, Layer::Slab, color);
    // A row swings 0.8 to either side of z and its ribbon is 1.5 wide, so it reaches about 1.55
    // from z and stays within the area. With the south edge at 0 and the north at 12, rows lie at
    // 2.2 and 6.6; the next, at 11, is past the limit of 10.2.
    for (float z = area.south + 2.2f; z < area.north - 1.8f; z += 4.4f)
    {
        std::vector<Vec3> wave;
        Along(area.size().x - 0.8f, 1.6f, [&](float from, float to, unsigned index) {
            for (const float x : {from, to})
            {
                // Neighbouring steps share an end, so only the first one adds its start. Steps 0
                // to 1.6 and 1.6 to 3.2 give the points 0, 1.6 and 3.2, none of them twice.
                if (x == to || index == 0)
                    wave.emplace_back(area.west + 0.4f + x, Diorama::HeightOf(Layer::Asphalt),
                                      z + 0.8f * std::sin(x / 2));
            }
        });
        diorama.ground().Ribbon(wave, 1.5f, Lerp(color, tint, 0.2f));
    }
}

// Each section's floor has a tint of its own, so that the passengers' road can be read from afar.
void DrawFloors(Diorama& diorama, const TerminalPlan& terminal, const AirportLayout& layout)
{
    const SitePalette& palette = layout.palette;
    const auto floor = [&](const Area& area, Color tint) {
        diorama.Fill(area.Grown(1.6f), Layer::Kerb, palette.paving, 1.2f);
        const Color color = Lerp(palette.floor, tint, 0.13f);
        if (layout.landscape == Landscape::Farmland)
            DrawPlanks(diorama, area, color);
        else if (layout.landscape == Landscape::City)
            DrawMarble(diorama, area, color, Lerp(tint, Palette::kSlate, 0.5f));
        else
            DrawWaves(diorama, area, color, tint);
    };
    floor(terminal.checkIn.floor, Palette::kYellow);
    floor(terminal.security.floor, Palette::kBlue);
    floor(terminal.dutyFree.floor, Palette::kPink);
    floor(terminal.pier, layout.landscape == Landscape::Farmland ? Palette::kWood : Palette::kTeal);
    floor(terminal.arrivals, Palette::kLime);

    // The rug on which passengers wait for their gate.
    const Area lounge = terminal.boarding.entrance.Grown(0.9f);
    diorama.Fill(lounge, Layer::Floor, Palette::Shade(palette.accent, 1.35f), 1.8f);
    diorama.Fill(lounge.Grown(-0.4f), Layer::Carpet, Palette::Shade(palette.accent, 1.62f), 1.4f);

    const float x = terminal.arrivals.center().x;
    diorama.Arrow({{x, 0, terminal.arrivals.south + 2.6f}, Facing::kSouth}, 2.4f, Palette::kGreen);
    diorama.Arrow({{x - 3, 0, terminal.arrivals.north - 1}, Facing::kSouth}, 2.4f, Palette::kGreen);
}

void DrawQueueMats(Diorama& diorama, const HallPlan& hall, Color color)
{
    for (const DeskPlan& desk : hall.desks)
    {
        // The queue needs at least one point. With its head at x 10, z 20 and its tail at x 6, z
        // 14, the first leg covers z 14 to 20 at x 10 and the second x 6 to 10 at z 14. In a
        // straight queue the second leg is just a patch at the tail, which the first already
        // covers.
        const Vec3 head = desk.queue.front(), tail = desk.queue.back();
        // A queue runs south from its desk, and may then turn west.
        for (const Area& leg : {Area{head.x, head.x, tail.z, head.z}, Area{tail.x, head.x, tail.z, tail.z}})
            diorama.Fill(leg.Grown(0.7f), Layer::Carpet, Palette::Shade(color, 1.45f), 0.5f);
    }
}

void DrawGlazing(Diorama& diorama, const Area& wall, float bottom, float top, Color frame)
{
    const bool eastwards = wall.size().x > wall.size().y;
    const float length = eastwards ? wall.size().x : wall.size().y;
    MeshBuilder& mesh = diorama.solids();
    const auto place = mesh.At(wall.center(), eastwards ? Facing::kNorth : Facing::kEast);
    mesh.Block({0, bottom, 0}, {length - 0.1f, top - bottom, 0.08f}, Palette::kGlass);
    mesh.Block({0, top, 0}, {length, 0.16f, 0.26f}, frame);
    const int panes = std::max(1, SaturatingCast<int>(length / 3));
    for (int post = 0; post <= panes; ++post)
    {
        // Runs from -0.5 to 0.5, with one post more than there are panes. A wall 9 long has three
        // panes and its end posts at -4.38 and 4.38; taking 0.24 off the length keeps their outer
        // faces, at 4.48, just inside the wall's end at 4.5.
        const float share = static_cast<float>(post) / static_cast<float>(panes) - 0.5f;
        mesh.Block({share * (length - 0.24f), bottom, 0}, {0.2f, top - bottom, 0.2f}, frame);
    }
}

// What stands at intervals along the outer walls: a flower box, a pillar with a lamp, or a mast with a pennant.
MeshPtr WallOrnament(const AirportLayout& layout)
{
    using namespace Palette;
    MeshBuilder mesh;
    if (layout.landscape == Landscape::Farmland)
    {
        mesh.Block({0, 0, 0}, {0.7f, 1.45f, 0.7f}, kBark);
        mesh.Sphere({0, 1.7f, 0}, {0.62f, 0.42f, 0.62f}, kGreen, 5, 2);
        Around(mesh, 3, [&] { mesh.Disc({0, 2.05f, 0.28f}, 0.22f, kRed, 5); });
    }
    else if (layout.landscape == Landscape::City)
    {
        mesh.Block({0, 0, 0}, {0.9f, 2.5f, 0.9f}, layout.palette.wall);
        mesh.Block({0, 2.5f, 0}, {1.1f, 0.2f, 1.1f}, kCream);
        mesh.Taper({0, 2.7f, 0}, {0.4f, 0.4f}, {0.55f, 0.55f}, 0.55f, Paint::Glowing(Shade(kYellow, 1.4f), 0.8f));
    }
    else
    {
        mesh.Taper({0, 0, 0}, {0.5f, 0.5f}, {0.12f, 0.12f}, 4.6f, kWhite);
        const auto sideways = mesh.At({0, 0, 0}, Facing::kEast);
        mesh.ExtrudeProfile({{0.1f, 2.6f}, {0.1f, 4.5f}, {1.3f, 2.7f}}, 0.06f, kOrange);
    }
    return mesh.Build();
}

void DrawWall(Diorama& diorama, const WallPlan& wall, const AirportLayout& layout, const MeshPtr& ornament)
{
    if (wall.kind == WallPlan::Kind::Partition)
        return DrawGlazing(diorama, wall.area, 0, 1.3f, Palette::kSteel);

    const SitePalette& palette = layout.palette;
    // The landscape's enum value is the index, so the colours must stand in the order of its
    // enumerators, and a value past the third makes at() throw.
    const Color trim =
        std::array{Palette::kBark, Palette::kCream, Palette::kWhite}.at(static_cast<std::size_t>(layout.landscape));
    const bool glazed = wall.kind == WallPlan::Kind::Glazed;
    diorama.Block(wall.area, -0.1f, glazed ? 0.8f : 1.1f, palette.wall);
    if (glazed)
        DrawGlazing(diorama, wall.area, 0.8f, 2.4f, trim);
    else
        diorama.Block(wall.area.Grown(0.1f), 1.1f, 1.3f, trim);

    // Only at the wall's east or north end, where the next wall may begin.
    const Area line = wall.area.Grown(-0.2f);
    // Joining two opposite corners gives a line along the wall because the inset takes away its
    // thickness: a wall 0.4 thick shrinks to none. On a thicker one the ornaments would drift from
    // one side to the other.
    const Vec3 from{line.west, 0, line.south}, to{line.east, 0, line.north};
    const float length = glm::distance(from, to);
    Along(length, 8, [&](float, float at, unsigned) { diorama.Put(ornament, {Lerp(from, to, at / length)}); });
}

// Passengers never sit down, and a lounge of empty seats would look deserted.
void SeatTravellers(Diorama& diorama, const Pose& row, unsigned& variant)
{
    Spread(Furnishing::kSeatsInRow, 0.8f * Furnishing::kSeatsInRow, [&](float x, unsigned) {
        // The number goes up for empty seats too and carries on into the next row, so no two seats
        // share one. About three seats in ten are taken.
        if (PickIndex(++variant, 9, 10) < 3)
            MoveTo(BuildSeatedTraveller(diorama.still(), variant), {row.ToWorld({x, 0, 0}), row.yaw});
    });
}

MeshPtr MeshOf(Furnishing::Kind kind, const SitePalette& palette)
{
    switch (kind)
    {
    case Furnishing::Kind::Seats:
        return SeatRow(Furnishing::kSeatsInRow, palette.accent);
    case Furnishing::Kind::Plant:
        return PottedPlant();
    case Furnishing::Kind::CafeTable:
        return CafeTable();
    case Furnishing::Kind::VendingMachine:
        return VendingMachine();
    case Furnishing::Kind::DepartureBoard:
        return DepartureBoard();
    case Furnishing::Kind::Carousel:
        // The carousel is returned after the switch, so that the function ends in a return on
        // every path. A kind without a case would come out as a carousel too.
        break;
    }
    return BaggageCarousel(Furnishing::kCarouselLength);
}

} // namespace

void DrawTerminal(Diorama& diorama, const AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    const SitePalette& palette = plan.layout.palette;
    DrawFloors(diorama, terminal, plan.layout);
    DrawQueueMats(diorama, terminal.checkIn, Palette::kBlue);
    DrawQueueMats(diorama, terminal.security, Palette::kPurple);
    DrawQueueMats(diorama, terminal.boarding, Palette::kOrange);
    const MeshPtr ornament = WallOrnament(plan.layout);
    for (const WallPlan& wall : terminal.walls)
        DrawWall(diorama, wall, plan.layout, ornament);

    std::map<Furnishing::Kind, MeshPtr> meshes;
    unsigned traveller = plan.layout.seed;
    for (const Furnishing& piece : terminal.furniture)
    {
        // A kind met for the first time gets a null pointer here, which is filled in through the
        // reference; later pieces of that kind reuse the mesh.
        MeshPtr& mesh = meshes[piece.kind];
        if (!mesh)
            mesh = MeshOf(piece.kind, palette);
        diorama.Put(mesh, piece.pose);
        if (piece.kind == Furnishing::Kind::Seats && terminal.pier.Contains(piece.pose.position))
            SeatTravellers(diorama, piece.pose, traveller);
    }
}

} // namespace Nimbo::Content
