/*
 * Draws the terminal's furniture, from belts and counters to complete shops. Local helpers draw
 * common parts into whatever frame is open on the MeshBuilder, and the public functions place them
 * and return the finished mesh. Tables, plants, departure boards and door leaves take no options
 * and are built once and shared; pieces that depend on a colour, size or number are built on each
 * call. Frames last to the end of their scope, so the order of drawing and the inner blocks
 * matter.
 */
#include "content/models/Furniture.h"

#include "content/models/Details.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

void DrawBelt(MeshBuilder& mesh, float length, float rise = 0)
{
    constexpr float kTop = kBeltHeight;
    // Stops 0.02 below the belt's surface so that the strips drawn next stay visible. The
    // underside rises with the top, which keeps the body equally thick along a slope.
    mesh.ExtrudeProfile({{0, 0}, {0, kTop - 0.02f}, {length, kTop - 0.02f + rise}, {length, rise}}, 1, kSteel);
    Along(length, 0.5, [&](float from, float to, unsigned index) {
        // Height grows in proportion to z: with a length of 4 and a rise of 2, the point at z = 1
        // is 0.5 higher. The length must therefore be above 0.
        const auto edge = [&](float x, float z) { return Vec3{x, kTop + rise * z / length, z}; };
        mesh.Face({edge(-0.4, from), edge(-0.4, to), edge(0.4, to), edge(0.4, from)},
                  index % 2 == 0 ? kInk : Shade(kInk, 1.08));
    });
}

// A cover that a belt runs through along Z.
void DrawHood(MeshBuilder& mesh, Vec3 base, float depth, Color color)
{
    const auto frame = mesh.At(base);
    mesh.BevelledBox({0, 0.8, 0}, {1.2, 1.4, depth}, 0.14, color);
    // Hangs flaps at both the entrance and the exit. They are 0.25 wide at a spacing of 0.28,
    // which leaves narrow gaps.
    Around(mesh, 2, [&] {
        DrawWindowRow(mesh, {0, kBeltHeight + 0.38f, depth / 2 + 0.015f}, 0.84, 3, {0.25, 0.76}, kInk);
    });
}

// Faces the staff, at -Z.
void DrawMonitor(MeshBuilder& mesh, Vec3 base)
{
    // The screen is drawn on +Z like other panels, and this half turn makes it face -Z.
    const auto frame = mesh.At(base, 180);
    mesh.Block({0, 0, 0}, {0.5, 0.4, 0.08}, kInk);
    mesh.Panel({0, 0.23, 0.055}, {0.42, 0.26}, Paint::Glowing(kSky, 0.5));
}

void DrawCounter(MeshBuilder& mesh, Vec3 base, float width, Color color, Color top = kWhite)
{
    mesh.Taper(base, {width - 0.2f, 0.55}, {width - 0.1f, 0.7}, 0.82, color);
    // The top surface is at 0.82 + 0.12 = 0.94, the height at which callers set down monitors and
    // goods. Change them together.
    mesh.Block(base + Vec3{0, 0.82, 0}, {width, 0.12, 0.82}, top);
    mesh.Block(base + Vec3{0, 0.45, 0}, {width - 0.1f, 0.12, 0.68}, top);
}

// Two posts and a lintel that a figure fits through.
void DrawPortal(MeshBuilder& mesh, Vec3 base, Color posts, Color lintel)
{
    const auto frame = mesh.At(base);
    // The posts' inner faces are at 0.75 - 0.11 = 0.64, leaving a passage 1.28 wide, the width of
    // the floor tile below.
    mesh.Mirrored([&] { mesh.Block({0.75, 0, 0}, {0.22, 2.2, 0.5}, posts); });
    // Overlaps the posts by 0.06 and ends at 2.5, where the security lamp and the gate sign are
    // placed.
    mesh.BevelledBox({0, 2.32, 0}, {1.85, 0.36, 0.62}, 0.08, lintel);
    mesh.Tile({0, 0.03, 0}, {1.28, 1.4}, Shade(lintel, 1.45));
}

Color ColorOf(ShopKind kind)
{
    // Indexed by the enumerator's value, so the colours must keep the order of ShopKind. A kind
    // without a colour makes at() throw.
    return std::array{kOrange, kPink, kTeal, kPurple}.at(static_cast<std::size_t>(kind));
}

