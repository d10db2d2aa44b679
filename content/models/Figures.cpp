/*
 * Builds people and their luggage from meshes that are composed once, on first use, and then
 * shared. The meshes name tint slots instead of fixed colours for clothes, skin and hair, and
 * Dress fills those slots on each figure's own renderer. BuildFigure assembles the scene objects
 * for passengers and staff alike, adding the walk and the places where luggage is held. The
 * variant number reaches PickIndex with a different trait for each feature, so a figure can be
 * rebuilt identically from its number.
 */
#include "content/models/Figures.h"

#include "content/models/Details.h"
#include "content/models/WalkCycle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

// A crowd shares a few meshes, and gets its variety from these tints.
enum TintSlot
{
    // These values serve both as tint slots and as traits for Pick. Starting at 1 leaves trait 0
    // for the choice of body, and 5 to 7 are taken further down; a shared trait would tie two
    // features together.
    Top = 1,
    Trousers,
    Skin,
    Hair
};

constexpr std::array kSkins{Color::Hex(0xFFDCC0), Color::Hex(0xF5C49C), Color::Hex(0xDDA172), Color::Hex(0xB57A4E),
                            Color::Hex(0x82553A)};
constexpr std::array kHairs{Color::Hex(0x3A2E32), Color::Hex(0x5C3B28), Color::Hex(0x8F5A30),
                            Color::Hex(0xEDBE55), Color::Hex(0xCE6430), Color::Hex(0xD5D7DE)};
constexpr std::array kTrousers{kNavy, kInk, kSlate, kWindow, kBark, kSand};

// Heights about which the legs and arms swing.
constexpr float kHip = 0.56f;
constexpr float kShoulder = 1.1f;

// Six-sided, with a flat to the front.
void DrawTurned(MeshBuilder& mesh, const MeshBuilder::Outline& profile, Paint paint, float depth = 1)
{
    // The flattening is the outer frame, so it acts along the figure's own Z after the turn. In
    // the opposite order it would squash the hexagon askew.
    const auto flattened = mesh.Scaled({1, 1, depth});
    const auto turned = mesh.At({0, 0, 0}, 30);
    mesh.Lathe({0, 0, 0}, profile, paint, 6);
}

void DrawHead(MeshBuilder& mesh)
{
    // Swapping the circle's coordinates turns the hexagon so that a flat, not a corner, faces +Z.
    const auto ring = [](float radius, float y) {
        MeshBuilder::Ring points;
        for (const Vec2 point : MeshBuilder::Circle(radius, 6))
            points.emplace_back(point.y, y, point.x);
        return points;
    };
    // The last side is the face, and its neighbours are the cheeks.
    mesh.Loft({ring(0.22, 1.14), ring(0.35, 1.32), ring(0.35, 1.63), ring(0.22, 1.8)},
              [](std::size_t band, std::size_t side) {
                  // Band 2 is the crown, and sides 1 to 3 are the back of the head. That leaves
                  // side 5, the face, and its neighbours 4 and 0 as skin below the crown.
                  return Paint::Tinted(band == 2 || (side >= 1 && side <= 3) ? Hair : Skin);
              });
    // The face lies at 0.35 times the cosine of 30 degrees, about 0.303, so the eyes at 0.31 sit
    // just in front of it.
    DrawWindowRow(mesh, {0, 1.46, 0.31}, 0.42, 2, {0.07, 0.11}, kInk);
}

void DrawLimbs(MeshBuilder& mesh, float side, Paint legs)
{
    const auto mirrored = mesh.Scaled({side, 1, 1});
    // The arm below gets the opposite sign, so it swings against the leg of the same side. The
    // leg's top reaches 0.05 above the pivot, inside the torso, which hides the joint.
    mesh.Swinging(kHip, side, [&] {
        mesh.Beam({0.14, 0.04, 0}, {0.14, kHip + 0.05f, 0}, 0.2, legs);
        mesh.Taper({0.14, 0, 0.05}, {0.22, 0.34}, {0.22, 0}, 0.26, kInk, {0, -0.16});
    });
    mesh.Swinging(kShoulder, -side, [&] {
        mesh.Beam({0.25, kShoulder, 0}, {0.39, 0.7, 0}, 0.17, Paint::Tinted(Top));
        mesh.Cone({0.385, 0.72, 0}, {0.43, 0.5, 0}, 0.12, 0, Paint::Tinted(Skin), 4);
    });
}

