// The steps of BuildAirside.
#pragma once

#include "content/airports/AirportSite.h"
#include "content/airports/airside/Airside.h"

namespace Nimbo::Content {

// What a stand shows only while a vehicle is at work on it. Both are inactive at first.
struct StandEquipment
{
    SceneObject& hose;
    // Carries a LuggageBelt.
    SceneObject& belt;
};

TowerParts BuildTower(const AirportSite& site, const Json& tuning);
std::vector<GateParts> BuildGates(const AirportSite& site, const Json& tuning, ApronController& apron);
std::vector<StandEquipment> BuildStandEquipment(const AirportSite& site);
FacilityParts BuildFuelStation(const AirportSite& site, const Json& tuning, const std::vector<StandEquipment>& stands);
FacilityParts BuildBaggageSorting(const AirportSite& site, const Json& tuning,
                                  const std::vector<StandEquipment>& stands);

// How far a mover that merges its paths really drives along these routes.
float DrivenLength(std::initializer_list<const Route*> routes);

} // namespace Nimbo::Content
