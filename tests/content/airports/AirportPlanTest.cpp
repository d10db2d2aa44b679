/*
 * Derives airport plans from layouts, some written out here and some loaded from the assets, and
 * checks that sound ones can be used and spoilt ones are refused with a telling message. The path
 * runs from an AirportLayout through AirportPlan::From to Check and BakeFloor, and no running
 * airport is needed. Faults are put in at two points: into a finished plan, which must fail in
 * Check or BakeFloor, and into the layout's text, which must already fail when it is read.
 */
#include "content/airports/plan/AirportPlan.h"

#include "content/airports/plan/Paths.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nimbo::Content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds the plan anew on each call, so a caller may spoil its copy without touching another's.
AirportPlan Regional()
{
    return AirportPlan::From(AirportLayout::Load("regional"));
}

TEST(AirportPlanTest, TheSmallestAndTheLargestLayoutsAreUsable)
{
    for (const Transport transport : {Transport::Bus, Transport::Train})
    {
        // Both extremes are baked for two transports and three offsets, which makes 2 x 3 x 2 = 12
        // plans. Fields that a layout below does not name keep their defaults.
        for (const float offset : {-60.0f, 0.0f, 40.0f})
        {
            EXPECT_NO_THROW(BakeFloor(AirportPlan::From({.gates = 1,
                                                         .firstStandOffset = offset,
                                                         .tankers = 1,
                                                         .baggageCarts = 1,
                                                         .checkInDesks = 1,
                                                         .securityLanes = 1,
                                                         .shops = 1,
                                                         .queuePlaces = 3,
                                                         .transport = transport,
                                                         .spots = 1})));
            EXPECT_NO_THROW(BakeFloor(AirportPlan::From({.gates = 8,
                                                         .standSpacing = 40,
                                                         .firstStandOffset = offset,
                                                         .tankers = 6,
                                                         .baggageCarts = 6,
                                                         .checkInDesks = 10,
                                                         .securityLanes = 10,
                                                         .shops = 4,
                                                         .queuePlaces = 12,
                                                         .transport = transport,
                                                         .spots = 6})));
        }
    }
}

TEST(AirportPlanTest, AFaultyPlanSaysWhatIsWrongAndWhere)
{
    // Pairs a change that breaks one thing in a sound plan with a part of the message it must
    // cause. Where the message gives a position, it comes from the spoilt value: an x of -200 has
    // to show up as "(-200.0".
    const std::vector<std::pair<std::function<void(AirportPlan&)>, std::string>> faults{
        {[](AirportPlan& plan) { plan.airside.gates[1].taxiIn.points.back().z += 0.2f; },
         "the taxi-in of gate 1 does not meet the lead-in of gate 1"},
        {[](AirportPlan& plan) { plan.terminal.security.desks[0].queue[2].x = -200; },
         "a queue place of security at (-200.0"},
        {[](AirportPlan& plan) { plan.obstacles.push_back(plan.terminal.dutyFree.entrance); },
         "the entrance of duty free"},
        {[](AirportPlan& plan) { plan.buildingSites[0] = plan.airside.yard; }, "runs through a building"},
        {[](AirportPlan& plan) {
             // Goes into the layout that the plan carries, not into its obstacles, so the landmark
             // is reported by its own name.
             plan.layout.landmarks.push_back({"Garden", plan.terminal.checkIn.floor});
         },
         "the Garden at (0, "},
        {[](AirportPlan& plan) {
             // Lays an obstacle across the exit door, which closes the way between the terminal
             // and the forecourt.
             plan.obstacles.push_back(Area::Under(plan.terminal.exitDoor, {5, 1}));
         },
         "is cut off from the forecourt"},
    };
    for (const auto& [spoil, message] : faults)
    {
        // A fresh plan for each fault keeps an earlier one from causing the message that is looked
        // for.
        AirportPlan plan = Regional();
        spoil(plan);
        EXPECT_THAT(
            [&] {
                // Either step may throw. Both are inside the lambda, so the test does not fix
                // which of them finds a fault.
                plan.Check();
                BakeFloor(plan);
            },
            ThrowsMessage<PlanError>(AllOf(HasSubstr("regional"), HasSubstr(message))));
    }
}

TEST(AirportPlanTest, ALayoutWithTooFewSecurityLanesNamesTheKey)
{
    std::string text = ReadResource(AssetPath("airports/regional/layout.json"));
    const std::string key = "\"securityLanes\": ";
    // Replaces one character, the first after the key. The file must therefore write the key with
    // exactly one space after the colon, and a count of one digit: "4" becomes "1", but "12" would
    // stay as it is.
    text[text.find(key) + key.size()] = '1';
    EXPECT_THAT([&] { AirportLayout::Read("regional", Json::Parse(text, "layout.json")); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("layout.json"), HasSubstr("securityLanes"))));
}

// Reservations are kept by exact position, so a junction that is merely close would let vehicles drive into each other.
TEST(AirportPlanTest, VehiclesJoinTheServiceRoadOnItsOwnWaypoints)
{
    for (const char* name : {"regional", "city", "hub"})
    {
        const AirsidePlan airside = AirportPlan::From(AirportLayout::Load(name)).airside;
        for (const GatePlan& gate : airside.gates)
        {
            // The tanker's way out has to meet the road at its very last point, and the comparison
            // allows no tolerance.
            EXPECT_EQ(gate.tankerExit.Junction(gate.roadOut), gate.tankerExit.end());
            EXPECT_THAT(gate.roadOut.points, testing::Contains(gate.cartExit.end()));
            for (const BayPlan& bay : airside.fuelStation.bays)
            {
                // A bay is left onto the road in to a gate and entered from the road out of it, so
                // both ends are looked for, at each gate, among the road's own points.
                EXPECT_THAT(gate.roadIn.points, testing::Contains(bay.exit.end()));
                EXPECT_THAT(gate.roadOut.points, testing::Contains(bay.entry.start()));
            }
        }
    }
}

} // namespace
} // namespace Nimbo::Content
