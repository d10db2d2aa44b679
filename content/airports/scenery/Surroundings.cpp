/*
 * Fills the land around the airport with fields, city blocks or islands, by the layout's
 * landscape. The world is cut into squares, each square is trimmed until it is clear of what is
 * already taken, and the rest is drawn if it is still large enough. Whatever is drawn on a plot is
 * added to the taken areas, so the last pass, which scatters trees or boats over the whole world,
 * keeps off it. That pass must therefore come after the plots. All chance comes from one source
 * seeded by the layout.
 */
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/Details.h"
#include "content/models/Landscape.h"
#include "content/models/Sights.h"
#include "platform/base/RandomSource.h"

#include <algorithm>
#include <map>

namespace Nimbo::Content {
namespace {

constexpr float kPlotSize = 30;
// Shorter sides than this make no plot. In the country and the city, such scraps are left to
// PlantLeftovers.
constexpr float kSmallestPlot = 11;
// Bare ground goes on this far, for windows that see past the camera's bounds.
constexpr float kHorizon = 500;

// The runway, the taxiways and the grass between them.
Area Airfield(const AirsidePlan& airside)
{
    const Area& runway = airside.runway;
    // The southern edge reaches 6 m into the apron, so no gap opens between the grass and the
    // concrete.
    return {runway.west - 6, runway.east + 6, airside.apron.north - 6, runway.north + 7};
}

// The ground that the airport itself needs.
std::vector<Area> AirportGrounds(const AirportPlan& plan)
{
    const AirsidePlan& airside = plan.airside;
    const ForecourtPlan& forecourt = plan.forecourt;
    const Area& plaza = forecourt.hall.floor;
    std::vector<Area> grounds{
        Airfield(airside),
        airside.apron.Grown(2),
        airside.yard.Grown(2),
        Area::Under(airside.tower, {12, 12}),
        plan.terminal.departures.Grown(2),
        plan.terminal.pier.Grown(2),
        plan.terminal.arrivals.Grown(2),
        forecourt.exitPavement,
        forecourt.carPark.Grown(6),
    };
    for (const Area& site : plan.buildingSites)
        grounds.push_back(site.Grown(1));

    const Vec3 firstMouth = forecourt.tunnels.front().position;
    if (plan.layout.transport == Transport::Train)
    {
        // Behind the mouth, 28 m cover the 27 m deep park that DrawRailwayStation builds over the
        // tracks, and 1 m to spare.
        grounds.push_back({plaza.west - 3, plaza.east + 1, firstMouth.z - 28, 0});
        return grounds;
    }
    // The 8 m to the south take in the street lamps, which DrawBusStation puts 1.8 + 3.6 + 1.4 =
    // 6.8 m south of the street's line.
    grounds.push_back({forecourt.street.end().x, forecourt.street.start().x, firstMouth.z - 8, firstMouth.z + 3});
    grounds.push_back({plaza.west - 3, plaza.east, firstMouth.z, 0});
    grounds.push_back(Area::Around({forecourt.carPark.center().x, 0, firstMouth.z + 5}, {8, 12}));
    // The squares for the tunnel hills: each hill stands 15 behind its mouth, and DrawBusStation
    // moves it 1.8 m south, which the 2 m here allow for.
    for (const Pose& mouth : forecourt.tunnels)
        grounds.push_back(Area::Around(mouth.ToWorld({0, 0, -15}) - Vec3{0, 0, 2}, {29, 29}));
    return grounds;
}

// The largest rectangle that is left of `plot` beside `taken`.
Area Beside(const Area& plot, const Area& taken)
{
    // Four strips, one on each side of `taken`, each as long as the plot. With a plot from 0 to 30
    // both ways and `taken` from 10 to 50 eastwards and -5 to 12 northwards, the western strip has
    // 10 x 30 = 300 and the northern 30 x 18 = 540, which wins. Strips on the other two sides come
    // out negative and lose. If `taken` covers the whole plot, the result has no positive area,
    // and the caller's size check drops it.
    const std::array rests{
        Area{plot.west, taken.west, plot.south, plot.north}, Area{taken.east, plot.east, plot.south, plot.north},
        Area{plot.west, plot.east, plot.south, taken.south}, Area{plot.west, plot.east, taken.north, plot.north}};
    return std::ranges::max(rests, {}, [](const Area& rest) { return rest.size().x * rest.size().y; });
}

// Cuts the land around the airport into plots, and fills each as its landscape would.
class Landscaper
{
public:
    // `_taken` starts as a copy of `_grounds` and grows from there, while `_grounds` stays the
    // airport's own land. A mesh that is listed more than once is picked more often: three of the
    // five on the coast are palms.
    Landscaper(Diorama& diorama, const AirportPlan& plan)
        : _diorama(diorama), _plan(plan), _palette(plan.layout.palette), _random(plan.layout.seed),
          _world(plan.camera.bounds.Grown(15)), _grounds(AirportGrounds(plan)), _taken(_grounds)
    {
        const Color leaves = _palette.foliage;
        if (plan.layout.landscape == Landscape::Coast)
            _trees = {PalmTree(), PalmTree(), PalmTree(), Bush(leaves), Bush(Palette::kPink)};
        else if (plan.layout.landscape == Landscape::City)
            _trees = {LeafyTree(leaves), LeafyTree(Palette::Shade(leaves, 0.86f)), PoplarTree(Palette::kYellow)};
        else
            _trees = {LeafyTree(leaves),
                      LeafyTree(Palette::Shade(leaves, 0.86f)),
                      LeafyTree(Palette::kLime),
                      PoplarTree(),
                      PineTree(),
                      Bush()};
        // Made once and shared by the houses that are put up later.
        for (unsigned variant = 0; variant < 8; ++variant)
            _houses.push_back(House(variant));

        // Nothing stands where aircraft are low in the sky.
        const Area& runway = plan.airside.runway;
        // Spans the world from west to east, not just the runway's length. The city lays grass on
        // the same strip, so keep the two margins equal.
        _taken.push_back({_world.west, _world.east, runway.south - 7, runway.north + 7});
        for (const Landmark& landmark : plan.layout.landmarks)
            _taken.push_back(landmark.plot.Grown(0.5f));
    }

