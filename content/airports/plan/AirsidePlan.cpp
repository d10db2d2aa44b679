/*
 * Turns the airport's layout and the terminal's plan into coordinates for the runway, the
 * taxiways, the service road, the vehicle yard and the gates. The constructor fixes a set of
 * east-west lines, stacked northwards from the pier, and two X marks west of the first stand; the
 * rest is measured from those. Plan must lay the two service lanes before the bays and gates,
 * because their branches start and end on waypoints looked up in those lanes. Whatever backs out
 * is drawn as if it drove in, and then reversed.
 */
#include "content/airports/plan/Planning.h"
#include "content/models/AircraftDesign.h"
#include "content/models/Furniture.h"
#include "content/models/Vehicles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Nimbo::Content {
namespace {

// Everything flies west. An arrival lands on the runway's east part and leaves it by its own gate's exit; a departure
// backs out, taxis west past the first stand and takes off from there. So the two never share the runway or a taxiway.
// The distances leave room for the largest aircraft, 23 m each way.
constexpr float kPierToStand = 22.6f, kStandToTaxiway = 23.5f, kTaxiwayToRunway = 23;
// A quarter turn of this radius uses up 9 of the 23 between runway and taxiway, so a runway exit
// keeps 14 of straight.
constexpr float kTaxiRadius = 9, kTaxiSpacing = 2;
constexpr float kRunwayWidth = 14;
constexpr float kApproachLength = 170, kApproachHeight = 30, kLandingRoll = 44;
constexpr float kTakeOffRoll = 48, kClimbLength = 240, kClimbHeight = 62;
constexpr float kFlightSpacing = 10;

// Vehicles keep to the right: out on the lane next to the pier, back on the lane next to the stands.
constexpr float kPierToOutboundLane = 2.6f, kLanePitch = 3;
constexpr float kRoadRadius = 2.6f, kRoadSpacing = 2;
// The island between two bays takes 1.2 of the pitch, which leaves 3.2 clear for the vehicle.
constexpr float kBayPitch = 4.4f, kBayLength = 17;

// Rises from 0 to 1 along a slope that leaves the ground gently: the flare, and the rotation.
float Lift(float share)
{
    // The hyperbola is level at 0 and nearly straight further on; a smaller bend makes the
    // lift-off sharper. Dividing by its value at 1 makes the full share exactly 1. A share of 0.1
    // gives about 0.03 and 0.5 gives about 0.41. Negative shares count as 0, so callers can pass
    // places that lie on the ground part of a flight.
    constexpr float kBend = 0.22f;
    const auto hyperbola = [](float x) { return std::hypot(x, kBend) - kBend; };
    return hyperbola(std::max(share, 0.0f)) / hyperbola(1);
}

// Good for one call of Plan, which moves the finished plan out of the object.
class AirsidePlanner
{
public:
    // With the pier's north edge at Z 0, the outbound lane is at 2.6, the return lane at 5.6, the
    // yard's top at 19.6, the stands at 22.6, the taxiway at 46.1 and the runway at 69.1.
    AirsidePlanner(const AirportLayout& layout, const TerminalPlan& terminal)
        : _layout(layout), _terminal(terminal), _pierZ(terminal.pier.north), _outboundZ(_pierZ + kPierToOutboundLane),
          _returnZ(_outboundZ + kLanePitch), _yardTopZ(_outboundZ + kBayLength), _standZ(_pierZ + kPierToStand),
          _taxiwayZ(_standZ + kStandToTaxiway), _runwayZ(_taxiwayZ + kTaxiwayToRunway),
          _lineUpX(StandX(layout, 0) - 46), _yardEastX(StandX(layout, 0) - 18)
    {}

