/*
 * Assembles a small airport in code and drives it for the airside tests. Open builds everything
 * under an inactive root and activates it at the end, so the controllers are wired to each other
 * before they start. Persisters connect the controllers to records in `data`, which belongs to the
 * fixture and not to the scene; that is how Restart can destroy the scene and have Open bring its
 * state back. TestDesk takes the passenger side of a gate and passes the boarding events on to the
 * gate's controller.
 */
#include "tests/game/airport/airside/AirsideTest.h"

#include "game/airport/airside/AirsidePersisters.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/NimboGame.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/core/save/SaveFile.h"
#include "game/economy/BankController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplineFollower.h"

#include <fmt/format.h>

namespace Nimbo {
namespace {

// From x = `from` to x = `to`.
PathPtr Lane(std::string name, float from, float to, float z = 0)
{
    return MakePath(std::move(name), {{from, 0, z}, {to, 0, z}});
}

// Hire looks up the ControllerAutomation added here on the controller's own object, and the
// binding carries the event to the controller. The component is returned so that a caller can bind
// further listeners.
template <class Controller>
ControllerAutomation& AddStaff(Controller& controller)
{
    auto& staff = controller.object().template Add<ControllerAutomation>(&controller);
    staff.onAutomationEnabled.Bind(controller, &Controller::OnAutomationEnabled);
    return staff;
}

} // namespace

// Process does not lower these amounts: arrivals find room for 1000 at each query, and one
// passenger is on offer until a test clears hasPassengers.
int TestDesk::Door::GetAmountAvailable(DataDirection direction) const
{
    return direction == DataDirection::Push ? 1000 : static_cast<int>(hasPassengers);
}

int TestDesk::Door::Process(int amount, DataDirection direction)
{
    (direction == DataDirection::Push ? arrived : boarded) += amount;
    return amount;
}

// Runs only once the gate's stand is initialised, because the boarding gate is built on that
// stand. The stand is given to the apron last, when the boarding gate already has its processor
// and listeners.
void TestDesk::Initialize()
{
    AircraftStand& stand = _gate.stand().stand();
    _boardingGate.emplace(*this, stand);
    _boardingGate->SetResourceProcessor(std::make_shared<ResourceAccumulatorWrapper>(door, ResourceKind::Passenger));
    _boardingGate->onPropertyHandlingStarted.Add(events, &AircraftBoardingEventAdapter::OnPropertyHandlingStarted);
    _boardingGate->onPropertyHandlingFinished.Add(events, &AircraftBoardingEventAdapter::OnPropertyHandlingFinished);
    _gate.SetBoardingDesk(*this);
    _gate.apron->apron().AddStand(stand, *_boardingGate);
}

const AircraftConfig* AirsideTest::MakeAircraft(const Flight& flight)
{
    std::vector<std::string> properties;
    for (const auto& [kind, load] :
         {std::pair{"Passenger", flight.passengers}, {"Baggage", flight.baggage}, {"Fuel", flight.fuel}})
    {
        // The target alone decides, so a load of {3, 0} is dropped as well, and nothing is
        // unloaded for it.
        if (load.target > 0)
        {
            // Doubled braces are how fmt writes a literal brace. The string_view makes the
            // comparison one of text; two plain char pointers would be compared by address.
            properties.push_back(fmt::format(R"({{"resource": "{}", "start": {}, "target": {}, "pullable": {}}})", kind,
                                             load.start, load.target, kind != std::string_view("Fuel")));
        }
    }
    const std::string json = fmt::format(
        R"({{"modelName": "{}", "class": "{}", "reward": 101, "targetHandlingTime": {}, "properties": [{}]}})",
        flight.name, flight.aircraftClass, flight.targetTime, fmt::join(properties, ","));

    const Template<SceneObject> model("Aircraft", [](SceneObject& root) {
        root.Add<SplineFollower>();
        root.Add<AircraftController>(&root.AddChild("Door"));
    });
    return &runtime.MakeAsset<AircraftConfig>("Aircraft", Parse(json), model);
}

void AirsideTest::BuildCore()
{
    auto& global = MakeConfig<GlobalConfig>(R"({"passengerSpeed": 2, "offlineIncomeTime": 1, "landingSpeed": 50,
        "happinessBonus": 0, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})");
    auto& file = runtime.MakeAsset<SaveFile>(folder / "save", false, Obfuscator("0123456789ab"));
    data.OnLoadedFromFile();

    _root->Add<DependencyResolver>();
    // The tower, gates and facilities all pass `_persister` to their own persisters, so it has to
    // be set before any of them is built.
    _persister = &_root->Add<GameStatePersister>(_root->Add<ObjectSerializer>(data, file));
    _root->Add<NimboGame>(NimboGame::Config(global, data), runtime.MakeAsset<GameSettings>(),
                          _root->Add<BankController>(bank));
    traffic = &_root->Add<WaypointTrafficController>();
}

