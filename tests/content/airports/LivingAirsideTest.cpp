/*
 * Runs whole airports and watches aircraft, vehicles and staff from the landing to the take-off,
 * with taps or with hired staff. A test starts an airport, buys and hires what it needs,
 * subscribes to events of the tower, the apron or the gates, and then runs while the handlers fill
 * its local variables. Subscriptions come before the stretch they observe, since an event that has
 * already passed is not noted. Positions of the models are compared with the airport's plan, and
 * JoltMeter is fed from inside the conditions that end a run.
 */
#include "content/airports/airside/GiveWay.h"
#include "engine/core/Engine.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/ChildConfigs.h"
#include "game/economy/Collectors.h"
#include "tests/support/AirportTest.h"

#include <set>

namespace Nimbo::Content {
namespace {

// Notes the largest step and turn that any of some movers makes from one frame to the next.
class JoltMeter
{
public:
    // Meant to be called once a frame with the movers then in play. A mover's first sighting only
    // records where it is; steps, in metres, and turns, in degrees, are measured from the second
    // on.
    template <class T>
    void Watch(const std::vector<T*>& movers)
    {
        for (T* mover : movers)
        {
            const Transform& now = mover->transform();
            Seen& seen = _seen[mover];
            // The map is keyed by address, which a new mover may inherit from a destroyed one. The
            // handle is empty by then, so the newcomer starts afresh instead of seeming to jump.
            if (seen.mover)
            {
                _step = std::max(_step, glm::distance(seen.position, now.position()));
                // Rounding can lift the dot product of two unit vectors slightly above 1, for
                // which acos gives NaN, hence the cap.
                _turn = std::max(_turn, glm::degrees(std::acos(std::min(1.0f, glm::dot(seen.forward, now.forward())))));
            }
            seen = {mover, now.position(), now.forward()};
        }
    }

    float step() const { return _step; }
    float turn() const { return _turn; }

private:
    struct Seen
    {
        Handle<Component> mover;
        Vec3 position{}, forward{};
    };

    std::map<const Component*, Seen> _seen;
    float _step = 0, _turn = 0;
};

class LivingAirsideTest : public AirportTest
{
protected:
    static TowerEventAdapter& tower() { return airside().tower.controller.events(); }

    static const GatePlan& PlanOf(const AircraftStand& stand)
    {
        // A stand's index is also its gate's place in the plan; at() throws if the two do not
        // match.
        return airport().plan.airside.gates.at(static_cast<std::size_t>(stand.index()));
    }