    std::vector<Area> Draw()
    {
        switch (_plan.layout.landscape)
        {
        case Landscape::Farmland:
            _diorama.Fill(_world.Grown(kHorizon), Layer::Grass, _palette.grass);
            // The plots are all cut before the first is drawn, so what DrawFarmland adds to
            // `_taken` does not affect them. Shrinking each by 1.6 m leaves lanes of 3.2 m between
            // fields.
            for (const Area& plot : Plots())
                DrawFarmland(plot.Grown(-1.6f));
            PlantLeftovers(0.6f);
            break;
        case Landscape::City:
            _diorama.Fill(_world.Grown(kHorizon), Layer::Beach, Palette::Shade(_palette.paving, 0.92f));
            _diorama.Fill({_world.west, _world.east, _plan.airside.runway.south - 7, _plan.airside.runway.north + 7},
                          Layer::Grass, _palette.grass);
            _diorama.Fill(Airfield(_plan.airside), Layer::Grass, _palette.grass, 4);
            for (const Area& plot : Plots())
                DrawCityPlot(plot);
            PlantLeftovers(0.45f);
            break;
        case Landscape::Coast:
            DrawIslands();
            break;
        }
        _diorama.Stripes(Airfield(_plan.airside).Grown(-2), Layer::Meadow, 4, Palette::Shade(_palette.grass, 0.95f));
        // Only DrawCityPlot adds to these, so the list is empty for the other landscapes.
        return _busyBlocks;
    }

private:
    std::vector<Area> Plots() const
    {
        std::vector<Area> plots;
        // Squares are not clipped at the far edges. A world 100 m deep gets four rows, the last of
        // which ends 20 m outside.
        for (float south = _world.south; south < _world.north; south += kPlotSize)
        {
            for (float west = _world.west; west < _world.east; west += kPlotSize)
            {
                Area plot{west, west + kPlotSize, south, south + kPlotSize};
                const auto usable = [&plot] { return std::min(plot.size().x, plot.size().y) >= kSmallestPlot; };
                // One pass is enough: trimming only makes a plot smaller, so it stays clear of the
                // areas before. The order of `_taken` does matter, as each cut keeps the largest
                // strip for that one area.
                for (const Area& taken : _taken)
                {
                    if (usable() && plot.Overlaps(taken))
                        plot = Beside(plot, taken);
                }
                if (usable())
                    plots.push_back(plot);
            }
        }
        return plots;
    }

    template <class Choices>
    const auto& Any(const Choices& choices)
    {
        // `choices` must not be empty, and the index relies on Range leaving out its upper bound
        // for whole numbers.
        return choices[static_cast<std::size_t>(_random.Range(0, static_cast<int>(choices.size())))];
    }

    void PutLoosely(const MeshPtr& mesh, Vec3 position)
    {
        const float yaw = _random.Range(0.0f, 360.0f);
        // The layers lie below height 0, so things are lowered to Field and do not float above the
        // ground.
        _diorama.Put(mesh, {position + Vec3{0, Diorama::HeightOf(Layer::Field), 0}, yaw}, _random.Range(0.85f, 1.25f));
    }

