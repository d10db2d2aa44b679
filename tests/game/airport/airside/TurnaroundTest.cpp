/*
 * Follows aircraft through a whole turnaround: landing, unloading, fuelling, loading, taxi-out and
 * departure, with and without hired staff. Most cases open the airport, bind listeners to the
 * events of the tower, the boarding means or the baggage and fuel sections, and run simulated time
 * until an aircraft reaches a state or has departed. What the listeners saw, in the shared journal
 * or in local maps, is then compared with the exact order or the exact counts. One case feeds
 * instructions straight to a handler's event adapter, and the last one looks for leftover objects
 * after heavy traffic at several time scales.
 */
#include "engine/core/BasicInstructions.h"
#include "engine/core/TransferInstructions.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/airport/terminal/PassengerBoardingGateController.h"
#include "tests/game/airport/airside/AirsideTest.h"
#include "tests/game/airport/terminal/TerminalTest.h"

#include <map>

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AircraftState;
using namespace ResourceKind;

TEST_F(AirsideTest, AGateWithoutAFittingMeansCountsNoWalkAndKeepsItsAircraftWaiting)
{
    constexpr auto kOneDesk = R"({"profit": 1, "capacity": 9, "standCount": {"base": 1, "add": 1, "maxLevel": 1}})";
    // Stays null until the hook below has run, so it may be read only after Open. The hook
    // captures by reference and therefore needs these locals to stay alive.
    BoardingSectionController* boarding = nullptr;
    buildTerminal = [&](SceneObject& terminal) {
        // The entrance comes first because the boarding section takes a reference to it.
        auto& entrance = terminal.AddChild("Entrance").Add<Entrance>(MakeConfig<GatewaySectionConfig>(kOneDesk));
        boarding = &terminal.AddChild("Boarding")
                        .Add<BoardingSectionController>(MakeConfig<BoardingSectionConfig>(kOneDesk), entrance);
        const auto& desk = MakeConfig<GatewayConfig>(R"({"power": 2, "queueSize": 3, "automationCost": 1})");
        boarding->AddController(
            boarding->object().AddChild("Desk").Add<PassengerBoardingGateController>(desk, *boarding), nullptr);
    };
    Open();
    Hire(*tower);

    ASSERT_TRUE(RunUntilState(0, Handling));
    RunFor(10s);
    // All three passengers are still in their seats after 10 s of handling, since nothing at this
    // gate can let them off.
    EXPECT_EQ(OnBoard(0, Passenger), 3);
    // With no walk to add, the desk's power of 2 alone sets the rate: 2 x 60 = 120.
    EXPECT_FLOAT_EQ(boarding->GetPerformance(), 120);
}

