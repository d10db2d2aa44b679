/*
 * Composes vehicles from simple solids in code and either hangs moving parts on them or returns
 * them as one fixed mesh. A `Chassis` holds the measurements that a body and its running gear
 * share: the drawing helpers place painted lamps and fixed wheels from it, and `Rig` places the
 * rolling wheels and switchable lights from the same numbers. A body must therefore be drawn and
 * rigged with the same chassis. Vehicles face +Z with the ground at y = 0. Most bodies are
 * composed once, on first use, and shared by later calls, while trains and parked cars are built
 * anew each time.
 */
#include "content/models/Vehicles.h"

#include "content/models/Details.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

using namespace Palette;

// Lengths are whole, but axles are signed distances along Z from the vehicle's middle, positive
// towards the front. The car's right rear lamp comes out at (0.45, 0.72, -1.95), and its right
// front hub at (0.78, 0.4, 1.2).
struct Chassis
{
    float width;
    float length;
    float frontAxle;
    float rearAxle;
    float wheelRadius;
    float lampHeight;

    // Of the right rear lamp; the others mirror it.
    Vec3 lamp() const { return {width / 2 - 0.45f, lampHeight, -length / 2}; }
    // Of a right wheel, which stands a little proud of the body.
    Vec3 hub(float axle) const { return {width / 2 - 0.3f * wheelRadius, wheelRadius, axle}; }
};

constexpr Chassis kCarChassis{1.8, 3.9, 1.2, -1.2, 0.4, 0.72};
constexpr Chassis kTankerChassis{2.1, 5.6, 1.8, -1.6, 0.52, 0.8};
constexpr Chassis kBusChassis{2.3, 7.2, 2.2, -2.2, 0.55, 0.9};
constexpr Chassis kCoachChassis{2.3, 7.6, 2.4, -2.3, 0.58, 0.9};
constexpr Chassis kStairChassis{1.8, 4, 1.3, -0.6, 0.38, 0.55};
constexpr Chassis kTugChassis{1.5, 2.5, 0.75, -0.7, 0.38, 0.68};

// `WheelMesh` is drawn at this radius and `AddWheel` divides by it, so a change here leaves the
// finished wheels the same size.
constexpr float kWheelMeshRadius = 0.5f;

// One mesh serves wheels of every size. It is 0.4 wide for a radius of 0.5, and the five-sided
// caps lie 0.015 outside the tyre's faces so that the surfaces don't coincide.
MeshPtr WheelMesh()
{
    static const MeshPtr wheel = Compose([](MeshBuilder& mesh) {
        mesh.Cylinder({-0.2, 0, 0}, {0.2, 0, 0}, kWheelMeshRadius, kInk, 10);
        mesh.Mirrored([&] {
            const auto side = mesh.At({0.215, 0, 0}, Vec3{0, 0, -90});
            mesh.Disc({0, 0, 0}, 0.28, kCloud, 5);
        });
    });
    return wheel;
}

// The hub's height doubles as the radius, so the wheel always touches the ground. A car's hub at
// 0.4 gives a scale of 0.8, and the tyre's outer face lands at 0.78 + 0.16 = 0.94, just outside
// the body's 0.9.
SceneObject* AddWheel(SceneObject& parent, Vec3 hub)
{
    SceneObject& wheel = AddPart(parent, "Wheel", WheelMesh(), hub);
    wheel.transform().SetLocalScale(Vec3{hub.y / kWheelMeshRadius});
    return &wheel;
}

// For models in one piece. A single cylinder runs right across the vehicle for each axle, and only
// its ends show as wheels. These can't roll, so a body drawn with them shouldn't also go through
// `Rig`.
void DrawFixedWheels(MeshBuilder& mesh, const Chassis& chassis)
{
    for (const float axle : {chassis.frontAxle, chassis.rearAxle})
    {
        const Vec3 end = chassis.hub(axle) + Vec3{0.18, 0, 0};
        mesh.Cylinder({-end.x, end.y, end.z}, end, chassis.wheelRadius, kInk);
        mesh.Mirrored([&] {
            const auto side = mesh.At(end + Vec3{0.015, 0, 0}, 90);
            mesh.Panel({0, 0, 0}, Vec2{0.8f * chassis.wheelRadius}, kCloud);
        });
    }
}

