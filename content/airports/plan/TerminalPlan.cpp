/*
 * Lays out the terminal from the numbers in the layout: three halls one behind another from the
 * front wall at z 0 northwards, a pier across their north end and an arrivals block on their east
 * side. PlanTerminal runs one TerminalPlanner, whose steps all write into the same plan. Their
 * order matters: a hall starts where the one before it ended, the pier starts at the north edge of
 * the departure hall, the arrivals block hangs from the pier, and walls and furniture read the
 * finished areas.
 */
#include "content/airports/plan/Planning.h"
#include "content/models/Furniture.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

// A shop floor is 8 wide, so this leaves a gap of 3 between neighbours.
constexpr float kShopPitch = 11;
constexpr float kQueuePitch = 0.95f;
constexpr int kShopQueuePlaces = 3;
// A boarding queue also holds those who are still walking down the pier, so it goes on round a corner.
constexpr int kBoardingQueueExtension = 10;
constexpr float kWallThickness = 0.4f;
constexpr float kSlidingDoorWidth = 3.4f;
// A carousel is 3.6 wide, so the pitch leaves 8.4 - 3.6 = 4.8 to walk between two of them.
constexpr float kArrivalsDepth = 22, kCarouselPitch = 8.4f;

// A gap in a wall that runs from west to east.
struct Opening
{
    // World X of both ends, with west no greater than east.
    float west, east;
};

// Serves for one plan and holds the layout by reference, so the layout has to outlive it.
class TerminalPlanner
{
public:
    // The widest need sets the hall. With 4 lanes at a desk pitch of 7 and 3 shops, the candidates
    // are 33, 36 and 26, so the half width is 18. A queue of 6 places is 5 x 0.95 = 4.75 long, as
    // the pitch counts gaps and not people.
    explicit TerminalPlanner(const AirportLayout& layout)
        : _layout(layout), _halfWidth(std::max({static_cast<float>(layout.securityLanes) * layout.deskPitch + 5,
                                                static_cast<float>(layout.shops) * kShopPitch + 3, 26.0f}) /
                                      2),
          _queueLength(static_cast<float>(layout.queuePlaces - 1) * kQueuePitch),
          _arrivalsWidth(18 + static_cast<float>(layout.carousels - 1) * kCarouselPitch)
    {}

    TerminalPlan Plan()
    {
        PlanCheckIn();
        PlanSecurity();
        PlanDutyFree();
        PlanPier();
        PlanArrivals();
        PlanWalls();
        Furnish();
        // A member is not moved by a plain return, so without this the whole plan would be copied.
        // It leaves the planner empty, hence one call per planner.
        return std::move(_plan);
    }

private:
    // A section that takes the departure hall's whole width, with a clear strip along its south side.
    HallPlan Hall(float south, float north, float entranceDepth) const
    {
        const Area floor{-_halfWidth, _halfWidth, south, north};
        // Keeps the entrance off the side walls and the south edge: a half width of 18, a south of
        // 0 and a depth of 3 give x from -15 to 15 and z from 1.2 to 4.2.
        const Area entrance{floor.west + 3, floor.east - 3, south + 1.2f, south + 1.2f + entranceDepth};
        return {.floor = floor, .entrance = entrance, .focus = Focus::On(floor)};
    }

    static DeskPlan Desk(Vec3 position, Vec2 size, Vec3 head, int places, Vec3 staff)
    {
        // The desk faces south, so its own +Z runs south and its own +X runs west in the world.
        // Place 0 is the head of the queue and later places stand further south.
        const Pose pose{position, Facing::kSouth};
        DeskPlan desk{.pose = pose, .footprint = Area::Under(pose, size), .staff = {pose.ToWorld(staff), pose.yaw}};
        for (int place = 0; place < places; ++place)
            desk.queue.push_back(pose.ToWorld(head + Vec3{0, 0, static_cast<float>(place) * kQueuePitch}));
        return desk;
    }