// Landing, both taxis and the take-off take 2 s each.
void AirsideTest::BuildTower()
{
    auto& config =
        MakeConfig<TowerConfig>(R"({"delay": 5, "aircraftSpeed": {"base": 10, "add": 10}, "automationCost": 100})");
    // The lengths are given by hand and need not match the lanes: a taxi lane is 10 long but
    // counts as 20, which at the base speed of 10 takes 2 s. Landing and take-off count as 100 at
    // a landingSpeed of 50, also 2 s.
    config.SetPathLengths({{100, 100, 100}, {20, 20, 20}, {20, 20, 20}, 100});

    const PathPtr takeOff = Lane("TakeOff", 40, 140);
    const std::vector incoming(kGates, PathConnector{{Lane("Landing", -100, 0), Lane("TaxiIn", 0, 10)}});
    const std::vector outgoing(kGates, PathConnector{{Lane("TaxiOut", 30, 40), takeOff}});

    SceneObject& object = _root->AddChild("Tower");
    tower = &object.Add<TowerController>(config, object.Add<AircraftFactory>(pool, scripted),
                                         TerminalPaths(takeOff, incoming, outgoing),
                                         std::vector<TowerController::Destination>{{"Oslo"}});
    AddStaff(*tower);
    object.Add<TowerPersister>(*_persister, data.towerState, *tower);
    tower->events().onAircraftGone.Bind(object.Add<ProfitCollector>(bank), &ProfitCollector::OnSubjectProcessed);
    tower->events().onAircraftGone.Bind([this] { ++departures; });
}

// Either walk takes 1 s.
void AirsideTest::BuildGate(SceneObject& parent)
{
    auto& config =
        MakeConfig<AircraftGateConfig>(R"({"level": {"base": 1, "add": 1, "maxLevel": 5}, "automationCost": 5})");
    SceneObject& object = parent.AddChild("Gate");
    // The gate joins `gates` only at the end, so the size is the index of the one being built.
    // With openGates at 1, gate 0 starts active and gates 1 and 2 inactive.
    object.SetActive(std::ssize(gates) < openGates);
    auto& gate =
        object.Add<AircraftGateController>(config, AircraftGatePaths{.entryPath = Lane("Entry", 10, 20),
                                                                     .exitPath = Lane("Exit", 20, 30),
                                                                     .fuelTruckEntryPath = Lane("ToWing", 9, 10, 5)});
    apron->AddGate(gate);
    object.Add<AircraftStandPersister>(*_persister, data.towerState, gate);
    object.AddChild("Stand").Add<AircraftStandController>(gate);
    if (buildTerminal)
        return gates.push_back({.controller = &gate});

    // Reached only without a test's own terminal. With one, the entry holds just the controller,
    // its other pointers are null, and the gate's staff must come from buildTerminal before Hire
    // can be used on it. The walk is 2 long at a passengerSpeed of 2, hence 1 s.
    const PathPtr walk = Lane("Walk", 0, 2);
    const BoardingHandlerController::Parts parts{gate, walk, walk, {}};
    auto& direct = object.AddChild("Direct").Add<DirectBoardingController>(parts);
    auto& stairs = object.AddChild("Stairs").Add<StairTruckController>(
        parts, StairTruckController::Settings{Lane("Out", 0, 8), Lane("Back", 4, 0), 2});
    SceneObject& bridgeObject = object.AddChild("Bridge");
    SceneObject& bridgeModel = bridgeObject.AddChild("Model");
    bridgeModel.Add<Animator>();
    auto& bridge =
        bridgeObject.Add<JetBridgeController>(BoardingHandlerController::Parts{gate, walk, walk, {&bridgeModel}});
    // Hiring at the gate also tells the jet bridge, which has no staff of its own here.
    AddStaff(gate).onAutomationEnabled.Bind(bridge, &JetBridgeController::OnAutomationEnabled);

    // The desk comes last, so saved staff is back before the boarding means exist, as in a real airport.
    auto& desk = object.AddChild("Desk").Add<TestDesk>(gate);
    // The desk's boarding gate feeds this adapter once TestDesk::Initialize has run. The gate's
    // operations thus span from the start of unboarding to the end of boarding.
    desk.events.onUnboardingStarted.Bind(gate, &AircraftGateController::OnBoardingOperationsStarted);
    desk.events.onBoardingFinished.Bind(gate, &AircraftGateController::OnBoardingOperationsFinished);
    gates.push_back({&gate, &desk, &direct, &stairs, &bridge, &bridgeModel});
}

