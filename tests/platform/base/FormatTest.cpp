/*
 * Tests the text made from numbers, decimals, time spans and translated templates. Most tests are
 * tables of a value, a pattern and the exact text expected. The decimal test has no table of
 * texts: it takes the formatter for binary numbers as its measure and asks for equal output.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

namespace Nimbo {
namespace {

using namespace std::chrono_literals;

TEST(FormatTest, NumbersFollowTheirPattern)
{
    // In binary 1.005 lies just below that decimal, so "1.01" shows that rounding works on the
    // decimal digits. Halves go up, as 2.5 does to 3, and a negative number that rounds to zero
    // loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.891, "N2", "1,234,567.89"},
        {1.005, "N2", "1.01"},
        {2.5, "N0", "3"},
        {-1234.5, "F1", "-1234.5"},
        {-0.001, "N2", "0.00"},
        {0, "N1", "0.0"},
        {999.96, "###.#", "1000"},
        {12.304, "###.##", "12.3"},
        {0.5, "###.#", ".5"},
        {1e-9, "0", "0"},
        {1e18, "#,0", "1,000,000,000,000,000,000"},
        {0.1, "", "0.1"},
        {std::numeric_limits<double>::infinity(), "N2", "Infinity"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text);
    EXPECT_EQ(FormatNumber(1234.5, "N2", Culture::ForLocale("de_DE.UTF-8")), "1.234,50");
}

// A decimal given as digits and a scale reads as the same number in binary does, rounding and padding included.
TEST(FormatTest, ADecimalReadsAsTheSameNumberInBinary)
{
    const Culture comma = Culture::ForLocale("fr_FR");
    for (const std::string_view pattern : {"###.##", "###.#", "0.000", "#,0", "N2", "F0", "00.#####", ""})
    {
        for (const int decimals : {0, 2, 3, 4})
        {
            // 9995 with 3 decimals is 9.995, which carries into a new digit under "N2" and reads
            // 10.00.
            for (const std::int64_t scaled : {1, 5, 9995, 10000, 12345, 12350, 99995, 99999, 100000, -12355, -4})
            {
                double power = 1;
                for (int i = 0; i < decimals; ++i)
                    power *= 10;
                const double value = static_cast<double>(scaled) / power;
                // Names the combination in a failure message, as the loops share the same two
                // checks.
                SCOPED_TRACE(testing::Message() << scaled << " e-" << decimals << " as " << pattern);
                EXPECT_EQ(FormatDecimal(scaled, decimals, pattern), FormatNumber(value, pattern));
                EXPECT_EQ(FormatDecimal(scaled, decimals, pattern, comma), FormatNumber(value, pattern, comma));
            }
        }
    }
}

TEST(FormatTest, TimeSpansShowTheirComponentsWithoutASign)
{
    // The hours are what is left after whole days, so 26 h show as 2.
    EXPECT_EQ(FormatTimeSpan(26h + 5min + 7s, "h'h 'm'm 's's'"), "2h 5m 7s");
    EXPECT_EQ(FormatTimeSpan(-65s, "mm\\:ss"), "01:05");
}

TEST(FormatTest, ABadPlaceholderInATranslationStaysVisible)
{
    EXPECT_EQ(FormatText("{1} {0:N2}/min {{x}} {2}", 1234.5, "Gate", 0.1f), "Gate 1,234.50/min {x} 0.1");
    // A placeholder without an argument, one without a number and a lone brace are all left as
    // written.
    EXPECT_EQ(FormatText("{0} {1} {x} {", 7), "7 {1} {x} {");
}

} // namespace
} // namespace Nimbo