void DrawPerson(MeshBuilder& mesh, bool dress = false)
{
    DrawHead(mesh);
    // A dress starts lower and wider, at 0.36 instead of 0.52, and the legs then take the skin
    // tint.
    DrawTurned(mesh, {{dress ? 0.44 : 0.35, dress ? 0.36 : 0.52}, {0.29, 1.16}}, Paint::Tinted(Top), 0.78);
    for (const float side : {-1.0f, 1.0f})
        DrawLimbs(mesh, side, Paint::Tinted(dress ? Skin : Trousers));
}

// The same build and colours in a third of the triangles.
void DrawDistantPerson(MeshBuilder& mesh, bool dress)
{
    // Arms, shoes and eyes are left out. The tint slots match those of the near body, so what
    // Dress sets suits both meshes.
    mesh.Block({0, 1.16, 0.04}, {0.52, 0.42, 0.52}, Paint::Tinted(Skin));
    mesh.Taper({0, 1.5, -0.04}, {0.64, 0.6}, {0.32, 0.32}, 0.26, Paint::Tinted(Hair));
    // Both cuts end at the head's base: 0.36 + 0.8 and 0.52 + 0.64 are each 1.16.
    mesh.Taper({0, dress ? 0.36 : 0.52, 0}, {0.8, dress ? 0.58 : 0.46}, {0.62, 0.4}, dress ? 0.8 : 0.64,
               Paint::Tinted(Top));
    for (const float side : {-1.0f, 1.0f})
    {
        mesh.Swinging(kHip, side, [&] {
            mesh.Beam({0.14f * side, 0, 0}, {0.14f * side, kHip, 0}, 0.22, Paint::Tinted(dress ? Skin : Trousers));
        });
    }
}

void DrawCap(MeshBuilder& mesh, Paint crown, Paint peak)
{
    DrawTurned(mesh, {{0.37, 1.64}, {0.27, 1.86}}, crown);
    mesh.Tile({0, 1.67, 0.36}, {0.36, 0.22}, peak);
}

template <auto DrawBody>
void DrawPassenger(MeshBuilder& mesh, std::size_t style)
{
    // The body is a template argument so that near and distant figures share one set of extras.
    // Styles 1 and 4 wear the dress, and style 0 has no extras.
    DrawBody(mesh, style == 1 || style == 4);
    switch (style)
    {
    case 1: // long hair
        mesh.Taper({0, 1, -0.24}, {0.56, 0.2}, {0.62, 0.26}, 0.6, Paint::Tinted(Hair), {0, 0.04});
        break;
    case 2: // a rucksack
        mesh.Taper({0, 0.62, -0.34}, {0.48, 0.3}, {0.4, 0.22}, 0.52, Paint::Tinted(Trousers));
        break;
    case 3:
        DrawCap(mesh, kWhite, Paint::Tinted(Top));
        break;
    case 4: // a sun hat
        mesh.Disc({0, 1.69, 0}, 0.48, kSand, 8);
        DrawTurned(mesh, {{0.35, 1.66}, {0.25, 1.88}}, kCream);
        break;
    default:
        break;
    }
}