    AirsidePlan Plan()
    {
        // The runway depends on nothing else in the plan, but the service road has to come before
        // Facility and Gate: Beside picks waypoints out of both lanes, and an empty lane has none
        // to pick.
        PlanRunway();
        PlanServiceRoad();
        // Carts take the slots from 0, nearest the yard's east end, and the tankers carry on west
        // of them.
        _plan.baggageSorting = Facility("cart", 0, _layout.baggageCarts, _outboundZ + 5.2f);
        _plan.fuelStation = Facility("tanker", _layout.baggageCarts, _layout.tankers, _outboundZ + 8);
        for (BayPlan& bay : _plan.baggageSorting.bays)
        {

            // The belt stands on the island, 2.2 west of the bay's own centre line, and so clear
            // of the parked cart.
            const float x = bay.island.center().x;
            bay.belt = {"sorting belt", {{x, kBeltHeight, _outboundZ + 7.5f}, {x, 1.6f, _outboundZ + 11.5f}}};
        }
        for (int gate = 0; gate < _layout.gates; ++gate)
            _plan.gates.push_back(Gate(gate));

        // The yard reaches west to the fuel station and the apron starts at the yard's east edge,
        // so both facilities and at least one gate must exist by now.
        _plan.yard = {_plan.fuelStation.area.west - 2, _yardEastX + 3, _pierZ, _yardTopZ + 11};
        _plan.apron = {_plan.yard.east, _plan.gates.back().standArea.east + 4, _pierZ, _taxiwayZ - 4};
        _plan.tower = {_layout.tower, Facing::kSouth};
        _plan.towerFocus = Focus::On(Area::Around(_plan.tower.position + Vec3{0, 0, 6}, {30, 30}));
        return std::move(_plan);
    }

private:
    // An aircraft rolls 44 from here to the start of its exit turn, 9 east of the stand. For a
    // stand at X 0 it touches down at 53 and begins to turn at 9.
    float TouchdownX(int gate) const { return StandX(_layout, gate) + kTaxiRadius + kLandingRoll; }

    // The centre line of the bay that is `slot` places from the yard's east end.
    float BayX(int slot) const
    {
        // The first tanker slot and those after it shift 0.6 further west. With two carts, slots
        // 0, 1 and 2 lie 6.2, 10.6 and 15.6 west of the yard's east end.
        const float gapBetweenFacilities = slot >= _layout.baggageCarts ? 0.6f : 0;
        return _yardEastX - 6.2f - static_cast<float>(slot) * kBayPitch - gapBetweenFacilities;
    }

    Route TaxiIn(std::string name, float standX) const
    {
        // The quarter turn begins 9 before its corner, which is exactly the first point. The exit
        // therefore starts in its turn, at the very place where the landing ends.
        return Route::Through(
            std::move(name),
            {{{standX + kTaxiRadius, 0, _runwayZ}}, {{standX, 0, _runwayZ}, kTaxiRadius}, {{standX, 0, _taxiwayZ}}},
            kTaxiSpacing);
    }

    Route TaxiOut(std::string name, float fromX) const
    {
        constexpr float kRadius = 14;
        // The two corners are as far apart in X as in Z, so the aircraft crosses to the runway at
        // 45 degrees. Each bend of radius 14 needs about 5.8 on either side of its corner; the 9
        // between the join and the line-up point leaves about 3 to straighten out.
        const float joinX = _lineUpX + 9;
        return Route::Through(std::move(name),
                              {{{fromX, 0, _taxiwayZ}},
                               {{joinX + kTaxiwayToRunway, 0, _taxiwayZ}, kRadius},
                               {{joinX, 0, _runwayZ}, kRadius},
                               {{_lineUpX, 0, _runwayZ}}},
                              kTaxiSpacing);
    }

    // Along the runway's centre line, at the height that `heightAt` gives for each X.
    template <class Height>
    Route Flight(std::string name, float fromX, float toX, Height heightAt) const
    {
        Route route = Route::Through(std::move(name), {{{fromX, 0, _runwayZ}}, {{toX, 0, _runwayZ}}}, kFlightSpacing);
        // Waypoints are spaced along the ground first and lifted afterwards, so on a slope they
        // end up slightly further apart than the spacing.
        for (Vec3& point : route.points)
            point.y = heightAt(point.x);
        return route;
    }