TEST_F(AirsideTest, AStaffedAirportTurnsAnAircraftAroundAndIsPaid)
{
    Open();
    HireEveryone();
    TowerEventAdapter& flight = tower->events();
    flight.onAircraftCreated.Bind(Note("created"));
    flight.onAircraftLanding.Bind(Note("landing"));
    flight.onTaxiToStand.Bind(Note("taxi in"));
    flight.onAircraftReadyToHandle.Bind(Note("parked"));
    flight.onAircraftHandlingDone.Bind(Note("done"));
    // Bound only to show up if it fires. The expected journal leaves it out, because a hired tower
    // gives permission without a tap.
    flight.onWaitingForTaxiToRunway.Bind(Note("needs a tap"));
    flight.onTaxiToRunway.Bind(Note("taxi out"));
    flight.onReadyToTakeOff.Bind(Note("lined up"));
    flight.onTakeOff.Bind(Note("take-off"));
    flight.onAircraftGone.Bind(Note("gone"));
    gates[0].direct->boardingEvents().onGoToArrivals.Bind(Note("unboarding"));
    gates[0].direct->boardingEvents().onGoToAircraft.Bind(Note("boarding"));
    fuel->events().onPropertyUnloadToAircraft.Bind(Note("fuelling"));

    ASSERT_TRUE(RunUntilState(0, Handling));
    // A Handle and not a plain pointer, because the model is destroyed on departure and the last
    // check needs to see the handle turn empty.
    const Handle<SceneObject> model = tower->GetAircraftInfo()->instance;
    EXPECT_NEAR(model->transform().position().x, 20, 0.5);
    EXPECT_TRUE(model->FindChild("Door")->activeSelf());
    ASSERT_TRUE(RunUntilState(0, TakingOff));
    EXPECT_FALSE(model->FindChild("Door")->activeSelf());
    EXPECT_EQ(aircraftAt(0).ToString(),
              "Aircraft Wren to Oslo with: 3 passengers, 4 pieces of luggage and 5 drops of fuel.");

    // Keeps the tower from creating another aircraft, whose "created" would otherwise end up in
    // the journal. The one that is taking off still finishes.
    tower->Pause();
    ASSERT_TRUE(RunUntilDepartures(1));
    // Three passengers walk each way, yet "unboarding" and "boarding" appear once, so Note folds
    // repeats into one entry. Fuelling sits between them because the tanker waits for an empty
    // cabin and boarding for the tanker or the bags.
    EXPECT_THAT(journal, ElementsAre("created", "landing", "taxi in", "parked", "unboarding", "fuelling", "boarding",
                                     "done", "taxi out", "lined up", "take-off", "gone"));
    EXPECT_EQ(gates[0].desk->door.arrived, 3);
    EXPECT_EQ(gates[0].desk->door.boarded, 3);
    EXPECT_EQ(bank.coins(), 151);
    EXPECT_FALSE(model);
}

TEST_F(AirsideTest, WithoutStaffEveryStepWaitsForItsTap)
{
    Open();
    DirectBoardingController& door = *gates[0].direct;
    PropertyHandlerController& tanker = fuel->GetHandler(0);
    PropertyHandlerController& cart = baggage->GetHandler(0);
    int doorPrompts = 0;
    door.boardingEvents().onWaitingForManualProceed.Bind([&] { ++doorPrompts; });
    tower->events().onWaitingForTaxiToRunway.Bind(Note("needs a tap"));
    ASSERT_TRUE(RunUntilState(0, Handling));

    // The tanker loads, but does not set out while anyone is on board. A double tap lets one passenger off.
    tanker.Proceed();
    // Each round expects one more prompt and one passenger fewer: 3 on board with 1 prompt, then 2
    // with 2, then 1 with 3. The second Proceed must not count as permission for the next
    // passenger.
    for (int left = 3; left > 0; --left)
    {
        RunFor(20s);
        EXPECT_EQ(OnBoard(0, Passenger), left);
        EXPECT_EQ(OnBoard(0, Fuel), 0);
        EXPECT_EQ(doorPrompts, 4 - left);
        door.Proceed();
        door.Proceed();
    }
    RunFor(20s);
    EXPECT_EQ(OnBoard(0, Fuel), 5);
    EXPECT_EQ(OnBoard(0, Passenger), 0) << "nobody boards while the old baggage is on board";

    // Taking the old bags off is all that boarding was waiting for, so the new passengers come
    // aboard without another tap at the door.
    cart.Proceed();
    RunFor(20s);
    EXPECT_EQ(OnBoard(0, Baggage), 0);
    EXPECT_EQ(OnBoard(0, Passenger), 3);

    // Too early, as the new baggage is still missing: the request is refused with an error and the
    // aircraft stays in Handling. The same call succeeds below, once the state is
    // WaitForTaxiToRunway.
    tower->OnTaxiToRunwayTrigger(*tower->GetImportantAircraftInfo());
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("Can't trigger taxi to runway, because aircraft is in Handling state"));
    // The cart needs a second tap for its second job, bringing the outgoing bags.
    cart.Proceed();
    RunFor(60s);
    EXPECT_THAT(journal, ElementsAre("needs a tap"));
    ASSERT_EQ(aircraftAt(0).state(), WaitForTaxiToRunway);

    tower->OnTaxiToRunwayTrigger(*tower->GetImportantAircraftInfo());
    EXPECT_TRUE(RunUntilDepartures(1));
}

