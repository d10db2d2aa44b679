// The apron in the scene, with its list of gates, and the controller that links it to the tower.
#pragma once

#include "game/airport/airside/Apron.h"
#include "game/core/ControllerBase.h"

#include <memory>
#include <vector>

namespace Nimbo {

class AircraftGateController;
class AircraftStandController;
class ApronController;
class BaggageSortingController;
class FuelStationController;
class TowerController;

using AircraftStandControllerEvent = Event<AircraftStandController&, Aircraft&>;

// Turns the stands' steps into events. It connects the tower and the gates to them itself; the scene may bind more.
class ApronInstructionAdapter final : public IInstructionAdapter
{
public:
    explicit ApronInstructionAdapter(ApronController& apron) : _apron(apron) {}

    AircraftGateEvent onAircraftLand;
    AircraftGateEvent onAircraftGoToGate;
    AircraftGateEvent onAircraftReadyToHandle;
    AircraftGateEvent onAircraftHandlingDone;
    AircraftGateEvent onAircraftTaxiToRunway;
    AircraftStandControllerEvent onAircraftStandDone;
    AircraftEvent onAircraftRadyToTakeOff;
    AircraftEvent onAircraftTakeOff;
    AircraftEvent onAircraftOperationsFinished;
    AircraftStandEvent onAircraftStandAdded;

    void OnInitialize(TowerController& tower);
    void OnStandAdded(AircraftStand& stand);

    void OnMoveToNextInstruction(Instruction& instruction) override;
    void OnInstructionFinished(Instruction& instruction) override;
    void OnAllInstructionsCompleted(Subject* subject) override;

private:
    ApronController& _apron;
};

class ApronController final : public ControllerBase
{
public:
    ApronController();

    Resolve<TowerController> tower;
    Resolve<BaggageSortingController> baggageSorting;
    Resolve<FuelStationController> fuelStation;

    // Locked ones too, in the order of their objects among their siblings.
    void AddGate(AircraftGateController& gate);

    ApronInstructionAdapter& events() { return _eventAdapter; }
    // Throws until the controller is initialised.
    Apron& apron() const { return *Handle(_apron.get()); }

    int aircraftStandsCount() const { return static_cast<int>(_aircraftGates.size()); }
    int activeGateCount() const { return static_cast<int>(GetActiveGates().size()); }
    // Those that are unlocked and initialised.
    std::vector<AircraftGateController*> GetActiveGates() const;
    AircraftGateController& GetAircraftGate(int index) const;
    AircraftStandController& GetStand(int index) const;

    // Offers the idle stands for a tap. An empty callback takes the offer back from all.
    void SetStandSelectionCallback(const StandSelectedCallback& callback);

    // These three tell the stand's gate.
    void OnAircraftLanding(Aircraft& aircraft, AircraftStand& stand);
    void OnAircraftReadyToHandle(Aircraft& aircraft, AircraftStand& stand);
    void OnAircraftHandlingDone(Aircraft& aircraft, AircraftStand& stand);

private:
    bool IsReadyToInitialize() const override;
    void Initialize() override;
    void OnInitialized() override;

    std::vector<Handle<AircraftGateController>> _aircraftGates;
    ApronInstructionAdapter _eventAdapter{*this};
    std::unique_ptr<Apron> _apron;
};

class Airport
{
public:
    explicit Airport(Apron& apron);

    Apron& apron() const { return *_apron; }

private:
    Handle<Apron> _apron;
};

// No aircraft arrives before this has linked the apron and the tower.
class AirportController final : public ControllerBase
{
public:
    AirportController(ApronController& apron, TowerController& tower) : _apron(apron), _tower(tower) {}

    // Both throw until the controller is initialised.
    const Airport& airport() const { return _airport.value(); }
    Tower& tower() const;

    void SetStandSelectionCallback(const StandSelectedCallback& callback)
    {
        _apron.SetStandSelectionCallback(callback);
    }

private:
    bool IsReadyToInitialize() const override;
    void Initialize() override;

    std::optional<Airport> _airport;
    ApronController& _apron;
    TowerController& _tower;
};

} // namespace Nimbo