// Paints the unlit lamps. The rear pair sits at the x and height of `Chassis::lamp()`, where `Rig`
// puts the larger brake lights that hide it when switched on.
void DrawLamps(MeshBuilder& mesh, const Chassis& chassis)
{
    const Vec3 lamp{chassis.lamp().x, chassis.lampHeight, chassis.length / 2 + 0.015f};
    mesh.Mirrored([&] {
        mesh.Panel(lamp, {0.36, 0.22}, Paint::Glowing(kCream, 0.5));
        // After this half turn the same front coordinates land on the rear face, so the headlamps
        // have to be drawn before it.
        const auto back = mesh.At({0, 0, 0}, 180);
        mesh.Panel(lamp, {0.36, 0.2}, Shade(kRed, 0.75));
    });
}

// A glasshouse with pillars and a roof, raked back at the front and forward at the rear.
void DrawCabin(MeshBuilder& mesh, Vec3 base, Vec3 size, float frontRake, float rearRake, Paint paint)
{
    // The second component is the depth along Z. Each rake shortens the roof at its own end, and
    // the centre moves by half their difference. A 2.2 deep cabin with rakes of 0.5 and 0.35 gets
    // a roof 1.35 deep, shifted back by 0.075: it runs from -0.75 to 0.6 above a base from -1.1 to
    // 1.1.
    const Vec2 top{size.x - 0.2f, size.z - frontRake - rearRake};
    const Vec3 roof = base + Vec3{0, size.y, (rearRake - frontRake) / 2};
    mesh.Taper(base, {size.x, size.z}, top, size.y, kWindow, {0, roof.z - base.z});
    // The roof slab adds 0.14 to the height, which anything standing on a cabin must allow for. It
    // overhangs the glass by 0.07 on each side.
    mesh.Taper(roof, top + 0.14f, top - 0.15f, 0.14, paint);
    mesh.Mirrored([&] {
        for (const float end : {-0.5f, 0.5f})
            mesh.Beam(base + Vec3{size.x / 2 - 0.03f, 0, end * size.z}, roof + Vec3{top.x / 2 - 0.02f, 0, end * top.y},
                      0.14, paint);
    });
}

void DrawBeacon(MeshBuilder& mesh, Vec3 base, Color color = kOrange)
{
    mesh.Taper(base, {0.3, 0.3}, {0.2, 0.2}, 0.24, Paint::Glowing(color, 0.6));
}

// Draws on both flanks, in a frame whose +X points to the vehicle's rear.
void OnFlanks(MeshBuilder& mesh, float width, const std::function<void()>& draw)
{
    mesh.Mirrored([&] {
        // Local Z points outwards here and Y stays upright, so a negative x lies towards the
        // front. The 0.015 lifts flat panels off the body; a panel laid over another needs a
        // further offset in local Z.
        const auto flank = mesh.At({width / 2 + 0.015f, 0, 0}, 90);
        draw();
    });
}

// A lorry's frame and cab.
void DrawLorry(MeshBuilder& mesh, const Chassis& chassis, Color color)
{
    // The cab is 1.8 long, so its front ends flush with the frame. On the tanker chassis it is
    // centred at 1.9 and its back stands at z = 1, which limits how far a load may reach forward.
    const float cab = chassis.length / 2 - 0.9f;
    mesh.Box({0, 0.75, 0}, {chassis.width - 0.2f, 0.4, chassis.length}, kSlate);
    mesh.BevelledBox({0, 1.05, cab}, {chassis.width, 1.1, 1.8}, 0.14, color);
    DrawCabin(mesh, {0, 1.58, cab - 0.03f}, {chassis.width - 0.24f, 0.72, 1.5}, 0.3, 0, color);
    mesh.Panel({0, 1.15, chassis.length / 2 + 0.015f}, {0.9, 0.34}, kInk);
    DrawLamps(mesh, chassis);
}

