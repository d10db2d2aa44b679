// The fuel station or the baggage sorting in the scene: it spawns the vehicles that were bought and knows their roads.
#pragma once

#include "game/airport/airside/AircraftHandlingFacility.h"
#include "game/airport/airside/AirsidePaths.h"
#include "game/airport/airside/PropertyHandlerController.h"
#include "game/core/Events.h"
#include "game/core/ObjectSpawner.h"

#include <memory>
#include <vector>

namespace Nimbo {

class ApronController;
class HandlingFacilityConfig;
class HandlingFacilityController;
class WaypointTrafficController;

using HandlerSpawner = ObjectSpawner<PropertyHandlerController>;
using HandlingFacilityEvent = Event<HandlingFacilityController&>;
// With the whole units moved, always positive.
using HandlerPropertyTransferEvent = Event<PropertyHandlerController&, int>;

class HandlingFacilityEventAdapter final : public Trackable
{
public:
    explicit HandlingFacilityEventAdapter(HandlingFacilityController& controller) : _facilityController(controller) {}

    ExposedAttributeEvent onProfitUpgrade;
    ExposedAttributeEvent onHandlerCountUpgrade;
    // An aircraft waits, and the facility has no vehicle.
    Event<> onHandlerNeeded;
    // How far the unit under way has come.
    FloatEvent onResourceLoadFromDepotProgress;
    FloatEvent onResourceUnloadToDepotProgress;
    HandlerPropertyTransferEvent onPropertyLoadFromDepot;
    HandlerPropertyTransferEvent onPropertyUnloadToAircraft;
    HandlerPropertyTransferEvent onPropertyLoadFromAircraft;
    HandlerPropertyTransferEvent onPropertyUnloadToDepot;
    NumberEvent onFacilityFillChanged;
    PropertyHandlerEvent onHandlerWaitingForJob;
    PropertyHandlerEvent onHandlerJobAssigned;
    Event<> onHandlerOperationsFinished;

    // Throws for a vehicle of another facility.
    PropertyHandlerController& ControllerOf(const IPropertyHandler& vehicle) const;

    void OnAttributeUpgraded(ExposedAttribute& attribute);
    void OnHandlerNeeded() { onHandlerNeeded.Raise(); }
    void OnHandlerWaitingForJob(IPropertyHandler& vehicle);
    void OnHandlerJobAssigned(IPropertyHandler& vehicle);
    void OnHandlerIdle() { onHandlerOperationsFinished.Raise(); }
    void OnFillChanged(int fill) { onFacilityFillChanged.Raise(fill); }
    void OnResourcesProcessed(resource moved, DataDirection direction);

private:
    HandlingFacilityController& _facilityController;
    resource _loadProgress;
    resource _unloadProgress;
};

// What one vehicle drives to each gate and back, by gate index.
struct GateDistances
{
    std::vector<float> incomingDistances;
    std::vector<float> outgoingDistances;
};

class HandlingFacilityController : public AttributesHolder, public AircraftHandlingFacility::ICallbacks
{
public:
    struct Parts
    {
        HandlingFacilityConfig& config;
        // Its vehicles must get a parent.
        HandlerSpawner& handlerSpawner;
        // Stands where the next vehicle can be bought.
        SceneObject& newHandlerMarker;
        HandlingPaths handlingPaths;
        // One for every vehicle that can be bought.
        std::vector<GateDistances> gateDistances;
        // A vehicle goes on to pick up at further stands before it returns.
        bool multipleSubjectsHandling = false;
    };

    explicit HandlingFacilityController(Parts parts);

    Resolve<ApronController> apron;
    Resolve<WaypointTrafficController> trafficController;

    HandlingFacilityEventAdapter& events() { return _eventAdapter; }
    HandlingFacilityConfig& config() const { return _parts.config; }
    const HandlingPaths& handlingPaths() const { return _parts.handlingPaths; }
    // Throws until the controller is initialised.
    AircraftHandlingFacility& facility() const { return *Handle(_facility.get()); }

    int activeHandlersCount() const { return static_cast<int>(_handlers.size()); }
    int totalHandlersCount() const;
    bool areAllHandlersUnlocked() const { return activeHandlersCount() >= totalHandlersCount(); }
    PropertyHandlerController& GetHandler(int index) const { return *_handlers.at(static_cast<std::size_t>(index)); }
    // Null for a vehicle of another facility.
    PropertyHandlerController* GetHandlerController(const IPropertyHandler& vehicle) const;
    Vec3 GetInitialHandlerPosition(int index) const { return handlingPaths().GetStartPosition(index); }

    // Something else must be bought before a vehicle can be.
    virtual bool IsHandlerDependencyRequired() const { return false; }
    // Never shows it when there is nothing left to buy.
    void SetNewControllerMarkerActive(bool active);

    // The routes that the vehicles' models follow.
    PathChain GetPathToAircraftStand(int vehicleIndex, int standIndex) const;
    PathChain GetPathFromAircraftStand(int vehicleIndex, int standIndex) const;

    // Units per minute.
    float GetPerformance() const override;

protected:
    virtual std::unique_ptr<AircraftHandlingFacility> CreateInstance(HandlingFacilityEventAdapter& adapter,
                                                                     const ICallbacks& callbacks) = 0;

private:
    void OnConfigure() override;
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;
    IAttributesExposer* GetAttributesExposer() override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;

    float GetDistance(const AircraftPropertyHandler& vehicle, const Endpoint& from, const Endpoint& to) const override;
    bool GetMovementPermit(const AircraftPropertyHandler& vehicle, const Endpoint& from,
                           const Endpoint& to) const override;

    void AddMissingHandlers();
    void AddHandler();

    Parts _parts;
    HandlingFacilityEventAdapter _eventAdapter{*this};
    std::unique_ptr<AircraftHandlingFacility> _facility;
    std::vector<Handle<PropertyHandlerController>> _handlers;
};

} // namespace Nimbo
