// The numbers and colours from which an aircraft's model is composed, as read from assets/models/aircraft.json.
#pragma once

#include "platform/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {
class Json;
}

namespace Nimbo::Content {

// Where the passenger door's sill is, on either side of the aircraft. All aircraft that are boarded the same way have
// it in the same place, so that one stand's paths fit them all.
struct DoorPlace
{
    float z;
    float height;
    // The radius of the widest fuselage with this door.
    float maxX;
};

inline constexpr DoorPlace kWalkUpDoor{.z = 2.2f, .height = 1.1f, .maxX = 1};
inline constexpr DoorPlace kStairTruckDoor{.z = 3.8f, .height = 1.8f, .maxX = 1.4f};
inline constexpr DoorPlace kJetBridgeDoor{.z = 6.5f, .height = 2.5f, .maxX = 2};

// The origin is on the ground under the wings, about halfway along.
//
//     class             length  nose at Z  span  door
//     Local             9-10    +4.7       10-11 kWalkUpDoor
//     Business          12-14   +7         11-12 kStairTruckDoor
//     Domestic          16-17   +7.8       15-16 kStairTruckDoor
//     International     19-21   +10.3      18-19 kJetBridgeDoor
//     Intercontinental  22-23   +11.2      21-22 kJetBridgeDoor
struct AircraftDesign
{
    enum class Engines
    {
        NosePropeller,
        WingPropellers,
        TailJets,
        WingJets,
        WingAndFinJets,
        FourJets,
    };

    enum class UpperDeck
    {
        None,
        Hump,
        Full,
    };

    // The emblem on the fin.
    enum class Mark
    {
        Sun,
        Cloud,
        Chevrons,
    };

    struct Wing
    {
        float span;
        // Its width at the fuselage.
        float chord;
        // Degrees.
        float sweep;
        // On top of the fuselage instead of under it.
        bool high;
        bool winglets;
    };

    struct Livery
    {
        Color body;
        Color belly;
        Color stripe;
        Color tail;
        Color emblem;
        Color engines;
        Mark mark;
    };

    std::string id;
    std::string name;
    // From 0 (Local) to 4 (Intercontinental).
    int sizeClass;
    float length;
    // The Z of the nose's tip.
    float nose;
    float radius;
    UpperDeck upperDeck;
    Wing wing;
    Engines engines;
    // The tailplane sits on top of the fin.
    bool highTail;
    Livery livery;

    // Throws JsonError for a design that cannot be built or whose door would miss its boarding means.
    static AircraftDesign Read(const Json& json);

    const DoorPlace& doorPlace() const;
    // The height of the fuselage's centre line.
    float axisHeight() const;
    // On the right side (+X); the left mirrors it.
    Vec3 door() const;
};

// Every design, read once.
const std::vector<AircraftDesign>& AircraftDesigns();
// Throws FatalError for an unknown id.
const AircraftDesign& FindAircraftDesign(std::string_view id);

} // namespace Nimbo::Content
