/*
 * Gives the simulated aircraft their models and moves them as the tower's states change.
 * Initialize wires radar, tower and command provider together; each aircraft the radar creates
 * then gets an info record that ties it to its model, animator and mover. Landing, taxiing and
 * take-off look up that record, start the model on a path and raise a scene event. The record list
 * is the shared state: it is filled on creation and emptied when the aircraft's operations are
 * finished.
 */
#include "game/airport/airside/TowerController.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/TowerConfig.h"
#include "platform/animation/Animator.h"

namespace Nimbo {

TowerController::TowerController(TowerConfig& config, AircraftFactory& factory, TerminalPaths paths,
                                 std::vector<Destination> destinations)
    : apron(*this), _config(config), _aircraftFactory(factory), _terminalPaths(std::move(paths)),
      _destinations(std::move(destinations))
{}

void TowerController::OnConfigure()
{
    _config.Reset();
    AttributesHolder::OnConfigure();
}

void TowerController::Initialize()
{
    // The order matters: the tower and the provider both hold a reference to the radar, so it
    // comes first and has to outlive them.
    _radar = std::make_unique<Radar>(_config.delay(), _aircraftFactory);
    _tower = std::make_unique<Tower>(_config, *_radar);
    // Subscribed before the tower has a provider, so even the first aircraft gets its model and
    // record.
    _radar->onSubjectCreated.Add(*this, &TowerController::OnNewAircraftCreated);

    _commandProvider = std::make_unique<AircraftCommandProvider>(*_radar, [this] { return GetStandsInService(); });
    // Applied before the tower gets the provider, so a pause requested earlier already holds for
    // the first command.
    _commandProvider->SetPaused(_isPaused);
    _tower->SetSubjectCommandProvider(*_commandProvider);
    _aircraftFactory.SetSpeedDelegate(*_tower);
}

IAttributesExposer* TowerController::GetAttributesExposer()
{
    return &_config;
}

void TowerController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // Only a speed upgrade affects models that are already moving.
    if (dynamic_cast<Speed*>(&attribute) == nullptr)
        return;

    // A model on the runway keeps the landing speed, as its timer does.
    for (const auto& info : _aircraftInfos)
    {
        const AircraftState state = info->aircraft->state();
        if (state != AircraftState::Landing && state != AircraftState::TakingOff)
            info->aircraftController->SetSpeed(info->aircraft->speed());
    }
}

int TowerController::activeGatesCount() const
{
    return apron->activeGateCount();
}

int TowerController::totalGateCount() const
{
    return apron->aircraftStandsCount();
}

AircraftGateController& TowerController::GetAircraftGate(int index) const
{
    return apron->GetAircraftGate(index);
}

std::vector<AircraftStand*> TowerController::GetStandsInService() const
{
    // A new gate is active some frames before its stand exists and has joined the apron.
    std::vector<AircraftStand*> stands;
    // The stands keep the order of the active gates, which the provider treats as its order of
    // preference.
    for (const AircraftGateController* gate : apron->GetActiveGates())
    {
        if (gate->stand().initialized() && gate->stand().stand().isInService())
            stands.push_back(&gate->stand().stand());
    }
    return stands;
}

AircraftInfo* TowerController::GetAircraftInfo(const Aircraft& aircraft) const
{
    // Compares addresses, so it finds this very aircraft and not an equal one. The result is null
    // once its record has been erased.
    const auto found =
        std::ranges::find_if(_aircraftInfos, [&](const auto& info) { return info->aircraft.get() == &aircraft; });
    return found != _aircraftInfos.end() ? found->get() : nullptr;
}

AircraftInfo* TowerController::GetAircraftInfo() const
{
    // Records are appended on creation and erasing keeps their order, so this is the oldest
    // aircraft that is past waiting to land, or null.
    const auto found = std::ranges::find_if(
        _aircraftInfos, [](const auto& info) { return info->aircraft->state() != AircraftState::WaitForLanding; });
    return found != _aircraftInfos.end() ? found->get() : nullptr;
}

AircraftInfo* TowerController::GetImportantAircraftInfo() const
{
    auto onStands = std::views::filter(_aircraftInfos, [](const auto& info) {
        const AircraftState state = info->aircraft->state();
        return state == AircraftState::Handling || state == AircraftState::WaitForTaxiToRunway;
    });
    // Picks the least time left: of two aircraft on stands with 40 and 15 seconds to go, the one
    // with 15. Aircraft in other states don't compete, and with none on a stand the result is
    // null.
    const auto* latest =
        Util::MinT(onStands, [](const auto& info) { return info->aircraft->GetTimeLeft().totalSeconds(); });
    return latest != nullptr ? latest->get() : nullptr;
}

void TowerController::SetPaused(bool paused)
{
    // Remembered, because a tutorial may pause the tower before it exists.
    _isPaused = paused;
    if (_commandProvider)
        _commandProvider->SetPaused(paused);
}

void TowerController::OnTaxiToRunwayTrigger(AircraftInfo& info)
{
    tower().OnTaxiToRunwayTrigger(*info.aircraft);
    _eventAdapter.onTaxiToRunwayProceed.Raise(info);
}

void TowerController::OnTakeOffTrigger(AircraftInfo& info)
{
    tower().OnTakeOffTrigger(*info.aircraft);
    _eventAdapter.onTakeOffProceed.Raise(info);
}

void TowerController::SetAircraftDoorOpen(const Aircraft& aircraft, bool open)
{
    // An aircraft without a record is ignored, unlike in the movement methods, which go through
    // InfoOf.
    if (const AircraftInfo* info = GetAircraftInfo(aircraft))
        info->aircraftController->SetDoorVisibility(open);
}

