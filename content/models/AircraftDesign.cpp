/*
 * Reads the aircraft designs from JSON and derives the measures that depend on the way an aircraft
 * is boarded. The size class selects a door place, and that in turn limits the radius and the
 * position of the nose. The list is loaded on first use and kept for the rest of the run, so
 * references handed out by the lookup stay valid.
 */
#include "content/models/AircraftDesign.h"

#include "content/models/Palette.h"
#include "platform/base/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbo::Content {
namespace {

// Relies on Fail not to return, as the colour is dereferenced right after it.
Color ReadColor(const Json& json)
{
    const std::optional<Color> color = Palette::Find(json.AsString());
    if (!color)
        json.Fail("the name of a colour in the palette");
    return *color;
}

} // namespace

AircraftDesign AircraftDesign::Read(const Json& json)
{
    const Json wing = json["wing"];
    const Json livery = json["livery"];
    // Nose and radius are left out at first, because their limits follow from the door, which is
    // known only once the size class is set. The names for the enumerations stand in the order in
    // which the header declares the values.
    AircraftDesign design{.id = json["id"].AsString(),
                          .name = json["name"].AsString(),
                          .sizeClass = json["sizeClass"].AsInt(0, 4),
                          .length = json["length"].AsFloat(8, 24),
                          .upperDeck = json["upperDeck"].AsEnum<UpperDeck>({"None", "Hump", "Full"}),
                          .wing = {.span = wing["span"].AsFloat(8, 22),
                                   .chord = wing["chord"].AsFloat(1, 8),
                                   .sweep = wing["sweep"].AsFloat(0, 45),
                                   .high = wing["high"].AsBool(),
                                   .winglets = wing["winglets"].AsBool()},
                          .engines = json["engines"].AsEnum<Engines>({"NosePropeller", "WingPropellers", "TailJets",
                                                                      "WingJets", "WingAndFinJets", "FourJets"}),
                          .highTail = json["highTail"].AsBool(),
                          .livery = {.body = ReadColor(livery["body"]),
                                     .belly = ReadColor(livery["belly"]),
                                     .stripe = ReadColor(livery["stripe"]),
                                     .tail = ReadColor(livery["tail"]),
                                     .emblem = ReadColor(livery["emblem"]),
                                     .engines = ReadColor(livery["engines"]),
                                     .mark = livery["mark"].AsEnum<Mark>({"Sun", "Cloud", "Chevrons"})}};

    // The door has to be on the straight part of the fuselage, behind the cockpit.
    const DoorPlace& door = design.doorPlace();
    // The radius is read before the nose, whose range uses it. For class 3 it may be 1.4 to 2;
    // with a radius of 1.8 and a length of 20, the nose may then lie between 6.5 + 3.6 = 10.1 and
    // 6.5 + 8 = 14.5.
    design.radius = json["radius"].AsFloat(0.7f * door.maxX, door.maxX);
    design.nose = json["nose"].AsFloat(door.z + 2 * design.radius, door.z + 0.4f * design.length);
    return design;
}

// Class 0 is boarded on foot, 1 and 2 by stair truck, 3 and 4 by jet bridge.
const DoorPlace& AircraftDesign::doorPlace() const
{
    if (sizeClass == 0)
        return kWalkUpDoor;
    return sizeClass <= 2 ? kStairTruckDoor : kJetBridgeDoor;
}

float AircraftDesign::axisHeight() const
{
    // Puts the door's sill 0.26 radii below the centre line, where the fuselage's upright side
    // facet begins (sin 15° is about 0.26). A thinner fuselage therefore hangs lower, while its
    // sill keeps its height.
    return doorPlace().height + 0.26f * radius;
}

Vec3 AircraftDesign::door() const
{
    return {radius, doorPlace().height, doorPlace().z};
}

const std::vector<AircraftDesign>& AircraftDesigns()
{
    // Initialized by the first call. If reading throws, nothing is kept and the next call tries
    // again.
    static const std::vector<AircraftDesign> designs = [] {
        std::vector<AircraftDesign> read;
        for (const Json& json : Json::LoadAsset("models/aircraft.json")["designs"].Items())
            read.push_back(AircraftDesign::Read(json));
        return read;
    }();
    return designs;
}

const AircraftDesign& FindAircraftDesign(std::string_view id)
{
    const auto& designs = AircraftDesigns();
    // If two designs share an id, the first in the file wins.
    const auto found = std::ranges::find(designs, id, &AircraftDesign::id);
    if (found == designs.end())
        throw FatalError(fmt::format("models/aircraft.json has no design with the id \"{}\".", id));
    return *found;
}

} // namespace Nimbo::Content