    void PlanCheckIn()
    {
        // Solved backwards from the tail of the queue: the last place stands at z 5.4 however long
        // the queue is, which keeps it north of the entrance that ends at 4.2.
        const float deskZ = 5.4f + _queueLength + kCheckInPassenger.z;
        _plan.checkIn = Hall(0, deskZ + 2, 3);
        for (int i = 0; i < _layout.checkInDesks; ++i)
        {
            DeskPlan desk = Desk({CentreOutX(i, _layout.checkInDesks, _layout.deskPitch), 0, deskZ}, {3, 2.4f},
                                 kCheckInPassenger, _layout.queuePlaces, kCheckInStaff);
            desk.belt = {"check-in belt", {desk.pose.ToWorld(kCheckInBeltStart), desk.pose.ToWorld(kCheckInBeltEnd)}};
            // Has to come before the desk is moved away on the next line.
            _plan.deskObstacles.push_back(desk.footprint);
            _plan.checkIn.desks.push_back(std::move(desk));
        }
    }

    void PlanSecurity()
    {
        constexpr float kArchHalfWidth = 0.75f;
        // The first in the queue waits 1.2 in front of the arch, not under it.
        const Vec3 head = kSecurityArch + Vec3{0, 0, 1.2f};
        const float south = _plan.checkIn.floor.north;
        // Puts the last queue place 3.6 north of the hall's south edge, beyond the entrance, which
        // ends at 1.2 + 1.6 = 2.8.
        const float laneZ = south + 3.6f + _queueLength + head.z;
        _plan.security = Hall(south, laneZ + 2.8f, 1.6f);

        std::vector<Opening> lanes;
        for (int i = 0; i < _layout.securityLanes; ++i)
        {
            DeskPlan lane = Desk({CentreOutX(i, _layout.securityLanes, _layout.deskPitch), 0, laneZ}, {3.2f, 4}, head,
                                 _layout.queuePlaces, kSecurityStaff);
            lane.belt = {"scanner belt", {lane.pose.ToWorld(kSecurityBeltStart), lane.pose.ToWorld(kSecurityBeltEnd)}};
            const float archX = lane.pose.ToWorld(kSecurityArch).x;
            const Area& body = lane.footprint;
            // Blocks the body of the lane but stops at the near side of the arch. The wall opening
            // below runs from the body's west edge to the arch's far side, so what stays free of
            // it is the arch itself, 1.5 wide. The extra 0.7 to the west overlaps the wall and
            // leaves no slit between them.
            _plan.deskObstacles.push_back({body.west - 0.7f, archX - kArchHalfWidth, body.south, body.north});
            lanes.push_back({body.west, archX + kArchHalfWidth});
            _plan.security.desks.push_back(std::move(lane));
        }
        // The arches are the only way on.
        AddWall(WallPlan::Kind::Partition, -_halfWidth, _halfWidth, laneZ, lanes);
    }

    void PlanDutyFree()
    {
        const float south = _plan.security.floor.north;
        // The shop floor is 7 deep, so it begins 6.6 - 3.5 = 3.1 north of the hall's south edge,
        // just past the entrance strip that ends at 2.6.
        const float shopZ = south + 6.6f;
        _plan.dutyFree = Hall(south, shopZ + 4, 1.4f);
        for (int i = 0; i < _layout.shops; ++i)
        {
            // Shops face south, so the till's local offset of -2 moves it north, to the back of
            // the shop.
            const Pose shop{{CentreOutX(i, _layout.shops, kShopPitch), 0, shopZ}, Facing::kSouth};
            const DeskPlan till =
                Desk(shop.ToWorld({0, 0, -2}), {4.4f, 3}, kShopCustomer, kShopQueuePlaces, kShopStaff);
            const Area floor = Area::Under(shop, {8, 7});
            const Area entrance{floor.west + 1.8f, floor.east - 1.8f, floor.south + 0.2f, floor.south + 1.4f};
            // Blocks the shop from the front of the till to its back wall over the full width.
            // Customers keep the front 4 of the 7 in depth.
            _plan.deskObstacles.push_back({floor.west, floor.east, till.footprint.south, floor.north});
            // Two strips along the side walls, each covering 2.8 to 4 from the centre line. The
            // shop's entrance reaches 2.2 from it and so stays clear of both.
            for (const float side : {-3.4f, 3.4f})
                _plan.deskObstacles.push_back(Area::Under(shop, {1.2f, 5.6f}, {side, 0, -0.7f}));
            _plan.shops.push_back({shop, {floor, entrance, Focus::On(floor.Grown(3)), {till}}});
        }
        _plan.departures = {-_halfWidth, _halfWidth, 0, _plan.dutyFree.floor.north};
    }

