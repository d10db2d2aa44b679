/*
 * Composes the meshes of an aircraft from its design and assembles them into scene objects. The
 * fuselage is a loft of rings, and the wing, engines, tail and gear take their places from the
 * same few measures, so a changed design moves them together. Most parts are drawn for the right
 * side and mirrored. Doorways, gear and propellers are separate meshes in a living aircraft,
 * whereas a parked one is a single mesh.
 */
#include "content/models/AircraftModel.h"

#include "content/models/Details.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;
using Engines = AircraftDesign::Engines;
using UpperDeck = AircraftDesign::UpperDeck;

// A tube of twelve facets. Its corners are counted upwards from the lower edge of the right side's upright facet.
class Fuselage
{
public:
    // Rings have to be added from nose to tail with falling Z, because SkinPoint searches them in
    // that order and ColorOf goes by their index.
    explicit Fuselage(const AircraftDesign& design) : _design(design)
    {
        const float r = design.radius;
        const float tail = design.nose - design.length;
        const float deck = design.upperDeck == UpperDeck::None ? 0 : 0.36f;
        // A hump has its raised roof only in front, so the rings near the tail get none.
        const float rearDeck = design.upperDeck == UpperDeck::Full ? deck : 0;
        const bool blunt = design.engines == Engines::NosePropeller;

        AddRing(design.nose, blunt ? 0.36f : 0.14f, -0.3);
        AddRing(design.nose - 0.2f * r, blunt ? 0.55f : 0.4f, -0.28);
        AddRing(design.nose - 0.7f * r, 0.68, -0.2, deck * 0.3f);
        AddRing(design.nose - 1.15f * r, 0.9, -0.07, deck * 0.55f);
        AddRing(design.nose - 1.8f * r, 1, 0, deck);
        // The first of these rings keeps the full roof and the second has none, so the hump slopes
        // down between 38% and 52% of the length. Both lie ahead of the next ring, which is at
        // 64%.
        if (design.upperDeck == UpperDeck::Hump)
        {
            AddRing(design.nose - 0.38f * design.length, 1, 0, deck);
            AddRing(design.nose - 0.52f * design.length, 1, 0);
        }
        AddRing(tail + 0.36f * design.length, 1, 0, rearDeck);
        AddRing(tail + 0.21f * design.length, 0.82, 0.15, rearDeck * 0.6f);
        AddRing(tail + 0.07f * design.length, 0.46, 0.4);
        AddRing(tail, 0.16, 0.55);
    }

    void Draw(MeshBuilder& mesh) const
    {
        mesh.Loft(_rings, [this](std::size_t ring, std::size_t side) { return ColorOf(ring, side); });
        mesh.Mirrored([&] {
            DrawWindows(mesh);
            DrawDoor(mesh, _design.livery.tail, 0.02);
            // The window in the door: its lift of 0.03 is more than the door's 0.02, or it would
            // be hidden.
            DrawPatch(mesh, _design.doorPlace().z, 0.3, 1.25, 1.65, kWindow, 0.03);
        });
    }

    // Two patches, since one must stay within a facet: 0 to 1 is the upright side, and from 1 on
    // the door bends inwards with the skin. A raised roof stretches that upper facet, so there the
    // door ends at 1.7 instead of 2.
    void DrawDoor(MeshBuilder& mesh, Color color, float lift) const
    {
        const float width = 0.45f + 0.3f * _design.radius;
        DrawPatch(mesh, _design.doorPlace().z, width, 0, 1, color, lift);
        DrawPatch(mesh, _design.doorPlace().z, width, 1, _design.upperDeck == UpperDeck::None ? 2 : 1.7f, color, lift);
    }

private:
    static constexpr int kSides = 12;
    // Lies between corner 3 at 75 degrees and corner 4 at 105.
    static constexpr int kTopFacet = 3;
    static constexpr std::size_t kWindscreenRing = 2;

