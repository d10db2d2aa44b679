/*
 * Turns the rules that tuning must keep into failures at load time, each with a message that says
 * what was expected. The checks read the finished configs rather than the raw numbers, and use the
 * JSON to report the place. They change nothing, so their order decides just which mistake is
 * reported first.
 */
#include "content/airports/TuningChecks.h"

#include "game/config/ChildConfigs.h"
#include "game/config/SectionConfigs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbo::Content {

void CheckCount(const CountAttribute& count, const Json& json, int fewest, std::size_t placed)
{
    if (count.intValue() < fewest)
        json.Fail(fmt::format("a count that starts at {} or more", fewest));
    if (count.maxValue() > static_cast<double>(placed))
        json.Fail(fmt::format("a count that ends at {} or less, which is how many the layout places", placed));
    // Compares neighbouring levels up to the highest. With 4 places and a start of 1, the values
    // must run 1, 2, 3, 4; a step from 2 to 4 fails, as does a level that adds nothing.
    for (int level = count.level(); level < count.maxLevel(); ++level)
    {
        if (count.GetValueAtLevel(level + 1) != count.GetValueAtLevel(level) + 1)
            json.Fail("a count that adds 1 with each level");
    }
}

void CheckPositive(const ExposedAttribute& attribute, const Json& json)
{
    if (attribute.value() <= 0 || attribute.maxValue() <= 0)
        json.Fail("a value that is above 0 at every level");
}

void CheckVehicle(const VehicleConfig& vehicle, const Json& json)
{
    CheckPositive(vehicle.power(), json["power"]);
    CheckPositive(vehicle.speed(), json["speed"]);
    CheckPositive(vehicle.capacity(), json["capacity"]);
}

void CheckHall(const TerminalSectionConfig& section, const Json& json)
{
    if (section.capacity() < 1)
        json["capacity"].Fail("room for at least one passenger");
}

void CheckStaffPrices(const ScalableAttribute& prices, const Json& json)
{
    // A list that costs nothing at index 0 nor at index 2 passes, which allows staff that are free
    // throughout.
    if (prices.GetUpgradeCostAtLevel(0).value() <= 0 && prices.GetUpgradeCostAtLevel(2).value() > 0)
        json.Fail(R"(a curve with "base": 0 and no "add", or the first hire would be free)");
}

void CheckBoosts(const Json& boosterName, const Json& attribute)
{
    if (!boosterName)
        return;
    // An attribute may be something other than an object, so its kind is tested before its list is
    // looked up.
    const bool hasList = attribute.isObject() && attribute["boosters"];
    if (!hasList || std::ranges::count(attribute["boosters"].Items(), boosterName.AsString(), &Json::AsString) == 0)
        attribute.Fail(fmt::format(R"("{}" among its "boosters", since it is on sale)", boosterName.AsString()));
}

} // namespace Nimbo::Content