    void PlanPier()
    {
        const float south = _plan.departures.north;
        // Queues shorter than six places still get the depth of six, 5 x 0.95 = 4.75.
        const float north = south + _layout.loungeDepth + 4 + std::max(_queueLength, 4.75f);
        const float firstDoor = StandX(_layout, 0) + kBoardingDoorOffset;
        const float lastDoor = StandX(_layout, _layout.gates - 1) + kBoardingDoorOffset;
        // The pier covers the halls and the arrivals block at least, and grows with the stands
        // beyond that. The 14 west of the first door leaves room for the queue's extension, which
        // runs 10 x 0.95 = 9.5 that way.
        _plan.pier = {std::min(-_halfWidth, firstDoor - 14), std::max(_halfWidth + _arrivalsWidth, lastDoor + 7), south,
                      north};

        // Passengers wait on the way from the departure hall to the gates.
        const float loungeX = (firstDoor + lastDoor) * 0.14f;
        const Area lounge{loungeX - 13, loungeX + 13, south + 2, south + _layout.loungeDepth - 0.2f};
        // For boarding, the whole lounge serves as the entrance, so an obstacle anywhere in it
        // makes the plan fail its check.
        _plan.boarding = {.floor = _plan.pier, .entrance = lounge};
        _plan.boarding.focus = Focus::On(Area::Around({(loungeX + firstDoor) / 2, 0, _plan.pier.center().z}, {40, 14}));

        for (int gate = 0; gate < _layout.gates; ++gate)
        {
            // The desk is shifted by the portal's own X because it faces south, where local X
            // counts westwards. The two shifts cancel, and the head of the queue stands exactly at
            // portalX.
            const float portalX = StandX(_layout, gate) + kBoardingDoorOffset;
            DeskPlan desk = Desk({portalX + kBoardingPortal.x, 0, north - 1.6f}, {3.4f, 1.6f},
                                 kBoardingPortal + Vec3{0, 0, 1.3f}, _layout.queuePlaces, kBoardingStaff);
            // Continues west from the last ordinary place, one pitch at a time and at the same z.
            // The queue must hold at least one place before this, as the loop reads its last
            // element.
            for (int place = 0; place < kBoardingQueueExtension; ++place)
                desk.queue.push_back(desk.queue.back() - Vec3{kQueuePitch, 0, 0});
            // Arriving passengers go round the queue, not through it.
            AddSideWall(WallPlan::Kind::Partition, portalX + (kArrivalsDoorOffset - kBoardingDoorOffset) / 2,
                        desk.queue.back().z - 0.8f, north);
            // Stops 0.8 short of the portal's middle, so the doorway itself stays open.
            _plan.deskObstacles.push_back({desk.footprint.west, portalX - 0.8f, desk.footprint.south, north});
            _plan.boarding.desks.push_back(std::move(desk));
        }
    }

    void PlanArrivals()
    {
        const Area hall{_halfWidth, _halfWidth + _arrivalsWidth, _plan.pier.south - kArrivalsDepth, _plan.pier.south};
        _plan.arrivals = hall;

        // The southern 5 of the block are left out for the lobby.
        const Area claim{hall.west, hall.east, hall.south + 5, hall.north};
        // Carousels are counted from the east. A further one widens the block by the same 8.4 that
        // it moves west, so the westernmost stays 18 - 5.8 = 12.2 from the west wall.
        const Vec3 carousel{hall.east - 5.8f, 0, claim.center().z};
        for (int i = 0; i < _layout.carousels; ++i)
            Place(Furnishing::Kind::Carousel, {carousel - Vec3{static_cast<float>(i) * kCarouselPitch, 0, 0}},
                  {3.6f, Furnishing::kCarouselLength});
        // The entrance is a strip along the west side of the easternmost carousel. That carousel
        // reaches 1.8 from its middle and the strip begins at 2.6, so nobody is sent onto the
        // belt.
        _plan.baggageClaim = {.floor = claim,
                              .entrance = {carousel.x - 4.4f, carousel.x - 2.6f, carousel.z - 4, carousel.z + 4},
                              .focus = Focus::On(hall)};

        // The lobby is 5 deep, so taking 1.8 off each side leaves an entrance 1.4 deep.
        const Area lobby{hall.west, hall.east, hall.south, claim.south};
        _plan.exit = {.floor = lobby, .entrance = lobby.Grown(-1.8f), .focus = Focus::On(lobby)};
        _plan.exitDoor = {{hall.center().x, 0, hall.south}, Facing::kSouth};
    }

