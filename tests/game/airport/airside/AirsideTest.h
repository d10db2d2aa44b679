// A small airside built by hand: three gates, a fuel station and a baggage sorting, with stand-ins for the terminal.
#pragma once

#include "engine/unitflow/UnitAccumulator.h"
#include "game/airport/airside/AircraftBoardingGate.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/FuelStation.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/WaypointTrafficController.h"
#include "game/config/SectionConfigs.h"
#include "game/config/TowerConfig.h"
#include "game/model/GameData.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {

class GameStatePersister;

// Like a real boarding desk, it has one passenger ready at a time, and takes any number of arrivals.
class TestDesk final : public ControllerBase, public IBoardingDesk, public IPowerAttribute
{
public:
    explicit TestDesk(AircraftGateController& gate) : _gate(gate) {}

    AircraftBoardingGate& boardingGate() override { return *_boardingGate; }

    struct Door final : IUnitProcessor
    {
        int GetAmountAvailable(DataDirection direction) const override;
        int Process(int amount, DataDirection direction) override;

        bool hasPassengers = true;
        int boarded = 0;
        int arrived = 0;
    };

    AircraftBoardingEventAdapter events;
    Door door;

private:
    bool IsReadyToInitialize() const override { return _gate.stand().initialized(); }
    void Initialize() override;
    void OnAircraftReadyToHandle(Aircraft&) override {}
    double power() const override { return 2; }

    AircraftGateController& _gate;
    std::optional<AircraftBoardingGate> _boardingGate;
};

class AirsideTest : public TuningTest
{
protected:
    static constexpr int kGates = 3;
    static constexpr int kVehicles = 2;

    // What is on board on arrival and on departure. A target of 0 leaves the property out.
    struct Load
    {
        int start = 0;
        int target = 0;
    };

    struct Flight
    {
        std::string_view aircraftClass = "Local";
        Load passengers{3, 3};
        Load baggage{2, 4};
        Load fuel{0, 5};
        int targetTime = 1000;
        std::string_view name = "Wren";
    };

    struct Gate
    {
        AircraftGateController* controller;
        TestDesk* desk;
        DirectBoardingController* direct;
        StairTruckController* stairs;
        JetBridgeController* bridge;
        SceneObject* bridgeModel;

        AircraftStand& stand() const { return controller->stand().stand(); }
    };

    const AircraftConfig* MakeAircraft(const Flight& flight);

    // Builds the scene from the members below and from the saved records, and runs it until all is initialised.
    void Open();
    void Restart();
    void Unlock(int gate) { gates.at(gate).controller->SetControllerActive(true); }

    static void Hire(ControllerBase& controller)
    {
        controller.object().Get<ControllerAutomation>()->EnableAutomation();
    }
    void HireGroundStaff();
    void HireEveryone();

    // The aircraft at a gate, which is the last one until the next comes.
    Aircraft& aircraftAt(int gate) const { return *Handle(gates.at(gate).stand().subject().get()); }
    int OnBoard(int gate, ResourceType kind) const { return aircraftAt(gate).GetProperty(kind)->currentValue(); }
    [[nodiscard]] bool RunUntilState(int gate, AircraftState state);
    [[nodiscard]] bool RunUntilDepartures(int count);

    // A listener that writes to the journal, but not the same line twice running.
    Action Note(std::string line);

    AircraftConfigs pool;
    AircraftConfigs scripted;
    int openGates = 1;
    int initialVehicles = 1;
    // With a terminal of the test's own, the gates get neither stand-in desks nor boarding means.
    std::function<void(SceneObject& airport)> buildTerminal;
    std::vector<Handle<LuggageBelt>> luggageBelts;

    TemporaryFolder folder;
    GameData& data = runtime.MakeAsset<GameData>();
    Bank& bank = runtime.MakeAsset<Bank>();
    TowerController* tower = nullptr;
    ApronController* apron = nullptr;
    FuelStationController* fuel = nullptr;
    BaggageSortingController* baggage = nullptr;
    WaypointTrafficController* traffic = nullptr;
    SceneObject* fuelMarker = nullptr;
    std::vector<Gate> gates;
    std::vector<std::string> journal;
    int departures = 0;

private:
    void BuildCore();
    void BuildTower();
    void BuildGate(SceneObject& parent);
    template <class Vehicle>
    HandlingFacilityController::Parts FacilityParts(SceneObject& object, HandlingFacilityData& record);

    SceneObject* _root = nullptr;
    GameStatePersister* _persister = nullptr;
};

} // namespace Nimbo