    void PlanRunway()
    {
        const int lastGate = _layout.gates - 1;
        // The take-off roll ends here. East of it the share passed to Lift is negative and the
        // aircraft stays at height 0; 240 further west it has climbed to 62.
        const float rotateX = _lineUpX - kTakeOffRoll;
        _plan.runway = {rotateX - 24, TouchdownX(lastGate) + 20, _runwayZ - kRunwayWidth / 2,
                        _runwayZ + kRunwayWidth / 2};
        _plan.takeOff = Flight("take-off", _lineUpX, rotateX - kClimbLength,
                               [rotateX](float x) { return kClimbHeight * Lift((rotateX - x) / kClimbLength); });

        // One strip serves the departures of all gates, since each taxi-out follows the same line
        // from its own starting X. It begins 8 east of where the last gate's pushback ends.
        _plan.taxiways.push_back(TaxiOut("taxiway", StandX(_layout, lastGate) + kTaxiRadius + 8));
        for (int gate = 0; gate <= lastGate; ++gate)
            _plan.taxiways.push_back(TaxiIn("runway exit", StandX(_layout, gate)));
    }

    void PlanServiceRoad()
    {
        // The highest slot is the westernmost bay, and the lanes need to reach no further than the
        // place where its exit and entry branch off.
        const float westX = BayX(_layout.baggageCarts + _layout.tankers - 1);
        const float eastX = StandX(_layout, _layout.gates - 1) + 2;
        // The start lies 4.1 east of the last bay, the same distance that Beside uses, so that
        // bay's exit joins at the lane's first waypoint. The return lane ends at the same X for
        // its entry.
        _plan.outboundLane = Route::Through(
            "outbound lane", {{{westX + kRoadRadius + 1.5f, 0, _outboundZ}}, {{eastX, 0, _outboundZ}}}, kRoadSpacing);
        // Runs west past the stands, north along the yard's east side and west again above the
        // bays. Vehicles thus enter a bay from the top and leave at the bottom, and drive through
        // without backing.
        _plan.returnLane = Route::Through("return lane",
                                          {{{eastX, 0, _returnZ}},
                                           {{_yardEastX, 0, _returnZ}, kRoadRadius},
                                           {{_yardEastX, 0, _yardTopZ}, kRoadRadius},
                                           {{westX + kRoadRadius + 1.5f, 0, _yardTopZ}}},
                                          kRoadSpacing);
    }

    // The waypoint of a lane at which a turn about `x` starts or ends: east of it for a `side` of 1, west for -1.
    static Vec3 Beside(const Route& lane, float x, float z, float side)
    {
        // Snapping to a waypoint moves the point by up to about 1 on a straight lane. The extra
        // 1.5 absorbs that: of the 4.1 asked for, some 3.1 remain, still more than the turn's
        // radius of 2.6.
        return lane.WaypointNear({x + side * (kRoadRadius + 1.5f), 0, z});
    }

    FacilityPlan Facility(std::string_view vehicle, int firstSlot, int count, float parkingZ) const
    {
        FacilityPlan facility;
        for (int index = 0; index < count; ++index)
        {
            const float x = BayX(firstSlot + index);
            const Vec3 parking{x, 0, parkingZ};
            // Entry and exit share the parking place as their last and first waypoint, and both
            // run south there, so a vehicle carries on forwards from one to the other.
            facility.bays.push_back({
                .parking = {parking, Facing::kSouth},
                .exit = Route::Through(
                    fmt::format("exit of {} bay {}", vehicle, index),
                    {{parking}, {{x, 0, _outboundZ}, kRoadRadius}, {Beside(_plan.outboundLane, x, _outboundZ, 1)}},
                    kRoadSpacing),
                .entry = Route::Through(
                    fmt::format("entry of {} bay {}", vehicle, index),
                    {{Beside(_plan.returnLane, x, _yardTopZ, 1)}, {{x, 0, _yardTopZ}, kRoadRadius}, {parking}},
                    kRoadSpacing),
                .island = {x - kBayPitch / 2 - 0.6f, x - kBayPitch / 2 + 0.6f, _outboundZ + 4.5f, _yardTopZ - 4},
            });
        }
        // Each bay owns the island on its west side. The area is therefore shifted 0.6 west: it
        // takes in the last bay's island whole and stops where the island east of the first bay
        // would begin.
        facility.area = {BayX(firstSlot + count - 1) - kBayPitch / 2 - 0.6f, BayX(firstSlot) + kBayPitch / 2 - 0.6f,
                         _outboundZ + 1.5f, _yardTopZ + 10.5f};
        facility.building = {{facility.area.center().x - kBayPitch / 4, 0, _yardTopZ + 6}, Facing::kSouth};
        facility.focus = Focus::On(facility.area.Grown(5));
        return facility;
    }