// Every drive takes 2 s.
template <class Vehicle>
HandlingFacilityController::Parts AirsideTest::FacilityParts(SceneObject& object, HandlingFacilityData& record)
{
    auto& config = MakeConfig<HandlingFacilityConfig>(fmt::format(
        R"({{"profit": 1, "handlerCount": {{"base": {}, "add": 1, "maxLevel": {}}}}})", initialVehicles, kVehicles));
    // One upgrade takes the capacity from 10 to 15. The automation cost depends on the vehicle's
    // place: 100 for the first, 200 for the second.
    auto& vehicleConfig = MakeConfig<PropertyHandlerConfig>(R"({"power": 2, "speed": 5,
        "capacity": {"base": 10, "add": 5}, "automationCost": {"base": 0, "cost": 100, "costIncrease": 100}})");

    // The template may be used after this function has returned, when an upgrade buys a vehicle,
    // so it captures only what outlives the call: the fixture, the config asset and the saved
    // record, which all vehicles of the facility share.
    const Template<Vehicle> vehicle("Vehicle", [this, &vehicleConfig, &record](SceneObject& root) {
        auto& controller = root.Add<Vehicle>(vehicleConfig);
        AddStaff(controller);
        root.Add<PropertyHandlerPersister>(*_persister, record, controller);
    });
    // The lanes have to meet: both Out lanes end at (3, 0, 5), where RoadOut begins, and RoadBack
    // ends at (4, 0, 6), where both In lanes begin.
    const AircraftGatesPaths road(std::vector(kGates, Lane("RoadOut", 3, 9, 5)),
                                  std::vector(kGates, Lane("RoadBack", 9, 4, 6)));
    // The 2 s come from these distances, 10 at a speed of 5, and not from the lanes, as RoadOut is
    // only 6 long.
    const std::vector distances(kGates, 10.0f);
    return {config, object.Add<HandlerSpawner>(vehicle, &object), object.AddChild("Marker"),
            HandlingPaths(road, {Lane("In0", 4, 0, 6), Lane("In1", 4, 1, 6)},
                          {Lane("Out0", 0, 3, 5), Lane("Out1", 1, 3, 5)}),
            std::vector(kVehicles, GateDistances{distances, distances})};
}

void AirsideTest::Open()
{
    if (pool.empty())
        pool = {MakeAircraft({})};
    _root = &AddInactiveObject("Airport");
    BuildCore();
    BuildTower();
    apron = &_root->Add<ApronController>();

    SceneObject& gateParent = _root->AddChild("Gates");
    // After a restart the old entries point into the destroyed scene, and BuildGate takes its
    // index from the size.
    gates.clear();
    for (int gate = 0; gate < kGates; ++gate)
        BuildGate(gateParent);

    SceneObject& station = _root->AddChild("Fuel");
    fuel = &station.Add<FuelStationController>(FacilityParts<TankerController>(station, data.fuelStationState));
    station.Add<GeneralAttributesPersister>(*_persister, data.fuelStationState, *fuel);
    fuelMarker = station.FindChild("Marker");

    SceneObject& sorting = _root->AddChild("Baggage");
    baggage = &sorting.Add<BaggageSortingController>(
        FacilityParts<BaggageCartController>(sorting, data.baggageSortingState), luggageBelts);
    sorting.Add<GeneralAttributesPersister>(*_persister, data.baggageSortingState, *baggage);

    if (buildTerminal)
        buildTerminal(*_root);
    _root->Add<AirportController>(*apron, *tower);
    _root->SetActive(true);

    // Held back, so that a test can listen from the first aircraft on.
    tower->Pause();
    Step(10);
    tower->Resume();
}

// Pointers and listeners a test took from the old scene are of no use afterwards and must be
// fetched or bound again. The journal and the departure count run on.
void AirsideTest::Restart()
{
    _root->Destroy();
    Step();
    Open();
}

// Covers the gates open from the start and the vehicles owned at this moment. A gate unlocked or a
// vehicle bought later has to be hired separately.
void AirsideTest::HireGroundStaff()
{
    for (int gate = 0; gate < openGates; ++gate)
        Hire(*gates.at(gate).controller);
    for (int vehicle = 0; vehicle < fuel->activeHandlersCount(); ++vehicle)
        Hire(fuel->GetHandler(vehicle));
    for (int vehicle = 0; vehicle < baggage->activeHandlersCount(); ++vehicle)
        Hire(baggage->GetHandler(vehicle));
}

void AirsideTest::HireEveryone()
{
    HireGroundStaff();
    Hire(*tower);
}

bool AirsideTest::RunUntilState(int gate, AircraftState state)
{
    // The idle check comes first because aircraftAt still gives the previous aircraft after it has
    // left, whose state could match by mistake.
    return RunUntil([&] { return !gates.at(gate).stand().isIdle() && aircraftAt(gate).state() == state; }, 5min);
}

// The count is the total since the test began, not since this call, and the time limit grows with
// it: 4 minutes for 2 departures.
bool AirsideTest::RunUntilDepartures(int count)
{
    return RunUntil([&] { return departures >= count; }, count * 2min);
}

Action AirsideTest::Note(std::string line)
{
    // The line is captured by copy, since the listener outlives this call. Firing a, a, b, a
    // leaves a, b, a in the journal.
    return [this, line] {
        if (journal.empty() || journal.back() != line)
            journal.push_back(line);
    };
}

} // namespace Nimbo