    void PlanWalls()
    {
        using Kind = WallPlan::Kind;
        const Area& departures = _plan.departures;
        const Area& pier = _plan.pier;
        const Area& arrivals = _plan.arrivals;
        const auto doorway = [](const Pose& door) {
            return Opening{door.position.x - kSlidingDoorWidth / 2, door.position.x + kSlidingDoorWidth / 2};
        };

        std::vector<Opening> entrances;
        // A hall 36 wide has a half width of 18 and gets three doors; at 33 it is 16.5 and gets
        // two.
        const int doors = _halfWidth > 17 ? 3 : 2;
        for (int i = 0; i < doors; ++i)
        {
            _plan.entranceDoors.push_back({{CentreOutX(i, doors, 9), 0, 0}, Facing::kSouth});
            entrances.push_back(doorway(_plan.entranceDoors.back()));
        }
        std::vector<Opening> gates;
        // One opening holds both the boarding and the arrivals door of a gate: from 10 - 1 to 12.4
        // + 1 past the stand's centre line, 4.4 wide.
        for (int gate = 0; gate < _layout.gates; ++gate)
            gates.push_back(
                {StandX(_layout, gate) + kBoardingDoorOffset - 1, StandX(_layout, gate) + kArrivalsDoorOffset + 1});

        AddWall(Kind::Low, departures.west, departures.east, 0, entrances);
        AddWall(Kind::Low, arrivals.west, arrivals.east, arrivals.south, {doorway(_plan.exitDoor)});
        // The gap covers the departure hall and the arrivals block together, so wall is built only
        // where the pier reaches beyond them, and none where the edges coincide.
        AddWall(Kind::Low, pier.west, pier.east, pier.south, {{departures.west, arrivals.east}});
        AddWall(Kind::Glazed, pier.west, pier.east, pier.north, gates);
        // A side wall is low when the camera looks in over it.
        const auto [west, east] =
            _layout.viewYaw > 0 ? std::pair{Kind::Low, Kind::Glazed} : std::pair{Kind::Glazed, Kind::Low};
        AddSideWall(west, departures.west, 0, pier.south);
        // Also serves as the west wall of the arrivals block, which begins at this same X.
        AddSideWall(east, departures.east, 0, pier.south);
        AddSideWall(east, arrivals.east, arrivals.south, pier.south);
        AddSideWall(west, pier.west, pier.south, pier.north);
        AddSideWall(east, pier.east, pier.south, pier.north);
    }

    void Furnish()
    {
        using Kind = Furnishing::Kind;
        for (const float side : {-1.0f, 1.0f})
        {
            // The same furniture stands on both sides, mirrored about x 0, with the seats turned
            // towards the middle of the hall.
            const float x = side * (_halfWidth - 1.2f);
            for (const float z : {1.3f, _plan.security.floor.south, _plan.dutyFree.floor.south + 0.6f})
                Place(Kind::Plant, {{x, 0, z}}, {1, 1});
            Place(Kind::Seats, {{x, 0, 6.5f}, side < 0 ? Facing::kEast : Facing::kWest}, kSeatRowSize);
            for (const float z : {-2.2f, -5.2f})
                Place(Kind::CafeTable, {{x, 0, _plan.departures.north + z}, Facing::kEast}, {2.2f, 1.2f});
        }

        const Area& arrivals = _plan.arrivals;
        Place(Kind::Seats, {{arrivals.west + 1.2f, 0, arrivals.center().z + 4}, Facing::kEast}, kSeatRowSize);
        Place(Kind::Seats, {{arrivals.west + 1.2f, 0, arrivals.center().z - 1}, Facing::kEast}, kSeatRowSize);
        Place(Kind::Plant, {{arrivals.east - 1.1f, 0, arrivals.south + 1.1f}}, {1, 1});
        Place(Kind::Plant, {{arrivals.west + 1.1f, 0, arrivals.south + 1.1f}}, {1, 1});

        // Walks along the pier from one desk to the next, so the desks have to be in order from
        // west to east. PlanPier adds them by gate number.
        float west = _plan.pier.west + 1;
        for (const DeskPlan& desk : _plan.boarding.desks)
        {
            FurnishLounge(west, desk.footprint.west - 1.5f);
            west = desk.footprint.east + 4;
        }
    }

