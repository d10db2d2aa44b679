#include "content/airports/Fittings.h"
#include "content/airports/scenery/Diorama.h"
#include "content/airports/scenery/Scenery.h"
#include "content/models/AircraftModel.h"
#include "content/models/BuildingSites.h"
#include "content/models/Details.h"
#include "content/models/Landscape.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

void DrawGarden(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    const Vec3 middle = plot.center();
    diorama.Fill(plot, Layer::Field, Palette::Shade(layout.palette.grass, 0.9f), 2);
    diorama.Fill(Area::Around(middle, {plot.size().x, 2}), Layer::Concrete, layout.palette.paving);
    diorama.Fill(Area::Around(middle, {2, plot.size().y}), Layer::Concrete, layout.palette.paving);
    diorama.ground().Disc(plot.center(Diorama::HeightOf(Layer::Concrete)), 5, layout.palette.paving, 16);
    diorama.Put(Fountain(), {middle});
    const MeshPtr tree = layout.landscape == Landscape::Coast ? PalmTree() : LeafyTree(Palette::Pink);
    for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}})
    {
        diorama.Put(tree, {middle + corner * 6.4f, corner.x * 40}, 0.8f);
        diorama.Put(FlowerBed(corner.x * corner.z > 0 ? Palette::Yellow : Palette::Purple),
                    {middle + corner * Vec3{2.9f, 0, 6.6f}});
    }
}

void DrawHotel(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Concrete, layout.palette.paving, 2);
    diorama.Put(CityBlock(layout.seed, 3), {{plot.west + 6, 0, plot.north - 5.5f}, Facing::South});
    const Area pool{plot.west + 2, plot.west + 11, plot.south + 1.8f, plot.south + 6.6f};
    diorama.Fill(pool.Grown(0.5f), Layer::Floor, Palette::White, 1.6f);
    diorama.Fill(pool, Layer::Carpet, Palette::Water, 1.2f);
    diorama.PutRow(Parasol(layout.palette.accent), {plot.east - 3.4f, 0, plot.south + 3},
                   {plot.east - 3.4f, 0, plot.south + 11}, 4, Facing::West);
    diorama.Put(LocalTree(layout), {{plot.east - 3, 0, plot.north - 3}}, 0.8f);
}

void DrawCargoDepot(Diorama& diorama, const Area& plot, const AirportLayout& layout)
{
    diorama.Fill(plot, Layer::Concrete, layout.palette.apron, 2);
    diorama.Outline(plot.Grown(-0.8f), 0.2f, Palette::Yellow);
    diorama.Put(Hangar(Palette::Orange), {{plot.east - 6.5f, 0, plot.north - 6}, Facing::South}, 0.62f);
    unsigned variant = layout.seed;
    for (const float z : {plot.south + 4.6f, plot.north - 5})
    {
        for (float x = plot.west + 3; x < plot.center().x - 1; x += 2.8f)
        {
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
    diorama.Put(Hangar(layout.palette.accent), {{x, 0, plot.north - 8}, Facing::South});
    diorama.Put(ParkedAircraft(FindAircraftDesign("swift")), {{x, 0, plot.south + 7.5f}, Facing::South + 15});
}

using Drawer = void (*)(Diorama&, const Area&, const AirportLayout&);

Drawer DrawerOf(const AirportPlan& plan, const std::string& kind)
{
    static const std::map<std::string, Drawer> drawers{
        {"Garden", DrawGarden}, {"Hotel", DrawHotel}, {"CargoDepot", DrawCargoDepot}, {"Hangar", DrawHangar}};
    const auto found = drawers.find(kind);
    if (found == drawers.end())
        plan.Reject("there is no landmark called " + kind);
    return found->second;
}

} // namespace

std::vector<SceneObject*> BuildLandmarks(SceneObject& parent, const AirportPlan& plan)
{
    std::vector<SceneObject*> sites;
    for (unsigned index = 0; index < plan.buildingSites.size(); ++index)
    {
        const Area& plot = plan.buildingSites.at(index);
        SceneObject& finished = parent.AddChild("Landmark");
        Diorama diorama(finished);
        DrawerOf(plan, plan.layout.projects.at(index).kind)(diorama, plot, plan.layout);
        diorama.Finish();

        SceneObject& site = AddPart(parent, "Building site", BuildingSite(plot.size(), index), plot.center());
        site.SetActive(false);
        HideWhileActive(site, finished);
        if (index % 2 == 1)
            MoveTo(BuildCrane(site).root, {{plot.west + 2.5f, 0, plot.north - 2.5f}, Facing::East + 35});
        MarkStatic(site);
        sites.push_back(&site);
    }
    return sites;
}

} // namespace Nimbo::Content
