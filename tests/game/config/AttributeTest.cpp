/*
 * Checks how an attribute turns its JSON curve and its level into a value, a price and a text.
 * Most tests read a curve, move its level by upgrading or restoring, and compare the results with
 * numbers worked out by hand. Others go through a section config, where a Profit also follows the
 * milestones of a level booster. The last one places two holders on one config asset and checks
 * that their upgrades stay apart.
 */
#include "game/config/ChildConfigs.h"
#include "game/config/SectionConfigs.h"
#include "game/model/AttributesHolder.h"
#include "tests/support/TuningTest.h"

#include <climits>

namespace Nimbo {
namespace {

class AttributeTest : public TuningTest
{
protected:
    // Boosters named in the text must have been loaded into the fixture's boosters before this
    // call.
    ScalableAttribute Read(std::string_view text) const { return {Parse(text), boosters}; }

    template <class Kind>
    std::string Display(std::string_view text) const
    {
        ScalableAttribute attribute = Read(text);
        const Kind exposed(attribute);
        return exposed.valueDisplay() + " | " + exposed.upgradeGainDisplay();
    }

    // A curve with a base other than 0 starts at level 1, so level 3 has two steps: 10 x 1.1 x 1.1
    // = 12.1.
    static constexpr std::string_view kExponential = R"({"base": 10, "grow": 10, "cost": 100, "costIncrease": 15})";
    // The value grows by addition but the price compounds: 50 x 1.1 x 1.1 = 60.5, floored to 60 at
    // level 3.
    static constexpr std::string_view kLinear = R"({"base": 2, "add": 0.5, "cost": 50, "costIncrease": 10})";
    // With base 0 the start is level 0, so level and value are the same number. The price doubles
    // with each level, 50 x 2 x 2 x 2 = 400 at level 3.
    static constexpr std::string_view kCount = R"({"base": 0, "add": 1, "cost": 50, "costIncrease": 100})";
};

TEST_F(AttributeTest, UpgradingAndRestoringReachTheSameValueAndPrice)
{
    const struct
    {
        std::string_view curve;
        int upgrades;
        int level;
        double value;
        // The price of the next upgrade from this level, floored. 100 x 1.15 falls just below 115
        // in floating point, hence 114 in the second case.
        double price;
    } cases[] = {{kExponential, 0, 1, 10, 100}, {kExponential, 1, 2, 11, 114}, {kExponential, 2, 3, 12.1, 132},
                 {kLinear, 1, 2, 2.5, 55},      {kLinear, 2, 3, 3, 60},        {kCount, 0, 0, 0, 50},
                 {kCount, 3, 3, 3, 400}};
    for (const auto& [curve, upgrades, level, value, price] : cases)
    {
        SCOPED_TRACE(testing::Message() << curve << " at level " << level);
        ScalableAttribute upgraded = Read(curve);
        for (int i = 0; i < upgrades; ++i)
            upgraded.Upgrade();
        ScalableAttribute restored = Read(curve);
        restored.Restore({level});
        for (const ScalableAttribute& attribute : {upgraded, restored})
        {
            EXPECT_EQ(attribute.upgradeLevel(), level);
            EXPECT_NEAR(attribute.value(), value, 1e-9);
            EXPECT_EQ(attribute.nextUpgradeCost().value(), price);
        }
    }
}

// Base 0 starts at level 0, so three upgrades reach the maximum of 3 and the fourth returns false.
// The next gain is still reported there, though no upgrade can bring it.
TEST_F(AttributeTest, ALevelNeverLeavesItsRange)
{
    ScalableAttribute attribute = Read(R"({"base": 0, "add": 0.1, "maxLevel": 3})");
    EXPECT_FALSE(attribute.SetLevel(-1));
    EXPECT_FALSE(attribute.SetLevel(4));
    for (const bool moves : {true, true, true, false})
        EXPECT_EQ(attribute.Upgrade(), moves);
    EXPECT_EQ(attribute.value(), 0.3) << "linear steps do not drift";
    EXPECT_NEAR(attribute.nextUpgradeGain(), 0.1, 1e-9);
}

// The lower bound is the curve's own start, 1 or 0 for base 0; the upper one is maxLevel, or 100
// for these curves that set none.
TEST_F(AttributeTest, ASavedLevelOutOfRangeIsBroughtIntoItAndSoIsItsMilestone)
{
    const struct
    {
        std::string_view curve;
        int saved, level;
    } cases[] = {{kExponential, -1, 1},
                 {kExponential, INT_MIN, 1},
                 {kExponential, INT_MAX, 100},
                 {kCount, -1, 0},
                 {kLinear, 0, 1},
                 {R"({"base": 0, "add": 1, "maxLevel": 3})", 4, 3}};
    for (const auto& [curve, saved, level] : cases)
    {
        ScalableAttribute attribute = Read(curve);
        attribute.Restore({saved});
        EXPECT_EQ(attribute.upgradeLevel(), level) << curve << " saved at " << saved;
    }

    boosters.Load(Parse(R"({"Milestones": {"kind": "Level"}})"));
    auto& config = MakeConfig<GatewaySectionConfig>(R"({"capacity": 1, "standCount": 1, "levelBooster": "Milestones",
        "profit": {"base": 100, "add": 100, "maxLevel": 20, "boosters": ["Milestones"]}})");
    Profit& profit = config.profit();
    profit.Restore({INT_MAX});
    EXPECT_EQ(profit.level(), 20);
    EXPECT_EQ(profit.levelBoost(), 1.1f) << "the milestone of level 10, not the last one";
    // Level 20 is worth 100 + 19 x 100 = 2000, times 1.1. A milestone taken from the saved number
    // instead of the corrected level would give a larger boost.
    EXPECT_NEAR(profit.value(), 2200, 0.01);
}

// Without an add the price compounds per index: 500 x 3 x 3 = 4500. With an add the amounts follow
// 50 x 100 x index, so index 0 costs nothing, although nextUpgradeCost is 50 for the same curve at
// level 0.
TEST_F(AttributeTest, PricesPerIndexFollowTheAttributesOwnScaling)
{
    EXPECT_EQ(Read(R"({"base": 0, "cost": 500, "costIncrease": 200})").GetUpgradeCostAtLevel(2).value(), 4500);
    EXPECT_EQ(Read(kCount).GetUpgradeCostAtLevel(0).value(), 0);
    EXPECT_EQ(Read(kCount).GetUpgradeCostAtLevel(2).value(), 10'000);
}

TEST_F(AttributeTest, ABoosterTakesEffectAtOnceAndEachProductOfAPriceIsFloored)
{
    boosters.Load(Parse(R"({"Plus": {"kind": "Attribute", "boost": {"base": 0, "add": 0.2}}})"));
    ScalableAttribute attribute = Read(R"({"base": 10, "grow": 10, "cost": {"superCash": 100}, "costIncrease": 15,
                                           "boosters": ["Plus"], "costBoosters": ["Plus"]})");
    attribute.Upgrade();
    // The booster goes from 0 to 0.2 after the attribute was built, and the attribute must pick
    // that up: 11 x 1.2 = 13.2. For the price, 100 x 1.15 is floored to 114 and 114 x 1.2 = 136.8
    // to 136; flooring only at the end would give 137 or more.
    boosters.Find<AttributeBooster>("Plus")->OnUpgrade();
    EXPECT_NEAR(attribute.value(), 13.2, 1e-9);
    EXPECT_EQ(attribute.nextUpgradeCost(), currency(136, CurrencyType::SuperCash));
}

// Power is held per second and shown per minute, speed is held in m/s and shown in km/h. Capacity
// rounds, so 7.5 and the next 8.4 both show as 8 and the gain is +0, while a count drops its
// fraction. A number too large for an int shows as the largest int.
TEST_F(AttributeTest, EachKindShowsItsOwnUnit)
{
    EXPECT_EQ(Display<Power>(R"({"base": 0.5, "add": 0.25})"), "30.00/min | +15.00/min");
    EXPECT_EQ(Display<Speed>(R"({"base": 10, "grow": 10})"), "36.00 km/h | +3.60 km/h");
    EXPECT_EQ(Display<Delay>(R"({"base": 4, "add": -0.5})"), "4.00s | -0.50s");
    EXPECT_EQ(Display<Capacity>(R"({"base": 7.5, "add": 0.9})"), "8 | +0");
    EXPECT_EQ(Display<CountAttribute>("6.5"), "6 | ");
    EXPECT_EQ(Display<Level>("1e30"), "2147483647 | ");
}

// Level 17 lies between the milestones 10 and 25, so progress is (17 - 10) / (25 - 10). The value
// is 17 x 100 x 1.1 = 1870.
TEST_F(AttributeTest, AProfitIsShownOnItsWayToTheNextMilestone)
{
    boosters.Load(Parse(R"({"Milestones": {"kind": "Level"}})"));
    auto& config = MakeConfig<GatewaySectionConfig>(R"({"capacity": 1, "standCount": 1, "levelBooster": "Milestones",
        "profit": {"base": 100, "add": 100, "maxLevel": 200, "boosters": ["Milestones"]}})");
    Profit& profit = config.profit();
    while (profit.level() < 17)
        profit.Upgrade();
    EXPECT_EQ(profit.maxLevelDisplay(), "25");
    EXPECT_FLOAT_EQ(profit.levelProgress(), 7.0f / 15);
    EXPECT_EQ(profit.valueDisplay(), "1.87 K");