// One article of the kind that the shop sells, about 0.4 high.
void DrawArticle(MeshBuilder& mesh, ShopKind kind, Vec3 base, unsigned variant)
{
    // The kind serves as the trait, so equal variants need not have equal colours in different
    // shops.
    const Color color = Pick(kBrightColors, variant, static_cast<unsigned>(kind));
    switch (kind)
    {
    case ShopKind::Cafe:
        mesh.Taper(base, {0.2, 0.2}, {0.32, 0.32}, 0.3, Pick(std::array{kCream, kPink, kBark, kWhite}, variant));
        break;
    case ShopKind::Perfume:
        mesh.Taper(base, {0.32, 0.26}, {0.1, 0.1}, 0.42, Shade(color, 1.25));
        break;
    case ShopKind::Books:
        mesh.Block(base, {0.42, variant % 2 == 0 ? 0.44 : 0.34, 0.26}, color);
        break;
    case ShopKind::Gifts:
        mesh.Block(base, {0.36, 0.32, 0.34}, color);
        // Lies 0.015 above the box so that the ribbon does not share a plane with its lid.
        mesh.Tile(base + Vec3{0, 0.335, 0}, {0.09, 0.34}, kWhite);
        break;
    }
}

// The giant article on the roof that tells the shops apart.
void DrawShopEmblem(MeshBuilder& mesh, ShopKind kind)
{
    switch (kind)
    {
    case ShopKind::Cafe:
        mesh.Lathe({0, 0, 0}, {{0.62, 0}, {0.62, 0.08}, {0.3, 0.08}, {0.48, 0.4}, {0.5, 0.8}}, kWhite);
        mesh.Disc({0, 0.815, 0}, 0.4, kBark, 8);
        mesh.Box({0.58, 0.5, 0}, {0.3, 0.34, 0.12}, kWhite);
        break;
    case ShopKind::Perfume:
        mesh.Sphere({0, 0.36, 0}, {0.52, 0.42, 0.36}, kPurple);
        mesh.Cylinder({0, 0.7, 0}, {0, 1.05, 0}, 0.16, kYellow, 6);
        break;
    case ShopKind::Books:
        // The offsets -0.24, 0 and 0.24 become feet at 0, 0.24 and 0.48, so books 0.24 thick stack
        // without gaps. The same offsets twist them by -16.8, 0 and 16.8 degrees.
        Spread(3, 0.72, [&](float y, unsigned index) {
            const auto book = mesh.At({0, y + 0.24f, 0}, 70 * y);
            mesh.Block({0, 0, 0}, {1.1, 0.24, 0.75}, std::array{kRed, kYellow, kBlue}[index]);
            mesh.Panel({0, 0.12, 0.39}, {1, 0.14}, kWhite);
        });
        break;
    case ShopKind::Gifts:
        mesh.Block({0, 0, 0}, {0.8, 0.7, 0.8}, kRed);
        Around(mesh, 2, [&] { mesh.Taper({0, 0.7, 0}, {0.05, 0.16}, {0.3, 0.2}, 0.24, kYellow, {0.2, 0}); });
        // The two ribbons differ in height by 0.01, so their tops do not coincide where they
        // cross.
        mesh.Block({0, 0, 0}, {0.18, 0.73, 0.84}, kYellow);
        mesh.Block({0, 0, 0}, {0.84, 0.72, 0.18}, kYellow);
        break;
    }
}

void DrawShop(MeshBuilder& mesh, ShopKind kind)
{
    const Color color = ColorOf(kind);
    mesh.Block({0, 0, -1.35}, {4.3, 2.3, 0.3}, kCream);
    mesh.Panel({0, 1.15, -1.18}, {4, 2.3}, Paint::Glowing(kCream, 0.4));
    mesh.Mirrored([&] { mesh.Block({2.1, 0, -1.05}, {0.24, 2.32, 0.94}, color); });
    for (const unsigned shelf : {0U, 1U})
    {
        const float y = 0.55f + 0.68f * static_cast<float>(shelf);
        mesh.Block({0, y, -0.95}, {4, 0.08, 0.55}, Paint::Glowing(kWhite, 0.4));
        Spread(6, 3.6, [&](float x, unsigned index) {
            // The lower shelf uses variants 0 to 5 and the upper 7 to 12, so the upper row does
            // not repeat the lower one's numbers.
            DrawArticle(mesh, kind, {x, y + 0.08f, -0.95}, index + 7 * shelf);
        });
    }
    // Seven stripes, each 4.4 / 7 wide, join into one awning, and the odd count gives both ends
    // the shop's colour.
    Spread(7, 4.4, [&](float x, unsigned index) {
        const auto stripe = mesh.At({x, 2.3, 0});
        mesh.ExtrudeProfile({{-1.5, 0}, {-1.5, 0.3}, {-0.9, 0.3}, {-0.35, 0.08}, {-0.35, -0.12}}, 4.4f / 7,
                            index % 2 == 0 ? color : kWhite);
    });
    DrawCounter(mesh, {0, 0, 1.05}, 3.2, color, kCream);
    DrawMonitor(mesh, {0.9, 0.94, 1.05});
    // Shifted to -1.125 and -0.675, clear of the monitor at 0.9.
    Spread(2, 0.9, [&](float x, unsigned index) { DrawArticle(mesh, kind, {x - 0.9f, 0.94, 1.05}, index + 20); });
    // The awning's top is at 2.3 + 0.3 = 2.6, so the emblem stands on it. This frame lasts until
    // the function ends, so anything drawn after it would move to the roof too.
    const auto roof = mesh.At({0, 2.6, -1.15});
    DrawShopEmblem(mesh, kind);
}

} // namespace

