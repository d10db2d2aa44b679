/*
 * Keeps a facility's fleet of vehicles at the bought size and links the simulation with the scene.
 * Initialize creates the facility and then tops up the vehicles, and a later count upgrade runs
 * the same top-up. A vehicle's index is its position in the handler list, and it also selects its
 * parking place, its paths and its row of gate distances. The event adapter takes the facility's
 * notices, finds the controller of the vehicle concerned and raises scene events. In the other
 * direction the facility asks this controller for distances and for permission to move.
 */
#include "game/airport/airside/HandlingFacilityController.h"

#include "game/airport/airside/ApronController.h"
#include "game/airport/navigation/WaypointTrafficController.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {
namespace {

// The round trip that the performance figure assumes, in metres.
constexpr float kTypicalTrip = 45;

} // namespace

PropertyHandlerController& HandlingFacilityEventAdapter::ControllerOf(const IPropertyHandler& vehicle) const
{
    return *Handle(_facilityController.GetHandlerController(vehicle));
}

void HandlingFacilityEventAdapter::OnAttributeUpgraded(ExposedAttribute& attribute)
{
    // An attribute that is neither a profit nor a handler count raises nothing here.
    if (dynamic_cast<Profit*>(&attribute) != nullptr)
        onProfitUpgrade.Raise(_facilityController, attribute);
    else if (dynamic_cast<CountAttribute*>(&attribute) != nullptr)
        onHandlerCountUpgrade.Raise(_facilityController, attribute);
}

void HandlingFacilityEventAdapter::OnHandlerWaitingForJob(IPropertyHandler& vehicle)
{
    PropertyHandlerController& waiting = ControllerOf(vehicle);
    onHandlerWaitingForJob.Raise(waiting);
    waiting.OnJobAvailable();
}

void HandlingFacilityEventAdapter::OnHandlerJobAssigned(IPropertyHandler& vehicle)
{
    PropertyHandlerController& assigned = ControllerOf(vehicle);
    onHandlerJobAssigned.Raise(assigned);
    // The job just taken may have been the last one open to other vehicles, so the rest are asked
    // to check again. The assigned vehicle is left out, and NotifyIfJobUnavailable itself ignores
    // those that are busy or not yet initialised.
    for (int index = 0; index < _facilityController.activeHandlersCount(); ++index)
    {
        if (PropertyHandlerController& other = _facilityController.GetHandler(index); &other != &assigned)
            other.NotifyIfJobUnavailable();
    }
}

void HandlingFacilityEventAdapter::OnResourcesProcessed(resource moved, DataDirection direction)
{
    // Push is the direction into the depot; anything else counts as loading from it. Each
    // direction keeps its own running total, so the two don't disturb each other.
    const bool isUnloading = direction == DataDirection::Push;
    resource& total = isUnloading ? _unloadProgress : _loadProgress;
    // Only the fraction of the unit under way is kept: 0.75 plus 0.5 gives 1.25, which leaves 0.25
    // and reports 0.25.
    total = (total + moved) % resource::one;
    // A total that lands exactly on a whole unit leaves zero, as 0.75 plus 0.25 does. That is
    // reported as 1, so the display shows a finished unit and not an empty one.
    const float progress = total == resource::zero ? 1.0f : total.floatValue();
    (isUnloading ? onResourceUnloadToDepotProgress : onResourceLoadFromDepotProgress).Raise(progress);
}

HandlingFacilityController::HandlingFacilityController(Parts parts)
    : apron(*this), trafficController(*this), _parts(std::move(parts))
{}

void HandlingFacilityController::OnConfigure()
{
    config().Reset();
    AttributesHolder::OnConfigure();
}

void HandlingFacilityController::Initialize()
{
    // The facility must exist before a vehicle initialises, because the vehicle adds its handler
    // to it. Passing this controller as the callbacks is what lets the facility ask for distances
    // and permits.
    _facility = CreateInstance(_eventAdapter, *this);
    _facility->SetMultipleSubjectsHandling(_parts.multipleSubjectsHandling);
    _facility->onPropertyHandlerNeeded.Add(_eventAdapter, &HandlingFacilityEventAdapter::OnHandlerNeeded);

    AddMissingHandlers();
    if (!_handlers.empty())
        return;
    // With no vehicle bought, one that already stands in the scene as the spawner's prefab has to
    // be switched off, and the marker shows where the first can be bought.
    if (PropertyHandlerController* placed = _parts.handlerSpawner.prefab().placed())
        placed->SetControllerActive(false);
    SetNewControllerMarkerActive(true);
}

IAttributesExposer* HandlingFacilityController::GetAttributesExposer()
{
    return &config();
}

void HandlingFacilityController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // Before initialisation only the event goes out, since Initialize tops up from the configured
    // count anyway. Afterwards the vehicles are added first, so listeners to the event already see
    // the new number.
    if (initialized() && dynamic_cast<CountAttribute*>(&attribute) != nullptr)
        AddMissingHandlers();
    _eventAdapter.OnAttributeUpgraded(attribute);
}