    // The levels go down as well as up, so a boost kept from a higher level would show. The last
    // entry has to lie past the last milestone, as the progress check after the loop uses the
    // level it leaves behind.
    const std::pair<int, double> boostAtLevel[] = {{30, 1.25}, {9, 1}, {10, 1.1f}, {100, 2}, {150, 2}};
    for (const auto& [level, boost] : boostAtLevel)
    {
        profit.Restore({level});
        EXPECT_EQ(profit.levelBoost(), boost) << level;
    }
    EXPECT_EQ(profit.levelProgress(), 1) << "past the last milestone";

    config.Reset();
    EXPECT_EQ(profit.value(), 100);
}

// With no milestones to aim at, progress is measured against maxLevel: level 1 of 4 is 0.25. The
// boost stays at the neutral 1.
TEST_F(AttributeTest, AProfitWithoutABoosterStillAnswers)
{
    ScalableAttribute attribute = Read(R"({"base": 1, "maxLevel": 4})");
    const Profit profit(attribute, nullptr);
    EXPECT_THAT(log.Take(LogLevel::Info), testing::ElementsAre("Created Profit without LevelBooster"));
    EXPECT_EQ(profit.levelBoostDisplay(), "x 1.00");
    EXPECT_EQ(profit.levelProgress(), 0.25f);
}

