/*
 * Reads a tuning file from the folder named after the airport's layout, and fails a count whose
 * highest value exceeds the number of things placed for it.
 */
#include "content/airports/AirportSite.h"

#include "game/model/ExposedAttribute.h"

namespace Nimbo::Content {

Json AirportSite::LoadTuning(std::string_view file) const
{
    return Json::LoadAsset(std::filesystem::path("airports") / plan.layout.name / file);
}

void CheckCount(const CountAttribute& count, const Json& json, std::size_t placed)
{
    if (count.maxValue() > static_cast<double>(placed))
        json.Fail(fmt::format("a count that ends at {} or less, which is how many the layout places", placed));
}

} // namespace Nimbo::Content