void DrawStaff(MeshBuilder& mesh, Uniform uniform)
{
    DrawPerson(mesh);
    switch (uniform)
    {
    case Uniform::Agent:
        // Slightly wider than the torso, whose radius is about 0.3 at this height, so the band
        // shows around it.
        DrawTurned(mesh, {{0.33, 1.06}, {0.3, 1.19}}, kRed, 0.85);
        DrawTurned(mesh, {{0.25, 1.76}, {0.24, 1.92}}, kNavy);
        break;
    case Uniform::Guard:
        DrawCap(mesh, kNavy, kInk);
        mesh.Panel({0, 1.73, 0.31}, {0.14, 0.12}, kYellow);
        break;
    case Uniform::GroundCrew:
        DrawCap(mesh, kYellow, kYellow);
        DrawTurned(mesh, {{0.35, 0.72}, {0.335, 0.86}}, kWhite, 0.8);
        break;
    case Uniform::Shopkeeper:
        // The torso's front flat is at most 0.35 × 0.866 × 0.78, about 0.236, from the axis, so
        // the apron at 0.25 clears it.
        mesh.Panel({0, 0.74, 0.25}, {0.36, 0.62}, kPine);
        DrawCap(mesh, kPine, kPine);
        break;
    }
}

template <std::size_t Count>
std::array<MeshPtr, Count> ComposeEach(const std::function<void(MeshBuilder&, std::size_t)>& draw)
{
    std::array<MeshPtr, Count> meshes;
    for (std::size_t i = 0; i < Count; ++i)
        meshes[i] = Compose([&](MeshBuilder& mesh) { draw(mesh, i); });
    return meshes;
}

void Dress(MeshRenderer& renderer, Color top, Color trousers, unsigned variant)
{
    renderer.SetTint(Top, top);
    renderer.SetTint(Trousers, trousers);
    renderer.SetTint(Skin, Pick(kSkins, variant, Skin));
    renderer.SetTint(Hair, Pick(kHairs, variant, Hair));
}

FigureModel BuildFigure(SceneObject& parent, MeshPtr body, Color top, Color trousers, unsigned variant)
{
    // One plain five-sided shape stands in for the detailed body when shadows are cast, whatever
    // the style or uniform.
    static const MeshPtr shadow = Compose([](MeshBuilder& mesh) {
        mesh.Lathe({0, 0, 0}, {{0.18, 0}, {0.26, 1.4}, {0, 1.76}}, kInk, 5);
    });

    SceneObject& root = parent.AddChild("Figure");
    auto& renderer = root.AddChild("Body").Add<MeshRenderer>(std::move(body));
    renderer.SetShadowMesh(shadow);
    Dress(renderer, top, trousers, variant);
    // Trait 5 gives a number from 0 to 5, so that figures built together need not walk in step.
    root.Add<WalkCycle>(renderer, static_cast<float>(PickIndex(variant, 5, 6)));
    return {.root = root,
            .bagHold = root.AddChild("Bag hold", {0.6, 0, -0.15}),
            .handLuggageHold = root.AddChild("Hand luggage hold", {-0.52, 0.2, 0})};
}

} // namespace

FigureModel BuildPassenger(SceneObject& parent, unsigned variant)
{
    static const auto bodies = ComposeEach<5>(DrawPassenger<DrawPerson>);
    static const auto distantBodies = ComposeEach<5>(DrawPassenger<DrawDistantPerson>);
    const FigureModel figure = BuildFigure(parent, Pick(bodies, variant), Pick(kBrightColors, variant, Top),
                                           Pick(kTrousers, variant, Trousers), variant);
    // Uses the same variant and default trait as the near body, so the style stays the same when
    // the meshes change over. BuildFigure has already added the renderer that is looked up here.
    figure.root.GetInChildren<MeshRenderer>()->SetDistantMesh(Pick(distantBodies, variant));
    return figure;
}