    GatePlan Gate(int index) const
    {
        const float x = StandX(_layout, index);
        const float halfWidth = _layout.standSpacing / 2;
        // The stand begins half a lane pitch north of the return lane's centre line. PlanBoarding
        // takes its kerb from this south edge, so the area must be set before the legs are
        // planned.
        GatePlan gate{.stand = {{x, 0, _standZ}, Facing::kSouth},
                      .standArea = {x - halfWidth, x + halfWidth, _returnZ + kLanePitch / 2, _standZ + 13}};
        gate.focus = Focus::On(gate.standArea);
        PlanAircraftLegs(gate, index);
        PlanVehicleLegs(gate, index);
        PlanBoarding(gate, index);
        return gate;
    }

    void PlanAircraftLegs(GatePlan& gate, int index) const
    {
        const auto named = [index](std::string_view leg) { return fmt::format("{} of gate {}", leg, index); };
        const float x = gate.stand.position.x;
        // Landing ends and taxi-in starts at turnX on the runway, while pushback ends and taxi-out
        // starts at turnX on the taxiway. Sharing the value makes the legs meet.
        const float turnX = x + kTaxiRadius, touchdownX = TouchdownX(index);

        // West of the touchdown point the share is negative, which keeps the roll on the ground.
        // Halfway down the approach, 85 east of it, the height is about 12 of the 30.
        gate.landing = Flight(named("landing"), touchdownX + kApproachLength, turnX, [touchdownX](float at) {
            return kApproachHeight * Lift((at - touchdownX) / kApproachLength);
        });
        gate.taxiIn = TaxiIn(named("taxi-in"), x);
        gate.entry = Route::Through(named("lead-in"), {{gate.taxiIn.end()}, {gate.stand.position}}, kTaxiSpacing);
        // Drawn as a westbound aircraft turning into the stand, then reversed. Followed backwards
        // it leaves the aircraft on the taxiway facing west, ready for taxi-out.
        gate.pushback =
            Route::Through({}, {{{turnX, 0, _taxiwayZ}}, {{x, 0, _taxiwayZ}, kTaxiRadius}, {gate.stand.position}},
                           kTaxiSpacing)
                .Reversed(named("pushback"));
        gate.taxiOut = TaxiOut(named("taxi-out"), turnX);
    }

