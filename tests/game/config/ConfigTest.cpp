/*
 * Builds configs from short JSON texts and checks what they hold, how they reset and how they
 * complain. A wrong text must throw a JsonError that names the file, what was expected and the
 * path of the key. The other tests read the attributes, airports or resources back and compare
 * them with the text, along with the messages logged on the way.
 */
#include "game/config/AircraftConfig.h"
#include "game/config/AirportSet.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using ConfigTest = TuningTest;

// Each case has one mistake. "Plus" must exist as an attribute booster, so that naming it as
// levelBooster fails for its kind and not for being unknown, while "Pluss" fails for being
// undefined. For an unknown key the message lists the accepted names, and the cases check the end
// of that list.
TEST_F(ConfigTest, AWrongFileNamesItselfTheKeyAndWhatWasExpected)
{
    boosters.Load(Parse(R"({"Plus": {"kind": "Attribute", "boost": 1}})"));
    const std::pair<std::string, std::string> cases[] = {
        {R"("profit": "much")", R"(a number, or an object with a "base" at "profit")"},
        {R"("profit": {"grow": 5})", R"(a number at "profit.base")"},
        {R"("profit": {"base": 1, "grow": 5, "add": 1})", R"(not both at "profit")"},
        {R"("profit": {"base": 1, "maxLevel": 0})", R"(from 1 to 1000000 at "profit.maxLevel")"},
        {R"("profit": {"base": 1, "cost": -5})", R"(at least 0 at "profit.cost")"},
        {R"("profit": {"base": 1, "cost": {"gems": 5}})", R"(researchPoints) at "profit.cost.gems")"},
        {R"("profit": {"base": 1, "boosters": ["Pluss"]})", R"(already defined at "profit.boosters[0]")"},
        {R"("profit": 1, "levelBooster": "Plus")", R"(another kind at "levelBooster")"},
        {R"("profit": 1, "profitBoster": "Plus")", R"(handlerSpeedBooster) at "profitBoster")"}};
    for (const auto& [members, complaint] : cases)
    {
        // The required handlerCount is always present, so the only complaint can come from the
        // members under test.
        const std::string text = R"({"handlerCount": 1, )" + members + "}";
        EXPECT_THAT([&] { MakeConfig<HandlingFacilityConfig>(text); },
                    ThrowsMessage<JsonError>(AllOf(StartsWith("tuning.json: expected"), HasSubstr(complaint))));
    }
}

TEST_F(ConfigTest, AResetPutsEveryExposedAttributeBackToItsStart)
{
    auto& street = MakeConfig<PassengerProviderConfig>(R"({"capacity": 9, "profit": {"base": 1, "add": 1},
        "standCount": {"base": 2, "add": 1}, "arrivalTime": {"base": 3, "add": 1}})");
    // A missing arrivalTimeBooster is logged as an error, but the config is still built and
    // usable.
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("AttributeBooster not provided in Config"));

    // The pointers lead into the config itself, so upgrades made through them change it and
    // values() sees the reset. The three come in the order profit, standCount, arrivalTime, told
    // apart by their starts 1, 2 and 3.
    const std::vector<ExposedAttribute*> attributes = street.ExposeAttributes();
    const auto values = [&] {
        return std::array{attributes[0]->value(), attributes[1]->value(), attributes[2]->value()};
    };
    for (ExposedAttribute* attribute : attributes)
        attribute->Upgrade();
    EXPECT_THAT(values(), ElementsAre(2, 3, 4));
    street.Reset();
    EXPECT_THAT(values(), ElementsAre(1, 2, 3));
}

// Levels count from 0 here. "Soon" has no scene and cannot be played, so 2 falls back to 1, as
// does 999, while -3 is raised to 0. A warning is logged only when the index had to change.
TEST_F(ConfigTest, ASavedLevelWithoutAPlayableAirportFallsBackToTheLastOne)
{
    auto& airports = MakeConfig<AirportSet>(R"({"currentAirport": {"base": 0, "add": 1}, "airports": [
        {"name": "First", "scene": "A"}, {"name": "Second", "scene": "B", "coins": 500}, {"name": "Soon"}]})");
    for (const auto& [saved, playable] : {std::pair{1, 1}, {-3, 0}, {2, 1}, {999, 1}})
    {
        airports.Restore({saved});
        EXPECT_EQ(airports.currentAirportIndex(), playable);
        EXPECT_EQ(log.Take(LogLevel::Warning).size(), saved == playable ? 0U : 1U);
    }
    // Relies on the last round having ended at index 1, the airport with 500 coins.
    EXPECT_EQ(airports.currentBankDefaults().coins(), 500);
}

// What remains is target minus start, 40 - 5 = 35. Baggage already stands at its target and is
// still listed, and a resource is pullable unless the text says otherwise.
TEST_F(ConfigTest, AnAircraftCarriesItsResourcesInTheOrderListed)
{
    const AircraftConfig config("Puffin", Parse(R"({"modelName": "Puffin", "class": "Business", "reward": 10,
        "targetHandlingTime": 30, "properties": [{"resource": "Fuel", "start": 5, "target": 40, "pullable": false},
                                                 {"resource": "Baggage", "start": 8, "target": 8}]})"));
    EXPECT_EQ(NameOf(config.aircraftClass()), "Business");
    const std::vector<Property> properties = config.GetProperties();
    ASSERT_EQ(properties.size(), 2U);
    EXPECT_EQ(properties[0].resourceType(), ResourceKind::Fuel);
    EXPECT_EQ(properties[0].remainingValue(), 35);
    EXPECT_FALSE(properties[0].isPullable());
    EXPECT_EQ(properties[1].resourceType(), ResourceKind::Baggage);
    EXPECT_TRUE(properties[1].isPullable());
}

} // namespace
} // namespace Nimbo