    // All but `z` are in radii; `deck` lifts the roof.
    void AddRing(float z, float scale, float lift, float deck = 0)
    {
        MeshBuilder::Ring& ring = _rings.emplace_back();
        for (int corner = 0; corner < kSides; ++corner)
        {
            const float angle = glm::radians(30.f * static_cast<float>(corner) - 15);
            // The sine exceeds 0.5 at 45, 75, 105 and 135 degrees, so the deck raises corners 2 to
            // 5 and leaves the sides and the belly alone. At full scale without lift, corner 0 is
            // 0.26 radii below the axis, level with the door's sill.
            const float y = std::sin(angle) * scale + lift + (std::sin(angle) > 0.5f ? deck : 0);
            ring.emplace_back(std::cos(angle) * scale * _design.radius, _design.axisHeight() + y * _design.radius, z);
        }
    }

    Color ColorOf(std::size_t ring, std::size_t side) const
    {
        const AircraftDesign::Livery& livery = _design.livery;
        const int around = std::abs(static_cast<int>(side) - kTopFacet);
        // The shorter way round from the top facet: side 11 is 8 steps away in one direction but 4
        // in the other. Sides 0 and 6 come out as 3, the two upright ones.
        const int fromTop = std::min(around, kSides - around);
        // The tip of the nose and the last two sections; with n rings there are n - 1 sections,
        // the last being n - 2.
        if (ring == 0 || ring + 3 >= _rings.size())
            return livery.tail;
        // The windscreen spans the five facets around the top. It has to be tested before the
        // stripe and body colours, which would otherwise claim them.
        if (ring == kWindscreenRing && fromTop <= 2)
            return kWindow;
        if (fromTop == 3)
            return livery.stripe;
        return fromTop < 3 ? livery.body : livery.belly;
    }

    void DrawWindows(MeshBuilder& mesh) const
    {
        // Larger aircraft get larger windows that are further apart.
        const float pitch = 0.55f + 0.2f * _design.radius;
        const float last = _design.nose - 0.74f * _design.length;
        // The skin behind a hump is twisted, and would swallow windows that lay close to it.
        const float lift = _design.upperDeck == UpperDeck::Hump ? 0.09f : 0.025f;
        // Slightly ahead of the ring at 38% where the hump starts to fall, so upper windows are
        // placed under the full roof.
        const float humpEnd = _design.nose - 0.36f * _design.length;
        // Rounded down. With the door at 6.5, a nose at 10.3, a length of 20 and a radius of 1.9,
        // the row ends at -4.5 and the pitch is 0.93, which gives 11 windows.
        const int count = static_cast<int>((_design.doorPlace().z - last) / pitch);
        for (int i = 1; i <= count; ++i)
        {
            const float z = _design.doorPlace().z - 0.2f - pitch * static_cast<float>(i);
            const bool twoDecks =
                _design.upperDeck == UpperDeck::Full || (_design.upperDeck == UpperDeck::Hump && z > humpEnd);
            // With two decks the lower window is cut short at 1.38 to leave room for the upper one
            // from 1.65 to 1.9, all within the facet from corner 1 to 2.
            DrawPatch(mesh, z, pitch * 0.55f, 1.1, twoDecks ? 1.38f : 1.6f, kWindow, lift);
            if (twoDecks)
                DrawPatch(mesh, z, pitch * 0.55f, 1.65, 1.9, kWindow, lift);
        }
    }

    // A rectangle just off the skin, within one facet.
    void DrawPatch(MeshBuilder& mesh, float z, float width, float from, float to, Color color, float lift) const
    {
        // Moves the patch outwards, and half as far up, so that it does not coincide with the
        // skin. Patches that overlap need different lifts.
        const auto at = [&](float dz, float corner) { return SkinPoint(z + dz, corner) + Vec3{lift, lift / 2, 0}; };
        mesh.Face({at(-width / 2, from), at(-width / 2, to), at(width / 2, to), at(width / 2, from)}, color);
    }

    // The corner may be a fraction: 1.25 is a quarter of the way from corner 1 to corner 2. It has
    // to stay below 11, since the next corner is read as well.
    Vec3 SkinPoint(float z, float corner) const
    {
        // Finds the first ring that is not ahead of z. Starting at 1 leaves a ring before it, and
        // a z behind the tail stops at the last one.
        std::size_t aft = 1;
        while (aft + 1 < _rings.size() && _rings[aft][0].z > z)
            ++aft;
        const auto on = [corner](const MeshBuilder::Ring& ring) {
            const auto below = static_cast<std::size_t>(corner);
            return glm::mix(ring[below], ring[below + 1], glm::fract(corner));
        };
        const Vec3 a = on(_rings[aft - 1]);
        const Vec3 b = on(_rings[aft]);
        // Each ring lies at a single Z, so the share of the way between the two follows from Z
        // alone.
        return glm::mix(a, b, (a.z - z) / (a.z - b.z));
    }