TEST_F(AirsideTest, NoLoadOfAnAircraftDeadlocksItsTurnaround)
{
    // Each pair holds the units on board and the capacity; {} means no load of that kind, and a
    // field left out keeps its default.
    const Flight flights[] = {{.passengers = {2, 5}},                         // part-full
                              {.passengers = {0, 2}, .baggage = {0, 1}},      // empty
                              {.passengers = {}},                             // freight
                              {.baggage = {25, 25}, .fuel = {3, 28}},         // several trips each
                              {.passengers = {}, .baggage = {}, .fuel = {}}}; // nothing to do
    for (const Flight& flight : flights)
        scripted.push_back(MakeAircraft(flight));
    Open();
    HireEveryone();
    tower->events().onAircraftGone.Bind([](AircraftInfo& info) { EXPECT_TRUE(info.aircraft->IsCompleted()); });
    // The flights share one stand and come in order, so a stuck one blocks those behind it and the
    // count names it: "2 left" points at flights[2], the freight one.
    EXPECT_TRUE(RunUntilDepartures(std::ssize(flights))) << departures << " left";
}

TEST_F(AirsideTest, APermissionGivenFromInsideItsOwnEventDoesNotHangTheStand)
{
    Open();
    HireGroundStaff();
    // The permission arrives while the tower is still announcing that it waits for one. It has to
    // be remembered, or the stand would wait for a second tap that nobody gives.
    tower->events().onWaitingForTaxiToRunway.Bind(*tower, &TowerController::OnTaxiToRunwayTrigger);
    tower->events().onReadyToTakeOff.Bind(*tower, &TowerController::OnTakeOffTrigger);
    ASSERT_TRUE(RunUntilDepartures(1));

    // The same when the tower would have agreed anyway.
    Restart();
    // The ground staff hired before the restart are still at work, so only the tower has to be
    // hired here.
    Hire(*tower);
    tower->events().onAircraftHandlingDone.Bind(*tower, &TowerController::OnTaxiToRunwayTrigger);
    EXPECT_TRUE(RunUntilDepartures(2));
}

TEST_F(AirsideTest, EachClassIsServedByItsOwnBoardingMeans)
{
    for (const char* name : {"Local", "Business", "Domestic", "International", "Intercontinental"})
        pool.push_back(MakeAircraft({.aircraftClass = name, .name = name}));
    Open();
    HireEveryone();

    // With the seconds that each drive took.
    const Gate& gate = gates[0];
    const std::pair<BoardingHandlerController*, std::string> means[] = {
        {gate.direct, "direct"}, {gate.stairs, "stairs"}, {gate.bridge, "bridge"}};
    // One start time serves all three means, because a single gate handles one aircraft at a time
    // and each class uses one of them.
    double driveStart = 0;
    for (const auto& [controller, name] : means)
    {
        const auto start = [&] { driveStart = clock.realTime(); };
        controller->events().onMoveToGate.Bind(start);
        controller->events().onMoveToDepot.Bind(start);
        // Appends to the entry of the aircraft being handled, so onAircraftReadyToHandle must have
        // pushed its name before any drive ends. Rounding to whole seconds absorbs the length of a
        // time step.
        controller->events().onMovementComplete.Bind([&, name = name] {
            journal.back() += " " + name + std::to_string(std::lround(clock.realTime() - driveStart));
        });
    }
    tower->events().onAircraftReadyToHandle.Bind([&](AircraftInfo& info) {
        journal.push_back(info.aircraft->modelName());
        // Relies on the order of the AirportClass values, in which International and everything
        // after it use the bridge.
        EXPECT_EQ(gate.bridgeModel->activeSelf(), info.aircraft->aircraftClass() >= AirportClass::International);
        // Raising the level during handling makes the next aircraft one class higher, which fixes
        // the order from Local to Intercontinental.
        gate.controller->GetAttribute<Level>()->Upgrade();
    });

    ASSERT_TRUE(RunUntilDepartures(5));
    EXPECT_THAT(journal, ElementsAre("Local direct0 direct0", "Business stairs4 stairs2", "Domestic stairs4 stairs2",
                                     "International bridge3 bridge3", "Intercontinental bridge3 bridge3"));
    // Five flights with 3 passengers each.
    EXPECT_EQ(gate.desk->door.boarded, 15);
}

