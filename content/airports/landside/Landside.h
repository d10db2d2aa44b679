// Everything that passengers go through on the ground, from their bus or train to the boarding desks and from the
// baggage claim to the shuttle. It runs, earns and is saved by itself; taps, indicators and pages are wired onto it.
#pragma once

#include "content/airports/Fittings.h"
#include "content/airports/plan/AirportPlan.h"

#include <vector>

namespace Nimbo {
class AirportExitController;
class BaggageClaimController;
class BoardingContainer;
class BoardingSectionController;
class CheckInSectionController;
class ControllerAutomation;
class ControllerUnlocker;
class DutyFreeSectionController;
class DutyFreeStoreController;
class EmotionsContainer;
class GatewayController;
class HappinessController;
class PassengerProviderSectionController;
class ProfitCollector;
class QueuedAgentContainer;
class SceneObject;
class SecuritySectionController;
class TerminalAgentContainer;
class TerminalAgentQueue;
class TerminalExitController;
class TrainController;
class TransporterHandlingSpotController;
class VehicleControllerDelegate;
class VehicleMovementController;
} // namespace Nimbo

namespace Nimbo::Content {

struct AirportSite;

// The plus sign on the place of a section's next desk or spot. It carries a collider, whose tap is the OnClick.
struct Marker
{
    SceneObject& root;
    ControllerUnlocker& unlocker;
};

// Its root stands at the plan's pose and is inactive while the desk is locked.
struct Desk
{
    SceneObject& root;
    const DeskPlan& plan;
    // A tap is its Proceed.
    GatewayController& controller;
    ControllerAutomation& automation;
    TerminalAgentQueue& queue;
    Anchors anchors;
};

// Its root stands where the transporter stops and is inactive while the spot is locked.
struct Spot
{
    SceneObject& root;
    const SpotPlan& plan;
    TransporterHandlingSpotController& controller;
    Anchors anchors;
    // One of these two is null.
    VehicleControllerDelegate* buses;
    TrainController* train;
};

// The controller's object stands in the middle of the plan's floor.
template <class Controller, class Figures = TerminalAgentContainer>
struct Hall
{
    Controller& controller;
    Figures& figures;
    const HallPlan& plan;
};

template <class Controller, class Figures = QueuedAgentContainer>
struct DeskHall : Hall<Controller, Figures>
{
    // Locked ones too.
    std::vector<Desk> desks;
    Marker marker;
    // Pays for each passenger served, with the desk as the source.
    ProfitCollector& collector;
};

// The bus station or the railway station.
struct Forecourt : Hall<PassengerProviderSectionController>
{
    Marker marker;
    std::vector<Spot> spots;
};

// Every store is open and staffed from the start, since nothing here is saved.
struct DutyFree : Hall<DutyFreeSectionController>
{
    std::vector<DeskHall<DutyFreeStoreController>> stores;
};

struct Arrivals
{
    Hall<BaggageClaimController> baggageClaim;
    // Pays for each bag handed back.
    ProfitCollector& collector;
    Hall<TerminalExitController> lobby;
    // Its object stands where passengers board the shuttle.
    AirportExitController& exit;
    VehicleMovementController& shuttle;
};

struct Landside
{
    Forecourt forecourt;
    DeskHall<CheckInSectionController> checkIn;
    DeskHall<SecuritySectionController> security;
    DutyFree dutyFree;
    // Its desks' controllers are PassengerBoardingGateControllers, one for each gate.
    DeskHall<BoardingSectionController, BoardingContainer> boarding;
    Arrivals arrivals;

    HappinessController& happiness;
    // One for each hall and each queue. Each raises onEmojiShown, which the happiness already follows.
    std::vector<EmotionsContainer*> moods;
    // Its children are the passengers' figures; those in the pool are inactive.
    SceneObject& crowd;
};

// Tuned by the airport's landside.json. The airside still has to give the boarding hall its gates' containers.
Landside BuildLandside(const AirportSite& site);

} // namespace Nimbo::Content
