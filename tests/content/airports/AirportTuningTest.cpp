/*
 * Builds airports from tuning files with one wrong value at a time and expects an error that names
 * the file, the key and the reason. A table of Mistakes drives the test, and BuildWith turns an
 * entry into a patched copy of the files and then into half an airport. The running airport lends
 * the copy its plan, scenery and pools of figures and bags, so Start must come before the first
 * BuildWith.
 */
#include "content/airports/AirportSite.h"
#include "tests/support/AirportTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Nimbo::Content {
namespace {

struct Mistake
{
    // Also decides which half is built: the landside for landside.json, the airside for the other
    // two.
    std::string file;
    // A JSON pointer, and what is put there.
    std::string place;
    nlohmann::json value;
    // The error names both.
    std::string key;
    // A part of the message that gives the reason, matched as a substring.
    std::string expectation;
};

class AirportTuningTest : public AirportTest
{
protected:
    // Builds a second airport, which never wakes, from a copy of the running one's files.
    void BuildWith(const Mistake& mistake)
    {
        const AirportSite& real = airport().site;
        for (const std::string file : {"landside.json", "airside.json", "aircraft.json"})
        {
            // The last argument lets the parser skip comments, which the tuning files may
            // therefore contain. The copies are written without them.
            auto json = nlohmann::json::parse(ReadResource(AssetPath(real.folder / file)), nullptr, true, true);
            if (file == mistake.file)
                json[nlohmann::json::json_pointer(mistake.place)] = mistake.value;
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before it is read. All three files are written each time, which also wipes
            // out the previous mistake.
            std::ofstream(_copy / file) << json;
        }
        SceneObject& root = real.root.AddChild("Copy");
        // Must come before any part is added, or parts would be added to an active object.
        root.SetActive(false);
        // Differs from the real site only in its root and in the folder from which the tuning is
        // read.
        const AirportSite& site = KeepParts(
            root, AirportSite{real.core, real.plan, real.scenery, root, real.passengers, real.bags, _copy.path()});
        if (mistake.file == "landside.json")
            BuildLandside(site);
        else
            BuildAirside(site);
    }

private:
    TemporaryFolder _copy;
};

TEST_F(AirportTuningTest, TuningThatWouldStallTheAirportIsRefusedByFileAndKey)
{
    using namespace nlohmann::literals;
    // Some values are wrong only as a series: a delay of 10 that loses 1 a level has nothing left
    // by level 11. Several entries share the key standCount, so a failure also prints the place.
    const std::vector<Mistake> mistakes{
        {"landside.json", "/checkIn/section/standCount/maxLevel", 50, "standCount", "how many the layout places"},
        {"landside.json", "/boarding/section/standCount", 0, "standCount", "starts at 1"},
        {"landside.json", "/forecourt/section/standCount", R"({"base": 1, "add": 2, "maxLevel": 2})"_json, "standCount",
         "adds 1"},
        {"landside.json", "/security/section/standCount", 1, "standCount", "as many lanes"},
        {"landside.json", "/dutyFree/section/standCount", 0, "standCount", "would not be saved"},
        {"landside.json", "/security/desk/queueSize", 99, "queueSize", "places"},
        {"landside.json", "/security/desk/power", 0, "power", "above 0"},
        {"landside.json", "/arrivals/shuttle/capacity", 0, "capacity", "at least one"},
        {"landside.json", "/checkIn/desk/automationCost/add", 1, "automationCost", "free"},
        {"landside.json", "/boarding/desk/power", 1, "power", "on sale"},
        {"landside.json", "/forecourt/firstLoads/0", 0, "firstLoads", "1"},
        {"airside.json", "/fuelStation/handlerCount/maxLevel", 50, "handlerCount", "how many the layout places"},
        {"airside.json", "/tower/delay", R"({"base": 10, "add": -1, "maxLevel": 11})"_json, "delay", "above 0"},
        {"airside.json", "/baggageCart/capacity", 0, "capacity", "above 0"},
        {"airside.json", "/gate/level/maxLevel", 6, "level", "from 1 to 5"},
        {"aircraft.json", "/fleet/puffin/class", "Business", "class", "its design"},
        {"aircraft.json", "/fleet/puffin/properties/0", R"({"resource": "Baggage", "start": 0, "target": 0})"_json,
         "target", "1"},
        {"aircraft.json", "/fleet/puffin/properties/0/pullable", false, "pullable", "come off"},
        {"aircraft.json", "/fleet/puffin/properties/2/pullable", true, "properties", "not pullable"},
        {"aircraft.json", "/fleet", nlohmann::json::object(), "fleet", "class Local"},
        {"aircraft.json", "/first/0", "heron", "first", "a Local aircraft"},
    };
    Start();
    for (const Mistake& mistake : mistakes)
    {
        using testing::HasSubstr;
        EXPECT_THAT([&] { BuildWith(mistake); },
                    testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr(mistake.file), HasSubstr(mistake.key),
                                                                     HasSubstr(mistake.expectation))))
            << mistake.place;
    }
}

} // namespace
} // namespace Nimbo::Content