    // Both vehicles work on the aircraft's west side, ahead of the wing. A cart cannot back up with its trailers, so
    // it turns round the tanker's place; the tanker backs out.
    void PlanVehicleLegs(GatePlan& gate, int index) const
    {
        const auto named = [index](std::string_view leg) { return fmt::format("{} of gate {}", leg, index); };
        const float x = gate.stand.position.x;
        // The three tracks lie 3.1 apart, with the tanker in the middle. The cart's way round is
        // thus 6.2 wide, which holds two quarter turns of radius 2.4 and a short straight.
        const float cartX = x - 3.9f, tankerX = x - 7, cartReturnX = x - 10.1f;
        const Vec3 cartStop{cartX, 0, _standZ - 7.3f}, tankerStop{tankerX, 0, _standZ - 9};
        // This is 2.4 past the cart's stop, equal to the turn's radius, so the cart begins to turn
        // as soon as it moves off.
        const float turnZ = _standZ - 4.9f;
        const Route& out = _plan.outboundLane;
        const Route& back = _plan.returnLane;

        gate.cartEntry = Route::Through(
            named("cart entry"),
            {{Beside(out, cartX, _outboundZ, -1)}, {{cartX, 0, _outboundZ}, kRoadRadius}, {cartStop}}, kRoadSpacing);
        // Joins the return lane west of the turn, because the cart comes south and swings west
        // with the lane's direction.
        gate.cartExit = Route::Through(named("cart exit"),
                                       {{cartStop},
                                        {{cartX, 0, turnZ}, 2.4f},
                                        {{cartReturnX, 0, turnZ}, 2.4f},
                                        {{cartReturnX, 0, _returnZ}, kRoadRadius},
                                        {Beside(back, cartReturnX, _returnZ, -1)}},
                                       kRoadSpacing);
        gate.tankerEntry = Route::Through(
            named("tanker entry"),
            {{Beside(out, tankerX, _outboundZ, -1)}, {{tankerX, 0, _outboundZ}, kRoadRadius}, {tankerStop}},
            kRoadSpacing);

        // The turn begins at the lane's own waypoint: a straight before it would meet the lane a waypoint early.
        const Vec3 backedOut = Beside(back, tankerX, _returnZ, 1);
        // The radius is the whole distance to the lane's waypoint, so the arc starts exactly
        // there. Reversed, the tanker backs south, its tail swings east, and it ends up facing
        // west along the lane.
        gate.tankerExit =
            Route::Through({}, {{backedOut}, {{tankerX, 0, _returnZ}, backedOut.x - tankerX}, {tankerStop}},
                           kRoadSpacing)
                .Reversed(named("tanker exit"));

        // The outbound lane passes the tanker's turn-off before the cart's, and the tanker backs
        // onto the return lane east of where the cart joins. One stretch of each lane therefore
        // holds the junctions of both vehicles.
        gate.roadIn = out.Stretch(named("road to the stand"), out.start(), gate.cartEntry.start());
        gate.roadOut = back.Stretch(named("road from the stand"), backedOut, back.end());
        gate.hose = Route::Through(named("hose"),
                                   {{tankerStop + Vec3{1, 1, 0.6f}},
                                    {{tankerX + 1.7f, 0.1f, tankerStop.z + 2}, 0.6f},
                                    {{tankerX + 2, 0.1f, _standZ - 3.4f}, 2},
                                    {{x - 2, 0.1f, _standZ - 1.8f}, 0.8f},
                                    {{x - 0.6f, 1.5f, _standZ - 1.4f}}},
                                   1);
        gate.belt = {named("hold belt"), {{cartX + 1.5f, kBeltHeight, _standZ - 9.4f}, {x - 0.5f, 1.3f, _standZ - 5}}};
    }

