/*
 * Builds the sights around the airport, both those that stand from the start and the projects that
 * are finished later. BuildLandmark finds a drawing function by the landmark's kind and gives it a
 * Diorama of its own under a new child, so that a whole landmark can be hidden as one object.
 * BuildLandmarks pairs each project's finished landmark with a building site that hides it while
 * active, and returns the sites in the order of the projects. Scenery::UnfinishedAt counts on that
 * order.
 */
#include "content/airports/Fittings.h"
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/AircraftModel.h"
#include "content/models/BuildingSites.h"
#include "content/models/Details.h"
#include "content/models/Landscape.h"
#include "content/models/Sights.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/props/Props.h"

#include <map>

namespace Nimbo::Content {
namespace {

// The base is static, and just the head gets the rotator, about its own Z. Callers build the model
// under moving(), apart from the still parts of the diorama.
void SetTurning(const TurningModel& model, const Pose& pose, float degreesPerFrame)
{
    MoveTo(model.root, pose);
    model.root.Get<MeshRenderer>()->SetStatic(true);
    model.head.Add<UI::TransformRotator>(Vec3{0, 0, degreesPerFrame});
}

// A point given in shares of the plot, from its south-west corner.
Vec3 In(const Area& plot, float east, float north)
{
    // On a plot from 10 to 30 eastwards, a share of 0.6 gives 22. The height is 0, so callers add
    // their own.
    return {Lerp(plot.west, plot.east, east), 0, Lerp(plot.south, plot.north, north)};
}

void Pave(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Concrete, Palette::Shade(layout.palette.paving, 1.25f), 2);
}

// For plots that are already paved: Layer::Water lies below Concrete and would be hidden, so the
// rim and the water use Floor and Carpet, which lie above it.
void DrawPool(Diorama& diorama, const Area& pool)
{
    diorama.Fill(pool.Grown(0.5f), Layer::Floor, Palette::kWhite, 1.6f);
    diorama.Fill(pool, Layer::Carpet, Palette::kWater, 1.2f);
}

void DrawWindmill(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    diorama.Fill(plot, Layer::Field, Palette::kWheat, 2);
    diorama.Stripes(plot.Grown(-1), Layer::Crop, 0.9f, Palette::Shade(Palette::kWheat, 0.9f));
    const Vec3 mill = In(plot, 0.6f, 0.5f);
    // A disc takes a point and not a layer, so the height is added by hand. Kerb is above Crop,
    // which keeps the stripes from showing through.
    diorama.ground().Disc(mill + kUp * Diorama::HeightOf(Layer::Kerb), 4.2f, Palette::kSand);
    SetTurning(BuildWindmill(diorama.moving()), {mill, Facing::kSouth + 8}, 0.5f);
    diorama.PutRow(HayBale(), In(plot, 0.3f, 0.1f), In(plot, 0.88f, 0.12f), 4, 30);
}

void DrawPasture(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Field, Palette::Shade(layout.palette.grass, 1.2f), 1);
    diorama.Fence(plot.Grown(-0.5f));
    // One sheep for 26 square metres: a plot of 20 by 13 gets 10. A plot too small for one gives
    // 0, and the loop that divides by the flock does not run.
    const auto flock = static_cast<unsigned>(plot.size().x * plot.size().y / 26);
    for (unsigned sheep = 0; sheep < flock; ++sheep)
    {
        // Steps of the golden ratio spread them evenly, but not in rows.
        const auto number = static_cast<float>(sheep);
        // Northwards the sheep go up in equal steps from 0 to just under 1, while eastwards they
        // jump: 0, 0.618, 0.236, 0.854 and so on.
        const Vec3 place = In(plot.Grown(-1.8f), glm::fract(number * 0.618f), number / static_cast<float>(flock));
        diorama.Put(Sheep(), {place, number * 77});
    }
}