MeshPtr CheckInDesk(Color accent)
{
    MeshBuilder mesh;
    DrawCounter(mesh, {-0.5, 0, 0.7}, 1.9, accent);
    DrawMonitor(mesh, {-0.95, 0.94, 0.7});
    DrawHood(mesh, {1, 0, -0.8}, 0.8, kCloud);
    mesh.Beam({-1.35, 0, -1}, {-1.35, 2, -1}, 0.12, kSteel);
    mesh.Block({-0.95, 1.9, -1}, {1.1, 0.66, 0.14}, accent);
    {
        // The enclosing block ends this frame before the belt is placed; without it the belt would
        // be positioned relative to the sign.
        const auto sign = mesh.At({-0.95, 2.23, -1});
        Around(mesh, 2, [&] {
            mesh.Panel({0, -0.04, 0.085}, {0.5, 0.32}, kWhite);
            mesh.Panel({0, 0.16, 0.085}, {0.2, 0.08}, kWhite);
        });
    }
    // The hood reaches from -1.2 to -0.4, so the belt's start at -0.6 is hidden inside it.
    const auto belt = mesh.At({1, 0, -0.6});
    DrawBelt(mesh, 1.8);
    return mesh.Build();
}

MeshPtr SecurityLane(Color accent)
{
    MeshBuilder mesh;
    DrawPortal(mesh, kSecurityArch, kCloud, accent);
    mesh.Taper(kSecurityArch + Vec3{0, 2.5, 0}, {0.36, 0.3}, {0.24, 0.2}, 0.2, Paint::Glowing(kLime, 0.7));
    DrawHood(mesh, {1, 0, 0}, 1.5, kWhite);
    // Slightly wider and higher than the hood, so it shows as a band around it.
    mesh.Block({1, 0.95, 0}, {1.23, 0.58, 0.4}, accent);
    DrawMonitor(mesh, {1.2, 1.5, -0.45});
    // A belt 4 long starting at -2 runs equally far out of both ends of the hood.
    const auto belt = mesh.At({1, 0, -2});
    DrawBelt(mesh, 4);
    return mesh.Build();
}

MeshPtr BoardingDesk(int number, Color accent)
{
    MeshBuilder mesh;
    DrawPortal(mesh, kBoardingPortal, kWhite, accent);
    DrawCounter(mesh, {1, 0, 0.35}, 1.4, accent);
    DrawMonitor(mesh, {1.2, 0.94, 0.35});
    const auto sign = mesh.At(kBoardingPortal + Vec3{0, 2.5, 0});
    mesh.Block({0, 0, 0}, {1, 0.85, 0.16}, kInk);
    // A digit takes 4 × 0.12 = 0.48 of width, so two fit the sign, which is 1 wide, and three
    // would overhang it.
    Around(mesh, 2, [&] { DrawNumber(mesh, {0, 0.43, 0.095}, 0.6, number, Paint::Glowing(kYellow, 0.5)); });
    return mesh.Build();
}

MeshPtr Shop(ShopKind kind)
{
    return Compose([kind](MeshBuilder& mesh) { DrawShop(mesh, kind); });
}