    // Visits the middles of a grid's cells, each pushed aside by up to `jitter` of a cell.
    template <class Visit>
    void OnGrid(const Area& area, float cell, float jitter, Visit visit)
    {
        // Rounds the count down, to at least one, and stretches the cells to fill the area: 26 by
        // 17 m with cells of 5.6 gives 4 by 3 cells of 6.5 by 5.67 m. A jitter below 0.5 keeps
        // each point inside its cell.
        const glm::ivec2 count = glm::max(glm::ivec2(area.size() / cell), 1);
        const Vec2 step = area.size() / Vec2(count);
        for (int row = 0; row < count.y; ++row)
        {
            for (int column = 0; column < count.x; ++column)
            {
                const Vec2 shift{_random.Range(-jitter, jitter), _random.Range(-jitter, jitter)};
                const Vec2 offset = (Vec2(column, row) + 0.5f + shift) * step;
                visit(Vec3{area.west + offset.x, 0, area.south + offset.y});
            }
        }
    }

    void Scatter(const Area& area, float cell, float chance, const std::vector<MeshPtr>& meshes)
    {
        OnGrid(area, cell, 0.35f, [&](Vec3 point) {
            if (_random.Chance(chance))
                PutLoosely(Any(meshes), point);
        });
    }

    void DrawWood(const Area& plot)
    {
        _diorama.Fill(plot, Layer::Meadow, Palette::Shade(_palette.grass, 0.9f), 5);
        Scatter(plot, 5.6f, 0.75f, _trees);
    }

    void DrawHouses(const Area& plot)
    {
        _diorama.Fill(plot, Layer::Meadow, Palette::Shade(_palette.grass, 1.12f), 3);
        // Yards are 9 m wide in cells of 11, and a jitter of 0.08 moves each by up to 0.88 m. Two
        // neighbours pushed together still keep 2 - 1.76 = 0.24 m between them, so raise the
        // jitter with care. A cell without a house gets a tree.
        OnGrid(plot, 11, 0.08f, [&](Vec3 point) {
            if (!_random.Chance(0.75f))
                return PutLoosely(Any(_trees), point);
            _diorama.Fill(Area::Around(point, {9, 8.5f}), Layer::Field, _palette.paving, 1);
            const MeshPtr& house = Any(_houses);
            _diorama.Put(house, {point, _random.Chance(0.6f) ? Facing::kSouth : Facing::kWest});
        });
    }

    void DrawPond(const Area& plot)
    {
        // Takes a quarter of the shorter side off all round: a plot of 28 by 20 has a pond of 18
        // by 10 with corners of 4.5. The sand is 0.9 larger in both size and radius, which keeps
        // the shore equally wide around the corners.
        const Area pond = plot.Grown(-std::min(plot.size().x, plot.size().y) / 4);
        const float radius = std::min(pond.size().x, pond.size().y) * 0.45f;
        _diorama.Fill(pond.Grown(0.9f), Layer::Shallows, Palette::kSand, radius + 0.9f);
        _diorama.Fill(pond, Layer::Water, Palette::kWater, radius);
        OnGrid(plot, 5, 0.25f, [&](Vec3 point) {
            if (!pond.Grown(1.5f).Contains(point) && _random.Chance(0.55f))
                PutLoosely(Any(_trees), point);
        });
    }

    void DrawFarmland(const Area& plot)
    {
        static constexpr std::array kCrops{Palette::kWheat,      Palette::kWheat,      Color::Hex(0xB4DB62),
                                           Color::Hex(0x6DBB55), Color::Hex(0xBE9260), Color::Hex(0xC2A9E2)};
        // One draw decides the use, so each limit includes those before it: 46 in 100 are crops,
        // 14 sheep, 8 a barn, 8 houses, 5 a pond and 19 a wood. A plot too narrow for the barn
        // falls through to houses.
        const float use = _random.Value();
        // PlantLeftovers adds a margin of 1.2 m, so giving up 1 m here lets trees stand as near as
        // 0.2 m to a field, in the narrow lanes between.
        _taken.push_back(plot.Grown(-1));
        if (use < 0.46f)
        {
            const Color crop = Any(kCrops);
            _diorama.Fill(plot, Layer::Field, crop, 2);
            _diorama.Stripes(plot.Grown(-1.2f), Layer::Crop, 1.2f, Palette::Shade(crop, 0.91f), _random.Chance(0.5f));
            // Hay lies on wheat alone, which is the first colour and a third of the list.
            if (crop == kCrops.front())
                Scatter(plot.Grown(-2), 9, 0.5f, {HayBale()});
        }
        else if (use < 0.6f)
        {
            _diorama.Fill(plot, Layer::Field, Palette::Shade(_palette.grass, 1.18f), 2);
            Scatter(plot.Grown(-2), 6, 0.5f, {Sheep()});
        }
        else if (use < 0.68f && std::min(plot.size().x, plot.size().y) > 16)
        {
            _diorama.Fill(plot.Grown(-1.5f), Layer::Field, Palette::kSand, 4);
            _diorama.Put(Barn(), {plot.center(), Facing::kSouth});
        }
        else if (use < 0.76f)
            DrawHouses(plot);
        else if (use < 0.81f)
            DrawPond(plot);
        else
            DrawWood(plot);
    }