void DrawFarmyard(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    diorama.Fill(plot, Layer::Field, Palette::kSand, 3);
    diorama.Put(Barn(), {In(plot, 0.45f, 0.6f), Facing::kSouth});
    diorama.Put(Tractor(), {In(plot, 0.6f, 0.12f), Facing::kWest - 20});
    diorama.PutRow(HayBale(), In(plot, 0.12f, 0.12f), In(plot, 0.3f, 0.12f), 1.6f);
}

void DrawInn(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    diorama.Put(Inn(), {{plot.east - 6.2f, 0, plot.north - 4.2f}, Facing::kSouth});
    diorama.PutRow(CafeTable(), In(plot, 0.35f, 0.2f), In(plot, 0.85f, 0.2f), 3.4f);
    diorama.Put(LeafyTree(Palette::kPink), {In(plot, 0.12f, 0.25f)});
}

void DrawMarket(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    std::size_t stall = 0;
    // Stalls stand in rows 5 m apart and 4.4 m from each other as long as they keep clear of the
    // far edges. A plot of 15 by 15 gets three rows of three. The count runs on from row to row,
    // so the colours do not start again with each.
    for (float z = plot.south + 3; z < plot.north - 1.5f; z += 5)
    {
        for (float x = plot.west + 2.8f; x < plot.east - 2; x += 4.4f)
            diorama.Put(MarketStall(kBrightColors[stall++ * 3 % kBrightColors.size()]), {{x, 0, z}, Facing::kSouth});
    }
}

void DrawBalloon(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    diorama.ground().Disc(plot.center(Diorama::HeightOf(Layer::Concrete)), 4, Palette::kSand, 16);
    diorama.Put(Balloon(), {plot.center()});
}

void DrawGarden(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    const Vec3 middle = plot.center();
    diorama.Fill(plot, Layer::Crop, Palette::Shade(layout.palette.grass, 0.9f), 2);
    // Two paths that cross and a round place in the middle share one layer and one colour, so
    // their overlap cannot be seen.
    diorama.Fill(Area::Around(middle, {plot.size().x, 2}), Layer::Concrete, layout.palette.paving);
    diorama.Fill(Area::Around(middle, {2, plot.size().y}), Layer::Concrete, layout.palette.paving);
    diorama.ground().Disc(plot.center(Diorama::HeightOf(Layer::Concrete)), 4.4f, layout.palette.paving, 16);
    diorama.Put(Fountain(), {middle});
    const MeshPtr tree = layout.landscape == Landscape::Coast ? PalmTree() : LeafyTree(Palette::kPink);
    for (const Vec3 corner : plot.Grown(-2.2f).corners())
        diorama.Put(tree, {corner, corner.x * 40}, 0.8f);
}

void DrawSkyscraper(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    // The variant comes from the plot's western edge, so plots in different places tend to differ
    // without a random source. The edge may be negative, and a negative float must not be cast to
    // unsigned, hence the abs. The scale follows the shorter side: 22 by 16.5 gives 1.5.
    diorama.Put(Skyscraper(static_cast<unsigned>(std::abs(plot.west)), 8), {plot.center(), Facing::kSouth},
                std::min(plot.size().x, plot.size().y) / 11);
}

void DrawClockTower(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    diorama.Put(ClockTower(layout.palette.wall, Palette::kTeal), {plot.center(), Facing::kSouth});
}

void DrawTelevisionTower(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    diorama.Put(TelevisionTower(), {plot.center()});
}

void DrawStadium(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    // The smaller of the two ratios keeps the stadium inside the plot: 36 by 36 gives 1.5 from the
    // width, not 2 from the depth.
    diorama.Put(Stadium(Palette::kRed), {plot.center()}, std::min(plot.size().x / 24, plot.size().y / 18));
}

void DrawResort(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    Pave(diorama, plot, layout);
    diorama.Put(Resort(Palette::kOrange), {{plot.center().x, 0, plot.north - 4.2f}, Facing::kSouth});
    // The margins are fixed, so the plot has to be more than 7 m wide and 11 m deep to leave a
    // pool between the building and the southern edge.
    DrawPool(diorama, {plot.west + 1.5f, plot.east - 5.5f, plot.south + 1.4f, plot.north - 9.6f});
    diorama.Put(Parasol(Palette::kOrange), {{plot.east - 2.4f, 0, plot.south + 3}, Facing::kWest});
}

