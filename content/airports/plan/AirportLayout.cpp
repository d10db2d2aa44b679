/*
 * Turns an airport's layout file into a checked AirportLayout. Load finds the file by the
 * airport's name and Read converts it, with small readers for the light, the landmarks and the
 * projects. Limits are applied while the values are read, so the planning that follows can build
 * on them.
 */
#include "content/airports/plan/AirportLayout.h"

#include "platform/base/Json.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

// The direction is normalized, so the file may give it at any length: (0, -2, 0) becomes (0, -1,
// 0).
Lighting ReadLight(const Json& json)
{
    return {.sunDirection = Normalized(json["direction"].AsVec3()),
            .sun = json["sun"].AsVec3(),
            .sky = json["sky"].AsVec3(),
            .ground = json["ground"].AsVec3()};
}

Landmark ReadLandmark(const Json& json)
{
    // Both are pairs on the ground: the second number of `at` becomes z, and the plot is laid out
    // around that point rather than from a corner.
    const Vec2 at = json["at"].AsVec2(), size = json["size"].AsVec2();
    // The shorter side decides, so 20 by 7 is refused and 8 by 8 passes.
    if (std::min(size.x, size.y) < 8)
        json["size"].Fail("a plot of 8 by 8 metres or more");
    return {json["kind"].AsString(), Area::Around({at.x, 0, at.y}, size)};
}

// Keeps the order of the file, which ReadProjects relies on. An empty list gives an empty vector.
std::vector<Landmark> ReadLandmarks(const Json& json)
{
    std::vector<Landmark> landmarks;
    std::ranges::transform(json.Items(), std::back_inserter(landmarks), ReadLandmark);
    return landmarks;
}

std::array<Landmark, 4> ReadProjects(const Json& json)
{
    const std::vector<Landmark> projects = ReadLandmarks(json);
    // The indexing below needs exactly four entries, so the count is checked first.
    if (projects.size() != 4)
        json.Fail("four projects, one for each prestige");
    return {projects[0], projects[1], projects[2], projects[3]};
}

} // namespace

AirportLayout AirportLayout::Read(std::string name, const Json& json)
{
    const Json airside = json["airside"], terminal = json["terminal"], forecourt = json["forecourt"];
    const Json palette = json["palette"];
    // Read ahead of the others because it is also the lower limit for the security lanes: with 6
    // desks, the lanes must number 6 to 10.
    const int checkInDesks = terminal["checkInDesks"].AsInt(1, 10);
    const Vec2 tower = airside["tower"].AsVec2();
    // The values are read from top to bottom, and a bad one throws out of the whole expression, so
    // no half-filled layout gets to a caller.
    return {
        .name = std::move(name),
        .landscape = json["landscape"].AsEnum<Landscape>({"Farmland", "City", "Coast"}),
        .seed = static_cast<std::uint32_t>(json["seed"].AsInt(0)),

        .viewYaw = json["view"]["yaw"].AsFloat(-45, 45),
        .viewPitch = json["view"]["pitch"].AsFloat(35, 60),
        .light = ReadLight(json["light"]),

        .gates = airside["gates"].AsInt(1, 8),
        .standSpacing = airside["standSpacing"].AsFloat(26, 40),
        .firstStandOffset = airside["firstStandOffset"].AsFloat(-60, 40),
        .tankers = airside["tankers"].AsInt(1, 6),
        .baggageCarts = airside["baggageCarts"].AsInt(1, 6),
        .tower = {tower.x, 0, tower.y},

        .checkInDesks = checkInDesks,
        // A check-in desk can be bought only while there are more security lanes than desks.
        .securityLanes = terminal["securityLanes"].AsInt(checkInDesks, 10),
        .shops = terminal["shops"].AsInt(1, 4),
        .queuePlaces = terminal["queuePlaces"].AsInt(3, 12),
        .deskPitch = terminal["deskPitch"].AsFloat(4.5f, 6),
        .loungeDepth = terminal["loungeDepth"].AsFloat(5, 12),
        .carousels = terminal["carousels"].AsInt(1, 3),

        .transport = forecourt["transport"].AsEnum<Transport>({"Bus", "Train"}),
        .spots = forecourt["spots"].AsInt(1, 6),

        .palette = {.grass = palette["grass"].AsColor(),
                    .foliage = palette["foliage"].AsColor(),
                    .apron = palette["apron"].AsColor(),
                    .asphalt = palette["asphalt"].AsColor(),
                    .paving = palette["paving"].AsColor(),
                    .floor = palette["floor"].AsColor(),
                    .wall = palette["wall"].AsColor(),
                    .accent = palette["accent"].AsColor()},
        .landmarks = ReadLandmarks(json["landmarks"]),
        .projects = ReadProjects(json["projects"]),
    };
}

// The name serves as both the asset folder and the layout's own name.
AirportLayout AirportLayout::Load(const std::string& name)
{
    return Read(name, Json::LoadAsset("airports/" + name + "/layout.json"));
}

} // namespace Nimbo::Content