// An estate has a longer, taller cabin with a roof in the body's paint; the other body has a
// shorter one with a white roof.
void DrawCar(MeshBuilder& mesh, Paint paint, bool estate)
{
    mesh.BevelledBox({0, 0.66, 0}, {kCarChassis.width, 0.72, kCarChassis.length}, 0.18, paint);
    if (estate)
        DrawCabin(mesh, {0, 1, -0.45}, {1.52, 0.68, 2.6}, 0.45, 0.1, paint);
    else
        DrawCabin(mesh, {0, 1, -0.2}, {1.52, 0.58, 2.2}, 0.5, 0.35, kWhite);
    DrawLamps(mesh, kCarChassis);
}

void DrawTanker(MeshBuilder& mesh)
{
    DrawLorry(mesh, kTankerChassis, kWhite);
    // Stands on the cab's roof: 1.58 for the cabin's base, 0.72 for its glass and 0.14 for the
    // roof slab make 2.44.
    DrawBeacon(mesh, {0, 2.44, 1.7});
    mesh.Cylinder({0, 2.4, -0.9}, {0, 2.7, -0.9}, 0.36, kSlate);
    // Lathes turn about Y, so this frame lays that axis along the vehicle. The profile's -1.9 to
    // 1.8 becomes z = -2.8, the tail of the frame, to 0.9, just short of the cab. The hatch above
    // is drawn first because it needs the upright frame.
    const auto laidDown = mesh.At({0, 1.7, -0.9}, Vec3{90, 0, 0});
    // Applied inside the turned frame, where local Z is vertical: the tank becomes 2.16 wide and
    // 1.76 high. The bands share this scale, and their radius of 1.03 keeps them just proud of the
    // tank's 1.
    const auto oval = mesh.Scaled({1.08, 1, 0.88});
    mesh.Lathe({0, 0, 0}, {{0.55, -1.9}, {1, -1.6}, {1, 1.55}, {0.55, 1.8}}, kRed, 10);
    mesh.Lathe({0, 0, 0}, {{1.03, -0.55}, {1.03, 0.55}}, kWhite, 10);
    for (const float z : {-0.9f, 0.7f})
        mesh.Lathe({0, z, 0}, {{1.03, 0}, {1.03, 0.2}}, kYellow, 10);
}

// The body takes the renderer's tint.
void DrawBus(MeshBuilder& mesh, const Chassis& chassis, float height)
{
    const float width = chassis.width;
    const float length = chassis.length;
    // The centre line of the windows, measured down from the roof so that a taller body raises its
    // glass: 1.95 for a height of 2.8, and 2.35 for 3.2.
    const float glass = height - 0.85f;
    // The floor stays at 0.4 whatever the height, and the top comes to `height` - 0.2. The roof
    // parts above overlap slightly and end at `height` + 0.12.
    mesh.BevelledBox({0, (height + 0.2f) / 2, 0}, {width, height - 0.6f, length}, 0.2, Paint::Tinted());
    mesh.Taper({0, height - 0.21f, 0}, {width - 0.4f, length - 0.4f}, {width - 0.7f, length - 0.8f}, 0.14, kWhite);
    mesh.Taper({0, height - 0.08f, -1.2}, {1.2, 1.8}, {1, 1.5}, 0.2, kCloud);
    mesh.Block({0, height - 0.08f, 1.6}, {0.8, 0.07, 0.8}, kSky);
    DrawLamps(mesh, chassis);
    mesh.Panel({0, glass - 0.2f, length / 2 + 0.015f}, {width - 0.5f, 1.1}, kWindow);
    mesh.Panel({0, glass + 0.22f, length / 2 + 0.03f}, {1.1, 0.2}, Paint::Glowing(kYellow, 0.5));
    OnFlanks(mesh, width, [&] {
        DrawWindowRow(mesh, {0, glass, 0}, length - 0.6f, 6, {length / 6 - 0.28f, 0.78});
        mesh.Panel({0, glass - 0.62f, 0}, {length - 0.4f, 0.18}, kWhite);
        // The doors keep a fixed height on every bus. They are centred 0.55 ahead of the middle,
        // and their extra 0.015 puts them in front of the windows and the white stripe they cross.
        DrawWindowRow(mesh, {-0.55, 1.45, 0.015}, 1.1, 2, {0.5, 1.65}, kSky);
    });
    const auto back = mesh.At({0, 0, 0}, 180);
    mesh.Panel({0, glass, length / 2 + 0.015f}, {width - 0.7f, 0.7}, kWindow);
}

