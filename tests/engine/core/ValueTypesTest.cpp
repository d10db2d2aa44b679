/*
 * Pins down the arithmetic of the value types and the demand cycle built on them. Currency is a
 * floored double with a type tag that saturates at the largest double, while resource is a
 * fixed-point number with 10000 raw steps to the unit. Property pairs a current amount with a
 * target, and PropertyCarrier turns that pair into the next demand, a pull until the property is
 * empty and then a push up to the target. The money display test uses the engine fixture because
 * it changes the environment's culture.
 */
#include "engine/core/Currency.h"
#include "engine/core/PropertyCarrier.h"
#include "platform/base/Environment.h"
#include "tests/engine/EngineTest.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace NimboEngine {
namespace {

TEST(Currency, EveryResultIsRoundedDownAndKeepsTheLeftType)
{
    const currency cash(3, CurrencyType::SuperCash);
    EXPECT_EQ(currency(2.9), 2);
    EXPECT_EQ(currency(-0.5), -1);
    // Rounding follows each step, not the whole expression: 3 * 1.5 is 4.5, cut to 4, and doubled
    // gives 8 instead of 9. Rounding is towards minus infinity, so -1.5 below becomes -2.
    EXPECT_EQ(cash * 1.5f * 2, currency(8, CurrencyType::SuperCash));
    EXPECT_EQ(-cash / 2, currency(-2, CurrencyType::SuperCash));
    EXPECT_EQ(currency::Lerp(10, 15, 0.5f), 12);
    EXPECT_EQ(currency::Lerp(10, 15, 2), 15);
    EXPECT_EQ(currency::GetProgress(1, 4), 0.25f);
    EXPECT_EQ(currency::GetProgress(9, 4), 1);
    // An empty goal counts as reached, which keeps 0 / 0 from yielding NaN.
    EXPECT_EQ(currency::GetProgress(0, 0), 1);
}

TEST(Currency, TypesCannotBeMixedInSumsButCanBeCompared)
{
    const currency coins(5);
    const currency cash(5, CurrencyType::SuperCash);
    EXPECT_THAT([&] { return coins + cash; }, testing::ThrowsMessage<std::exception>("Currencies of different types!"));
    EXPECT_THROW(currency::Lerp(coins, cash, 0), std::invalid_argument);
    // Ordering looks at the amount alone, 5 against 6, while == and != also look at the type.
    // Equals ignores the type.
    EXPECT_TRUE(coins < cash + 1);
    EXPECT_TRUE(coins != cash);
    EXPECT_TRUE(coins.Equals(cash));
    // The amounts tie, and on a tie both Max and Min return their second argument.
    EXPECT_EQ(currency::Max(coins, cash), cash);
    EXPECT_EQ(currency::Min(coins, cash), cash);
}

TEST(Currency, WhatOverflowsStopsAtTheLargestAmountAndNothingBecomesNaN)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const currency most(kMax);
    const currency cash(kMax, CurrencyType::SuperCash);
    // Results beyond the range are clamped to the largest double of their sign, and NaN becomes 0.
    // The two Lerp cases span twice the largest double: a clamped distance would put the halfway
    // point at -kMax / 2 rather than 0, and an infinite one would put it at kMax.
    const std::tuple<const char*, std::function<currency()>, double> cases[] = {
        {"a sum", [&] { return most + most; }, kMax},
        {"a sum below zero", [&] { return -most - most; }, -kMax},
        {"a sum that is added to", [&] { return most + currency(kMax / 2) + kMax / 2; }, kMax},
        {"a boost", [&] { return most * 1.5f * 2; }, kMax},
        {"a product of amounts", [&] { return most * most; }, kMax},
        {"a halving undone twice", [&] { return most / 0.25; }, kMax},
        {"a division by no amount", [] { return currency(5) / currency(0); }, kMax},
        {"nothing divided by nothing", [] { return currency(0) / currency(0); }, 0},
        {"nothing boosted without end", [] { return currency(0) * kInfinity; }, 0},
        {"an infinite amount", [] { return currency(kInfinity); }, kMax},
        {"no number", [] { return currency(std::nan("")); }, 0},
        {"the limit less itself", [&] { return most - most; }, 0},
        {"a count towards the limit", [&] { return currency::Lerp(-most, most, 1); }, kMax},
        {"half of the way across", [&] { return currency::Lerp(-most, most, 0.5f); }, 0},
    };
    for (const auto& [name, operation, expected] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(operation().value(), expected);
    }
    EXPECT_EQ(cash * 10, currency(kMax, CurrencyType::SuperCash)) << "the type stays";
    EXPECT_EQ((most + most).ToString(), "179.77 YZ");