    const AircraftDesign& _design;
    std::vector<MeshBuilder::Ring> _rings;
};

// A right-hand wing or tailplane. `along` runs from 0 at the root to 1 at the tip.
struct Aerofoil
{
    // The leading edge at X = 0, which for a wing is inside the fuselage.
    Vec3 root;
    float halfSpan;
    float rootChord;
    float tipChord;
    // Sweep and dihedral are in degrees, towards the tail and upwards.
    float sweep;
    float dihedral;

    Vec3 LeadingEdge(float along) const
    {
        // X grows by exactly the half span, so sweep does not shorten the wing. With a half span
        // of 10, a sweep of 30 and a dihedral of 6, the middle lies 5 out, 2.89 back and 0.53 up.
        return root + along * halfSpan * Vec3{1, std::tan(glm::radians(dihedral)), -std::tan(glm::radians(sweep))};
    }

    static MeshBuilder::Ring Section(Vec3 lead, float chord)
    {
        const auto at = [&](float back, float up) { return lead + chord * Vec3{0, up, -back}; };
        // Leading edge, two points on top, trailing edge and one point below. The order matters
        // for the colours: facet 2, from the second upper point to the trailing edge, carries the
        // flaps.
        return {at(0, 0), at(0.18, 0.07), at(0.74, 0.045), at(1, 0), at(0.25, -0.05)};
    }

    void Draw(MeshBuilder& mesh, Color color, Color flaps, Color tip) const
    {
        constexpr std::size_t kFlapFacet = 2;
        const auto section = [&](float along) {
            return Section(LeadingEdge(along), glm::mix(rootChord, tipChord, along));
        };
        // Same distance out as the tip, but shorter and set back, which rounds off the end.
        const Vec3 roundedTip = LeadingEdge(1) - Vec3{0, 0, 0.25f * tipChord};
        // Section 0 reaches to 82% of the half span; everything further out takes the tip's
        // colour.
        mesh.Loft(
            {section(0), section(0.82), section(0.96), Section(roundedTip, 0.65f * tipChord)},
            [&](std::size_t ring, std::size_t side) { return ring > 0 ? tip : (side == kFlapFacet ? flaps : color); });
    }
};

// The one source for the wing's place. Jets, propellers, the strut and the main gear all start
// from it, so they follow when the wing changes.
Aerofoil WingOf(const AircraftDesign& design)
{
    const AircraftDesign::Wing& wing = design.wing;
    const float height = design.axisHeight() + design.radius * (wing.high ? 0.92f : -0.55f);
    return {.root = {0, height, design.nose - design.length * (wing.high ? 0.35f : 0.34f)},
            .halfSpan = wing.span / 2,
            .rootChord = wing.chord,
            .tipChord = wing.chord * (wing.high ? 0.68f : 0.3f),
            .sweep = wing.sweep,
            .dihedral = wing.high ? 2.f : 6.f};
}

void DrawWing(MeshBuilder& mesh, const AircraftDesign& design)
{
    const Aerofoil wing = WingOf(design);
    wing.Draw(mesh, design.wing.high ? design.livery.body : kWhite, kCloud, design.livery.tail);
    if (design.wing.winglets)
    {
        // The frame holds until it leaves scope, so it needs a name though it is not used again.
        // Turned by 70 degrees about Z, its X axis points mostly upwards, and the winglet is drawn
        // as a small wing along it.
        const auto frame = mesh.At(wing.LeadingEdge(0.97), Vec3{0, 0, 70});
        const float chord = wing.tipChord;
        mesh.Loft(
            {Aerofoil::Section({0, 0, 0}, chord), Aerofoil::Section({0.8f * chord, 0, -0.7f * chord}, 0.45f * chord)},
            design.livery.tail);
    }
}