void DrawBigWheel(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    diorama.Fill(plot, Layer::Concrete, Palette::Shade(Palette::kWood, 1.3f), 1);
    diorama.Stripes(plot.Grown(-0.5f), Layer::Slab, 0.7f, Palette::Shade(Palette::kWood, 1.2f));
    SetTurning(BuildBigWheel(diorama.moving()), {In(plot, 0.5f, 0.6f), Facing::kSouth}, 0.15f);
}

void DrawLighthouse(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    // The rock rises 1.1 from -0.3, so its top is at 0.8, where the lighthouse stands.
    diorama.solids().Lathe(plot.center(-0.3f), {{4, 0}, {3.2f, 1.1f}}, Palette::kSteel, 7);
    diorama.Put(Lighthouse(), {plot.center(0.8f)});
    for (const Vec3 corner : plot.Grown(-1.4f).corners())
        diorama.Put(Rock(), {corner, corner.z * 50});
}

// A jetty runs out westwards, with boats on both sides.
void DrawMarina(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    const float z = plot.center().z;
    diorama.Block({plot.west, plot.east + 4, z - 0.9f, z + 0.9f}, -0.3f, 0.3f, Palette::kWood);
    // The meshes are made once and shared by the berths, which take them in turn.
    const std::array boats{SailingBoat(), MotorBoat(), SailingBoat(Palette::kYellow), MotorBoat(Palette::kRed),
                           SailingBoat(Palette::kPurple)};
    std::size_t berth = 0;
    // Each step puts a boat on either side of the jetty and a narrow pier 2.1 m further west,
    // halfway to the next pair. The southern boat is turned by 180 and the northern by 0, so they
    // point away from the jetty.
    for (float x = plot.east - 3; x > plot.west + 1; x -= 4.2f)
    {
        diorama.Block(Area::Around({x - 2.1f, 0, z}, {0.6f, 9}), -0.3f, 0.22f, Palette::Shade(Palette::kWood, 1.2f));
        for (const float side : {-1.0f, 1.0f})
            diorama.Put(boats[berth++ % boats.size()], {{x, -0.2f, z + 4.6f * side}, 90 - 90 * side});
    }
}

void DrawCruiseShip(Diorama& diorama, const Area& plot, const AirportLayout& /*layout*/)
{
    // The ship lies along the longer side of its plot; a square one counts as running from north
    // to south.
    diorama.Put(CruiseShip(), {plot.center(-0.2f), plot.size().x > plot.size().y ? Facing::kEast : Facing::kSouth});
}

void DrawCargoDepot(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Concrete, layout.palette.apron, 2);
    diorama.Outline(plot.Grown(-0.8f), 0.2f, Palette::kYellow);
    diorama.Put(Hangar(Palette::kOrange), {{plot.east - 6.5f, 0, plot.north - 6}, Facing::kSouth}, 0.62f);
    unsigned variant = layout.seed;
    for (const float z : {plot.south + 4.6f, plot.north - 5})
    {
        // Stops 1 m short of the middle, because the hangar takes the eastern half.
        for (float x = plot.west + 3; x < plot.center().x - 1; x += 2.8f)
        {
            // The variant goes up by one for each stack, so stacks are one and two high by turns.
            // With a seed of 7 the first has 1 + 8 % 2 = 1 level and the second 1 + 9 % 2 = 2.
            for (unsigned level = 0, levels = 1 + ++variant % 2; level < levels; ++level)
                diorama.Put(CargoContainer(Pick(kBrightColors, variant, level)),
                            {{x, 2.4f * static_cast<float>(level), z}});
        }
    }
}

void DrawHangar(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Concrete, layout.palette.apron, 2);
    const float x = plot.center().x;
    diorama.Put(Hangar(layout.palette.accent), {{x, 0, plot.north - 8}, Facing::kSouth});
    const char* design = layout.landscape == Landscape::Farmland ? "bumble" : "swift";
    diorama.Put(ParkedAircraft(FindAircraftDesign(design)), {{x, 0, plot.south + 7.5f}, Facing::kSouth + 15});
}