MeshPtr Boutique(ShopKind kind)
{
    MeshBuilder mesh;
    mesh.Polygon(MeshBuilder::RoundedRectangle({8, 7}, 0.8, 2), 0.03, Shade(ColorOf(kind), 1.6));
    for (const float x : {-3.1f, 3.1f})
    {
        {
            // This frame has to close before the side frame opens, or the counter would be placed
            // relative to the plant.
            const auto corner = mesh.At({x, 0, -2.7});
            mesh.Append(*PottedPlant());
        }
        const auto side = mesh.At({x, 0, 1.2}, 90);
        if (kind == ShopKind::Cafe)
        {
            // A café has tables where the other shops have counters. Leaving the iteration early
            // still closes the side frame.
            mesh.Append(*CafeTable());
            continue;
        }
        DrawCounter(mesh, {0, 0, 0}, 2.8, kWhite, ColorOf(kind));
        Spread(4, 2.5, [&](float at, unsigned index) {
            // The sides start from variants 30 and 40, so their goods differ from each other and
            // from those in DrawShop.
            DrawArticle(mesh, kind, {at, 0.94, 0}, index + (x < 0 ? 30 : 40));
        });
    }
    // Puts the back of the shop's wall at -2 - 1.5 = -3.5, the rear edge of the floor.
    const auto back = mesh.At({0, 0, -2});
    DrawShop(mesh, kind);
    return mesh.Build();
}

MeshPtr BaggageCarousel(float length)
{
    constexpr float kRadius = 1.8f;
    // A length of 8 leaves 4.4 between the round ends. Lengths below 3.7 are drawn as 3.7, because
    // the straight part is kept at 0.1 or more.
    const float straight = std::max(length - 2 * kRadius, 0.1f);
    // The corner radius is half the width, which rounds the ends fully. Sharing one straight part
    // keeps the ovals evenly spaced inside each other.
    const auto oval = [straight](float radius) {
        return MeshBuilder::RoundedRectangle({2 * radius, 2 * radius + straight}, radius, 3);
    };

    MeshBuilder mesh;
    mesh.Extrude(oval(kRadius), 0, kBeltHeight - 0.04f, kSteel);
    mesh.Polygon(oval(kRadius - 0.12f), kBeltHeight - 0.02f, kInk);
    mesh.Mirrored([&] {
        // A straight part of 4.4 gets 6 slats a side, about 0.73 apart; the shortest carousel gets
        // none.
        Spread(static_cast<int>(straight / 0.7f), straight, [&](float z, unsigned) {
            mesh.Tile({kCarouselRadius, kBeltHeight, z}, {0.84, 0.08}, kSlate);
        });
    });
    mesh.Extrude(oval(0.78), kBeltHeight - 0.04f, 0.85, kYellow);
    mesh.Polygon(oval(0.55), 0.87, kCream);
    mesh.Beam({0, 0.85, 0}, {0, 1.8, 0}, 0.14, kSteel);
    mesh.Block({0, 1.7, 0}, {1.2, 0.75, 0.2}, kInk);
    Around(mesh, 2, [&] { mesh.Panel({0, 2.08, 0.115}, {1, 0.55}, Paint::Glowing(kSky, 0.4)); });
    return mesh.Build();
}

MeshPtr ConveyorBelt(float length, float rise)
{
    MeshBuilder mesh;
    DrawBelt(mesh, length, rise);
    if (rise > 0)
        mesh.Block({0, 0, 0.85f * length}, {0.7, 0.85f * rise + 0.1f, 0.2}, kSlate);
    return mesh.Build();
}

SlidingDoorModel BuildSlidingDoor(SceneObject& parent, Color accent)
{
    MeshBuilder frame;
    frame.Mirrored([&] { frame.Block({1.55, 0, 0}, {0.3, 2.5, 0.34}, kWhite); });
    frame.BevelledBox({0, 2.68, 0}, {3.5, 0.44, 0.46}, 0.08, accent);

    const auto leaf = [](float side) {
        MeshBuilder mesh;
        const auto mirror = mesh.Scaled({side, 1, 1});
        // Reaches from 0.04 to 1.4, where the post begins. Both leaves keep their origin at the
        // middle of the doorway, so an offset of 0 is closed.
        mesh.Block({0.72, 0.2, 0}, {1.36, 2.3, 0.05}, kGlass);
        mesh.Block({0.72, 0, 0}, {1.36, 0.2, 0.09}, kSteel);
        mesh.Block({0.04, 0, 0}, {0.08, 2.5, 0.1}, kSteel);
        return mesh.Build();
    };
    // The leaves do not use the accent, so doors of any colour share them; the frame is built for
    // each door.
    static const MeshPtr left = leaf(-1), right = leaf(1);
    SceneObject& root = AddPart(parent, "Sliding door", frame.Build());
    return {.root = root, .left = AddPart(root, "Left", left), .right = AddPart(root, "Right", right)};
}