// Points along +Z and is about three radii long.
void DrawJet(MeshBuilder& mesh, Vec3 center, float radius, Color color)
{
    // From here on the measures are in radii of the jet. The second frame lays the Y axis of the
    // lathe along +Z, so positive Y below is the intake and negative Y the exhaust.
    const auto placed = mesh.At(center, 0, radius);
    const auto laidDown = mesh.At({0, 0, 0}, Vec3{90, 0, 0});
    mesh.Lathe({0, 0, 0}, {{0.66, -1.3}, {1, -0.2}, {1, 0.95}}, color, 10);
    mesh.Lathe({0, 0, 0}, {{1, 0.95}, {0.86, 1.25}}, kCloud, 10);
    // Just in front of the lip at 1.25, where it closes the opening with a dark face.
    mesh.Disc({0, 1.27, 0}, 0.7, kInk, 10);
    mesh.Cone({0, 1.27, 0}, {0, 1.5, 0}, 0.24, 0, kCloud, 5);
    mesh.Cone({0, -1.3, 0}, {0, -1.9, 0}, 0.48, 0.15, kSlate, 6);
}

void DrawWingJet(MeshBuilder& mesh, const AircraftDesign& design, float along, float radius)
{
    // The jet hangs 0.9 radii below the leading edge and 0.55 ahead of it; the box joins it to the
    // wing.
    const Vec3 lead = WingOf(design).LeadingEdge(along);
    DrawJet(mesh, lead + radius * Vec3{0, -0.9, 0.55}, radius, design.livery.engines);
    mesh.Box(lead, radius * Vec3{0.25, 0.5, 2}, kCloud);
}

// Where the propellers turn.
std::vector<Vec3> PropellerHubs(const AircraftDesign& design)
{
    // The drop of 0.3 radii matches the foremost ring of the fuselage, so the propeller sits at
    // the centre of the nose.
    if (design.engines == Engines::NosePropeller)
        return {{0, design.axisHeight() - 0.3f * design.radius, design.nose}};
    if (design.engines != Engines::WingPropellers)
        return {};
    const Vec3 hub = WingOf(design).LeadingEdge(0.42) + design.radius * Vec3{0, -0.2, 0.55};
    // The right-hand hub has to come first, as DrawEngines takes the front one for its nacelle.
    return {hub, {-hub.x, hub.y, hub.z}};
}

void DrawPropeller(MeshBuilder& mesh, const AircraftDesign& design)
{
    const auto scaled = mesh.At({0, 0, 0}, 0, 1.15f * design.radius);
    mesh.Cone({0, 0, 0}, {0, 0, 0.45}, 0.24, 0.05, kWhite, 6);
    const int blades = design.sizeClass == 0 ? 3 : 4;
    for (int blade = 0; blade < blades; ++blade)
    {
        // Multiplied before dividing, so the whole numbers are exact: 120 degrees for three blades
        // and 90 for four. The frame ends with each pass, so the angles do not add up.
        const auto turned = mesh.At({0, 0, 0.12}, Vec3{0, 0, 360 * blade / blades});
        mesh.Taper({0, 0, 0}, {0.12, 0.06}, {0.26, 0.05}, 0.8, kInk);
        mesh.Taper({0, 0.8, 0}, {0.26, 0.05}, {0.14, 0.04}, 0.22, kYellow);
    }
}

// The engines of the right side.
void DrawEngines(MeshBuilder& mesh, const AircraftDesign& design)
{
    const float r = design.radius;
    switch (design.engines)
    {
    case Engines::NosePropeller:
        // This engine has no nacelle, since the fuselage carries it; what is drawn is the strut
        // from the body to the wing.
        mesh.Beam({0.8f * r, design.axisHeight() - 0.4f * r, 0.5}, WingOf(design).LeadingEdge(0.5) - Vec3{0, 0, 0.6},
                  0.1, kCloud);
        break;
    case Engines::WingPropellers:
    {
        // Laid down like a jet, so the nacelle starts at the propeller's hub and runs 2.6 radii of
        // the fuselage backwards.
        const auto laidDown = mesh.At(PropellerHubs(design).front(), Vec3{90, 0, 0});
        const auto scaled = mesh.Scaled(Vec3{r});
        mesh.Lathe({0, 0, 0}, {{0.12, -2.6}, {0.46, -1.3}, {0.48, -0.35}, {0.3, 0}}, design.livery.engines);
        break;
    }
    case Engines::TailJets:
    {
        const Vec3 center{1.45f * r, design.axisHeight() + 0.5f * r, design.nose - 0.76f * design.length};
        DrawJet(mesh, center, 0.56f * r, design.livery.engines);
        mesh.Box(center - Vec3{0.6f * r, 0, 0}, r * Vec3{0.8, 0.16, 0.9}, kCloud);
        break;
    }
    case Engines::WingJets:
    // The third jet is on the centre line and is drawn by DrawTail. Here it would be mirrored and
    // thus drawn twice.
    case Engines::WingAndFinJets:
        DrawWingJet(mesh, design, 0.4, 0.5f * r);
        break;
    case Engines::FourJets:
        DrawWingJet(mesh, design, 0.36, 0.4f * r);
        DrawWingJet(mesh, design, 0.62, 0.4f * r);
        break;
    }
}

