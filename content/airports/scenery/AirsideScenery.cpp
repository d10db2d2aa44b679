/*
 * Draws the runway, taxiways, stands, service road and yard of an airport into a Diorama, taking
 * positions from the plan and most colours from the site's palette. DrawAirside lays the slabs of
 * apron and yard and then calls one helper per area, with a stand and an island for each gate.
 * Flat shapes name a Layer, which fixes their height, so overlaps are settled by layer and not by
 * the order of calls. The helpers keep no state of their own; what they draw gathers in the
 * diorama.
 */
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/BuildingSites.h"
#include "content/models/Landscape.h"
#include "content/models/Vehicles.h"

namespace Nimbo::Content {
namespace {

// Sets the paved width and also the place of the edge lights, so the lights follow when it
// changes.
constexpr float kTaxiwayWidth = 9;

void DrawRunway(Diorama& diorama, const Area& runway, const SitePalette& palette)
{
    const float z = runway.center().z;
    // Reaches 1.2 beyond the asphalt, so a lighter rim shows all round it.
    diorama.Fill(runway.Grown(1.2f), Layer::Kerb, Palette::Shade(palette.apron, 1.4f), 2);
    diorama.Fill(runway, Layer::Floor, Palette::Shade(palette.asphalt, 0.88f), 1);
    diorama.Outline(runway.Grown(-0.7f), 0.3f, Palette::kWhite);
    diorama.Dashes({runway.west + 24, 0, z}, {runway.east - 24, 0, z}, 4, 0.5f, Palette::kWhite);

    // Runway numbers are headings in tens of degrees: 9 is read when heading east at 90, 27 when
    // heading west at 270. Each pose looks down the runway from its own end, so the same local
    // offsets dress both ends.
    for (const auto& [threshold, number] :
         {std::pair{Pose{{runway.west, 0, z}, Facing::kEast}, 9}, {Pose{{runway.east, 0, z}, Facing::kWest}, 27}})
    {
        // The runway lies from west to east, so its width is the extent along Z, which an Area's
        // size holds in y.
        const float width = runway.size().y;
        // The band is 6 long about a point 5.5 in, so it covers 2.5 to 8.5 from the runway's end
        // and leaves room for the number at 13. The stripes run along the runway.
        diorama.Stripes(Area::Under(threshold, {width - 3.4f, 6}, {0, 0, 5.5f}), Layer::Marking, 0.85f, Palette::kWhite,
                        true);
        diorama.Number({threshold.ToWorld({0, 0, 13}), threshold.yaw}, 5, number, Palette::kWhite);
        for (const float side : {-3.6f, 3.6f})
            diorama.Fill(Area::Under(threshold, {1.6f, 7}, {side, 0, 54}), Layer::Marking, Palette::kWhite);
    }

    // Green marks the end where a landing aircraft comes in and red the far end, so the runway is
    // dressed for landings from the east. The approach lights further down stand beyond that same
    // end.
    const MeshPtr white = EdgeLight(Palette::kCream), green = EdgeLight(Palette::kLime);
    diorama.PutRow(white, {runway.west + 2, 0, runway.north + 0.6f}, {runway.east - 2, 0, runway.north + 0.6f}, 9);
    diorama.PutRow(green, {runway.east + 0.6f, 0, runway.south}, {runway.east + 0.6f, 0, runway.north}, 2.4f);
    diorama.PutRow(EdgeLight(Palette::kRed), {runway.west - 0.6f, 0, runway.south},
                   {runway.west - 0.6f, 0, runway.north}, 2.4f);
    // Gives five rows, at 6, 12, 18, 24 and 30 beyond the end. Each is 3.2 long with a step of
    // 1.6, which makes three lights.
    for (float out = 6; out < 32; out += 6)
        diorama.PutRow(white, {runway.east + out, 0, z - 1.6f}, {runway.east + out, 0, z + 1.6f}, 1.6f);
}

void DrawTaxiways(Diorama& diorama, const AirsidePlan& airside, const SitePalette& palette)
{
    for (const Route& taxiway : airside.taxiways)
    {
        diorama.Road(taxiway.points, kTaxiwayWidth, palette);
        // Uses the same points as the road beneath, so the yellow line bends exactly as the road
        // does.
        diorama.Stroke(taxiway.points, Layer::Marking, 0.3f, Palette::kYellow);
    }
    // Half the road's width plus 1, so 5.5 north of the first taxiway's start. The plan must hold
    // at least one taxiway.
    const float edgeZ = airside.taxiways.front().start().z + kTaxiwayWidth / 2 + 1;
    const MeshPtr light = EdgeLight(Palette::kBlue);
    // Each row is 12 long with a step of 6, so a gate gets three lights, at 7, 13 and 19 east of
    // its stand.
    for (const GatePlan& gate : airside.gates)
        diorama.PutRow(light, {gate.stand.position.x + 7, 0, edgeZ}, {gate.stand.position.x + 19, 0, edgeZ}, 6);
}

// Says what an empty stand is for.
void DrawAircraftOutline(Diorama& diorama, const Pose& stand, Color color)
{
    MeshBuilder& mesh = diorama.ground();
    // The points below are in the stand's own coordinates, nose at z 7, so the frame has to stay
    // in scope until the polygon is added.
    const auto frame = mesh.At(stand.position, stand.yaw);
    // Describes one half of the aircraft. The outline begins and ends on x 0, so the mirrored half
    // joins it without a gap.
    mesh.Mirrored([&] {
        mesh.Polygon({{0, 7},
                      {0.8f, 6.2f},
                      {1.1f, 4.8f},
                      {1.1f, 2},
                      {7, -1.6f},
                      {7, -2.9f},
                      {1.1f, -1.2f},
                      {0.8f, -4.8f},
                      {2.8f, -6.3f},
                      {2.8f, -7.2f},
                      {0, -6.6f}},
                     Diorama::HeightOf(Layer::Floor), color);
    });
}

// The ground between the tails of two stands, which no aircraft rolls over.
void DrawIsland(Diorama& diorama, const GatePlan& gate, const AirportLayout& layout)
{
    // Lies on the stand's east border, 9 north of the stand's position, so half of the island
    // reaches past that border.
    const Vec3 middle{gate.standArea.east, 0, gate.stand.position.z + 9};
    const Area island = Area::Around(middle + Vec3{0, 0, 1}, {7, 13});
    diorama.Fill(island.Grown(0.5f), Layer::Carpet, Palette::Shade(layout.palette.apron, 1.6f), 3);
    if (layout.landscape == Landscape::Farmland)
    {
        diorama.Fill(island, Layer::Island, layout.palette.grass, 2.6f);
        diorama.Put(FlowerBed(Palette::kYellow), {middle + Vec3{-1, 0, 3}});
        diorama.Put(Bush(), {middle + Vec3{1, 0, -1.5f}});
        // Farmland gets flowers and a bush; the equipment below is for the other landscapes.
        return;
    }
    diorama.Fill(island, Layer::Island, Palette::Shade(layout.palette.asphalt, 1.35f), 2.6f);
    // The row is about 2.7 long with a step of 3, which rounds to one step and so to two pieces,
    // one at each end.
    diorama.PutRow(GroundEquipment(layout.palette.accent), middle - Vec3{1.3f, 0, 1}, middle + Vec3{1.3f, 0, -0.2f}, 3);
    diorama.Put(GroundEquipment(Palette::kOrange), {middle + Vec3{0, 0, 4.6f}, Facing::kEast});
}

void DrawStand(Diorama& diorama, const GatePlan& gate, int number, const SitePalette& palette)
{
    // Drawn a little smaller than the stand's area, so neighbouring stands keep a visible gap of
    // apron between them.
    const Area box = gate.standArea.Grown(-0.7f);
    diorama.Fill(box, Layer::Slab, Palette::Shade(palette.apron, 1.25f), 1.5f);
    diorama.Chequer(box.Grown(-0.6f), Layer::Asphalt, 4.6f, Palette::Shade(palette.apron, 1.1f));
    DrawAircraftOutline(diorama, gate.stand, Palette::Shade(palette.apron, 0.93f));
    diorama.Outline(box.Grown(-0.4f), 0.26f, palette.accent, Layer::Floor);

    // The painted outline has its nose at 7, so the bar lies 2 ahead of it and the number plate
    // further on still.
    const Vec3 stopBar = gate.stand.ToWorld({0, 0, 9});
    diorama.Stroke(gate.pushback.points, Layer::Marking, 0.3f, Palette::kYellow);
    // Two points make a straight line, drawn up to the stop bar instead of to the end of the entry
    // route.
    diorama.Stroke({gate.entry.start(), stopBar}, Layer::Marking, 0.3f, Palette::kYellow);
    diorama.Fill(Area::Around(stopBar, {3, 0.35f}), Layer::Marking, Palette::kYellow);

    const Vec3 plate = gate.stand.ToWorld({0, 0, 11.3f});
    diorama.Fill(Area::Around(plate, {3.2f, 3.2f}), Layer::Carpet, Palette::kInk, 0.8f);
    // The pose is given no yaw, so the number does not turn with the stand, unlike those on the
    // runway.
    diorama.Number({plate}, 2, number, Palette::kYellow);

    const Area& crossing = gate.crossing;
    diorama.Stripes({crossing.west, crossing.east, crossing.south + 1.4f, crossing.north - 0.3f}, Layer::Marking, 0.5f,
                    Palette::kWhite, true);
}

void DrawServiceRoad(Diorama& diorama, const AirsidePlan& airside, const SitePalette& palette)
{
    constexpr float kLaneWidth = 3.05f;
    // The rectangles below take the outbound lane as their south side and the return lane as their
    // north side, so the lanes have to lie in that order.
    const float outboundZ = airside.outboundLane.start().z, returnZ = airside.returnLane.start().z;
    const float middleZ = (outboundZ + returnZ) / 2;
    // Starts 6 inside the yard, so it overlaps the yard's own asphalt and no seam opens between
    // the two.
    diorama.Fill({airside.yard.east - 6, airside.apron.east - 1, outboundZ - kLaneWidth / 2, returnZ + kLaneWidth / 2},
                 Layer::Asphalt, palette.asphalt);
    diorama.Fill({airside.yard.west + 1, airside.yard.east - 1.2f, outboundZ - kLaneWidth / 2,
                  airside.returnLane.end().z + kLaneWidth / 2 + 0.3f},
                 Layer::Asphalt, palette.asphalt, 3);
    // Trailers cut the corner.
    const Vec2 corner{airside.yard.east - 1.4f, returnZ + kLaneWidth / 2 - 0.2f};
    // Fills the inner corner between yard and road with a right triangle whose legs are 3 long.
    // The second component of these points is Z.
    diorama.ground().Polygon({corner, corner + Vec2{0, 3}, corner + Vec2{3, 0}}, Diorama::HeightOf(Layer::Asphalt),
                             palette.asphalt);
    const Vec3 turnIn{airside.yard.east - 3, 0, (returnZ + airside.returnLane.end().z) / 2};
    diorama.Arrow({turnIn, Facing::kNorth}, 2.6f, Palette::kWhite);
    diorama.Arrow({{turnIn.x - 3, 0, outboundZ}, Facing::kEast}, 2.6f, Palette::kWhite);

    // The middle line breaks off 1 before a crossing and resumes 1 after it. This needs the gates
    // in order from west to east, and leaves no dashes beyond the last crossing.
    float west = airside.yard.east + 1;
    for (const GatePlan& gate : airside.gates)
    {
        diorama.Dashes({west, 0, middleZ}, {gate.crossing.west - 1, 0, middleZ}, 1.4f, 0.18f, Palette::kWhite);
        west = gate.crossing.east + 1;
    }
}

void DrawBays(Diorama& diorama, const FacilityPlan& facility, Color color)
{
    for (const BayPlan& bay : facility.bays)
    {
        // Takes X from the parking place and Z from the island, so the box lies where the vehicle
        // stands and reaches 0.5 past the island at both ends.
        const Vec3 middle{bay.parking.position.x, 0, bay.island.center().z};
        diorama.Outline(Area::Around(middle, {2.6f, bay.island.size().y + 1}), 0.18f, color);
        // Begins below the ground, so no gap shows under the island's edge.
        diorama.Block(bay.island.Grown(-0.1f), -0.1f, 0.12f, Palette::kCloud);
    }
}

void DrawYard(Diorama& diorama, const AirsidePlan& airside)
{
    DrawBays(diorama, airside.fuelStation, Palette::kYellow);
    diorama.Put(FuelStation(), airside.fuelStation.building);
    for (const BayPlan& bay : airside.fuelStation.bays)
    {
        const Area pump = Area::Around(bay.island.center(), {0.7f, 1.1f});
        diorama.Block(pump, 0, 1.1f, Palette::kRed);
        // Slightly wider than the red part and starting at its top, 1.1, so it sits on it as a
        // cap.
        diorama.Block(pump.Grown(0.05f), 1.1f, 1.7f, Palette::kWhite);
    }

    const FacilityPlan& sorting = airside.baggageSorting;
    DrawBays(diorama, sorting, Palette::kOrange);
    // The hall is told how many bays there are, so the model keeps in step with the plan.
    diorama.Put(BaggageHall(Palette::kOrange, static_cast<int>(sorting.bays.size())), sorting.building);
    for (const BayPlan& bay : sorting.bays)
    {
        // The belt must start at its low end and run north, because its length is taken from the
        // difference in Z and its rise from the difference in Y.
        const Vec3 low = bay.belt.start(), high = bay.belt.end();
        diorama.Put(ConveyorBelt(high.z - low.z, high.y - low.y), {{low.x, 0, low.z}});
        // The duct climbs over the lane behind the bays.
        const Vec3 hall{high.x, 4.1f, sorting.building.position.z - 3};
        // At the same height as the hall's end of the duct, so the first beam climbs and the
        // second runs level.
        const Vec3 crest{high.x, hall.y, high.z + 3.5f};
        diorama.solids().Beam(high + Vec3{0, 0.2f, -0.3f}, crest, 1.1f, Palette::kCloud);
        // Starts 0.4 before the crest, so the two beams overlap and the bend has no notch.
        diorama.solids().Beam(crest - Vec3{0, 0, 0.4f}, hall, 1.2f, Palette::kOrange);
        diorama.Block(Area::Around(high, {1.3f, 1.1f}), 0, high.y + 1.1f, Palette::kOrange);
    }
    diorama.Put(FireEngine(), {{airside.yard.east - 2.6f, 0, airside.yard.north - 4.5f}, Facing::kSouth});
}

} // namespace

void DrawAirside(Diorama& diorama, const AirportPlan& plan)
{
    const AirsidePlan& airside = plan.airside;
    const SitePalette& palette = plan.layout.palette;
    for (const Area& slab :
         {airside.apron, Area{airside.yard.west, airside.yard.east + 4, airside.yard.south, airside.yard.north}})
    {
        diorama.Fill(slab.Grown(0.6f), Layer::Kerb, Palette::Shade(palette.apron, 1.4f), 2.6f);
        diorama.Fill(slab, Layer::Concrete, palette.apron, 2);
    }
    DrawRunway(diorama, airside.runway, palette);
    DrawTaxiways(diorama, airside, palette);
    DrawServiceRoad(diorama, airside, palette);
    DrawYard(diorama, airside);
    // Counted up before use, so stands are numbered from 1 in the order of the gates.
    int number = 0;
    for (const GatePlan& gate : airside.gates)
    {
        DrawStand(diorama, gate, ++number, palette);
        DrawIsland(diorama, gate, plan.layout);
    }
    diorama.Put(Floodlight(), {{airside.apron.east - 1.5f, 0, airside.apron.south + 12}, Facing::kWest});
    // The plan's check reserves 7 by 7 for the tower, so this pad shows 1.5 of paving on each side
    // of that.
    diorama.Fill(Area::Under(airside.tower, {10, 10}), Layer::Concrete, palette.paving, 2.5f);
}

} // namespace Nimbo::Content