TEST_F(AirsideTest, BoardingSaysWhenItWaitsForPassengersAndEachOneWalks)
{
    // Nobody is on board and there is nothing else to load, so this turnaround gets to
    // WaitForTaxiToRunway without staff or taps.
    pool = {MakeAircraft({.passengers = {0, 2}, .baggage = {}, .fuel = {}})};
    Open();
    BoardingHandlerEventAdapter& boarding = gates[0].direct->boardingEvents();
    boarding.onWaitingForPassengersBoarding.Bind(Note("waiting"));
    std::map<UnitId, double> setOut;
    boarding.onGoToAircraft.Bind([&](ControllerBase&, UnitId id) { setOut[id] = clock.realTime(); });
    // The walk takes 1 s for each passenger. at() throws if someone enters who was never reported
    // as setting out.
    boarding.onEnteredAircraft.Bind(
        [&](ControllerBase&, UnitId id) { EXPECT_NEAR(clock.realTime() - setOut.at(id), 1, 0.05); });

    gates[0].desk->door.hasPassengers = false;
    RunFor(30s);
    EXPECT_THAT(journal, ElementsAre("waiting"));

    // Cleared so that the last check proves no new "waiting" is announced while passengers are
    // available.
    journal.clear();
    gates[0].desk->door.hasPassengers = true;
    ASSERT_TRUE(RunUntilState(0, WaitForTaxiToRunway));
    EXPECT_EQ(setOut.size(), 2u);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AirsideTest, UnitsAreReportedAsPositiveWhicheverWayTheyGo)
{
    Open();
    HireEveryone();
    std::map<std::string, int> units;
    // The returned listener copies the name, since the parameter is gone by the time events fire,
    // but shares the one units map.
    const auto count = [&units](std::string name) {
        return [&units, name](auto&, int moved) { units[name] += moved; };
    };
    PropertyHandlerInstructionAdapter& cart = baggage->GetHandler(0).events();
    PropertyHandlerInstructionAdapter& door = gates[0].direct->events();
    baggage->events().onPropertyLoadFromAircraft.Bind(count("sorting off"));
    baggage->events().onPropertyUnloadToDepot.Bind(count("sorting in"));
    baggage->events().onPropertyLoadFromDepot.Bind(count("sorting out"));
    baggage->events().onPropertyUnloadToAircraft.Bind(count("sorting on"));
    cart.onPropertyUnloadedToDepot.Bind(count("cart in"));
    cart.onPropertyUnloadedToAircraft.Bind(count("cart on"));
    cart.onPropertyChanged.Bind(count("cart net"));
    door.onPropertyLoadedFromAircraft.Bind(count("people off"));
    door.onPropertyUnloadedToAircraft.Bind(count("people on"));

    std::map<Component*, int> toasts;
    cart.onToast.Bind([&](Component* anchor) { ++toasts[anchor]; });
    door.onToast.Bind([&](Component* anchor) { ++toasts[anchor]; });

    // Stops at take-off so that the totals belong to a single turnaround.
    ASSERT_TRUE(RunUntilState(0, TakingOff));
    // Only "cart net" is signed: 2 on, 2 off, 4 on and 4 off add up to 0. Its entry exists at all
    // only because the event fired.
    EXPECT_EQ(units, (std::map<std::string, int>{{"sorting off", 2},
                                                 {"sorting in", 2},
                                                 {"sorting out", 4},
                                                 {"sorting on", 4},
                                                 {"cart in", 2},
                                                 {"cart on", 4},
                                                 {"cart net", 0},
                                                 {"people off", 3},
                                                 {"people on", 3}}));
    // The 12 at the stand add up as 2 bags off, 4 bags on, 3 people off and 3 people on. The other
    // ends of those moves make up the rest: 2 + 4 for bags and 3 + 3 for people.
    EXPECT_EQ(toasts, (std::map<Component*, int>{{&gates[0].controller->stand(), 12},
                                                 {baggage, 2},
                                                 {&baggage->GetHandler(0), 4},
                                                 {gates[0].direct, 3},
                                                 {nullptr, 3}}));
}

