/*
 * Tests reading typed values from a small parsed document, and the wording of the errors when a
 * value is missing, of the wrong kind or out of range.
 */
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Nimbo {
namespace {

const Json& Tower()
{
    // Parsed once and kept for the whole run, so the returned reference stays valid.
    static const Json tower =
        Json::Parse(R"({"radar": {"delay": 90, "tint": "#ff000080"}, "gates": [1, 2.5], "kind": "Big"})", "tower.json");
    return tower;
}

TEST(JsonTest, ReadsValuesAndFallsBackOnlyForMissingOnes)
{
    EXPECT_EQ(Tower()["radar"]["delay"].AsFloat(), 90);
    // The last pair of digits is the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(Tower()["radar"]["tint"].AsColor().a, 0.5, 0.01);
    EXPECT_EQ(Tower()["kind"].AsEnum<int>({"Small", "Big"}), 1);
    // Looking up a key in a missing value gives another missing value, so only the end of the
    // chain needs a fallback.
    EXPECT_EQ(Tower()["missing"]["too"].Or(4), 4);
    // A value that is there but of the wrong kind throws and does not fall back.
    EXPECT_THROW(Tower()["kind"].Or(4), JsonError);
}

TEST(JsonTest, AnErrorNamesTheFileTheKeyAndWhatWasExpected)
{
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Tower()["radar"]["delay"].AsFloat(0, 60); },
         R"(tower.json: expected a number from 0 to 60 at "radar.delay", but found 90.)"},
        {[] { Tower()["gates"].Items()[1].AsInt(); }, R"(a whole number at "gates[1]", but found 2.5)"},
        {[] { Tower()["radar"]["range"].AsDouble(); }, R"(at "radar.range", but found nothing)"},
        {[] {
             Tower()["kind"].AsEnum<int>({"A", "B"});
         },
         "one of A, B"},
        {[] { Tower()["radar"].AllowOnly({"delay"}); }, "radar.tint"},
        {[] { Json::Parse("{", "cut.json"); }, "cut.json is not valid JSON"},
        {[] { Json::LoadAsset("absent.json"); }, "absent.json is missing"},
    };
    // Each text is only a part of the message, so the wording around it may change.
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
}

} // namespace
} // namespace Nimbo