    // The shares of the largest payout, as the flying coins split it, are numbers that add up to it.
    currency rest = most + most;
    const currency share = rest / 6;
    for (int coin = 1; coin < 6; ++coin)
        rest -= share;
    // Both parts are divided by kMax before they are added, as a sum this close to the limit could
    // round up to infinity.
    EXPECT_NEAR(rest.value() / kMax + 5 * (share.value() / kMax), 1, 1e-15);
}

TEST_F(EngineTest, MoneyIsShownInShortForm)
{
    // Values are rounded to five digits first and then to the decimals of the format. So 1234950
    // becomes 1.2350 M and then 1.24 M, while 1234949 becomes 1.2349 M and then 1.23 M. The suffix
    // follows the first rounding: 999999 turns into 1 M.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-999, "-999"},
        {1000, "1 K"},
        {1234, "1.23 K"},
        {1005, "1.01 K"},
        {12345, "12.35 K"},
        {100000, "100 K"},
        {999500, "999.5 K"},
        {999999, "1 M"},
        {1234950, "1.24 M"},
        {1234949, "1.23 M"},
        {-1500, "-1.5 K"},
        {1e9, "1 B"},
        {1e12, "1 T"},
        {1e15, "1 AA"},
        {1e18, "1 AB"},
        {1e23, "100 AC"},
        // Past 15 digits the sixth is read from the whole number, not from a rounded one.
        {1.23454999999999983616e20, "123.45 AB"},
        {9.99994999999999901696e20, "999.99 AB"},
        {1.23455e20, "123.46 AB"},
        {1e27, "1 BB"},
        {std::numeric_limits<double>::max(), "179.77 YZ"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(currency(value).ToString(), text);
    EXPECT_EQ(currency(1234).ToString("###.#"), "1.2 K");
    // Five digits hold 999.95 K exactly, so the suffix stays K, and the shorter format then rounds
    // the number up to 1000.
    EXPECT_EQ(currency(999950).ToString("###.#"), "1000 K");

    // Comes last, since the expectations above need the point as separator.
    Environment::current().SetCulture({.decimalSeparator = ","});
    EXPECT_EQ(currency(1500).ToString(), "1,5 K");
}

TEST(Resource, RoundsUpAtTheFifthDecimalAndTruncatesElsewhere)
{
    EXPECT_EQ(resource(0.5).raw(), 5000);
    // A nonzero fifth decimal lifts the raw value by one step, but 0.000009 has a zero there and
    // is dropped. Products, as below, are truncated instead.
    EXPECT_EQ(resource(0.00001).raw(), 1);
    EXPECT_EQ(resource(0.000009).raw(), 0);
    EXPECT_EQ(resource(2.0f).raw(), 20000);
    EXPECT_EQ((resource(7) / 2).raw(), 35000);
    EXPECT_EQ((resource::FromRaw(1) * resource::FromRaw(1)).raw(), 0);
    EXPECT_EQ(resource::FromRaw(19999).intValue(), 1);
    EXPECT_EQ(resource::FromRaw(-15000).intValue(), -1);
    EXPECT_EQ(resource::MaxValue.raw(), 9223372036854770000);
}

TEST(Resource, HugeValuesSaturate)
{
    EXPECT_EQ(resource::MaxValue.intValue(), std::numeric_limits<int>::max());
    EXPECT_GT(resource(std::numeric_limits<double>::infinity()), resource(1e13));
    EXPECT_LT(resource(-1e300), resource(-1e13));
    // Unlike currency, which saturates when divided by zero, resource throws.
    EXPECT_THROW(resource(1) / resource::zero, std::domain_error);
}

TEST(Resource, OnlyTheExactEndsReadAsNoProgressAndComplete)
{
    EXPECT_EQ(resource::Progress(0, 0, 10), 0);
    // The true share is 0.00001, lifted to the smallest step so that a start is visible. At the
    // other end 0.99999 is cut to 0.9999, so 1 is kept for real completion. The ends may also run
    // downwards, as in the next line.
    EXPECT_EQ(resource::Progress(resource::FromRaw(1), 0, 10), 0.0001f);
    EXPECT_EQ(resource::Progress(2, 10, 0), 0.8f);
    EXPECT_EQ(resource::Progress(resource::FromRaw(99999), 0, 10), 0.9999f);
    EXPECT_EQ(resource::Progress(10, 0, 10), 1);
    EXPECT_EQ(resource::Progress(3, 5, 5), 1);
    EXPECT_EQ(Property(0, 0, kCargo).progress(), 1);
}

TEST(Property, WhatArrivedIsTakenOffBeforeTheCarrierIsFilledOnce)
{
    PropertyCarrier carrier({Property(5, 8, kCargo)});
    Property& cargo = *carrier.GetProperty(kCargo);
    const auto demand = [&] { return carrier.GetDemand(kCargo) ? carrier.GetDemand(kCargo)->ToString() : "none"; };

    EXPECT_EQ(demand(), "Pull Cargo, target 5");
    cargo.PullResources(2.5);
    // 2.5 are left, and the demand rounds up to 3 so that the fraction is fetched too.
    EXPECT_EQ(demand(), "Pull Cargo, target 3");
    EXPECT_EQ(cargo.nextValue(), 2);
    EXPECT_EQ(cargo.PullResources(9), resource(2.5));
    EXPECT_EQ(demand(), "Push Cargo, target 8");

    cargo.PushResources(2.5);
    EXPECT_EQ(demand(), "Push Cargo, target 6");
    EXPECT_EQ(cargo.ToString(), "Cargo property, 2/8, cycle completed: False");
    EXPECT_EQ(cargo.nextValue(), 3);
    EXPECT_EQ(cargo.PushResources(10), resource(5.5));
    EXPECT_EQ(demand(), "none");
    EXPECT_TRUE(carrier.IsCompleted());

    // Even a pull of nothing ends the completed state.
    cargo.PullResources(0);
    EXPECT_FALSE(carrier.IsCompleted());
}

TEST(Property, OneThatIsNotPullableIsOnlyEverFilled)
{
    // Both properties share one type, and the lookup finds the later one: the pull of 1 fails, and
    // the demand is 8 - 5 = 3.
    PropertyCarrier carrier({Property(1, 2, kCargo), Property(5, 8, kCargo, false)});
    EXPECT_EQ(carrier.GetProperty(kCargo)->PullResources(1), resource::zero);
    EXPECT_EQ(carrier.GetDemand(kCargo), (PropertyDemand{kCargo, 3, kPush}));
    EXPECT_EQ(carrier.GetDemand({"Other"}), std::nullopt);
    EXPECT_THROW(carrier.GetProperty(2), std::out_of_range);
}

TEST(Property, OnlyANewPropertyHasItsTargetCut)
{
    const Property cut(3, std::numeric_limits<int>::max(), kCargo);
    EXPECT_EQ(cut.targetValue(), 2147483);
    // Giving an existing property a new target skips the cut: 3'000'000 is above the limit just
    // shown, and 3 of it are already there.
    EXPECT_EQ(Property(cut, 3'000'000).remainingValue(), 2'999'997);
}

} // namespace
} // namespace NimboEngine
