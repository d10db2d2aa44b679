// What a tap on the airport does. Whatever has no staff yet works when it is tapped, and shows a prompt while it waits
// for that; whatever has staff opens its page, as a long press always does.
#include "content/interface/Pointers.h"
#include "content/interface/world/Attendants.h"
#include "content/interface/world/Steps.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/GameAssets.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/SectionConfigs.h"
#include "ui/framework/ClickableComponent.h"
#include "ui/framework/UIController.h"

namespace Nimbo::Content {
namespace {

// The sound is bound ahead of the action and to the short tap alone; a long press is silent here.
// Both actions are copied into the handler, so callers may pass temporaries.
void OnTap(SceneObject& target, const Action& tap, const Action& longPress)
{
    auto& handler = target.Add<UI::GameObjectClickHandler>();
    handler.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    handler.onClick.Bind(handler, [tap] { tap(); });
    handler.onLongClick.Bind(handler, [longPress] { longPress(); });
}

void OnTap(SceneObject& target, const Action& tap)
{
    OnTap(target, tap, tap);
}

// The action is tied to the subject whose page it opens. It keeps the world by reference, which
// works because the World lasts as long as the scene.
Action PageOf(const World& world, Component& subject)
{
    return {subject, [&world, &subject] { world.OpenPageOf(subject); }};
}

// Gives the prompt its place, icon and sound but no effect: each caller still has to bind what a
// tap on it does.
UI::PointerOpener& PromptOver(const World& world, const Anchors& anchors, const Sprite& icon)
{
    auto& prompt = AddPrompt(anchors.overhead, &anchors.overhead, world.interface.worldCanvas, icon);
    prompt.defaultClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    return prompt;
}

// A tap on the prompt and a tap on an unstaffed desk both end in the attendant's ServeQueue, so
// they cannot drift apart.
void WireDesk(const World& world, const Desk& desk, const Sprite& icon)
{
    GatewayController& controller = desk.controller;
    UI::PointerOpener& prompt = PromptOver(world, desk.anchors, icon);
    auto& attendant = desk.root.Add<DeskAttendant>(controller, prompt);
    prompt.defaultClick.Bind(attendant, &DeskAttendant::ServeQueue);
    controller.events().onGoToGate.Bind(attendant, &DeskAttendant::OnServed);

    // Automation is checked at each tap, so a desk that gets staff later starts to open its page
    // without being wired again. The captured names are references to scene components, which
    // outlive this function.
    const auto tap = [&] { controller.isAutomationEnabled() ? world.OpenPageOf(controller) : attendant.ServeQueue(); };
    OnTap(desk.anchors.tap, tap, PageOf(world, controller));
}

// The prompt mirrors the state of the job: it opens when one becomes available and goes when the
// job is lost, handling starts or staff takes over.
void WireVehicle(const World& world, const VehicleParts& parts, const Sprite& icon)
{
    PropertyHandlerController& vehicle = parts.controller;
    UI::PointerOpener& prompt = PromptOver(world, parts.anchors, icon);
    prompt.defaultClick.Bind(vehicle, &PropertyHandlerController::Proceed);
    vehicle.events().onJobAvailable.Bind(prompt, &UI::PointerOpener::Open);
    for (Event<>* over :
         {&vehicle.events().onJobUnavailable, &vehicle.events().onHandlingStart, &parts.automation.onAutomationEnabled})
        over->Bind(prompt, &UI::PointerOpener::Dismiss);

    // Four outcomes: a staffed vehicle opens its page; one with an open prompt proceeds, just as a
    // tap on the prompt would make it; an idle one without a prompt explains that there is no job;
    // and a busy or uninitialized one ignores the tap. The check for initialized() has to come
    // before handler() is used.
    const auto tap = [&] {
        if (vehicle.isAutomationEnabled())
            world.OpenPageOf(vehicle);
        else if (prompt.isOpen())
            vehicle.Proceed();
        else if (vehicle.initialized() && vehicle.handler().IsHandlerIdle())
            world.Notify("Notice.NoJob");
    };
    OnTap(parts.anchors.tap, tap, PageOf(world, vehicle));
}

// The term counts what the marker sells, as in "Tankers unlocked: {0}/{1}".
void WireFacility(const World& world, const FacilityParts& parts, const Sprite& icon, const std::string& countTerm)
{
    // Vehicles are wired as they are built, including those bought later. The icon is copied
    // because the caller's sprite is a temporary.
    parts.onVehicleBuilt.Bind(world.root,
                              [&world, icon](const VehicleParts& built) { WireVehicle(world, built, icon); });

    HandlingFacilityController& facility = parts.controller;
    CountAttribute& count = facility.config().handlerCount();
    // The limit is checked before the money is spent, and the upgrade follows only a successful
    // Spend. At the maximum nothing is charged, and without enough money nothing is built.
    const Action buy(facility, [&] {
        if (count.canUpgrade() && world.core.assets.bank.Spend(count.upgradeCost()))
            count.Upgrade();
    });
    // The action and the term are copied, since one is a local and the other may be a temporary of
    // the caller; the rest are references to lasting objects. Price and counts are read at each
    // tap, so the window shows the state after the latest purchase.
    OnTap(parts.marker, [&, buy, countTerm] {
        world.controller.ShowUnlockStandPanel(buy, count.upgradeCost(), facility.activeHandlersCount(),
                                              facility.totalHandlersCount(), countTerm);
    });
}

// Stands in for the offer when a place depends on a security desk: the player is told why, and
// then taken to the security page and its locked stand.
void LeadToNextSecurityDesk(const World& world)
{
    world.Notify("Notice.SecurityFirst");
    world.OpenPageOf(world.airport.landside.security.controller);
    world.interface.connectors.sections.ShowLockedStand();
}

void WireMarker(const World& world, const Marker& marker, UnlockableControllerSection& section,
                const std::string& countTerm)
{
    // The tap does not open the window itself. It goes to the unlocker, which answers through
    // onUnlockOffered with the counts and the callback for the purchase.
    OnTap(marker.root, {marker.unlocker, &ControllerUnlocker::OnClick});
    // The number of unlocked places doubles as the index for the price: with two of five unlocked,
    // the cost asked for is that of index 2, the third place.
    marker.unlocker.onUnlockOffered.Bind(world.root, [&, countTerm](const UnlockOffer& offer) {
        // One marker moves from place to place, so it is always the next place that is for sale.
        if (section.IsStandDependencyRequired())
            LeadToNextSecurityDesk(world);
        else
            world.controller.ShowUnlockStandPanel(offer.confirm, section.GetControllerUnlockCost(offer.unlockedCount),
                                                  offer.unlockedCount, offer.totalCount, countTerm);
    });
}

// All boarding means of the gate share one attendant and one prompt.
void WireGate(const World& world, const GateParts& gate)
{
    UI::PointerOpener& prompt = PromptOver(world, gate.doorAnchors, Sprite("passenger"));
    // Sits on the controller's own object, because WireAircraft looks it up there.
    auto& attendant = gate.controller.object().Add<DoorAttendant>(prompt);
    prompt.defaultClick.Bind(attendant, &DoorAttendant::OpenDoor);
    gate.automation.onAutomationEnabled.Bind(attendant, &DoorAttendant::Reset);
    for (BoardingHandlerController* means : gate.boardingMeans)
    {
        // std::ref passes on the very means at which the passenger waits, instead of a copy of it.
        means->boardingEvents().onWaitingForManualProceed.Bind(attendant, &DoorAttendant::OnPassengerWaiting,
                                                               std::ref(*means));
        means->events().onPropertyLoadFromAircraftComplete.Bind(attendant, &DoorAttendant::Reset);
    }

    const Action page = PageOf(world, gate.controller);
    // OpenDoor reports whether it had a door to open; if not, the tap falls through to the gate's
    // page.
    const auto tap = [&attendant, page] {
        if (!attendant.OpenDoor())
            page();
    };
    OnTap(gate.doorAnchors.tap, tap, page);
    OnTap(gate.anchors.tap, page);
    // A locked gate acts as a second marker of the boarding hall: a tap or a long press leads to
    // the same offer as one on the marker.
    OnTap(gate.lockedAnchors.tap, {world.airport.landside.boarding.marker.unlocker, &ControllerUnlocker::OnClick});
}

// The gate at whose stand this very aircraft is, or null if there is none or if info is null.
// Stands that are not initialized are skipped before stand() is asked. The result points into the
// airport's own list.
const GateParts* GateOf(const World& world, const AircraftInfo* info)
{
    const std::vector<GateParts>& gates = world.airport.airside.gates;
    const auto found = std::ranges::find_if(gates, [info](const GateParts& gate) {
        return info != nullptr && gate.stand.initialized() && gate.stand.stand().subject() == info->aircraft;
    });
    return found != gates.end() ? &*found : nullptr;
}

void WireAircraft(const World& world, const AircraftParts& parts)
{
    // The tower's interface opens this one.
    AircraftController& model = parts.mover;
    AddPrompt(model.object(), &parts.anchors.overhead, world.interface.worldCanvas, Sprite("plane"), Theme::kGreen);

    const auto showDetails = [&] {
        if (const GateParts* gate = GateOf(world, model.aircraftInfo().get()))
            world.interface.connectors.aircraft.OpenPanelWithContext(gate->stand);
    };
    // An aircraft that waits to taxi goes first if the tower has no staff; otherwise the tap tries
    // the door of its gate, and failing that shows the details. Away from a gate it does nothing.
    const auto tap = [&, showDetails] {
        TowerController& tower = world.airport.airside.tower.controller;
        // The shared pointer keeps the information alive until the end of the tap, even if the
        // trigger below makes the aircraft drop it.
        const std::shared_ptr<AircraftInfo> info = model.aircraftInfo();
        const GateParts* gate = GateOf(world, info.get());
        // This also covers an aircraft without information, for which GateOf returns null, so info
        // can be dereferenced from here on.
        if (gate == nullptr)
            return;
        if (info->aircraft->state() == AircraftState::WaitForTaxiToRunway && !tower.isAutomationEnabled())
            tower.OnTaxiToRunwayTrigger(*info);
        else if (!gate->controller.object().Get<DoorAttendant>()->OpenDoor())
            showDetails();
    };
    OnTap(parts.anchors.tap, tap, showDetails);
}

// A tap on an empty spot calls its next transporter at once.
void WireSpot(const World& world, const Spot& spot)
{
    const Action openPage = PageOf(world, spot.controller);
    // The spot is asked for only once the controller is initialized; a locked or occupied one
    // opens its page instead.
    const auto tap = [&controller = spot.controller, openPage] {
        if (controller.initialized() && controller.handlingSpot()->isIdle())
            controller.CallNow();
        else
            openPage();
    };
    OnTap(spot.anchors.tap, tap, openPage);
}

// A template because the halls are of different types; it needs just their marker, controller and
// desks.
template <class Hall>
void WireHall(const World& world, const Hall& hall, const Sprite& icon, const std::string& countTerm)
{
    WireMarker(world, hall.marker, hall.controller, countTerm);
    for (const Desk& desk : hall.desks)
        WireDesk(world, desk, icon);
}

} // namespace

void WireTaps(const World& world)
{
    const Landside& landside = world.airport.landside;
    // The first spot decides for the whole forecourt, so there has to be at least one.
    const bool trains = landside.forecourt.spots.front().train != nullptr;
    WireMarker(world, landside.forecourt.marker, landside.forecourt.controller,
               trains ? "Section.Station.Unlocked" : "Section.Street.Unlocked");
    for (const Spot& spot : landside.forecourt.spots)
        WireSpot(world, spot);
    WireHall(world, landside.checkIn, Sprite("check_in"), "Section.CheckIn.Unlocked");
    WireHall(world, landside.security, Sprite("security"), "Section.Security.Unlocked");
    WireHall(world, landside.boarding, Sprite("boarding"), "Section.Boarding.Unlocked");

    const AirsideParts& airside = world.airport.airside;
    // Gates come before the aircraft, whose taps expect to find a DoorAttendant at the gate.
    for (const GateParts& gate : airside.gates)
        WireGate(world, gate);
    WireFacility(world, airside.fuelStation, Sprite("fuel"), "Section.Fuel.Unlocked");
    WireFacility(world, airside.baggageSorting, Sprite("baggage"), "Section.Baggage.Unlocked");
    // Aircraft do not exist yet at this point; each is wired when the tower reports it as built.
    airside.tower.onAircraftBuilt.Bind(world.root,
                                       [&world](const AircraftParts& built) { WireAircraft(world, built); });
}

} // namespace Nimbo::Content