// The stairs, platform and rails follow `kStairTruckFoot` and `kStairTruckTop`, but the body and
// cabin don't. The cabin's roof ends at 1.6 and the platform's underside is at 1.63, so a lower
// platform would cut into the cab.
void DrawStairTruck(MeshBuilder& mesh)
{
    constexpr int kSteps = 7;
    constexpr float kLanding = 0.9f;
    const float top = kStairTruckTop.y;
    const float foot = kStairTruckFoot.z + 0.3f;
    mesh.BevelledBox({0, 0.55, 0.45}, {kStairChassis.width, 0.5, 3.1}, 0.12, kBlue);
    DrawCabin(mesh, {0, 0.8, 1.35}, {1.6, 0.66, 1.1}, 0.15, 0, kBlue);
    DrawLamps(mesh, kStairChassis);

    const float run = kLanding - foot;
    Along(run, run / kSteps + 0.01f, [&](float from, float to, unsigned index) {
        // Each tread's upper face lies on the slope at its far edge, so the last one arrives at
        // the platform's height of 1.8.
        const float height = top * to / run;
        mesh.Box({0, height - 0.12f, foot + (from + to) / 2}, {1.3, 0.24, to - from}, index % 2 == 0 ? kCloud : kSteel);
    });
    mesh.Box({0, top - 0.08f, (kLanding + kStairTruckTop.z) / 2}, {1.3, 0.18, kStairTruckTop.z - kLanding}, kYellow);
    mesh.Mirrored([&] {
        const auto side = mesh.At({0.72, 0, 0});
        const float end = kStairTruckTop.z - 0.15f;
        // The points are pairs of z and y. The panel climbs from the foot to the landing and then
        // runs level beside the platform; the beams below cap its upper edge.
        mesh.ExtrudeProfile({{foot, 0.15},
                             {foot, 0.8},
                             {kLanding, top + 0.6f},
                             {end, top + 0.6f},
                             {end, top - 0.2f},
                             {kLanding, top - 0.2f},
                             {foot + 0.6f, 0.15}},
                            0.12, kWhite);
        mesh.Beam({0, 0.85, foot}, {0, top + 0.65f, kLanding}, 0.17, kBlue);
        mesh.Beam({0, top + 0.65f, kLanding - 0.04f}, {0, top + 0.65f, end}, 0.17, kBlue);
    });
}

void DrawTug(MeshBuilder& mesh)
{
    mesh.BevelledBox({0, 0.65, 0}, {kTugChassis.width, 0.7, kTugChassis.length}, 0.14, kYellow);
    DrawCabin(mesh, {0, 0.98, -0.35}, {1.26, 0.8, 1.3}, 0.2, 0.05, kYellow);
    DrawBeacon(mesh, {0, 1.92, -0.4});
    mesh.Tile({0, 1.015, 0.72}, {0.6, 0.6}, kInk);
    // Runs from z = -1.4 to 1.4, so its rear end meets the hitch that `BuildBaggageTug` adds.
    mesh.Box({0, 0.36, 0}, {0.8, 0.18, 2.8}, kSlate);
    DrawLamps(mesh, kTugChassis);
}

