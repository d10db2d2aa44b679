// The living airside: the tower and its aircraft, the gates, and the two facilities with their vehicles.
//
// Everything here runs, earns and is saved, but takes no input and shows no indicator: those are wired onto these
// parts.
#pragma once

#include "content/airports/Fittings.h"
#include "content/airports/plan/AirportPlan.h"
#include "platform/base/Event.h"

#include <vector>

namespace Nimbo {
class AircraftController;
class AircraftGateController;
class AircraftStandController;
class AirportController;
class ApronController;
class BoardingHandlerController;
class ControllerAutomation;
class GateContainer;
class HandlingFacilityController;
class ProfitCollector;
class PropertyHandlerController;
class TowerController;
} // namespace Nimbo

namespace Nimbo::Content {

struct AirportSite;

struct AircraftParts
{
    // On the aircraft's root.
    AircraftController& mover;
    Anchors anchors;
};

struct TowerParts
{
    TowerController& controller;
    ControllerAutomation& automation;
    // Pays each aircraft's reward, as it leaves its stand.
    ProfitCollector& collector;
    Anchors anchors;
    // Raised for each new aircraft while its object is still inactive.
    Event<const AircraftParts&>& onAircraftBuilt;
};

// The gate's object is inactive until the boarding desk of its index is bought. It stands in the middle of the stand.
struct GateParts
{
    AircraftGateController& controller;
    AircraftStandController& stand;
    ControllerAutomation& automation;
    GateContainer& figures;
    // On foot, by the stair truck and by the jet bridge.
    std::vector<BoardingHandlerController*> boardingMeans;
    // The whole stand, flat on the ground, so that whatever stands on it is hit first.
    Anchors anchors;
    // Where passengers step off, and so where the player lets them.
    Anchors doorAnchors;
    // The barriers across the stand while it is locked.
    Anchors lockedAnchors;
};

struct VehicleParts
{
    // Its index is set after it has been built.
    PropertyHandlerController& controller;
    ControllerAutomation& automation;
    Anchors anchors;
};

struct FacilityParts
{
    HandlingFacilityController& controller;
    // Pays for each unit moved into or out of an aircraft.
    ProfitCollector& collector;
    // The building.
    Anchors anchors;
    // On the next free bay. It carries a collider.
    SceneObject& marker;
    // Vehicles are built when the facility starts and when they are bought. Raised while the object is still inactive.
    Event<const VehicleParts&>& onVehicleBuilt;
};

// Each is framed by the focus of the same part of `plan.airside`.
struct AirsideParts
{
    AirportController& airport;
    ApronController& apron;
    TowerParts tower;
    std::vector<GateParts> gates;
    FacilityParts fuelStation;
    FacilityParts baggageSorting;
};

AirsideParts BuildAirside(const AirportSite& site);

} // namespace Nimbo::Content