    void DrawCityPlot(const Area& plot)
    {
        _taken.push_back(plot);
        const Area block = plot.Grown(-2.2f);
        // The asphalt overlaps the next plot by 0.3 m to close the seam, and the block on top
        // leaves 2.2 m of it bare on each side. Two neighbours thus share a street of 4.4 m.
        _diorama.Fill(plot.Grown(0.3f), Layer::Meadow, _palette.asphalt);
        _diorama.Fill(block, Layer::Field, _palette.paving, 1.5f);
        if (plot.Overlaps(_plan.terminal.departures.Grown(70)))
            _busyBlocks.push_back(plot);
        // For plots that were not trimmed. The lines run along the southern and western edges
        // only, as the other two belong to the neighbours, which would draw them again.
        if (std::min(plot.size().x, plot.size().y) > kPlotSize - 1)
        {
            _diorama.Dashes({block.west, 0, plot.south}, {block.east, 0, plot.south}, 1.8f, 0.18f, Palette::kWhite);
            _diorama.Dashes({plot.west, 0, block.south}, {plot.west, 0, block.north}, 1.8f, 0.18f, Palette::kWhite);
        }
        // Blocks too narrow for buildings become small parks, and so does one in ten of the
        // others.
        if (std::min(block.size().x, block.size().y) < 11 || _random.Chance(0.1f))
        {
            _diorama.Fill(block.Grown(-1), Layer::Crop, _palette.grass, 1.5f);
            return Scatter(block.Grown(-1.5f), 5.4f, 0.7f, _trees);
        }
        // Must match the count that OnGrid makes from the same area and a cell of 10, since the
        // scale is worked out from it. A full plot has 24.6 m to build on, so two cells of 12.3 m
        // and a scale of 12.3 / 9.6 = 1.28.
        const glm::ivec2 count = glm::max(glm::ivec2(block.Grown(-0.5f).size() / 10.0f), 1);
        const Vec2 cell = block.Grown(-0.5f).size() / Vec2(count);
        const float scale = std::min({cell.x / 9.6f, cell.y / 9.6f, 1.3f});
        OnGrid(block.Grown(-0.5f), 10, 0, [&](Vec3 point) {
            const int wanted = _random.Chance(0.4f) ? _random.Range(6, 11) : _random.Range(3, 6);
            // A floor counts as 2.4 m before scaling. With 20 m of headroom and a scale of 1.28,
            // six floors are allowed, even if nine are wanted. There are at least two floors,
            // however little room there is; `wanted` must not fall below that, or the clamp has no
            // valid range.
            const int allowed = static_cast<int>(HeadroomAt(point) / scale / 2.4f);
            _diorama.Put(Building(std::clamp(allowed, 2, wanted)), {point, Facing::kSouth}, scale);
        });
    }

    // How tall something may be there before it hides the airport.
    float HeadroomAt(Vec3 point) const
    {
        // Walks from the point along the view in steps of 2 m until it comes within 7 m of the
        // airport's ground, or has gone 50 m. The distance times the slope of the view is the
        // height: 20 m at a pitch of 45 degrees allows 20 m. A point already that near gets 0.
        constexpr float kReach = 50, kHalfWidth = 7;
        const Pose view{point, _plan.layout.viewYaw};
        float distance = 0;
        const auto isBehind = [&](const Area& area) {
            return area.Grown(kHalfWidth).Contains(view.ToWorld({0, 0, distance}));
        };
        while (distance < kReach && std::ranges::none_of(_grounds, isBehind))
            distance += 2;
        return distance * std::tan(glm::radians(_plan.layout.viewPitch));
    }

