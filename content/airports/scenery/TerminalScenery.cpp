#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/Details.h"

namespace Nimbo::Content {
namespace {

// Each section's floor has a tint of its own, so that the passengers' road can be read from afar.
void DrawFloors(Diorama& diorama, const TerminalPlan& terminal, const SitePalette& palette)
{
    const auto floor = [&](const Area& area, Color tint) {
        diorama.Fill(area.Grown(1.6f), Layer::Concrete, palette.paving, 1.2f);
        diorama.Fill(area, Layer::Asphalt, Lerp(palette.floor, tint, 0.16f));
        diorama.Chequer(area, Layer::Floor, 2.2f, Lerp(palette.floor, tint, 0.26f));
    };
    floor(terminal.checkIn.floor, Palette::Sand);
    floor(terminal.security.floor, Palette::Blue);
    floor(terminal.dutyFree.floor, Palette::Pink);
    floor(terminal.pier, Palette::Teal);
    floor(terminal.arrivals, Palette::Lime);

    const float x = terminal.arrivals.center().x;
    diorama.Arrow({{x, 0, terminal.arrivals.south + 2.6f}, Facing::South}, 2.4f, Palette::Green);
    diorama.Arrow({{x - 3, 0, terminal.arrivals.north - 1}, Facing::South}, 2.4f, Palette::Green);
}

void DrawQueueMats(Diorama& diorama, const HallPlan& hall, Color color)
{
    for (const DeskPlan& desk : hall.desks)
    {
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
    const auto place = mesh.At(wall.center(), eastwards ? Facing::North : Facing::East);
    mesh.Block({0, bottom, 0}, {length - 0.1f, top - bottom, 0.08f}, Palette::Glass);
    mesh.Block({0, top, 0}, {length, 0.16f, 0.26f}, frame);
    const int panes = std::max(1, SaturatingCast<int>(length / 3));
    for (int post = 0; post <= panes; ++post)
    {
        const float share = static_cast<float>(post) / static_cast<float>(panes) - 0.5f;
        mesh.Block({share * (length - 0.24f), bottom, 0}, {0.2f, top - bottom, 0.2f}, frame);
    }
}

void DrawWall(Diorama& diorama, const WallPlan& wall, const SitePalette& palette)
{
    switch (wall.kind)
    {
    case WallPlan::Kind::Low:
        diorama.Block(wall.area, -0.1f, 1.1f, palette.wall);
        diorama.Block(wall.area.Grown(0.1f), 1.1f, 1.3f, palette.accent);
        break;
    case WallPlan::Kind::Glazed:
        diorama.Block(wall.area, -0.1f, 0.8f, palette.wall);
        DrawGlazing(diorama, wall.area, 0.8f, 2.4f, palette.accent);
        break;
    case WallPlan::Kind::Partition:
        DrawGlazing(diorama, wall.area, 0, 1.3f, Palette::Steel);
        break;
    }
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
        break;
    }
    return BaggageCarousel(Furnishing::kCarouselLength);
}

} // namespace

void DrawTerminal(Diorama& diorama, const AirportPlan& plan)
{
    const TerminalPlan& terminal = plan.terminal;
    const SitePalette& palette = plan.layout.palette;
    DrawFloors(diorama, terminal, palette);
    DrawQueueMats(diorama, terminal.checkIn, Palette::Blue);
    DrawQueueMats(diorama, terminal.security, Palette::Purple);
    DrawQueueMats(diorama, terminal.boarding, Palette::Orange);
    for (const WallPlan& wall : terminal.walls)
        DrawWall(diorama, wall, palette);

    std::map<Furnishing::Kind, MeshPtr> meshes;
    for (const Furnishing& piece : terminal.furniture)
    {
        MeshPtr& mesh = meshes[piece.kind];
        if (!mesh)
            mesh = MeshOf(piece.kind, palette);
        diorama.Put(mesh, piece.pose);
    }
}

} // namespace Nimbo::Content