MeshPtr SeatRow(int seats, Color color)
{
    const float length = 0.8f * static_cast<float>(seats);
    MeshBuilder mesh;
    // The support is 0.3 shorter than the row, so at least one seat is needed for a positive
    // length.
    mesh.Block({0, 0, -0.05}, {length - 0.3f, 0.3, 0.3}, kSlate);
    Spread(seats, length, [&](float x, unsigned) {
        mesh.Block({x, 0.3, 0.03}, {0.68, 0.16, 0.66}, color);
        mesh.Taper({x, 0.3, -0.26}, {0.7, 0.2}, {0.58, 0.12}, 0.7, color, {0, -0.1});
    });
    return mesh.Build();
}

MeshPtr CafeTable()
{
    static const MeshPtr table = Compose([](MeshBuilder& mesh) {
        mesh.Beam({0, 0, 0}, {0, 0.7, 0}, 0.16, kSlate);
        mesh.Cylinder({0, 0.7, 0}, {0, 0.8, 0}, 0.58, kWhite);
        DrawArticle(mesh, ShopKind::Cafe, {0.15, 0.8, 0.1}, 1);
        mesh.Mirrored([&] { mesh.Cone({0.88, 0, 0}, {0.88, 0.48, 0}, 0.18, 0.28, kOrange, 6); });
    });
    return table;
}

MeshPtr PottedPlant()
{
    static const MeshPtr plant = Compose([](MeshBuilder& mesh) {
        mesh.Cone({0, 0, 0}, {0, 0.5, 0}, 0.28, 0.4, kBrick, 6);
        mesh.Sphere({0, 0.9, 0}, {0.56, 0.46, 0.56}, kGreen, 6, 3);
        mesh.Sphere({0.06, 1.38, 0}, {0.38, 0.34, 0.38}, kLime, 5, 3);
    });
    return plant;
}

MeshPtr DepartureBoard()
{
    static const MeshPtr board = Compose([](MeshBuilder& mesh) {
        mesh.Mirrored([&] { mesh.Block({1.1, 0, 0}, {0.16, 1.5, 0.16}, kSteel); });
        mesh.BevelledBox({0, 2.3, 0}, {3, 1.8, 0.3}, 0.08, kInk);
        // Rows are numbered from the bottom up. Subtracting half the name's length starts names of
        // 0.8, 1 and 1.25 at the same x of 0.7, since reading runs towards -X.
        const auto row = [&](float offset, unsigned index) {
            const float y = 2.13f + offset;
            const float name = Pick(std::array{0.8f, 1.f, 1.25f}, index);
            mesh.Panel({1.05, y, 0.165}, {0.4, 0.16}, Paint::Glowing(kYellow, 0.4));
            mesh.Panel({0.7f - name / 2, y, 0.165}, {name, 0.16}, Paint::Glowing(kWhite, 0.3));
            mesh.Panel({-1.03, y, 0.165}, {0.45, 0.16}, Paint::Glowing(index == 1 ? kRed : kLime, 0.4));
        };
        Around(mesh, 2, [&] {
            mesh.Panel({0, 2.92, 0.165}, {2.7, 0.26}, kBlue);
            Spread(4, 1.16, row);
        });
    });
    return board;
}

MeshPtr VendingMachine(Color color)
{
    MeshBuilder mesh;
    mesh.BevelledBox({0, 1, 0}, {1.1, 2, 0.8}, 0.07, color);
    mesh.Panel({0.1, 1.25, 0.412}, {0.68, 1.1}, Paint::Glowing(Shade(kSky, 1.5), 0.3));
    mesh.Panel({0.1, 0.38, 0.412}, {0.68, 0.22}, kInk);
    // The remainder is the column and the quotient the row: can 5 is at column 2, row 1, or x =
    // 0.31, y = 1.25. Its z of 0.425 is in front of the lit panel at 0.412.
    for (unsigned can = 0; can < 9; ++can)
        mesh.Panel(Vec3{-0.11, 0.92, 0.425} + Vec3{0.21, 0.33, 0} * Vec3{can % 3, can / 3, 0}, {0.13, 0.22},
                   Pick(kBrightColors, can));
    return mesh.Build();
}

} // namespace Nimbo::Content
