// The few numbers that tell one airport from another, as read from assets/airports/<name>/layout.json.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <string>

namespace Nimbo {
class Json;
}

namespace Nimbo::Content {

enum class Landscape
{
    Farmland,
    City,
    Coast
};

enum class Transport
{
    Bus,
    Train
};

struct SitePalette
{
    Color grass, foliage, apron, asphalt, paving, floor, wall, accent;
};

// Counts are of what is placed, bought or not. The tuning may not sell more than is placed.
struct AirportLayout
{
    std::string name;
    Landscape landscape = Landscape::Farmland;
    // Scatters the landscape.
    std::uint32_t seed = 0;

    int gates = 4;
    float standSpacing = 26;
    // How far east of the terminal's middle the first stand lies. The vehicle yard is west of that stand.
    float firstStandOffset = 26;
    int tankers = 3;
    int baggageCarts = 3;

    int checkInDesks = 4;
    int securityLanes = 4;
    int shops = 2;
    int queuePlaces = 6;

    Transport transport = Transport::Bus;
    int spots = 3;

    SitePalette palette;

    // Throws when a key is missing or a number is outside its range, naming the file and the key.
    static AirportLayout Read(std::string name, const Json& json);
    static AirportLayout Load(const std::string& name);
};

} // namespace Nimbo::Content
