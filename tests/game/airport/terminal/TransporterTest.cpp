/*
 * Opens a street of bus spots, lets game time run and compares what the buses did with times
 * worked out by hand. OpenStreet builds the section and its spots, binds their events to the
 * records kept in the fixture and opens the terminal. The tests then call spots, pause the street
 * or fill the hall, and read starts, loads, steppedOut and departures. Start times count from the
 * moment the last spot was initialized.
 */
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "platform/base/Time.h"
#include "tests/game/airport/terminal/TerminalTest.h"

namespace Nimbo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// A bus comes every 10 s (a little less, as rates round up), takes 2 s to drive in, 2 s to let its 4 passengers out and
// 3 s to drive out.
class TransporterTest : public TerminalTest
{
protected:
    // OpenStreet names "Timetable" as its arrival time booster, so the booster has to be defined
    // before a test builds the street.
    TransporterTest() { boosters.Load(Parse(R"({"Timetable": {"kind": "Attribute", "boost": 0}})")); }

    // The doubled braces are fmt's escape for literal ones; only the single pair takes the
    // capacity. At power 2 a passenger needs 0.5 s to step out, so 4 need 2 s.
    const PassengerTransporterConfig& Bus(int capacity)
    {
        return MakeConfig<PassengerTransporterConfig>(
            fmt::format(R"({{"power": 2, "speed": 10, "capacity": {}}})", capacity));
    }

    void OpenStreet(int spotCount, int hallCapacity = 100, std::vector<const PassengerTransporterConfig*> first = {})
    {
        street = &Add<PassengerProviderSectionController>(SectionConfig<PassengerProviderConfig>(
            hallCapacity, spotCount, spotCount,
            R"(, "arrivalTime": 10, "relaxTime": 5, "arrivalTimeBooster": "Timetable")"));
        // At the bus speed of 10, the 20 in takes 2 s and the 30 out takes 3 s.
        const TransporterHandlingSpotController::Settings settings{
            .arrivalDistance = 20, .departureDistance = 30, .initialConfigs = std::move(first)};
        for (int i = 0; i < spotCount; ++i)
        {
            spot = spots.emplace_back(&Add<TransporterHandlingSpotController>(Bus(4), *street, settings));
            street->AddController(*spot);
            spot->events().onTransportArrive.Bind([this](const PassengerTransporter& bus) {
                starts.push_back(Time::frameTime() - opened);
                loads.push_back(bus.passengers().currentValue());
            });
            spot->events().onPassengerExitEvent.Bind([this](Property& /*load*/, int count) { steppedOut += count; });
            spot->events().onTransportLeft.Bind([this] { ++departures; });
        }
        // After the loop, spot is the last one added, so the clock starts once.
        spot->onInitialized.Bind([this] { opened = Time::frameTime(); });
        Open();
    }

    static auto About(double seconds) { return DoubleNear(seconds, 0.5); }

    PassengerProviderSectionController* street = nullptr;
    TransporterHandlingSpotController* spot = nullptr; // the last
    std::vector<TransporterHandlingSpotController*> spots;
    double opened = 0;
    std::vector<double> starts;
    std::vector<int> loads;
    int steppedOut = 0;
    int departures = 0;
};

// The bus of 1 starts at 10, needs 2 + 0.5 + 3 s and is gone at 15.5; a delay of just under 10 s
// gives 25.3. The bus of 6 needs 2 + 3 + 3 s, which leads to 43.2 in the same way.
TEST_F(TransporterTest, TheNextBusComesOneDelayAfterTheLastHasLeft)
{
    OpenStreet(1, 100, {&Bus(1), &Bus(6)});
    RunFor(52s);
    EXPECT_THAT(starts, ElementsAre(About(10), About(25.3), About(43.2)));
    EXPECT_THAT(loads, ElementsAre(1, 6, 4));
    EXPECT_EQ(steppedOut, 11);
    EXPECT_EQ(In(*street), 11);
    // A bus of 4 every 14 s (2 s in, 2 s to let them out, then the 10 s delay): 240 / 14 a minute.
    EXPECT_NEAR(street->GetPerformance(), 17.143, 1e-3);
}

// The run ends at 22 s because the first spot's second bus would start near 27 and add a fourth
// entry.
TEST_F(TransporterTest, SpotsThatAreReadyTogetherStartTheRelaxTimeApart)
{
    OpenStreet(3);
    RunFor(22s);
    EXPECT_THAT(starts, ElementsAre(About(10), About(15), About(20)));
}

TEST_F(TransporterTest, ASpotThatFindsNobodyWaitingStartsAtOnce)
{
    OpenStreet(2);
    RunFor(11s);
    // Each next bus is ready as soon as the last has gone, 7 s after it started: 2 s after the other spot's start,
    // with nobody waiting then.
    for (TransporterHandlingSpotController* called : spots)
        called->CallNow();
    RunFor(12s);
    EXPECT_THAT(starts, ElementsAre(About(10), About(15), About(17), About(22)));
}

// The fourth passenger finds no room and stays aboard, which holds the bus until a following
// section takes people out of the hall.
TEST_F(TransporterTest, AFullHallKeepsTheBusAtItsSpot)
{
    OpenStreet(1, 2);
    RunFor(60s);
    EXPECT_EQ(steppedOut, 3);
    EXPECT_EQ(departures, 0);

    const auto& next = EndWith(*street);
    RunFor(5s);
    EXPECT_EQ(In(next), 4);
    EXPECT_EQ(departures, 1);
}

// The first call is held through the 2 s pause. The second comes while that bus is under way, so
// it takes effect when the bus has gone, 7 s after its start.
TEST_F(TransporterTest, ACalledBusWaitsOnlyWhileTheStreetIsPaused)
{
    OpenStreet(1);
    street->Pause();
    spot->CallNow();
    RunFor(2s);
    street->Resume();
    spot->CallNow();
    RunFor(9s);
    EXPECT_THAT(starts, ElementsAre(About(2.2), About(9.3)));
}

TEST_F(TransporterTest, AnExpressDisplacesOnlyAnEmptyBusAndServiceGoesOn)
{
    OpenStreet(1);
    TransporterHandlingSpot& bay = *spot->handlingSpot();
    const auto express = std::make_shared<PassengerTransporter>(9, spot->config().speed(), spot->config().power());
    ASSERT_TRUE(RunUntil([&] { return steppedOut == 1; }, 20s));
    EXPECT_THROW(bay.StartExpressProcessing(express), std::logic_error);

    // All 4 are out but the bus has not driven off yet, the only moment at which the express is
    // accepted here. The displaced bus, the express and the next regular bus make the 3
    // departures.
    ASSERT_TRUE(RunUntil([&] { return steppedOut == 4; }, 20s));
    bay.StartExpressProcessing(express);
    EXPECT_EQ(departures, 1) << "its vehicle must be released";
    ASSERT_TRUE(RunUntil([&] { return departures == 3; }, 30s));
    EXPECT_THAT(loads, ElementsAre(4, 9, 4));
    EXPECT_EQ(In(*street), 17);
}

} // namespace
} // namespace Nimbo