void DrawTrailer(MeshBuilder& mesh)
{
    // The drawbar spans the whole trailer, from the towing eye at the origin to the hitch of the
    // next one.
    mesh.Box({0, 0.36, -kBaggageTrailerLength / 2}, {0.14, 0.12, kBaggageTrailerLength}, kSlate);
    mesh.Box({0, 0.56, -1.35}, {1.4, 0.16, 1.8}, kSteel);
    for (const float z : {-0.48f, -2.22f})
        mesh.Block({0, 0.5, z}, {1.46, 0.62, 0.1}, kBlue);
}

// One car about the origin; a cab car has its nose at +Z.
void DrawTrainCar(MeshBuilder& mesh, Color color, bool cab)
{
    // Eight points go from the lower right edge over the roof to the lower left. Side n joins
    // point n to the next: 0 and 6 are the lower flanks, 1 and 5 the window bands, 2 to 4 the roof
    // and 7 the floor. The colouring below depends on this order.
    const auto ring = [](float z, float width, float height) -> MeshBuilder::Ring {
        const float x = width / 2;
        const auto y = [height](float share) { return 0.55f + share * (height - 0.55f); };
        return {{x, y(0), z},          {x, y(0.36), z}, {x, y(0.8), z},   {0.65f * x, y(1), z},
                {-0.65f * x, y(1), z}, {-x, y(0.8), z}, {-x, y(0.36), z}, {-x, y(0), z}};
    };
    // Leaves 0.15 free at a coupled end, which makes a gap of 0.3 between cars. The nose of a cab
    // car uses the full half length of 3.5.
    constexpr float kEnd = kTrainCarLength / 2 - 0.15f;
    std::vector rings{ring(-kEnd, 2.5, 3.1), ring(cab ? 1.5f : kEnd, 2.5, 3.1)};
    if (cab)
        rings.insert(rings.end(), {ring(2.1, 2.45, 2.9), ring(3, 2.15, 1.85), ring(3.5, 1.5, 1.2)});
    // A band lies between two neighbouring rings. A middle car has only band 0; a cab adds band 1,
    // where the taper begins, band 2, whose roof sides form the windscreen, and band 3, the
    // coloured nose tip.
    mesh.Loft(rings, [&](std::size_t band, std::size_t side) {
        const bool roof = side >= 2 && side <= 4;
        if (band == 2 && roof)
            return kWindow;
        return band == 3 || side == 0 || side == 6 || (band < 2 && side == 3) ? color : kWhite;
    });
    mesh.Box({0, 1.7, -kEnd}, {1.9, 2.1, 0.32}, kInk);
    mesh.Taper({0, 3.1, -1}, {1.1, 2}, {0.9, 1.7}, 0.2, kCloud);
    for (const float z : {-2.1f, 2.f})
        mesh.Block({0, 0.05, z}, {2.1, 0.5, 1.7}, kInk);
    OnFlanks(mesh, 2.5, [&] {
        DrawWindowRow(mesh, {1.95, 2.02, 0}, 2.4, 2, {0.95, 0.7});
        // A cab car has room for only one narrow window here. It ends at z = 1.425, just before
        // the body starts to taper at 1.5.
        DrawWindowRow(mesh, {cab ? -1.1f : -1.95f, 2.02, 0}, cab ? 0.8f : 2.4f, cab ? 1 : 2,
                      {cab ? 0.65f : 0.95f, 0.7});
        mesh.Panel({0, 1.58, 0}, {1.2, 1.9}, kYellow);
        DrawWindowRow(mesh, {0, 1.95, 0.015}, 1.1, 2, {0.36, 0.8});
    });
    if (cab)
        DrawWindowRow(mesh, {0, 0.88, 3.515}, 1.4, 2, {0.34, 0.2}, Paint::Glowing(kCream));
}