// The adapter remembers what the last instruction to report progress was, which must not outlive that instruction.
TEST_F(AirsideTest, AHandlerReportsTheProgressOfTheTransferThatIsUnderWayAndOfNothingElse)
{
    Open();
    PropertyHandlerInstructionAdapter& cart = baggage->GetHandler(0).events();
    std::vector<const Property*> reported;
    cart.onPropertyProgress.Bind([&](Property& property) { reported.push_back(&property); });

    // Declared before the instructions because they are built on references to it and to the two
    // properties.
    struct Rate final : ISpeedAttribute, IPowerAttribute
    {
        float speed() const override { return 1; }
        double power() const override { return 1; }
    } rate;
    Property first(0, 10, ResourceKind::Baggage);
    Property second(0, 10, ResourceKind::Baggage);
    const auto transfer = [&rate](Property& property) {
        return std::make_shared<PropertyTransferInstruction>(
            std::make_shared<PropertyProcessor>(property, rate), DataDirection::Push,
            std::make_shared<InfiniteResource>(ResourceKind::Baggage), 10);
    };
    auto loading = transfer(first);
    const auto waiting = std::make_shared<TimerInstruction>(rate, 1.0f);
    cart.OnInstructionProgress(*loading, 0.1f);
    cart.OnInstructionProgress(*loading, 0.2f);
    // A timer moves no property, so its progress adds nothing to the list, and the transfer that
    // resumes after it is still reported as first.
    cart.OnInstructionProgress(*waiting, 0.5f);
    cart.OnInstructionProgress(*loading, 0.3f);
    // Freed before the next transfer is built, so the new one may get the same address. An adapter
    // that recognised instructions by address alone would then report first again, not second.
    loading.reset();
    const auto next = transfer(second);
    cart.OnInstructionProgress(*next, 0.1f);
    cart.OnInstructionProgress(*waiting, 0.6f);
    EXPECT_THAT(reported, ElementsAre(&first, &first, &first, &second));
}

TEST_F(AirsideTest, ABusyAirportKeepsGoingAtAnyTimeScaleAndLeavesNothingBehind)
{
    openGates = kGates;
    pool = {MakeAircraft({}), MakeAircraft({.passengers = {1, 7}, .baggage = {12, 13}, .fuel = {2, 15}})};
    Open();
    // Paused before anything lands, so that the object count below is taken without aircraft. The
    // upgrade and the hiring come before it too, as whatever they add is there to stay.
    tower->Pause();
    fuel->GetAttribute<CountAttribute>()->Upgrade();
    Step(5);
    HireEveryone();
    const int objectsAtRest = Engine::instance().instanceCount();
    tower->Resume();

    for (const float timeScale : {1.0f, 10.0f, 400.0f})
    {
        Engine::SetTimeScale(timeScale);
        const int before = departures;
        // Dividing by the scale gives each round the same 10 minutes of game time: 10 min, 1 min
        // and 1.5 s of running.
        RunFor(TimeSpan::FromMinutes(10 / timeScale));
        EXPECT_GE(departures - before, 15) << "at time scale " << timeScale;
    }

    tower->Pause();
    // The time scale is still 400, so this second gives the remaining aircraft 400 s to finish and
    // leave.
    RunFor(1s);
    EXPECT_EQ(tower->GetAircraftInfo(), nullptr);
    EXPECT_EQ(Engine::instance().instanceCount(), objectsAtRest);
    EXPECT_EQ(baggage->facility().activeConnectionCount(), 0);
}

} // namespace
} // namespace Nimbo
