/*
 * Exercises boosters and the attributes multiplied by them, both built from JSON, while a test
 * clock moves time by hand. A booster changes through an upgrade, a reset or a restored state, and
 * a timed one also by running out. An attribute is read as its base times the boosts of the
 * boosters it names.
 */
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

class BoosterTest : public TuningTest
{
protected:
    BoosterTest()
    {
        // Carts gives 1 + 0.1 per level bought. Rush starts at a boost of 2 for 50 minutes, and
        // each further level adds 1 to the boost and 10 minutes.
        boosters.Load(Parse(R"({
            "Carts": {"kind": "Attribute", "boost": {"base": 0, "add": 0.1, "maxLevel": 2}},
            "Rush": {"kind": "TimedSpeedUp", "boost": {"base": 2, "add": 1}, "minutes": {"base": 50, "add": 10}}})"));
    }

    AttributeBooster& carts() { return *boosters.Find<AttributeBooster>("Carts"); }
    TimedBooster& rush() { return *boosters.Find<TimedBooster>("Rush"); }
    double minutesLeft() { return (rush().boosterTimeEnd() - DateTime::Now()).totalMinutes(); }
};

TEST_F(BoosterTest, ABoughtBoosterStopsAtItsMaximumAndSurvivesASave)
{
    EXPECT_FALSE(carts().active());
    EXPECT_EQ(carts().boost(), 1);
    int upgrades = 0;
    carts().onUpgrade.Add([&] { ++upgrades; });
    // The third upgrade is beyond maxLevel, so it must neither raise the boost nor fire onUpgrade.
    for (int i = 0; i < 3; ++i)
        carts().OnUpgrade();
    EXPECT_EQ(upgrades, 2);

    AttributeBoosterState state;
    carts().Persist(state);
    carts().Reset();
    carts().Restore(state);
    EXPECT_DOUBLE_EQ(carts().boost(), 1.2);
}

TEST_F(BoosterTest, ActivationsAddUpToTheCapAndAreRefusedWithinAMinuteOfIt)
{
    int activations = 0;
    rush().onUpgrade.Add([&] { ++activations; });
    for (int i = 0; i < 10; ++i)
        rush().OnUpgrade();
    // Seven activations make 350 minutes, the eighth is cut from 400 to 360, and the last two are
    // refused.
    EXPECT_EQ(activations, 8);
    EXPECT_EQ(minutesLeft(), 360);

    // 359.5 minutes left is still within a minute of the cap; after 31 more seconds it is not.
    clock.Advance(30s);
    EXPECT_FALSE(rush().CanUpgrade());
    clock.Advance(31s);
    EXPECT_TRUE(rush().CanUpgrade());
}

TEST_F(BoosterTest, ATimedBoosterRunsOnWhileTheGameIsClosedAndStartsAfreshOnceOver)
{
    rush().OnUpgrade();
    TimedBoosterState state;
    rush().Persist(state);
    rush().Reset();
    EXPECT_EQ(rush().boost(), 1);

    clock.Advance(14min);
    rush().Restore(state);
    EXPECT_EQ(rush().boost(), 2);
    // Progress is the time left over the 360-minute cap: 50 - 14 = 36, and 36 / 360 = 0.1.
    EXPECT_FLOAT_EQ(rush().progress(), 0.1f);
    EXPECT_EQ(rush().timeLeftDisplayShort(), "36m 0s");

    clock.Advance(2h);
    EXPECT_EQ(rush().boost(), 1);
    EXPECT_EQ(rush().progress(), 0);
    // Level 3 gives 2 + 2 * 1 = 4 for 50 + 2 * 10 = 70 minutes, counted from now and not from the
    // end that has passed.
    rush().OnUpgradeToLevel(3);
    EXPECT_EQ(rush().boost(), 4);
    EXPECT_EQ(minutesLeft(), 70);
}

// Values are remembered between changes, and each kind of change must still show at once.
TEST_F(BoosterTest, AnAttributeFollowsItsBoostersAtOnceWhateverChangesThem)
{
    // Loading adds to the boosters from the constructor, so Carts and Rush can be named here.
    boosters.Load(Parse(R"({
        "Milestones": {"kind": "Level", "milestones": [{"level": 1, "boost": 1}, {"level": 10, "boost": 2}]},
        "Shifts": {"kind": "Attribute", "boost": {"base": 0, "add": 1, "boosters": ["Rush"]}}})"));
    auto& milestones = *boosters.Find<LevelBooster>("Milestones");
    auto& shifts = *boosters.Find<AttributeBooster>("Shifts");
    const ScalableAttribute steady(Parse(R"({"base": 10, "boosters": ["Carts", "Milestones"]})"), boosters);
    const ScalableAttribute rushed(Parse(R"({"base": 10, "boosters": ["Rush"]})"), boosters);
    const ScalableAttribute shifted(Parse(R"({"base": 10, "boosters": ["Shifts"]})"), boosters);
    EXPECT_FALSE(steady.followsClock());
    EXPECT_TRUE(rushed.followsClock());
    // Shifts has no time limit of its own; it follows the clock only through Rush.
    EXPECT_TRUE(shifted.followsClock());

    const auto values = [&] { return std::array{steady.value(), rushed.value(), shifted.value()}; };
    EXPECT_THAT(values(), testing::ElementsAre(10, 10, 10));
    carts().OnUpgrade();
    shifts.OnUpgrade();
    EXPECT_THAT(values(), testing::ElementsAre(11, 10, 20));
    milestones.Restore(ScalableAttributeState{.level = 10});
    // 10 * 1.1 * 2 = 22: the boosts of different boosters multiply.
    EXPECT_THAT(values(), testing::ElementsAre(22, 10, 20));
    carts().Reset();
    EXPECT_THAT(values(), testing::ElementsAre(20, 10, 20));

    // A timed booster changes with the clock alone, also behind an attribute booster.
    rush().OnUpgrade();
    // Rush doubles the 1 that Shifts adds, so the last value is 10 * (1 + 1 * 2) = 30.
    EXPECT_THAT(values(), testing::ElementsAre(20, 20, 30));
    clock.Advance(2h);
    EXPECT_THAT(values(), testing::ElementsAre(20, 10, 20));
    milestones.Restore(ScalableAttributeState{.level = 1});
    EXPECT_THAT(values(), testing::ElementsAre(10, 10, 20));
}

TEST_F(BoosterTest, ABoosterCannotDependOnItselfOrTakeAnothersName)
{
    EXPECT_THROW(boosters.Load(Parse(R"({"Loop": {"kind": "Attribute", "boost": {"base": 1, "boosters": ["Loop"]}}})")),
                 JsonError);
    // The constructor already loaded a Carts, and a name may not be reused even for another kind.
    EXPECT_THROW(boosters.Load(Parse(R"({"Carts": {"kind": "Level"}})")), JsonError);
}

} // namespace
} // namespace Nimbo