// The tinted mesh is shared by lights of every colour. It is 0.16 deep and centred on the body's
// end face, so it stands out 0.08 and covers the painted lamp behind it.
SceneObject& AddLight(SceneObject& root, Vec3 position, Color color)
{
    static const MeshPtr lamp = Compose([](MeshBuilder& mesh) {
        Paint paint = Paint::Tinted();
        paint.glow = 1;
        mesh.Box({0, 0, 0}, {0.4, 0.26, 0.16}, paint);
    });
    SceneObject& light = AddTintedPart(root, "Light", lamp, color, position);
    light.SetActive(false);
    return light;
}

// Gives a body its wheels and lights.
VehicleModel Rig(SceneObject& root, const Chassis& chassis)
{
    constexpr Vec3 kLeft{-1, 1, 1};
    // Indicators sit 0.3 outside the brake lights. On a car they reach from 0.55 to 0.95, past the
    // body's side at 0.9, so they can be seen from the flank too.
    const Vec3 rear = chassis.lamp() + Vec3{0.3, 0, 0};
    const Vec3 front{rear.x, rear.y, -rear.z};
    const auto axle = [&](float z) {
        // The left wheel comes first in each pair; multiplying by `kLeft` flips only X.
        return std::vector{AddWheel(root, chassis.hub(z) * kLeft), AddWheel(root, chassis.hub(z))};
    };
    return {.root = root,
            .frontWheels = axle(chassis.frontAxle),
            .rearWheels = axle(chassis.rearAxle),
            .lights = {.leftBrake = AddLight(root, chassis.lamp() * kLeft, kRed),
                       .rightBrake = AddLight(root, chassis.lamp(), kRed),
                       .leftRearIndicator = AddLight(root, rear * kLeft, kOrange),
                       .leftFrontIndicator = AddLight(root, front * kLeft, kOrange),
                       .rightRearIndicator = AddLight(root, rear, kOrange),
                       .rightFrontIndicator = AddLight(root, front, kOrange)}};
}

} // namespace

VehicleModel BuildFuelTanker(SceneObject& parent)
{
    static const MeshPtr body = Compose(DrawTanker);
    return Rig(AddPart(parent, "Tanker", body), kTankerChassis);
}

VehicleModel BuildBus(SceneObject& parent, Color color)
{
    // The colour isn't part of the mesh: it arrives as the tint of each bus, which is why one
    // static body is enough.
    static const MeshPtr body = Compose([](MeshBuilder& mesh) { DrawBus(mesh, kBusChassis, 2.8); });
    return Rig(AddTintedPart(parent, "Bus", body, color), kBusChassis);
}

VehicleModel BuildCoach(SceneObject& parent, Color color)
{
    static const MeshPtr body = Compose([](MeshBuilder& mesh) {
        DrawBus(mesh, kCoachChassis, 3.2);
        OnFlanks(mesh, kCoachChassis.width, [&] {
            Spread(3, 1.5, [&](float x, unsigned) {
                // Slanted stripes that lean to the rear as they rise, starting just behind the
                // doors.
                mesh.Face({{x + 0.6f, 0.7, 0}, {x + 0.9f, 0.7, 0}, {x + 1.3f, 1.55, 0}, {x + 1, 1.55, 0}}, kYellow);
            });
        });
    });
    return Rig(AddTintedPart(parent, "Coach", body, color), kCoachChassis);
}

VehicleModel BuildStairTruck(SceneObject& parent)
{
    static const MeshPtr body = Compose(DrawStairTruck);
    return Rig(AddPart(parent, "Stair truck", body), kStairChassis);
}

BaggageTugModel BuildBaggageTug(SceneObject& parent)
{
    static const MeshPtr body = Compose(DrawTug);
    SceneObject& root = AddPart(parent, "Tug", body);
    return {.vehicle = Rig(root, kTugChassis), .hitch = root.AddChild("Hitch", {0, 0, -1.4})};
}