    const MeshPtr& Building(int floors)
    {
        const auto variant = static_cast<unsigned>(_random.Range(0, 5) + floors);
        // Looking up a missing key adds an empty mesh, which is then built in place, so each mix
        // of floors and variant is made once. The reference stays valid as the map grows.
        MeshPtr& mesh = _buildings[{floors, variant}];
        if (!mesh)
            mesh = floors < 6 ? CityBlock(variant, floors) : Skyscraper(variant, floors);
        return mesh;
    }

    // The airport has an island to itself, among smaller ones.
    void DrawIslands()
    {
        _diorama.Fill(_world.Grown(kHorizon), Layer::Sea, Color::Hex(0x35B5EA));
        std::vector<Area> lands = _grounds;
        for (const Area& plot : Plots())
        {
            const Area islet = plot.Grown(-_random.Range(2.0f, 7.0f));
            // Areas stay 14 m apart, and the surf of each reaches out 4 m, so at least 6 m of
            // water remain between two islands.
            const auto isNear = [&islet](const Area& taken) { return taken.Overlaps(islet.Grown(14)); };
            if (std::min(islet.size().x, islet.size().y) < 14 || std::ranges::any_of(_taken, isNear) ||
                !_random.Chance(0.4f))
                continue;
            lands.push_back(islet);
            // Also keeps the later islets of this loop at a distance.
            _taken.push_back(islet);
            if (_random.Chance(0.5f))
                DrawHouses(islet);
            else
                DrawWood(islet);
        }
        for (const Area& land : lands)
        {
            // Each corner radius is its margin plus 4, so the rings keep an even width around the
            // corners.
            _diorama.Fill(land.Grown(9), Layer::Lagoon, Color::Hex(0x6FDDE8), 13);
            _diorama.Fill(land.Grown(4), Layer::Surf, Palette::kWhite, 8);
            _diorama.Fill(land.Grown(3.3f), Layer::Beach, Color::Hex(0xFDEBB8), 7.3f);
        }
        _diorama.Fill(Airfield(_plan.airside), Layer::Grass, _palette.grass, 5);
        DrawBeachesAndSea(lands);
    }

    void DrawBeachesAndSea(const std::vector<Area>& lands)
    {
        const std::vector beach{PalmTree(), PalmTree(), PalmTree(), Parasol(Palette::kRed), Parasol(Palette::kBlue)};
        const std::vector boats{SailingBoat(), SailingBoat(Palette::kYellow), MotorBoat()};
        OnGrid(_world, 3.4f, 0.3f, [&](Vec3 point) {
            const auto within = [point](const std::vector<Area>& areas, float margin) {
                return std::ranges::any_of(areas, [=](const Area& area) { return area.Grown(margin).Contains(point); });
            };
            // One draw serves all the cases, so the odds below are shares of the same number.
            const float luck = _random.Value();
            if (within(lands, 1.8f))
            {
                // All of `lands` is in `_taken` too, so this plants just the ring of beach up to
                // 1.8 m outside the land, and not where a landmark or the runway's strip crosses
                // it.
                if (luck < 0.7f && !within(_taken, 0))
                    PutLoosely(Any(beach), point);
            }
            else if (luck < 0.07f && !within(lands, 6))
                _diorama.Fill(Area::Around(point, {1.2f + 30 * luck, 0.25f}), Layer::Surf, Color::Hex(0xB5EEF8));
            else if (luck > 0.992f && !within(_taken, 10))
                PutLoosely(Any(boats), point);
        });
    }

    void PlantLeftovers(float chance)
    {
        OnGrid(_world, 5.5f, 0.3f, [&](Vec3 point) {
            const auto covers = [point](const Area& taken) { return taken.Grown(1.2f).Contains(point); };
            if (_random.Chance(chance) && std::ranges::none_of(_taken, covers))
                PutLoosely(Any(_trees), point);
        });
    }

    Diorama& _diorama;
    const AirportPlan& _plan;
    const SitePalette& _palette;
    // Shared by all steps, so one draw more or less changes everything that is drawn after it.
    RandomSource _random;
    const Area _world;
    // Must be declared before `_taken`, which is initialised from it.
    const std::vector<Area> _grounds;
    std::vector<Area> _taken, _busyBlocks;
    std::vector<MeshPtr> _trees, _houses;
    std::map<std::pair<int, unsigned>, MeshPtr> _buildings;
};

} // namespace

std::vector<Area> DrawLandscape(Diorama& diorama, const AirportPlan& plan)
{
    // A landscaper is good for one drawing, since its taken areas fill up as it works.
    return Landscaper(diorama, plan).Draw();
}

} // namespace Nimbo::Content
