/*
 * Takes one real save, edits a fresh copy of it for each case, and plays that copy to check that
 * the game still reaches play and stays in bounds. The edits work on the JSON tree by member name
 * or path, so they need none of the game's own save types. For each case the order is write,
 * start, reach play, run, check the live state, quit, and then check the file left on disk.
 */
#include "tests/support/AirportTest.h"

#include "engine/core/Engine.h"
#include "game/core/LifecycleManager.h"
#include "game/core/save/SaveFormat.h"
#include "game/economy/Bank.h"
#include "game/model/AttributesHolder.h"
#include "game/progression/Booster.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/base/Json.h"
#include "platform/services/Files.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Nimbo::Content {
namespace {

using Node = nlohmann::ordered_json;
using testing::IsEmpty;

// Sets every member of that name, wherever it is.
void SetEvery(Node& node, std::string_view key, const Node& value)
{
    // A match is replaced whole and not searched further, while other children are searched in
    // turn. With the key "level" and the value -1, {"a": {"level": 3}, "b": [{"level": 5}]}
    // becomes {"a": {"level": -1}, "b": [{"level": -1}]}. A name that occurs nowhere changes
    // nothing, as no member is added.
    if (node.is_object())
    {
        for (auto& [name, child] : node.items())
        {
            if (name == key)
                child = value;
            else
                SetEvery(child, key, value);
        }
    }
    else if (node.is_array())
    {
        for (Node& child : node)
            SetEvery(child, key, value);
    }
}

void CollectEvery(const Node& node, std::string_view key, std::vector<int>& values)
{
    // Walks the tree as SetEvery does, in document order. A match must hold a number: get<int>()
    // throws on a text or an object.
    if (node.is_object())
    {
        for (const auto& [name, child] : node.items())
        {
            if (name == key)
                values.push_back(child.get<int>());
            else
                CollectEvery(child, key, values);
        }
    }
    else if (node.is_array())
    {
        for (const Node& child : node)
            CollectEvery(child, key, values);
    }
}

void SetEveryMoment(Node& save, std::int64_t binary)
{
    // The exit time is assigned at the top level and would be added if absent, while the two names
    // below are changed only where they already occur.
    save["_exitTime"] = binary;
    SetEvery(save, "timestamp", binary);
    SetEvery(save, "_researchStartedTime", binary);
}

void SetEveryBalance(Node& save, double value)
{
    // Goes by path and not by name, so any "_value" outside these three balances keeps its real
    // amount.
    for (const char* balance : {"_coins", "_superCash", "_researchPoints"})
        save["bankState"][balance]["_value"] = value;
}

// Every desk, vehicle and stand of every section, a thousand times over.
void MultiplyEveryPlace(Node& save)
{
    const Node desk = {{"power", {{"level", 3}}}, {"queueSize", {{"level", 2}}}, {"isAutomationEnabled", true}};
    const Node handler = {{"factoryState", {{"count", 2}}},
                          {"power", {{"level", 3}}},
                          {"capacity", {{"level", 2}}},
                          {"speed", {{"level", 2}}},
                          {"isAutomationEnabled", true}};
    const Node stand = {{"aircraftClass", {{"level", 2}}}, {"isAutomationEnabled", true}};
    // The parentheses matter: they make an array of 1000 copies, where braces would make an array
    // of two elements, the number 1000 and the one place.
    const auto thousand = [](const Node& one) { return Node(Node::array_t(1000, one)); };
    for (const char* section : {"checkinState", "securityState", "boardingState"})
        save[section]["gateways"] = thousand(desk);
    for (const char* facility : {"baggageSortingState", "fuelStationState"})
        save[facility]["handlerStates"] = thousand(handler);
    save["streetState"]["transporters"] = thousand(handler);
    save["towerState"]["aircraftStandStates"] = thousand(stand);
}

DateTime Moment(int year, unsigned month, unsigned day)
{
    return DateTime::FromDate(year, month, day);
}

// Holds the checks that each edited save must pass. The static ones look at the running game and
// belong before Quit, while ExpectASoundSaveOnDisk reads the file and belongs after it.
class AbsurdSaveTest : public AirportTest
{
protected:
    // Plays through the welcome, if there is one.
    bool ReachPlay()
    {
        using enum LifecycleManager::State;
        const auto state = [] { return core().lifecycle.state(); };
        // Either state ends this wait, so a welcome screen is dismissed as soon as it appears and
        // not after the full minute.
        if (!RunUntil([&] { return state() == Play || state() == WelcomeBack; }, 60s))
            return false;
        if (state() == WelcomeBack)
            core().lifecycle.OnWelcomeScreenDone();
        return RunUntil([&] { return state() == Play; }, 10s);
    }

    static void ExpectEveryLevelInRange(std::size_t mostHolders)
    {
        const std::vector<AttributesHolder*> holders = InPlay<AttributesHolder>();
        // Guards against an empty pass: with no holders in play, the loop below would check
        // nothing.
        EXPECT_GT(holders.size(), 10);
        // The real save is of the first airport. A level beyond it takes the player on, to an airport of other places.
        if (core().airportIndex == 0)
        {
            EXPECT_LE(holders.size(), mostHolders);
        }
        for (const AttributesHolder* holder : holders)
        {
            for (const ExposedAttribute* attribute : holder->GetAttributes())
            {
                SCOPED_TRACE(holder->name());
                EXPECT_GE(attribute->level(), 0);
                EXPECT_LE(attribute->level(), attribute->maxLevel());
                EXPECT_TRUE(std::isfinite(attribute->value()));
                // Its boost follows the level that it shows, whose first milestone is 1 throughout the tuning.
                if (const auto* boosted = dynamic_cast<const LevelBoostedAttribute*>(attribute))
                {
                    // At level 0 the bound is 1 and not 0, so that the first milestone is allowed;
                    // at level 7 the bound is 7.
                    EXPECT_LE(boosted->previousBoostLevel(), std::max(attribute->level(), 1));
                }
            }
        }
    }