    // The simulation's timers and the models' movement are separate, and only equal lengths keep them together.
    void ExpectModelsToArriveOnTime()
    {
        // Checks the model at the moment when the simulation declares the aircraft ready, so a
        // taxi that takes longer than its timer shows up as a distance from the stand.
        airside().apron.events().onAircraftReadyToHandle.Add(*this, [](Aircraft& aircraft, AircraftStand& stand) {
            const Vec3 model = airside().tower.controller.GetAircraftInfo(aircraft)->instance->transform().position();
            EXPECT_LT(glm::distance(model, PlanOf(stand).stand.position), 0.1f);
        });
        // Pairs each facility with the route its vehicles take to a gate, as a pointer to the
        // member of GatePlan. One handler thus serves tankers and baggage carts.
        for (const auto& [facility, entry] : {std::pair{&airside().fuelStation, &GatePlan::tankerEntry},
                                              std::pair{&airside().baggageSorting, &GatePlan::cartEntry}})
        {
            facility->controller.events().onPropertyUnloadToAircraft.Add(
                *this, [entry](PropertyHandlerController& vehicle) {
                    // Looks up the plan of the stand that the vehicle is serving now, and takes
                    // the end of its entry route as the place to stop.
                    const Vec3 stop = (PlanOf(*vehicle.handler().currentStand()).*entry).end();
                    EXPECT_LT(glm::distance(vehicle.transform().position(), stop), 0.1f) << vehicle.name();
                });
        }
    }
};

class EveryAirsideTest : public LivingAirsideTest, public testing::WithParamInterface<int>
{};

// The end of the range is excluded: the airports are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Airports, EveryAirsideTest, testing::Range(0, 3));

TEST_P(EveryAirsideTest, TheFirstAircraftWaitsForTapsAndThenPaysOnce)
{
    StartAt(GetParam());
    std::vector<double> rewards;
    int gone = 0;
    airside().tower.collector.onCurrencyCollected.Add(
        *this, [&](Component&, currency paid) { rewards.push_back(paid.value()); });
    tower().onAircraftGone.Add(*this, [&gone] { ++gone; });

    const double before = coins();
    // Nobody taps and nobody is hired, so the aircraft must come as far as being handled and stay
    // there without earning a coin.
    RunFor(40s);
    EXPECT_EQ(coins(), before);
    ASSERT_NE(airside().tower.controller.GetAircraftInfo(), nullptr);
    EXPECT_EQ(airside().tower.controller.GetAircraftInfo()->aircraft->state(), AircraftState::Handling);

    int seconds = 0;
    // One round of taps a second, for at most 120 seconds, until the first aircraft has gone.
    for (; gone == 0 && seconds < 120; ++seconds)
    {
        TapEverything();
        RunFor(1s);
    }
    // Only noted in the test report; no limit is set beyond the loop's own.
    RecordProperty("secondsToFirstTakeOff", seconds);
    EXPECT_EQ(gone, 1);
    // A single matcher demands exactly one payment, so a second reward for the same aircraft fails
    // as well.
    EXPECT_THAT(rewards, testing::ElementsAre(testing::Gt(0)));
    // Strictly more than the tower's reward, because the other services tapped on the way have to
    // pay too.
    EXPECT_GT(coins(), before + rewards.at(0));
}

TEST_P(EveryAirsideTest, EveryClassIsServedByItsOwnMeansAndMovesSmoothly)
{
    StartAt(GetParam());
    BuyEveryPlace();
    HireEveryone();
    MaxOutThroughput();
    GiveTheGatesEveryClass();
    ExpectModelsToArriveOnTime();

    std::set<AirportClass> departed;
    tower().onAircraftGone.Add(*this, [&departed](AircraftInfo& info) {
        EXPECT_GT(info.instance->transform().position().y, 50);
        // An airport with four gates needs one of them twice.
        departed.insert(info.aircraft->aircraftClass());
        // The first gate is upgraded only once a Local aircraft has gone, or that class could be
        // missed. The condition stays true, so the upgrade is asked for again at each later
        // departure.
        if (departed.contains(AirportClass::Local))
            UpgradeTo(airside().gates.front().controller.config().level());
    });
    std::set<std::pair<AirportClass, int>> boarded;
    for (const GateParts& gate : airside().gates)
    {
        for (int means = 0; means < 3; ++means)
        {
            // The index of the boarding means is captured by value, since the loop changes it; the
            // gate is a reference to the airport's own part and outlives the loop.
            gate.boardingMeans.at(means)->boardingEvents().onEnteredAircraft.Add(*this, [&boarded, &gate, means] {
                boarded.emplace(gate.stand.stand().subject()->aircraftClass(), means);
            });
        }
    }

    JoltMeter aircraft, vehicles;
    const std::vector<PropertyHandlerController*> fleet = InPlay<PropertyHandlerController>();
    // Starts with the aircraft that is already in play, as the landing event adds only those that
    // come later.
    std::vector<Handle<AircraftController>> flying{airside().tower.controller.GetAircraftInfo()->aircraftController};
    tower().onAircraftLanding.Add(*this, [&flying](AircraftInfo& info) { flying.push_back(info.aircraftController); });
    EXPECT_TRUE(RunUntil(
        [&] {
            // A handle empties when its aircraft is destroyed, and Watch follows the pointers it
            // is given, so the empty ones have to go first.
            std::erase(flying, nullptr);
            for (const Handle<AircraftController>& model : flying)
                aircraft.Watch(std::vector{model.get()});
            vehicles.Watch(fleet);
            return departed.size() == 5;
        },
        8min));

    using enum AirportClass;
    // The set is ordered by class, then by means. A class that boards by two different means would
    // add a sixth pair and fail.
    EXPECT_THAT(boarded, testing::ElementsAre(std::pair{Local, 0}, std::pair{Business, 1}, std::pair{Domestic, 1},
                                              std::pair{International, 2}, std::pair{Intercontinental, 2}));
    EXPECT_LT(aircraft.step(), 1.3f);
    EXPECT_LT(aircraft.turn(), 5);
    EXPECT_LT(vehicles.step(), 0.6f);
    EXPECT_LT(vehicles.turn(), 15);
}

TEST_P(EveryAirsideTest, EveryStandKeepsTurningAircraftRoundThroughAFastHour)
{
    StartAt(GetParam());
    BuyEveryPlace();
    HireEveryone();
    MaxOutThroughput();
    GiveTheGatesEveryClass();
    // At 400 times the speed, the 6 and 3 seconds below make 9 x 400 = 3600 seconds, the hour of
    // the test's name.
    Engine::SetTimeScale(400);
    RunFor(6s);

    // Filled only in the last 3 seconds, or 20 minutes of the airport's time. A stand that worked
    // at first and then got stuck is missing from it.
    std::set<int> standsLeft;
    airside().apron.events().onAircraftTaxiToRunway.Add(
        *this, [&](Aircraft&, AircraftStand& stand) { standsLeft.insert(stand.index()); });
    RunFor(3s);
    EXPECT_EQ(standsLeft.size(), airside().gates.size());
}

TEST_F(LivingAirsideTest, ADepartureWaitsForOneThatPassesBehindItsStandAndStillLeavesInTheSky)
{
    Start();
    BuyEveryPlace();
    // Everyone is hired but the tower's controller.
    for (ControllerAutomation* staff : InPlay<ControllerAutomation>())
    {
        if (staff != &airside().tower.automation && !staff->isAutomationEnabled())
            staff->EnableAutomation();
    }
    MaxOutThroughput();
    // Keyed by x, which grows towards the east, so the first two entries are the two westernmost
    // aircraft.
    std::map<float, AircraftInfo*> waitingFromWest;
    tower().onWaitingForTaxiToRunway.Add(
        *this, [&](AircraftInfo& info) { waitingFromWest[info.instance->transform().position().x] = &info; });
    Engine::SetTimeScale(10);
    ASSERT_TRUE(RunUntil([&] { return waitingFromWest.size() == airside().gates.size(); }, 2min));
    // Back to normal speed for the part that is measured, as a faster one would lengthen the step
    // from frame to frame.
    Engine::SetTimeScale(1);

    AircraftInfo &west = *waitingFromWest.begin()->second, &east = *std::next(waitingFromWest.begin())->second;
    const std::array<Handle<GiveWay>, 2> models{west.instance->GetInChildren<GiveWay>(),
                                                east.instance->GetInChildren<GiveWay>()};
    const auto gap = [](const Component& a, const Component& b) {
        return glm::distance(a.transform().position(), b.transform().position());
    };
    // With the tower unstaffed, the test gives the word itself: first to the eastern aircraft, and
    // to the western one only when the other is 3 m beyond the apron's northern edge.
    airside().tower.controller.OnTaxiToRunwayTrigger(east);
    ASSERT_TRUE(RunUntil(
        [&] { return east.instance->transform().position().z > airport().plan.airside.apron.north + 3; }, 20s));
    airside().tower.controller.OnTaxiToRunwayTrigger(west);

    JoltMeter jolts;
    float moversGap = 100, modelsGap = 100, lastHeight = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Either aircraft may be gone first, and the gaps mean something only while both are
            // there.
            if (models[0] && models[1])
            {
                moversGap = std::min(moversGap, gap(*west.aircraftController, *east.aircraftController));
                modelsGap = std::min(modelsGap, gap(*models[0], *models[1]));
            }
            if (models[0])
            {
                jolts.Watch(std::vector{models[0].get()});
                // Keeps the last height seen, because the model can no longer be asked once it has
                // gone.
                lastHeight = models[0]->transform().position().y;
            }
            return !models[0];
        },
        1min));
    // The two movers must really come close, or there was nothing to give way to. The models,
    // which are what is seen, must stay well apart all the same.
    EXPECT_LT(moversGap, 11);
    EXPECT_GT(modelsGap, 20);
    EXPECT_GT(lastHeight, 50);
    EXPECT_LT(jolts.step(), 1.8f);
}

