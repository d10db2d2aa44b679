#include "content/airports/plan/AirportLayout.h"

#include "platform/base/Json.h"

namespace Nimbo::Content {

AirportLayout AirportLayout::Read(std::string name, const Json& json)
{
    const Json airside = json["airside"], terminal = json["terminal"], forecourt = json["forecourt"];
    const Json palette = json["palette"];
    const int checkInDesks = terminal["checkInDesks"].AsInt(1, 10);
    return {
        .name = std::move(name),
        .landscape = json["landscape"].AsEnum<Landscape>({"Farmland", "City", "Coast"}),
        .seed = static_cast<std::uint32_t>(json["seed"].AsInt(0)),

        .gates = airside["gates"].AsInt(1, 8),
        .standSpacing = airside["standSpacing"].AsFloat(26, 40),
        .firstStandOffset = airside["firstStandOffset"].AsFloat(-60, 40),
        .tankers = airside["tankers"].AsInt(1, 6),
        .baggageCarts = airside["baggageCarts"].AsInt(1, 6),

        .checkInDesks = checkInDesks,
        // A check-in desk can be bought only while there are more security lanes than desks.
        .securityLanes = terminal["securityLanes"].AsInt(checkInDesks, 10),
        .shops = terminal["shops"].AsInt(1, 4),
        .queuePlaces = terminal["queuePlaces"].AsInt(3, 12),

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
    };
}

AirportLayout AirportLayout::Load(const std::string& name)
{
    return Read(name, Json::LoadAsset("airports/" + name + "/layout.json"));
}

} // namespace Nimbo::Content
