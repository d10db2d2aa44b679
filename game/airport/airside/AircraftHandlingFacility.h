// The base of the fuel station, the baggage sorting and the boarding gates: it serves the longest-known aircraft first.
#pragma once

#include "engine/subjects/HandlingFacility.h"
#include "game/airport/airside/AircraftStand.h"

namespace Nimbo {

class AircraftPropertyHandler;
class HandlingFacilityEventAdapter;

class AircraftHandlingFacility : public HandlingFacility<Aircraft>
{
public:
    // Knows the roads. `from` and `to` are the facility or an AircraftStand.
    class ICallbacks
    {
    public:
        virtual ~ICallbacks() = default;

        virtual float GetDistance(const AircraftPropertyHandler& vehicle, const Endpoint& from,
                                  const Endpoint& to) const = 0;
        virtual bool GetMovementPermit(const AircraftPropertyHandler& vehicle, const Endpoint& from,
                                       const Endpoint& to) const = 0;
    };

    // An aircraft has arrived that it should serve, but it has no vehicle at all.
    Event<AircraftStand&> onPropertyHandlerNeeded;

    // What it holds, as the screens show it.
    virtual int fill() const = 0;
    virtual int cyclesPerAircraft() const { return 4; }
    double power() const override { return InfinitePowerAttribute::instance().power(); }
    // Null for a boarding gate.
    HandlingFacilityEventAdapter* eventAdapter() const { return _eventAdapter; }

    // The hub must be an Apron.
    void SetProcessingHub(Hub& hub) override;

protected:
    // For a facility without roads or a controller, which must make its own movement instructions.
    AircraftHandlingFacility() = default;
    AircraftHandlingFacility(HandlingFacilityEventAdapter& adapter, const ICallbacks& callbacks);

    virtual void OnAircraftArrived(AircraftStand& stand);

    std::weak_ordering CompareSubjectHandlers(const Place& left, const Place& right) const override;
    InstructionPtr GetHandlerMovementPermitInstruction(Endpoint& from, Endpoint& to,
                                                       IPropertyHandler& handler) override;
    InstructionPtr GetHandlerMovementInstruction(Endpoint& from, Endpoint& to, IPropertyHandler& handler) override;

    void OnResourcesProcessed(resource moved, DataDirection direction) override;
    void OnResourceLoadedFromDepot(IPropertyHandler& handler, Property&, int units) override;
    void OnResourceUnloadedToTarget(Place&, IPropertyHandler& handler, Property&, int units) override;
    void OnResourceLoadedFromTarget(Place&, IPropertyHandler& handler, Property&, int units) override;
    void OnResourceUnloadedToDepot(IPropertyHandler& handler, Property&, int units) override;

private:
    HandlingFacilityEventAdapter* _eventAdapter = nullptr;
    Handle<const ICallbacks> _callbacks;
};

} // namespace Nimbo