SceneObject& BuildLandmark(SceneObject& parent, const Landmark& landmark, const AirportPlan& plan)
{
    // The keys must match the kinds in the plans letter for letter. A new landmark needs a
    // function with this signature and an entry here.
    static const std::map<std::string, void (*)(Diorama&, const Area&, const AirportLayout&)> drawers{
        {"Balloon", DrawBalloon},       {"BigWheel", DrawBigWheel},     {"CargoDepot", DrawCargoDepot},
        {"ClockTower", DrawClockTower}, {"CruiseShip", DrawCruiseShip}, {"Farmyard", DrawFarmyard},
        {"Garden", DrawGarden},         {"Hangar", DrawHangar},         {"Inn", DrawInn},
        {"Lighthouse", DrawLighthouse}, {"Marina", DrawMarina},         {"Market", DrawMarket},
        {"Pasture", DrawPasture},       {"Resort", DrawResort},         {"Skyscraper", DrawSkyscraper},
        {"Stadium", DrawStadium},       {"Windmill", DrawWindmill},     {"TelevisionTower", DrawTelevisionTower}};
    // Looked up before anything is added to the scene. Reject has to leave the function, as the
    // iterator is used below.
    const auto drawer = drawers.find(landmark.kind);
    if (drawer == drawers.end())
        plan.Reject("there is no landmark called " + landmark.kind);

    SceneObject& root = parent.AddChild(landmark.kind);
    Diorama diorama(root);
    drawer->second(diorama, landmark.plot, plan.layout);
    // What went into the ground and solids builders joins the scene only now, so this must come
    // after the drawer.
    diorama.Finish();
    return root;
}

// A project may lie outside the opening view, so each is also celebrated along one more side of the terminal.
void HangBunting(SceneObject& parent, const TerminalPlan& terminal, unsigned side)
{
    const Area& hall = terminal.departures;
    const std::array<Pose, 4> middles{{{{hall.west - 0.8f, 0, hall.center().z}, Facing::kWest},
                                       {{terminal.pier.west + hall.east, 0, terminal.pier.north}, Facing::kNorth},
                                       {{hall.east + 0.8f, 0, hall.center().z}, Facing::kEast},
                                       {{0, 0, hall.south - 0.8f}, Facing::kSouth}}};
    // Even sides are the western and eastern ones, which are as long as the hall is deep. `at`
    // throws for a fifth side, so a layout can have four projects at most.
    MarkStatic(
        MoveTo(AddPart(parent, "Bunting", Bunting(side % 2 == 0 ? hall.size().y : hall.size().x)), middles.at(side)));
}

} // namespace

std::vector<SceneObject*> BuildLandmarks(SceneObject& parent, const AirportPlan& plan)
{
    for (const Landmark& landmark : plan.layout.landmarks)
        BuildLandmark(parent, landmark, plan);

    std::vector<SceneObject*> sites;
    for (const Landmark& project : plan.layout.projects)
    {
        const Area& plot = project.plot;
        // Taken before the site is added, so the first project has index 0. It picks the look of
        // the site, the side for the bunting, and whether there is a crane.
        const auto index = static_cast<unsigned>(sites.size());
        SceneObject& site = AddPart(parent, "Building site", BuildingSite(plot.size(), index), plot.center());
        site.SetActive(false);
        SceneObject& finished = BuildLandmark(parent, project, plan);
        // Hung on the finished landmark, so the bunting is hidden together with it while the site
        // is active.
        HangBunting(finished, plan.terminal, index);
        HideWhileActive(site, finished);
        // Every second site gets a crane, built under the site so that it belongs to it.
        if (index % 2 == 1)
            MoveTo(BuildCrane(site).root, {{plot.west + 2.5f, 0, plot.north - 2.5f}, Facing::kEast + 35});
        MarkStatic(site);
        sites.push_back(&site);
    }
    return sites;
}

} // namespace Nimbo::Content