    static void ExpectBoostersToEndInTime()
    {
        for (const TimedBooster* booster : Runtime::Service<BoosterCatalog>().All<TimedBooster>())
        {
            SCOPED_TRACE(booster->name());
            // Whatever moments the save held, a booster may end no further ahead than its longest
            // duration, counted from now.
            EXPECT_LE(booster->boosterTimeEnd() - DateTime::Now(), TimeSpan::FromMinutes(booster->minutesMax()));
            EXPECT_LE(booster->progress(), 1);
        }
    }

    static void ExpectSaneBalances()
    {
        for (const currency balance : {bank().coins(), bank().superCash(), bank().researchPoints()})
        {
            // Infinity would pass the comparison with zero, so finiteness needs a check of its
            // own.
            EXPECT_TRUE(std::isfinite(balance.value())) << balance.value();
            EXPECT_GE(balance.value(), 0);
        }
    }

    // What the game wrote on leaving reads back whole, and says that the player left just now.
    void ExpectASoundSaveOnDisk() const
    {
        const Json save = Json::Parse(Files::Read(savePath()).value(), "save");
        EXPECT_NO_THROW(SaveFormat::Check(save));
        // The comparison is exact, so nothing may advance the clock between Quit and this check.
        EXPECT_EQ(SaveFormat::FromBinary(save["_exitTime"].AsInt64()), clock.localNow());
        // No maximum level in the tuning is above 150.
        std::vector<int> levels;
        // The file is parsed a second time because CollectEvery walks a Node and not a Json.
        CollectEvery(Node::parse(Files::Read(savePath()).value()), "level", levels);
        EXPECT_THAT(levels, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(150))));
    }
};

TEST_F(AbsurdSaveTest, ASaveWithAbsurdValuesStillPlaysAndIsKeptInBounds)
{
    // A real save to start from, of a player who left a while ago.
    Start();
    // With every place bought, the edits by name have the most places to reach, and the number of
    // holders counted next becomes the ceiling for the edited saves at the first airport.
    BuyEveryPlace();
    const std::size_t everyPlace = InPlay<AttributesHolder>().size();
    Quit();
    clock.Advance(1h);
    const Node real = Node::parse(Files::Read(savePath()).value());

    const std::pair<const char*, std::function<void(Node&)>> saves[] = {
        {"every level negative", [](Node& save) { SetEvery(save, "level", -1); }},
        {"every level the lowest", [](Node& save) { SetEvery(save, "level", INT_MIN); }},
        {"every level the highest", [](Node& save) { SetEvery(save, "level", INT_MAX); }},
        {"every count the highest",
         [](Node& save) {
             SetEvery(save, "count", INT_MAX);
             // This is finite but close to the largest double, about 1.8e308, so merely doubling
             // it overflows to infinity. The balances are among the values it reaches.
             SetEvery(save, "_value", 1e308);
             // Assigned by path, so both indices are set even if the real save lacks them.
             save["tutorialState"]["actIndex"] = INT_MAX;
             save["tutorialState"]["sceneIndex"] = INT_MAX;
         }},
        {"every count negative",
         [](Node& save) {
             SetEvery(save, "count", INT_MIN);
             SetEvery(save, "_value", -1e308);
             save["tutorialState"]["actIndex"] = -1;
             save["tutorialState"]["sceneIndex"] = INT_MIN;
         }},
        {"a thousand of every place", MultiplyEveryPlace},
        {"the largest balances", [](Node& save) { SetEveryBalance(save, std::numeric_limits<double>::max()); }},
        {"balances far below zero", [](Node& save) { SetEveryBalance(save, -std::numeric_limits<double>::max()); }},
        {"left at the start of the calendar",
         [](Node& save) { SetEveryMoment(save, SaveFormat::ToBinary(Moment(1, 1, 2))); }},
        {"left in the last year of the calendar",
         [](Node& save) { SetEveryMoment(save, SaveFormat::ToBinary(Moment(9999, 12, 31))); }},
        {"the highest moment", [](Node& save) { SetEveryMoment(save, std::numeric_limits<std::int64_t>::max()); }},
        {"the lowest moment", [](Node& save) { SetEveryMoment(save, std::numeric_limits<std::int64_t>::min()); }},
        {"a moment in local ticks", [](Node& save) { SetEveryMoment(save, 1); }},
    };
    for (const auto& [name, edit] : saves)
    {
        SCOPED_TRACE(name);
        // Each case edits its own copy of the real save, so neither an earlier edit nor what the
        // game wrote in an earlier round carries over.
        Node save = real;
        edit(save);
        Files::WriteAtomically(savePath(), save.dump(4));

        Start();
        // A failure here ends the whole test and skips the remaining saves, since the checks below
        // need a running airport.
        ASSERT_TRUE(ReachPlay());
        RunFor(15s);
        EXPECT_EQ(core().lifecycle.state(), LifecycleManager::State::Play);
        EXPECT_TRUE(std::isfinite(Engine::timeScale()));
        EXPECT_LE(Engine::timeScale(), 10);
        ExpectEveryLevelInRange(everyPlace);
        ExpectSaneBalances();
        ExpectBoostersToEndInTime();
        Quit();
        ExpectASoundSaveOnDisk();
        // Read after Quit, so errors logged while loading, playing or saving all count against the
        // case named in the trace.
        EXPECT_THAT(log.Take(LogLevel::Error), IsEmpty());
        EXPECT_THAT(log.Take(LogLevel::Exception), IsEmpty());
    }
}

} // namespace
} // namespace Nimbo::Content