TEST_F(LivingAirsideTest, WhatWasBoughtAndHiredStillWorksAfterARestart)
{
    Start();
    BuyEveryPlace();
    HireEveryone();
    MaxOutThroughput();
    for (const GateParts& gate : airside().gates)
        UpgradeTo(gate.controller.config().level(), 4);
    // Flattens the levels into one list without names, so the comparison also needs the holders in
    // the same order after the restart.
    const auto levels = [] {
        std::vector<int> all;
        for (const AttributesHolder* holder : InPlay<AttributesHolder>())
        {
            for (const ExposedAttribute* attribute : holder->GetAttributes())
                all.push_back(attribute->level());
        }
        return all;
    };
    const std::vector<int> bought = levels();

    Restart();
    EXPECT_EQ(levels(), bought);
    Step(5);
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        // The cast gives null for a holder that cannot be staffed, and such a holder passes.
        const auto* staffed = dynamic_cast<const IAutomationTarget*>(holder);
        EXPECT_TRUE(staffed == nullptr || staffed->isAutomationEnabled()) << holder->name();
    }
    bool leftByTheJetBridge = false;
    tower().onAircraftGone.Add(*this, [&](AircraftInfo& info) {
        leftByTheJetBridge |= info.aircraft->aircraftClass() == AirportClass::International;
    });
    Engine::SetTimeScale(10);
    EXPECT_TRUE(RunUntil([&] { return leftByTheJetBridge; }, 40s));
}

} // namespace
} // namespace Nimbo::Content