// Lies flat, with the top of the fin towards -X and the nose towards +Z.
void DrawMark(MeshBuilder& mesh, const AircraftDesign::Livery& livery)
{
    switch (livery.mark)
    {
    case AircraftDesign::Mark::Sun:
        mesh.Disc({0, 0, 0}, 0.12, livery.emblem, 8);
        // One ray just outside the disc, repeated eight times round the centre.
        Around(mesh, 8, [&] { mesh.Face({{-0.04, 0, 0.145}, {0, 0, 0.225}, {0.04, 0, 0.145}}, livery.emblem); });
        break;
    case AircraftDesign::Mark::Cloud:
        mesh.Disc({-0.03, 0, 0}, 0.13, livery.emblem, 8);
        mesh.Disc({0.04, 0, -0.13}, 0.09, livery.emblem, 8);
        mesh.Disc({0.04, 0, 0.14}, 0.09, livery.emblem, 8);
        // Fills the flat lower edge between the three discs.
        mesh.Tile({0.08, 0, 0}, {0.086, 0.27}, livery.emblem);
        break;
    case AircraftDesign::Mark::Chevrons:
        for (const float z : {-0.2f, 0.0f})
            mesh.Polygon({{-0.17, z}, {0, z + 0.13f}, {0.17, z}, {0.17, z + 0.11f}, {0, z + 0.24f}, {-0.17, z + 0.11f}},
                         0, livery.emblem);
        break;
    }
}

void DrawTail(MeshBuilder& mesh, const AircraftDesign& design)
{
    const float r = design.radius;
    const AircraftDesign::Livery& livery = design.livery;
    // The height of 0.55 radii is that of the fuselage's last ring, so the fin grows out of the
    // tip of the tail.
    const Vec3 end{0, design.axisHeight() + 0.55f * r, design.nose - design.length};
    // The fin is drawn in units of its own height.
    const float size = 0.9f + 0.165f * design.length;
    {
        // Has its own block so that the scale ends here; the jet and the tailplane below are
        // placed in metres. A length of 20 gives a fin 4.2 high.
        const auto fin = mesh.At(end, 0, size);
        mesh.ExtrudeProfile({{0.16, 0}, {0, 0.94}, {0.04, 1}, {0.34, 1}, {0.42, 0.94}, {0.98, 0.22}, {1.4, 0}}, 0.07,
                            livery.tail);
        mesh.Mirrored([&] {
            // Stands the flat mark upright, with its -X turned to the top of the fin. At 0.04 it
            // lies just off the surface, as the fin is 0.07 thick and reaches 0.035 to each side.
            const auto side = mesh.At({0.04, 0.54, 0.39}, Vec3{0, 0, -90});
            DrawMark(mesh, livery);
        });
    }
    if (design.engines == Engines::WingAndFinJets)
        DrawJet(mesh, end + Vec3{0, 0.72f * r, 1.02f * size}, 0.48f * r, kWhite);

    // A high tailplane starts at the fin's top edge, a low one near its foot and further forward.
    const Vec3 root = end + size * (design.highTail ? Vec3{0, 1, 0.5} : Vec3{0, -0.02, 0.72});
    const float chord = size * (design.highTail ? 0.5f : 0.62f);
    // A fifth of the wing's span to each side: a span of 20 gives a tailplane 8 wide, swept 8
    // degrees more than the wing.
    const Aerofoil plane{root, 0.2f * design.wing.span, chord, 0.5f * chord, design.wing.sweep + 8, 4};
    mesh.Mirrored([&] { plane.Draw(mesh, kWhite, kCloud, livery.tail); });
}