SceneObject& BuildSeatedTraveller(SceneObject& parent, unsigned variant)
{
    static const MeshPtr body = Compose([](MeshBuilder& mesh) {
        // The thighs start at 0.44, sinking 0.02 into a SeatRow cushion, whose top is at 0.46.
        mesh.Block({0, 0.44, 0.3}, {0.5, 0.2, 0.5}, Paint::Tinted(Trousers));
        mesh.Block({0, 0, 0.48}, {0.46, 0.46, 0.2}, Paint::Tinted(Trousers));
        mesh.Taper({0, 0.46, 0.05}, {0.76, 0.44}, {0.6, 0.36}, 0.6, Paint::Tinted(Top));
        mesh.Taper({0, 0.66, 0.42}, {0.5, 0.04}, {0.6, 0.04}, 0.36, kWhite, {0, 0.12}); // a newspaper
        // The torso ends at 1.06 here, not 1.16; lowering the head by 0.1 keeps the same 0.02
        // overlap at the neck.
        const auto lowered = mesh.At({0, -0.1, 0.05});
        DrawHead(mesh);
    });
    SceneObject& root = parent.AddChild("Seated traveller");
    Dress(root.Add<MeshRenderer>(body), Pick(kBrightColors, variant, Top), Pick(kTrousers, variant, Trousers), variant);
    return root;
}

FigureModel BuildStaff(SceneObject& parent, Uniform uniform, unsigned variant)
{
    static const auto bodies =
        ComposeEach<4>([](MeshBuilder& mesh, std::size_t i) { DrawStaff(mesh, static_cast<Uniform>(i)); });
    // Indexed by Uniform, as the bodies are. A new uniform needs a colour here, a larger count
    // above and a case in DrawStaff; otherwise at() throws.
    constexpr std::array kTops{kNavy, kSky, kOrange, kWhite};
    const auto index = static_cast<std::size_t>(uniform);
    return BuildFigure(parent, bodies.at(index), kTops.at(index), kNavy, variant);
}

SceneObject& BuildSuitcase(SceneObject& parent, unsigned variant)
{
    static const MeshPtr suitcase = Compose([](MeshBuilder& mesh) {
        mesh.ExtrudeProfile({{-0.3, 0}, {-0.3, 0.52}, {-0.22, 0.6}, {0.22, 0.6}, {0.3, 0.52}, {0.3, 0}}, 0.34,
                            Paint::Tinted());
        mesh.Block({0, 0.6, 0}, {0.08, 0.09, 0.26}, kInk);
    });
    // Trait 6 belongs to the suitcase, so its colour does not simply follow its owner's top.
    return AddTintedPart(parent, "Suitcase", suitcase, Pick(kBrightColors, variant, 6));
}

SceneObject& BuildHandLuggage(SceneObject& parent, unsigned variant)
{
    static const MeshPtr bag = Compose([](MeshBuilder& mesh) {
        mesh.Taper({0, 0, 0}, {0.22, 0.44}, {0.12, 0.34}, 0.36, Paint::Tinted());
    });
    return AddTintedPart(parent, "Hand luggage", bag, Pick(std::array{kBark, kWood, kRed, kNavy, kPink}, variant, 7));
}

MeshPtr LostBag()
{
    static const MeshPtr trunk = Compose([](MeshBuilder& mesh) {
        mesh.BevelledBox({0, 0.6, 0}, {1.6, 1.16, 0.66}, 0.14, Paint::Glowing(kYellow, 0.35));
        mesh.Box({0, 1.44, 0}, {0.66, 0.12, 0.16}, kBark);
        mesh.Mirrored([&] {
            mesh.Block({0.27, 1.15, 0}, {0.12, 0.24, 0.16}, kBark);
            mesh.BevelledBox({0.52, 0.6, 0}, {0.17, 1.22, 0.72}, 0.08, kBrick);
        });
        // Repeats the decoration on the back. It reaches 0.345, just beyond the trunk's face at
        // 0.33.
        Around(mesh, 2, [&] {
            mesh.Cylinder({-0.12, 0.74, 0.3}, {-0.12, 0.74, 0.345}, 0.2, kTeal);
            mesh.Panel({0.16, 0.38, 0.345}, {0.32, 0.22}, kWhite);
        });
    });
    return trunk;
}

} // namespace Nimbo::Content
