/*
 * Draws the land side of the airport: the paved plaza and platforms, then a bus or a railway
 * station by the layout's transport, and last the car park. DrawForecourt is the way in and hands
 * the same Diorama to each step; the caller has to finish it before the drawing joins the scene.
 * Where flat shapes overlap, the layer decides what shows, not the order of the calls. Streets,
 * platforms, tunnels and stops come from the plan, while the margins around them are set here.
 */
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/Landscape.h"
#include "content/models/Sights.h"
#include "content/models/Vehicles.h"
#include "platform/base/RandomSource.h"

namespace Nimbo::Content {
namespace {

void Pave(Diorama& diorama, const Area& area, const SitePalette& palette)
{
    diorama.Fill(area, Layer::Floor, palette.paving);
    // Carpet lies just above Floor, and a chequer fills every other square, so the plain paving
    // shows between the darker squares.
    diorama.Chequer(area, Layer::Carpet, 1.8f, Palette::Shade(palette.paving, 0.96f));
}

// In the frame of its mouth. Whatever drives in passes through the dark panel and is out of sight.
void DrawPortal(MeshBuilder& mesh, float width, float depth)
{
    // The block stands from -0.2 to 4.8, where the lintel starts, and reaches back from the mouth
    // along negative z. The dark panel is 0.03 in front of the block's face at 0, so that the two
    // do not flicker.
    mesh.Block({0, -0.2f, -depth / 2}, {width + 2, 5, depth}, Palette::kConcrete);
    mesh.Block({0, 4.8f, -0.3f}, {width + 2.6f, 0.5f, 1.2f}, Palette::kCloud);
    const float half = width / 2;
    mesh.Face({{-half, -0.1f, 0.03f},
               {half, -0.1f, 0.03f},
               {half, 3.2f, 0.03f},
               {half - 0.9f, 4, 0.03f},
               {0.9f - half, 4, 0.03f},
               {-half, 3.2f, 0.03f}},
              Palette::Shade(Palette::kInk, 0.6f));
}

void DrawTunnelHill(Diorama& diorama, const Pose& mouth, const AirportLayout& layout)
{
    MeshBuilder& mesh = diorama.solids();
    // The foot of the hill has a radius of 15 around a point 15 behind the mouth, so it just
    // touches the mouth's plane, and the portal, 9 deep, runs back into the slope.
    const Vec3 summit{0, 0, -15};
    {
        const auto frame = mesh.At(mouth.position, mouth.yaw);
        DrawPortal(mesh, 2 * kStreetLaneWidth + 0.4f, 9);
        mesh.Lathe(summit + Vec3{0, -0.2f, 0}, {{15, 0}, {12, 4}, {8, 6.8f}, {4.5f, 7.8f}},
                   Palette::Shade(layout.palette.grass, 0.95f), 11);
    }
    const MeshPtr tree = LocalTree(layout);
    // The hilltop is at 7.8 - 0.2 = 7.6, so trees rooted at 7.4 and 7.2 sink a little into it.
    // They are placed outside the mesh's frame and need ToWorld.
    diorama.Put(tree, {mouth.ToWorld(summit + Vec3{1.5f, 7.4f, 1})});
    diorama.Put(tree, {mouth.ToWorld(summit + Vec3{-2.5f, 7.2f, -2.5f}), 70}, 0.75f);
}

void DrawBusStation(Diorama& diorama, const AirportPlan& plan)
{
    const ForecourtPlan& forecourt = plan.forecourt;
    const SitePalette& palette = plan.layout.palette;
    // Buses use the north lane of two.
    const Vec3 toMiddle{0, 0, -kStreetLaneWidth / 2};
    // The plan's street is the line of the north lane, so the middle of the road is half a lane,
    // 1.8 m, south of it. The street starts in the east and ends in the west.
    const Vec3 east = forecourt.street.start() + toMiddle, west = forecourt.street.end() + toMiddle;
    diorama.Road({west, east}, 2 * kStreetLaneWidth, palette);
    diorama.Dashes(west, east, 2, 0.2f, Palette::kWhite);
    for (const Pose& mouth : forecourt.tunnels)
        DrawTunnelHill(diorama, {mouth.position + toMiddle, mouth.yaw}, plan.layout);
    // Half the road is one lane wide, so the lamps stand 1.4 m beyond its southern edge.
    const Vec3 verge{0, 0, -kStreetLaneWidth - 1.4f};
    diorama.PutRow(StreetLamp(), west + verge + Vec3{14, 0, 0}, east + verge - Vec3{14, 0, 0}, 16);

    const Area& plaza = forecourt.hall.floor;
    // Starts at the middle of the road to join the north lane without a gap, and ends 1 m under
    // the plaza, whose paving lies on a higher layer.
    const Area yard{plaza.west + 0.6f, plaza.east - 0.6f, east.z, plaza.south + 1};
    // The kerb is lower and 0.6 m larger than the asphalt, so it shows as a rim that is flush with
    // the plaza's sides.
    diorama.Fill(yard.Grown(0.6f), Layer::Kerb, Palette::Shade(palette.apron, 1.4f));
    diorama.Fill(yard, Layer::Asphalt, palette.asphalt);
    int number = 0;
    for (const SpotPlan& spot : forecourt.spots)
    {
        diorama.Stroke(spot.arrival.points, Layer::Asphalt, kStreetLaneWidth, palette.asphalt);
        diorama.Outline(Area::Under(spot.stop, {2.9f, 8}), 0.15f, Palette::kYellow);
        diorama.Number(spot.stop, 1.8f, ++number, Palette::kYellow);
        if (plan.layout.landscape == Landscape::Coast)
            diorama.Put(SunSail(number % 2 == 0 ? Palette::kWhite : Palette::kOrange),
                        {{spot.platform.center().x, 0, spot.platform.south + 1.8f}}, 0.72f);
        else
            diorama.Put(BusShelter(palette.accent),
                        {{spot.platform.east - 1, 0, spot.platform.south + 2.5f}, Facing::kWest});
    }

    const Vec3 lapSouth{forecourt.carPark.center().x, 0, forecourt.carPark.south - 3};
    diorama.Road({lapSouth, {lapSouth.x, 0, east.z}}, 5.5f, palette);
}

void DrawTrack(Diorama& diorama, float x, float south, float north)
{
    diorama.Fill({x - 1.7f, x + 1.7f, south, north}, Layer::Slab, Color::Hex(0x9A9490));
    // Laid eastwards, the stripes become sleepers across rails that run north.
    diorama.Stripes({x - 1.2f, x + 1.2f, south, north}, Layer::Asphalt, 0.45f, Palette::kBark, true);
    for (const float rail : {x - kTrainGauge / 2, x + kTrainGauge / 2})
        diorama.Block({rail - 0.08f, rail + 0.08f, south, north}, -0.05f, 0.06f, Palette::kCloud);
    diorama.Block({x - 1.1f, x + 1.1f, north - 0.6f, north}, -0.05f, 1, Palette::kRed);
}

void DrawRailwayStation(Diorama& diorama, const AirportPlan& plan)
{
    const ForecourtPlan& forecourt = plan.forecourt;
    const SitePalette& palette = plan.layout.palette;
    const Area& plaza = forecourt.hall.floor;
    // The plan must have at least one tunnel, or there is no mouth to read.
    const float mouthZ = forecourt.tunnels.front().position.z;
    diorama.Fill({plaza.west, plaza.east, mouthZ, plaza.south}, Layer::Concrete, palette.apron);
    for (const SpotPlan& spot : forecourt.spots)
    {
        const Area& platform = spot.platform;
        // Starts 1 m inside the deck, so that the end of the track does not show at its wall.
        DrawTrack(diorama, spot.stop.position.x, mouthZ - 1, plaza.south);
        diorama.Fill({platform.west + 0.2f, platform.west + 0.45f, platform.south, platform.north}, Layer::Marking,
                     Palette::kYellow);
        diorama.Put(PlatformCanopy(6, palette.accent), {{platform.center().x, 0, platform.south + 3}, Facing::kEast});
    }
    // It leaves the heads of the platforms open, where the passengers are.
    const Area shed{plaza.west + 0.6f, plaza.east - 0.6f, plaza.south - 29, plaza.south - 13};
    diorama.Put(TrainShed(shed.size(), Palette::kPine), {shed.center()});

    const Vec3 lapEast{forecourt.carPark.east + 3, 0, forecourt.carPark.center().z};
    diorama.Stroke({lapEast, lapEast + Vec3{5, 0, 0}}, Layer::Asphalt, 5, palette.asphalt);

    // The lines run on under a park.
    const Area deck{plaza.west, plaza.east, mouthZ - 27, mouthZ};
    // A body, a rim 0.3 m wider and a lawn 1 m narrower are stacked up to 4.2, 4.5 and 4.6, the
    // height at which the fountain and the trees stand. AirportGrounds keeps 28 m free behind the
    // mouth for these 27, so change both together.
    diorama.Block(deck, -0.2f, 4.2f, palette.wall);
    diorama.Block(deck.Grown(0.3f), 4.2f, 4.5f, Palette::kCloud);
    diorama.Block(deck.Grown(-1), 4.5f, 4.6f, palette.grass);
    diorama.Put(Fountain(), {deck.center(4.6f)});
    const MeshPtr tree = LocalTree(plan.layout);
    for (const float z : {deck.south + 4, deck.north - 5})
        diorama.PutRow(tree, {deck.west + 4, 4.6f, z}, {deck.east - 4, 4.6f, z}, 7);
}

void DrawCarPark(Diorama& diorama, const AirportPlan& plan)
{
    const ForecourtPlan& forecourt = plan.forecourt;
    const Area& park = forecourt.carPark;
    const SitePalette& palette = plan.layout.palette;
    diorama.Road(forecourt.shuttleLap.points, 4, palette);
    // Slab is below Asphalt, so the shuttle's road stays visible where it crosses the car park.
    diorama.Fill(park.Grown(1.2f), Layer::Slab, Palette::Shade(palette.asphalt, 1.22f), 2);

    constexpr float kSpaceWidth = 2.8f, kSpaceDepth = 4.6f;
    // The layout's seed ties the choice of cars to the airport.
    RandomSource random(plan.layout.seed);
    for (const float z : {park.south + kSpaceDepth / 2 + 0.4f, park.north - kSpaceDepth / 2 - 0.4f})
    {
        // A space that would reach the eastern edge is left out. In a park from 0 to 30, the first
        // middle is at 1.5 and the tenth at 26.7; the eleventh space would end at 30.9.
        for (float x = park.west + 0.1f + kSpaceWidth / 2; x + kSpaceWidth / 2 < park.east; x += kSpaceWidth)
        {
            diorama.Outline(Area::Around({x, 0, z}, {kSpaceWidth, kSpaceDepth}), 0.12f, Palette::kWhite);
            if (random.Chance(0.7f))
                diorama.Put(ParkedCar(static_cast<unsigned>(random.Range(0, 100))),
                            {{x, 0, z}, random.Chance(0.5f) ? Facing::kNorth : Facing::kSouth});
        }
    }
}

} // namespace

void DrawForecourt(Diorama& diorama, const AirportPlan& plan)
{
    const ForecourtPlan& forecourt = plan.forecourt;
    const SitePalette& palette = plan.layout.palette;
    const Area& plaza = forecourt.hall.floor;
    Pave(diorama, plaza, palette);
    Pave(diorama, forecourt.exitPavement, palette);
    for (const SpotPlan& spot : forecourt.spots)
        Pave(diorama, spot.platform, palette);

    for (const float x : {plaza.west + 2, plaza.east - 2})
        diorama.Put(FlowerBed(), {{x, 0, plaza.north - 2}});
    // The poles stand 2.4 m west of the plaza, within the 3 m that AirportGrounds reserves on that
    // side.
    diorama.Put(FlagPole(palette.accent), {{plaza.west - 2.4f, 0, plaza.north - 2}, Facing::kEast});
    diorama.Put(FlagPole(Palette::kYellow), {{plaza.west - 2.4f, 0, plaza.north - 5}, Facing::kEast});

    if (plan.layout.transport == Transport::Bus)
        DrawBusStation(diorama, plan);
    else
        DrawRailwayStation(diorama, plan);
    DrawCarPark(diorama, plan);
}

} // namespace Nimbo::Content
