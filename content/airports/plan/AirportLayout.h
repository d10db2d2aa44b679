// The numbers that tell one airport from another, as read from assets/airports/<name>/layout.json.
#pragma once

#include "content/airports/plan/Geometry.h"
#include "platform/render/Lighting.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Nimbo {
class Json;
}

namespace Nimbo::Content {

// Also decides how the airport is built: in timber, in brick, or in glass.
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

// Something to look at beside the airport. The kinds are listed in scenery/Landmarks.cpp.
struct Landmark
{
    std::string kind;
    Area plot;
};

// Counts are of what is placed, bought or not. The tuning may not sell more than is placed.
struct AirportLayout
{
    std::string name;
    Landscape landscape = Landscape::Farmland;
    // Scatters the landscape.
    std::uint32_t seed = 0;

    // How the camera is turned from north, and tilted from level.
    float viewYaw = 16, viewPitch = 48;
    Lighting light;

    int gates = 4;
    float standSpacing = 26;
    // How far east of the terminal's middle the first stand lies. The vehicle yard is west of that stand.
    float firstStandOffset = 26;
    int tankers = 3;
    int baggageCarts = 3;
    Vec3 tower{-60, 0, 10};

    int checkInDesks = 4;
    int securityLanes = 4;
    int shops = 2;
    int queuePlaces = 6;
    float deskPitch = 4.5f;
    // Of the strip between the departure hall and the boarding queues.
    float loungeDepth = 5;
    int carousels = 1;

    Transport transport = Transport::Bus;
    int spots = 3;

    SitePalette palette;
    std::vector<Landmark> landmarks;
    // Building sites at first. One more is finished with each prestige.
    std::array<Landmark, 4> projects;

    // Throws when a key is missing or a number is outside its range, naming the file and the key.
    static AirportLayout Read(std::string name, const Json& json);
    static AirportLayout Load(const std::string& name);
};

} // namespace Nimbo::Content