    void PlanBoarding(GatePlan& gate, int index) const
    {
        const auto named = [index](std::string_view leg) { return fmt::format("{} of gate {}", leg, index); };
        // East of the centre line, above the ground, and ahead of the wing.
        const auto at = [&gate](float east, float up, float ahead) {
            // The stand faces south, so ahead of the aircraft means a smaller Z.
            return gate.stand.position + Vec3{east, up, -ahead};
        };
        const float x = gate.stand.position.x;
        // Throws if the terminal has fewer boarding desks than there are gates; the desk's queue
        // must hold at least one place.
        const Vec3 desk = _terminal.boarding.desks.at(static_cast<std::size_t>(index)).queue.front();
        const Vec3 arrivals{x + kArrivalsDoorOffset, 0, _pierZ - 2.5f};
        const float kerbZ = gate.standArea.south + 0.5f;

        const auto walkway = [&](std::string_view means, const std::vector<Corner>& onTheStand) {
            const auto from = [&](std::string_view direction, Vec3 inside) {
                // Each walk goes straight north from its place in the terminal to the kerb,
                // crossing both lanes at a right angle, before it bends towards the aircraft.
                std::vector<Corner> corners{{inside}, {{inside.x, 0, kerbZ}, 1}};
                corners.insert(corners.end(), onTheStand.begin(), onTheStand.end());
                return Route::Through(named(fmt::format("{} {}", direction, means)), corners, 1.5f);
            };
            Walkway way{from("boarding", desk), from("unboarding", arrivals)};
            // The points themselves are turned round, not just the route's flag: a reversed route
            // is travelled backwards, and passengers should face the way they walk.
            std::ranges::reverse(way.unboarding.points);
            return way;
        };

        // Only this door is moved forward by the small aircraft's advance; the stairs and the jet
        // bridge use their doors' Z as it is.
        const float walkUp = kWalkUpDoor.z + GatePlan::kSmallAircraftAdvance;
        gate.onFoot = walkway("on foot", {{at(3.6f, 0, walkUp + 2), 1},
                                          {at(kWalkUpDoor.maxX + 1.3f, 0, walkUp)},
                                          {at(kWalkUpDoor.maxX, kWalkUpDoor.height, walkUp)},
                                          {at(0.2f, kWalkUpDoor.height, walkUp)}});

        // The truck faces west, so a point ahead of its origin lies at a smaller X. Placing the
        // origin one top length east of the door puts the top of the stairs right at the door, and
        // the foot follows by the same rule.
        const float dockedX = kStairTruckDoor.maxX + kStairTruckTop.z;
        const float footX = dockedX - kStairTruckFoot.z;
        gate.stairsToAircraft = Route::Through(
            named("stairs"), {{at(dockedX + 6, 0, kStairTruckDoor.z)}, {at(dockedX, 0, kStairTruckDoor.z)}},
            kRoadSpacing);
        gate.stairsToParking = gate.stairsToAircraft.Reversed(named("stairs back"));
        gate.byStairs =
            walkway("by the stairs", {{at(footX + 1.8f, 0, kStairTruckDoor.z), 1},
                                      {at(footX, 0, kStairTruckDoor.z)},
                                      {at(kStairTruckDoor.maxX + 1.2f, kStairTruckDoor.height, kStairTruckDoor.z)},
                                      {at(0.4f, kStairTruckDoor.height, kStairTruckDoor.z)}});

        const float liftX = kJetBridgeDoor.maxX + GatePlan::kJetBridgeReach;
        gate.jetBridge = {at(liftX, 0, kJetBridgeDoor.z), Facing::kWest};
        // Figures are a little taller than the tunnel, and sink into its floor unseen.
        const float floor = kJetBridgeDoor.height - 0.35f;
        // The first two places are only 0.8 apart in X but a whole floor apart in height: that leg
        // is the ride in the lift. The rest is level, through the tunnel into the cabin.
        gate.byJetBridge = walkway("by the jet bridge", {{at(liftX + 0.4f, 0, kJetBridgeDoor.z + 0.8f)},
                                                         {at(liftX - 0.4f, floor, kJetBridgeDoor.z)},
                                                         {at(0.8f, floor, kJetBridgeDoor.z)}});

        // Spans both doors with 1 to spare on the outer sides, and reaches from the pier across
        // both lanes to the stand.
        gate.crossing = {x + kBoardingDoorOffset - 1, x + kArrivalsDoorOffset + 1, _pierZ, gate.standArea.south};
        gate.staff = {at(3.5f, 0, 12.5f), Facing::kSouth};
    }

    const AirportLayout& _layout;
    const TerminalPlan& _terminal;
    // Members are initialised in the order declared here, and each of these lines is computed from
    // earlier ones. Reordering them would read values that are not set yet.
    const float _pierZ, _outboundZ, _returnZ, _yardTopZ, _standZ, _taxiwayZ, _runwayZ;
    const float _lineUpX, _yardEastX;
    AirsidePlan _plan;
};

} // namespace

AirsidePlan PlanAirside(const AirportLayout& layout, const TerminalPlan& terminal)
{
    return AirsidePlanner(layout, terminal).Plan();
}

} // namespace Nimbo::Content