// By the count, not by the upgrade: one at the maximum level is announced too, and buys nothing.
void HandlingFacilityController::AddMissingHandlers()
{
    // With 2 vehicles and a configured count of 4, this adds indices 2 and 3. A count at or below
    // the present number changes nothing; vehicles are not removed here.
    while (activeHandlersCount() < config().handlerCount().intValue())
        AddHandler();

    // The active count is also the index of the next vehicle, so the marker moves to that one's
    // parking place. Once all are bought there is no next place to ask for.
    if (areAllHandlersUnlocked())
        SetNewControllerMarkerActive(false);
    else
        _parts.newHandlerMarker.transform().SetPosition(GetInitialHandlerPosition(activeHandlersCount()));
}

void HandlingFacilityController::AddHandler()
{
    // Read before the push, the size is the slot that the new vehicle will take, so its index,
    // parking place and list position agree. GetHandler relies on this.
    const int index = activeHandlersCount();
    const Handle vehicle = _parts.handlerSpawner.GetInstance(GetInitialHandlerPosition(index));
    // Set before the vehicle is switched on, so that nothing started by that call sees the default
    // index 0.
    vehicle->SetIndex(index);
    vehicle->SetControllerActive(true);
    _handlers.push_back(vehicle);
}

int HandlingFacilityController::totalHandlersCount() const
{
    return config().handlerCount().maxIntValue();
}

PropertyHandlerController* HandlingFacilityController::GetHandlerController(const IPropertyHandler& vehicle) const
{
    // Vehicles are matched by address. The initialized test must come before handler(), which
    // throws until then.
    const auto found = std::ranges::find_if(_handlers, [&vehicle](const auto& controller) {
        return controller && controller->initialized() && &controller->handler() == &vehicle;
    });
    return found != _handlers.end() ? found->get() : nullptr;
}

void HandlingFacilityController::SetNewControllerMarkerActive(bool active)
{
    _parts.newHandlerMarker.SetActive(active && !areAllHandlersUnlocked());
}

PathChain HandlingFacilityController::GetPathToAircraftStand(int vehicleIndex, int standIndex) const
{
    return handlingPaths().GetIncomingPathToStand(apron.get(), vehicleIndex, standIndex, facility().resourceType());
}

PathChain HandlingFacilityController::GetPathFromAircraftStand(int vehicleIndex, int standIndex) const
{
    return handlingPaths().GetOutgoingPathFromStand(apron.get(), vehicleIndex, standIndex, facility().resourceType());
}

float HandlingFacilityController::GetDistance(const AircraftPropertyHandler& vehicle, const Endpoint& from,
                                              const Endpoint& to) const
{
    // The destination decides: a trip to a stand uses the incoming distance, even when it starts
    // at another stand, so going from stand 1 to stand 3 reads incomingDistances[3]. Otherwise the
    // start must be a stand, or the cast throws. An index outside the tables throws too.
    const GateDistances& distances = _parts.gateDistances.at(static_cast<std::size_t>(vehicle.index()));
    if (const auto* stand = to.As<AircraftStand>())
        return distances.incomingDistances.at(static_cast<std::size_t>(stand->index()));
    return distances.outgoingDistances.at(static_cast<std::size_t>(dynamic_cast<const AircraftStand&>(from).index()));
}

// A vehicle waits until both ends of the crossing between its parking place and the road are clear.
bool HandlingFacilityController::GetMovementPermit(const AircraftPropertyHandler& vehicle, const Endpoint& from,
                                                   const Endpoint& to) const
{
    const HandlingPaths& paths = handlingPaths();
    const auto isFree = [this](const Vec3& waypoint) { return trafficController->IsWaypointFree(waypoint); };
    // Outbound, the crossing runs from the parking place's exit to the start of the stand's
    // incoming path. On the way back it runs from the end of the outgoing path to the parking
    // place's entry.
    if (const auto* stand = to.As<AircraftStand>())
        return isFree(paths.GetExitPosition(vehicle.index())) && isFree(paths.GetIncomingPathStart(stand->index()));
    const int standIndex = dynamic_cast<const AircraftStand&>(from).index();
    return isFree(paths.GetEnterPosition(vehicle.index())) && isFree(paths.GetOutgoingPathEnd(standIndex));
}

float HandlingFacilityController::GetPerformance() const
{
    float vehicles = 0;
    float speed = 0;
    float transferTime = 0;
    float capacity = 0;
    for (const Handle<PropertyHandlerController>& controller : _handlers)
    {
        if (!controller || !controller->initialized())
            continue;
        const AircraftPropertyHandler& vehicle = controller->handler();
        vehicles += 1;
        speed += vehicle.speed();
        // The factor 2 counts the load twice, once for taking it on and once for handing it over.
        // A capacity of 10 at power 2 gives 10 seconds.
        transferTime += 2 * static_cast<float>(vehicle.capacity()) * (1 / static_cast<float>(vehicle.power()));
        capacity += static_cast<float>(vehicle.capacity());
    }
    // Without an initialised vehicle the averages below would divide by zero.
    if (vehicles == 0)
        return 0;
    // One vehicle with speed 9, capacity 10 and power 2 drives 45 / 9 = 5 seconds and transfers
    // for 10. That makes 60 / 15 = 4 trips of 10 units, or 40 a minute.
    return 60 / (kTypicalTrip / (speed / vehicles) + transferTime / vehicles) * (capacity / vehicles);
}

} // namespace Nimbo