    // Fills the window side of the pier between two gates with groups of seats.
    void FurnishLounge(float west, float east)
    {
        using Kind = Furnishing::Kind;
        constexpr float kGroupWidth = 6.4f;
        const float north = _plan.pier.north;
        // Rounds down: a stretch of 20 holds 3 groups of 6.4. Groups are placed from the east, so
        // the spare 0.8 stays at the west end. A stretch that is too short, or negative, gets
        // none.
        const int groups = static_cast<int>((east - west) / kGroupWidth);
        for (int group = 0; group < groups; ++group)
        {
            const float x = east - (static_cast<float>(group) + 0.5f) * kGroupWidth;
            for (const float z : {north - 3.2f, north - 6})
                Place(Kind::Seats, {{x, 0, z}, Facing::kSouth}, kSeatRowSize);
            // Three kinds take turns, starting with a departure board in the group nearest the
            // desk.
            if (group % 3 == 0)
                Place(Kind::DepartureBoard, {{x, 0, north - 0.8f}, Facing::kSouth}, {3, 0.4f});
            else if (group % 3 == 1)
                Place(Kind::Plant, {{x, 0, north - 1}}, {1, 1});
            else
                Place(Kind::VendingMachine, {{x, 0, north - 0.9f}, Facing::kSouth}, {1.1f, 0.8f});
        }
    }

    void Place(Furnishing::Kind kind, const Pose& pose, Vec2 size)
    {
        // Takes the footprint from the same pose as the piece, so the two agree.
        _plan.furniture.push_back({kind, pose, Area::Under(pose, size)});
    }

    // Builds the wall pieces left between openings. A wall from -10 to 10 with openings 2..4 and
    // -5..-3 becomes -10..-5, -3..2 and 4..10. Openings must not lie inside one another, because
    // the next piece starts at the end of the latest one.
    void AddWall(WallPlan::Kind kind, float west, float east, float z, std::vector<Opening> openings)
    {
        // Desks are placed from the middle outwards, so their openings do not arrive in order from
        // the west.
        std::ranges::sort(openings, {}, &Opening::west);
        // An empty opening at the east end makes the loop emit the last piece too. It is added
        // after the sort, so it stays last.
        openings.push_back({east, east});
        for (const Opening& opening : openings)
        {
            // Skips empty pieces, as when an opening starts at the very end of the wall or touches
            // the one before.
            if (opening.west > west)
                _plan.walls.push_back({kind, {west, opening.west, z - kWallThickness / 2, z + kWallThickness / 2}});
            west = opening.east;
        }
    }

    void AddSideWall(WallPlan::Kind kind, float x, float south, float north)
    {
        // Growing a line of no width makes it 0.4 thick and also 0.2 longer at both ends, which
        // fills the corner where it meets a cross wall.
        _plan.walls.push_back({kind, Area{x, x, south, north}.Grown(kWallThickness / 2)});
    }

    static constexpr Vec2 kSeatRowSize{0.8f * Furnishing::kSeatsInRow, 0.8f};

    const AirportLayout& _layout;
    const float _halfWidth;
    const float _queueLength, _arrivalsWidth;
    TerminalPlan _plan;
};

} // namespace

TerminalPlan PlanTerminal(const AirportLayout& layout)
{
    // The planner lasts for this statement alone, so its reference to the layout cannot outlive
    // the layout.
    return TerminalPlanner(layout).Plan();
}

} // namespace Nimbo::Content