// The origin is the towing eye, so a trailer placed at a tug's or another trailer's hitch lines up
// without an offset.
BaggageTrailerModel BuildBaggageTrailer(SceneObject& parent)
{
    static const MeshPtr body = Compose(DrawTrailer);
    SceneObject& root = AddPart(parent, "Trailer", body);
    BaggageTrailerModel model{.root = root, .hitch = root.AddChild("Hitch", {0, 0, -kBaggageTrailerLength})};
    for (const float x : {-0.66f, 0.66f})
        model.wheels.push_back(AddWheel(root, {x, 0.27, -1.35}));
    // The front row of three is filled before the rear one. Slots lie at 0.64, the upper face of
    // the deck, so a bag's origin should be at its underside.
    for (const float z : {-0.98f, -1.72f})
        Spread(3, 1.26, [&](float x, unsigned) { model.slots.push_back(&root.AddChild("Slot", {x, 0.64, z})); });
    return model;
}

TrainModel BuildTrain(SceneObject& parent, Color color, int cars)
{
    // A single car could carry only one cab, so smaller counts, zero and negatives included,
    // become 2.
    cars = std::max(cars, 2);
    const float length = kTrainCarLength * static_cast<float>(cars);
    MeshBuilder mesh;
    Spread(cars, length, [&](float z, unsigned index) {
        // The first car is turned round so that its nose points to -Z; the others face +Z, and
        // only the first and last have cabs.
        const auto car = mesh.At({0, 0, z}, index == 0 ? 180.f : 0.f);
        DrawTrainCar(mesh, color, index == 0 || static_cast<int>(index) == cars - 1);
    });

    TrainModel model{.root = AddPart(parent, "Train", mesh.Build())};
    // The same spacing as for the bodies puts each marker level with the doors in the middle of
    // its car, 0.55 outside the flank. Equal indices in the two lists belong to the same car.
    Spread(cars, length, [&](float z, unsigned) {
        model.leftDoors.push_back(&model.root.AddChild("Door", {-1.8, 0, z}));
        model.rightDoors.push_back(&model.root.AddChild("Door", {1.8, 0, z}));
    });
    return model;
}

// The paint is baked in and a new mesh is built at each call, so keep the result where the same
// variant is needed often.
MeshPtr ParkedCar(unsigned variant)
{
    MeshBuilder mesh;
    DrawCar(mesh, Pick(std::array{kRed, kOrange, kWhite, kTeal, kBlue, kNavy, kLime, kPink}, variant),
            PickIndex(variant, 1, 2) == 0);
    DrawFixedWheels(mesh, kCarChassis);
    return mesh.Build();
}

MeshPtr FireEngine()
{
    static const MeshPtr engine = Compose([](MeshBuilder& mesh) {
        DrawLorry(mesh, kTankerChassis, kRed);
        DrawFixedWheels(mesh, kTankerChassis);
        mesh.BevelledBox({0, 1.55, -0.9}, {2.1, 1.5, 3.7}, 0.12, kRed);
        OnFlanks(mesh, 2.1, [&] { DrawWindowRow(mesh, {0.9, 1.65, 0}, 3.3, 3, {0.9, 0.85}, kCloud); });
        mesh.Mirrored([&] {
            DrawBeacon(mesh, {0.55, 2.44, 1.8}, kBlue);
            mesh.Beam({0.35, 2.4, -2.7}, {0.35, 2.75, 1.2}, 0.12, kWhite);
        });
        Along(3.5, 0.6, [&](float, float z, unsigned) {
            // The rungs follow the rails, which rise 0.35 over a run of 3.9, or about 0.09 per
            // unit. If the rails move, this slope and the start at -2.7 have to change with them.
            mesh.Beam({-0.35, 2.4f + 0.09f * z, z - 2.7f}, {0.35, 2.4f + 0.09f * z, z - 2.7f}, 0.09, kWhite);
        });
    });
    return engine;
}

} // namespace Nimbo::Content
