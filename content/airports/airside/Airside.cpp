/*
 * Puts the airside together from one tuning file and measures the drives that its vehicles make.
 * The tower and the apron come first, because the airport's controller takes both and the gates
 * are added to the apron. The stand equipment is built once and passed to both facilities.
 */
#include "content/airports/airside/Steps.h"

#include "content/airports/plan/Paths.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/PathUtils.h"

namespace Nimbo::Content {

// The routes are chained in the order given, which must be the order in which they are driven.
float DrivenLength(std::initializer_list<const Route*> routes)
{
    PathChain chain;
    for (const Route* route : routes)
        chain.push_back(PathOf(*route));
    return PathUtils::MeasureRoute(chain, true);
}

AirsideParts BuildAirside(const AirportSite& site)
{
    const Json tuning = site.LoadTuning("airside.json");
    // Another key at the top level is refused, so a misspelt section name is reported instead of
    // being ignored.
    tuning.AllowOnly({"tower", "gate", "fuelStation", "tanker", "baggageSorting", "baggageCart"});

    const TowerParts tower = BuildTower(site, tuning);
    SceneObject& object = site.root.AddChild("Apron", site.plan.airside.apron.center());
    auto& apron = object.Add<ApronController>();
    const std::vector<StandEquipment> equipment = BuildStandEquipment(site);
    AirsideParts airside{.airport = object.Add<AirportController>(apron, tower.controller),
                         .apron = apron,
                         .tower = tower,
                         .gates = BuildGates(site, tuning, apron),
                         .fuelStation = BuildFuelStation(site, tuning, equipment),
                         .baggageSorting = BuildBaggageSorting(site, tuning, equipment)};

    // The airport waits for the tower and the apron, and the apron for the facilities.
    site.core.initialization.Add(airside.airport);
    return airside;
}

} // namespace Nimbo::Content
