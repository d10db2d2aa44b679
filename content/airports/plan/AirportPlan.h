// Every place and path of one airport, worked out from its layout. The scenery is drawn on the plan and the game is
// wired onto it; the plan itself is plain geometry and knows neither.
//
// From south to north: the forecourt, the terminal (check-in, security, duty free, then the pier with the boarding
// desks), the service road, the stands, the taxiway and the runway. The vehicle yard is west of the stands; baggage
// claim and the exit are east of the departure hall. The middle of the terminal's entrance is the origin.
#pragma once

#include "content/airports/plan/AirportLayout.h"
#include "content/airports/plan/Geometry.h"
#include "platform/base/Resources.h"

#include <array>
#include <vector>

namespace Nimbo::Content {

// What the camera frames for a section: a point, and the half height of a portrait view that holds the section.
struct Focus
{
    Vec3 point{0};
    float size = 0;

    static Focus On(const Area& area);
};

// Airside

// The way between the pier's door and the aircraft's, in both directions.
struct Walkway
{
    Route boarding, unboarding;
};

struct GatePlan
{
    // The smallest aircraft stop this much nearer to the terminal, within reach of the vehicles.
    static constexpr float kSmallAircraftAdvance = 1.5f;
    static constexpr float kJetBridgeReach = 8;

    // An aircraft parked here: the point under its wing, nose to the terminal.
    Pose stand;
    Area standArea;
    Focus focus;

    // An aircraft's legs, in order. `pushback` ends on the taxiway, and `taxiOut` ends where the take-off begins.
    Route landing, taxiIn, entry, pushback, taxiOut;
    // The service road from the far end of the yard to this stand, and back to that end.
    Route roadIn, roadOut;
    Route tankerEntry, tankerExit, cartEntry, cartExit;
    // From the cart up to the hold, and from the tanker to the wing's root.
    Route belt, hose;

    Walkway onFoot, byStairs, byJetBridge;
    Route stairsToAircraft, stairsToParking;
    Pose jetBridge;
    // Where the walkways cross the service road.
    Area crossing;
    // Where the ramp agent stands once the gate is automated.
    Pose staff;
};

// A drive-through parking place. `exit` leads from it to the service road, `entry` from the road back into it.
struct BayPlan
{
    Pose parking;
    Route exit, entry;
    // The strip beside the bay that holds its pump or its belt.
    Area island;
    // From the cart into the duct that leads to the sorting. Tankers have none.
    Route belt;
};

struct FacilityPlan
{
    Pose building;
    Area area;
    Focus focus;
    std::vector<BayPlan> bays;
};

struct AirsidePlan
{
    Area runway, apron, yard;
    // The centre lines: first of the one that departures take, then of each gate's own exit from the runway.
    std::vector<Route> taxiways;
    Route takeOff;
    // The service road's two lanes, whole.
    Route outboundLane, returnLane;
    std::vector<GatePlan> gates;
    FacilityPlan fuelStation, baggageSorting;
    Pose tower;
    Focus towerFocus;
};

// Terminal

// A check-in desk, a security lane, a shop's till or a boarding desk.
struct DeskPlan
{
    // Faces its queue.
    Pose pose;
    // The ground that its model covers.
    Area footprint;
    // The head of the queue first.
    std::vector<Vec3> queue;
    Pose staff;
    // Carries bags away at check-in and through the scanner at security. Other desks have none.
    Route belt;
};

struct HallPlan
{
    Area floor;
    // Passengers entering the section walk to a random point of this. It is free of obstacles.
    Area entrance;
    Focus focus;
    std::vector<DeskPlan> desks;
};

struct ShopPlan
{
    // Of the whole shop, open to the south. Its one desk is the counter at the back.
    Pose pose;
    HallPlan hall;
};

struct WallPlan
{
    enum class Kind
    {
        Low,      // On the camera's side, so that it hides nothing.
        Glazed,   // The far walls.
        Partition // Between lanes and sections.
    };

    Kind kind;
    Area area;
};

struct Furnishing
{
    static constexpr int kSeatsInRow = 5;
    static constexpr float kCarouselLength = 11;

    enum class Kind
    {
        Seats,
        Plant,
        CafeTable,
        VendingMachine,
        DepartureBoard,
        Carousel
    };

    Kind kind;
    Pose pose;
    Area footprint;
};

struct TerminalPlan
{
    Area departures, pier, arrivals;
    HallPlan checkIn, security, dutyFree, boarding, baggageClaim, exit;
    std::vector<ShopPlan> shops;
    std::vector<WallPlan> walls;
    std::vector<Furnishing> furniture;
    // The floor that desks, shops and their staff take up.
    std::vector<Area> deskObstacles;
    // The sliding doors, facing outwards.
    std::vector<Pose> entranceDoors;
    Pose exitDoor;
};

// Forecourt

// A bus bay or a platform track. Transporters drive in nose first and back out.
struct SpotPlan
{
    static constexpr int kTrainCars = 3;

    Pose stop;
    // `leave` is `arrival` in reverse. A bus joins both to the street; a train's reach all the way to its tunnel.
    Route arrival, leave;
    Area platform;
    // Where passengers step out, on the platform.
    Vec3 exitPoint{0};
};

struct ForecourtPlan
{
    HallPlan hall;
    // The lane that buses use, from tunnel to tunnel. Empty at a railway station.
    Route street;
    std::vector<SpotPlan> spots;

    // The pavement outside the exit, and the point on it where arriving passengers board the shuttle.
    Area exitPavement;
    Vec3 exitPoint{0};
    // A closed lap round the car park, from the shuttle's stop and back to it.
    Route shuttleLap;
    Area carPark;
    // The mouths of the tunnels that hide where transporters come from, facing out of their hills.
    std::vector<Pose> tunnels;
};

// The whole

struct CameraPlan
{
    float yaw = 0, pitch = 0;
    // The ground that the camera may show. The landscape reaches well beyond it.
    Area bounds;
    Focus start;
    float minSize = 0, maxSize = 0;
};

// A point, and what to call it in a message.
struct Place
{
    Vec3 point;
    std::string name;
};

class PlanError : public FatalError
{
public:
    using FatalError::FatalError;
};

struct AirportPlan
{
    AirportLayout layout;
    ForecourtPlan forecourt;
    TerminalPlan terminal;
    AirsidePlan airside;
    CameraPlan camera;

    // Passengers may walk on these floors, except where an obstacle stands.
    std::vector<Area> walkableFloors, obstacles;
    // Floor that passengers cross but do not stroll onto, which keeps those who wait in their own hall.
    std::vector<Area> passages;
    // Open floor on which a lost bag is easy to see.
    std::vector<Area> lostBagPlaces;
    // The plots of the layout's projects.
    std::array<Area, 4> buildingSites;

    // Throws PlanError when the result does not pass `Check`.
    static AirportPlan From(const AirportLayout& layout);

    // Throws PlanError on routes that don't meet, a road through a building, plots that overlap or a blocked entrance.
    void Check() const;
    // Every point that passengers start from or are sent to.
    std::vector<Place> PassengerPlaces() const;
    // Throws a PlanError that names the airport.
    [[noreturn]] void Reject(std::string_view problem) const;
};

} // namespace Nimbo::Content