void DrawBody(MeshBuilder& mesh, const AircraftDesign& design)
{
    Fuselage(design).Draw(mesh);
    DrawTail(mesh, design);
    // Wing and engines draw the right side alone, so the mirroring happens here. Fuselage and tail
    // mirror their own details and must stay outside.
    mesh.Mirrored([&] {
        DrawWing(mesh, design);
        DrawEngines(mesh, design);
    });
}

void DrawGear(MeshBuilder& mesh, const AircraftDesign& design)
{
    const float r = design.radius;
    const float wheel = 0.18f + 0.15f * r;
    // The wheel's centre is as high as its radius, so it touches the ground at Y = 0. The leg
    // leans inwards, to 70% of its X, and ends inside the fuselage.
    const auto leg = [&](float x, float z) {
        mesh.Beam({x, wheel, z}, {x * 0.7f, design.axisHeight() - 0.5f * r, z}, wheel * 0.5f, kSteel);
        mesh.Cylinder({x - wheel * 0.6f, wheel, z}, {x + wheel * 0.6f, wheel, z}, wheel, kInk);
    };
    // The nose leg is on the centre line and therefore not mirrored.
    leg(0, design.nose - 1.5f * r);
    const float z = WingOf(design).root.z - 0.7f * design.wing.chord;
    mesh.Mirrored([&] {
        leg(1.15f * r, z);
        // The large classes get a second wheel on each side, 2.1 wheel radii ahead, which leaves a
        // small gap between the two.
        if (design.sizeClass >= 3)
            leg(1.15f * r, z + 2.1f * wheel);
    });
}

} // namespace

// The parts that are shown, hidden or turned separately get their own mesh. The doorway's lift of
// 0.05 puts its dark face in front of the painted door and its window, so showing it makes the
// door look open.
AircraftMeshes ComposeAircraft(const AircraftDesign& design)
{
    return {.body = Compose([&](MeshBuilder& mesh) { DrawBody(mesh, design); }),
            .doorways = Compose(
                [&](MeshBuilder& mesh) { mesh.Mirrored([&] { Fuselage(design).DrawDoor(mesh, kInk, 0.05); }); }),
            .gear = Compose([&](MeshBuilder& mesh) { DrawGear(mesh, design); }),
            .propeller = Compose([&](MeshBuilder& mesh) { DrawPropeller(mesh, design); })};
}

AircraftModel BuildAircraft(SceneObject& parent, const AircraftDesign& design)
{
    // Composes new meshes on each call; to build several aircraft of one design, compose once and
    // use the overload below.
    return BuildAircraft(parent, design, ComposeAircraft(design));
}

AircraftModel BuildAircraft(SceneObject& parent, const AircraftDesign& design, const AircraftMeshes& meshes)
{
    SceneObject& root = AddPart(parent, design.name, meshes.body);
    AircraftModel model{
        .root = root, .door = AddPart(root, "Door", meshes.doorways), .gear = AddPart(root, "Gear", meshes.gear)};
    // Starts with closed doors; activating this object opens them to the eye.
    model.door.SetActive(false);

    // Every hub shares one mesh. For designs with jets the list stays empty.
    for (const Vec3 hub : PropellerHubs(design))
        model.propellers.push_back(&AddPart(root, "Propeller", meshes.propeller, hub));
    return model;
}

// Bakes the gear and the propellers into the body, without doorways, so the result cannot be
// animated part by part.
MeshPtr ParkedAircraft(const AircraftDesign& design)
{
    MeshBuilder mesh;
    DrawBody(mesh, design);
    DrawGear(mesh, design);
    for (const Vec3 hub : PropellerHubs(design))
    {
        // Turned a little, so that no blade stands exactly upright.
        const auto frame = mesh.At(hub, Vec3{0, 0, 20});
        DrawPropeller(mesh, design);
    }
    return mesh.Build();
}

} // namespace Nimbo::Content