// A holder that works on its own copy of the config and notes in story which kind was upgraded.
class Desk final : public AttributesHolder
{
public:
    explicit Desk(const GatewayConfig& asset) : _config(asset) {}

    std::string story;

private:
    void OnConfigure() override
    {
        // OnConfigure runs again after each enable, so the reset makes every round begin at the
        // base values.
        _config.Reset();
        AttributesHolder::OnConfigure();
    }
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}
    IAttributesExposer* GetAttributesExposer() override { return &_config; }
    void OnAttributeUpgrade(ExposedAttribute& attribute) override { story += attribute.kindName(); }

    GatewayConfig _config;
};

// A listener left over from the first enable would write "Power" into the story twice. The
// neighbour and the asset still have power 1 because each desk upgrades only its copy.
TEST_F(AttributeTest, EachDeskHearsOfItsOwnUpgradesOnceAlsoAfterBeingEnabledAgain)
{
    auto& asset = MakeConfig<GatewayConfig>(R"({"power": {"base": 1, "add": 1}, "queueSize": 3, "automationCost": 0})");
    auto& desk = AddObject().Add<Desk>(asset);
    auto& neighbour = AddObject().Add<Desk>(asset);
    desk.onAttributeUpgraded.Add([&] { desk.story += " announced"; });
    Step();
    desk.SetControllerActive(false);
    EXPECT_EQ(desk.GetAttribute<Power>(), nullptr);
    desk.SetControllerActive(true);
    // The attributes are gone while the desk is disabled and come back when it is configured,
    // which takes a frame.
    Step();

    desk.GetAttribute<Power>()->Upgrade();
    EXPECT_EQ(desk.story, "Power announced");
    EXPECT_EQ(desk.GetAttributes().size(), 2U);
    EXPECT_EQ(desk.GetAttribute<Power>()->power(), 2);
    EXPECT_EQ(neighbour.GetAttribute<Power>()->power(), 1);
    EXPECT_EQ(asset.power().power(), 1);
}

} // namespace
} // namespace Nimbo
