/*
 * Turns the gate's level into an aircraft class, which decides the boarding means to show and is
 * set on the stand. Aircraft events pass through the gate to its boarding desk first and to its
 * own listeners after that. Set-up runs in the order apron, gate, stand, as each waits until the
 * one before is initialised. The desk must be set before the first aircraft event arrives.
 */
#include "game/airport/airside/AircraftGateController.h"

#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/config/ResourceKind.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

AircraftGateController::AircraftGateController(const AircraftGateConfig& config, AircraftGatePaths paths)
    : apron(*this), _config(config), _paths(std::move(paths))
{}

void AircraftGateController::OnControllerEnable()
{
    AttributesHolder::OnControllerEnable();
    _index = object().siblingIndex();
}

void AircraftGateController::OnConfigure()
{
    _config.Reset();
    AttributesHolder::OnConfigure();
}

bool AircraftGateController::IsReadyToInitialize() const
{
    return apron && apron->initialized();
}

void AircraftGateController::OnInitialized()
{
    AttributesHolder::OnInitialized();
    // This uses the class of the gate; OnAircraftIncoming later repeats the choice with the class
    // of the arriving aircraft.
    UpdateHandlersVisibility(aircraftClass());
}

IAttributesExposer* AircraftGateController::GetAttributesExposer()
{
    return &_config;
}

void AircraftGateController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    if (dynamic_cast<Level*>(&attribute) != nullptr)
        onLevelAttributeUpgrade.Raise(*this, attribute);
}

AircraftStandController& AircraftGateController::stand() const
{
    // Handle throws while no stand controller has registered, so callers never get a null
    // reference.
    return *Handle(_stand);
}

ControllerBase* AircraftGateController::GetParent() const
{
    // The parent is the tower and not the apron, and it is null while the apron is unresolved.
    return apron ? apron->tower.get() : nullptr;
}

int AircraftGateController::level() const
{
    return _config.level().intValue();
}

AirportClass AircraftGateController::aircraftClass() const
{
    constexpr int kLargest = static_cast<int>(AirportClass::Intercontinental);
    // Level 1 gives 0 and level 2 gives 1. The clamp keeps level 0, or a level beyond the last
    // class, inside the enum.
    return initialized() ? static_cast<AirportClass>(std::clamp(level() - 1, 0, kLargest)) : AirportClass::Local;
}

BoardingHandlerController* AircraftGateController::GetBoardingHandler() const
{
    // The means stand in the order of their AddBoardingHandler calls, so of two that serve the
    // class the earlier one wins.
    const auto found = std::ranges::find_if(
        _boardingHandlers, [this](const auto* handler) { return handler->IsHandlingClass(aircraftClass()); });
    return found != _boardingHandlers.end() ? *found : nullptr;
}

void AircraftGateController::UpdateHandlersVisibility(AirportClass aircraftClass)
{
    for (BoardingHandlerController* handler : _boardingHandlers)
        handler->SetVisibility(handler->IsHandlingClass(aircraftClass));
}

const PathPtr& AircraftGateController::GetIncomingPath(ResourceType kind) const
{
    // Kinds without a road of their own share the common path. GetOutgoingPath makes the same
    // choice, so a new road must be added to both.
    if (kind == ResourceKind::Fuel)
        return _paths.fuelTruckEntryPath;
    return kind == ResourceKind::Baggage ? _paths.baggageCarEntryPath : _paths.entryPath;
}

const PathPtr& AircraftGateController::GetOutgoingPath(ResourceType kind) const
{
    if (kind == ResourceKind::Fuel)
        return _paths.fuelTruckExitPath;
    return kind == ResourceKind::Baggage ? _paths.baggageCarExitPath : _paths.exitPath;
}

void AircraftGateController::OnAircraftReadyToHandle(Aircraft& aircraft)
{
    // The desk is told before the event is raised, so listeners find it already informed.
    _boardingDesk->OnAircraftReadyToHandle(aircraft);
    onAircraftReadyToHandle.Raise();
}

void AircraftGateController::OnAircraftHandlingDone(Aircraft& aircraft)
{
    _boardingDesk->OnAircraftHandlingDone(aircraft);
    onAircraftHandlingDone.Raise();
}

void AircraftGateController::SetAircraftDoorOpen(bool open)
{
    // An empty stand has no door to move, so the call then has no effect.
    if (const std::shared_ptr<Aircraft> aircraft = stand().stand().subject())
        apron->tower->SetAircraftDoorOpen(*aircraft, open);
}

currency AircraftGateController::automationCost() const
{
    return _config.automationCost();
}

bool AircraftGateController::isAutomationEnabled() const
{
    // A gate without boarding means counts as not automated.
    return !_boardingHandlers.empty() && _boardingHandlers.front()->isAutomationEnabled();
}

void AircraftGateController::OnAutomationEnabled()
{
    if (!_boardingHandlers.empty())
        _boardingHandlers.front()->OnAutomationEnabled();
}

AircraftStandController::AircraftStandController(AircraftGateController& gate, SceneObject* selectionMarker)
    : _aircraftGate(gate), _selectionMarker(selectionMarker)
{
    // The gate keeps this as a raw pointer and does not clear it, so the stand controller must
    // live as long as the gate uses it.
    gate.SetStand(*this);
    SetSelectionModeEnabled(false);
}

void AircraftStandController::Initialize()
{
    // The stand is made before the listener is added, because OnStandUpgraded dereferences it.
    // OnInitialized calls the same method once, to set the first class.
    _stand = std::make_unique<AircraftStand>(index(), _aircraftGate.apron->apron());
    _aircraftGate.onAttributeUpgraded.Add(*this, &AircraftStandController::OnStandUpgraded);
}

void AircraftStandController::SetHandlingSelectionCallback(const StandSelectedCallback& callback)
{
    SetSelectionModeEnabled(static_cast<bool>(callback));
    _onStandSelected = callback;
}

void AircraftStandController::SetSelectionModeEnabled(bool enabled)
{
    _isSelectionModeEnabled = enabled;
    if (_selectionMarker != nullptr)
        _selectionMarker->SetActive(enabled);
}

void AircraftStandController::OnClick()
{
    if (_isSelectionModeEnabled)
        _onStandSelected(nullptr, stand());
}

} // namespace Nimbo