currency TowerController::automationCost() const
{
    return _config.automationCost();
}

void TowerController::OnAutomationEnabled()
{
    AircraftCommandProvider& provider = *tower().commandProvider();
    // Set before the loop, so that aircraft which reach a waiting state from now on are let
    // through without a tap.
    provider.SetAutomated(true);
    provider.LookupIdleStands();

    // Aircraft already waiting for a tap would get none now, so they are released here. Listeners
    // to these events must not add or remove aircraft, because the loop walks the live list.
    for (const auto& info : _aircraftInfos)
    {
        if (info->aircraft->state() == AircraftState::WaitForTaxiToRunway)
            OnTaxiToRunwayTrigger(*info);
        else if (info->aircraft->state() == AircraftState::WaitForTakeOff)
            OnTakeOffTrigger(*info);
    }
}

void TowerController::OnNewAircraftCreated(const std::shared_ptr<Aircraft>& aircraft)
{
    // In this scene, which is not the active one while the loading screen is up.
    SceneObject& model = aircraft->config().Instantiate({.scene = &scene()});

    // Held by a shared pointer because the record is handed to the mover too, and because
    // OnAircraftOperationsFinished has to keep it alive past its removal from the list.
    const auto info = std::make_shared<AircraftInfo>();
    info->aircraft = aircraft;
    info->instance = &model;
    info->animator = model.GetInChildren<Animator>();
    info->aircraftController = model.Get<AircraftController>();
    info->aircraftController->SetAircraftInfo(info);
    _aircraftInfos.push_back(info);

    // With no destinations to choose from, the aircraft's destination and flag are left as they
    // are.
    if (const Destination* destination = Util::Random(_destinations))
    {
        aircraft->SetDestination(destination->name);
        aircraft->SetDestinationFlag(destination->flag);
    }
    // Raised last, so listeners find the record in the list, with its model and any destination
    // filled in.
    _eventAdapter.onAircraftCreated.Raise(*info);
}

bool TowerController::NeedsTap(const Aircraft& aircraft) const
{
    return !isAutomationEnabled() && Tower::IsInManuallyTriggeredState(aircraft.state());
}

void TowerController::OnStandAdded()
{
    // A stand may be added before the tower exists. Nothing is lost then, since the provider asks
    // for the stands afresh at each lookup.
    if (_tower)
        _tower->OnNumberOfStandsChanged();
}

void TowerController::Land(Aircraft& aircraft, AircraftStand& stand)
{
    AircraftInfo& info = InfoOf(aircraft);
    // Landing and take-off use the landing speed, while taxiing uses the aircraft's own.
    // OnAttributeUpgrade leaves those two states out for the same reason.
    info.aircraftController->Move(LandingSpeed().speed(), {_terminalPaths.GetLandingPath(stand.index())});
    _eventAdapter.onAircraftLanding.Raise(info);
}

void TowerController::TaxiToStand(Aircraft& aircraft, AircraftStand& stand)
{
    AircraftInfo& info = InfoOf(aircraft);
    // The path depends on the stand's index, so the model ends at the stand that the provider
    // reserved.
    info.aircraftController->Move(aircraft.speed(), _terminalPaths.GetIncomingPathToStand(*apron, stand.index()));
    _eventAdapter.onTaxiToStand.Raise(info);
}

void TowerController::OnAircraftReadyToHandle(Aircraft& aircraft)
{
    _eventAdapter.onAircraftReadyToHandle.Raise(InfoOf(aircraft));
}

void TowerController::OnAircraftHandlingDone(Aircraft& aircraft)
{
    AircraftInfo& info = InfoOf(aircraft);
    _eventAdapter.onAircraftHandlingDone.Raise(info);
    // The general notice comes first, and the request for a tap follows only without automation
    // and while the aircraft waits to taxi out.
    if (NeedsTap(aircraft))
        _eventAdapter.onWaitingForTaxiToRunway.Raise(info);
}

void TowerController::TaxiToRunway(Aircraft& aircraft, AircraftStand& stand)
{
    AircraftController& mover = *InfoOf(aircraft).aircraftController;
    mover.Move(aircraft.speed(), _terminalPaths.GetOutgoingPathFromStand(*apron, stand.index()));
    _eventAdapter.onTaxiToRunway.Raise(mover, aircraft);
}

void TowerController::OnReadyToTakeOff(Aircraft& aircraft)
{
    AircraftInfo& info = InfoOf(aircraft);
    _eventAdapter.onReadyToTakeOff.Raise(info);
    // While MANUAL_TAKEOFF is false, an aircraft in WaitForTakeOff needs no tap, so the second
    // notice isn't raised for it.
    if (NeedsTap(aircraft))
        _eventAdapter.onWaitingForTakeOff.Raise(info);
}

void TowerController::TakeOff(Aircraft& aircraft)
{
    AircraftController& mover = *InfoOf(aircraft).aircraftController;
    mover.Move(LandingSpeed().speed(), {_terminalPaths.takeOff()});
    _eventAdapter.onTakeOff.Raise(mover, aircraft);
}

void TowerController::OnAircraftOperationsFinished(Aircraft& aircraft)
{
    // This copy keeps the record, and through it the aircraft, alive after the list lets go of
    // them; the last line still uses the aircraft.
    const std::shared_ptr<AircraftInfo> info = InfoOf(aircraft).shared_from_this();
    // Listeners must hear of it before the model is destroyed, as the record still points to it.
    _eventAdapter.onAircraftGone.Raise(*info);
    info->instance->Destroy();
    std::erase(_aircraftInfos, info);
    // Comes last, so the search for an idle stand that it starts runs when the departed aircraft
    // is no longer listed.
    tower().OnAircraftTookOff(aircraft);
}

} // namespace Nimbo
