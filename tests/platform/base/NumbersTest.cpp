/*
 * Tests the edges of number casts, dates, seeded random ranges and rotations, where results must
 * saturate, replay or keep to one convention.
 */
#include "platform/base/DateTime.h"
#include "platform/base/RandomSource.h"

#include <gtest/gtest.h>
#include <set>

namespace Nimbo {
namespace {

TEST(NumbersTest, CastsSaturate)
{
    // Fractions are cut towards zero, 2147483648 is one above the greatest int, and NaN becomes 0.
    EXPECT_EQ(SaturatingCast<int>(-2.9f), -2);
    EXPECT_EQ(SaturatingCast<int>(2147483648.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
}

TEST(DateTimeTest, CountsTicksFromYearOneAndStaysInRange)
{
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    // One day leads to the leap day, and 3661 s are 1 h, 1 min and 1 s.
    EXPECT_EQ(DateTime::FromDate(2028, 2, 28).AddSeconds(86400 + 3661).ToString(), "2028-02-29T01:01:01");
    EXPECT_EQ(DateTime().AddSeconds(1e300).ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime::FromDate(2030, 1, 1).AddSeconds(-1e300), DateTime());
}

TEST(RandomSourceTest, ASeedReplaysAndRangesExcludeTheirEnd)
{
    RandomSource first(5);
    RandomSource second(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        const int value = first.Range(-1, 3);
        ASSERT_EQ(value, second.Range(-1, 3));
        seen.insert(value);
    }
    // 3 is left out as the end of the range, while an empty range such as 4 to 4 gives its start.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(MathTest, RotationsAgreeOnWhichWayIsWhich)
{
    // A positive yaw turns right and a positive pitch looks down.
    EXPECT_LT(glm::distance(Yaw(90) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler(35, -120, 10)), Vec3(35, -120, 10)), 1e-3f);
    // Straight up and down are included because there the direction is parallel to the up axis,
    // which alone cannot settle the roll.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp})
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
}

} // namespace
} // namespace Nimbo
