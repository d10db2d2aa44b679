/*
 * Turns numbers, time spans and text patterns into strings. A patterned number takes two steps:
 * ShapeOf reads the pattern into digit counts, then LayOut places a plain string of digits by
 * them, adding sign and separators. FormatNumber gets those digits from RoundedDigits and
 * FormatDecimal from integer arithmetic, and both pass an empty string for zero. FormatTextWith
 * finds the placeholders and hands each one's pattern to its FormatArgument, which picks the
 * formatter by the type it holds.
 */
#include "platform/base/Format.h"

#include "platform/base/Environment.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Nimbo {
namespace {

constexpr auto npos = std::string_view::npos;

std::optional<std::size_t> ParseCount(std::string_view text)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be digits: "", "-1", "1x" and a number too large for size_t all give
    // nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

struct NumberShape
{
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

NumberShape ShapeOf(std::string_view pattern)
{
    // The pattern must not be empty, which callers check first.
    if (pattern.front() == 'N' || pattern.front() == 'F')
    {
        // A missing or unreadable count means two decimals, so "N" equals "N2"; larger counts stop
        // at 15.
        const std::size_t decimals = std::min<std::size_t>(ParseCount(pattern.substr(1)).value_or(2), 15);
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = pattern.front() == 'N'};
    }
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction = point == npos ? "" : pattern.substr(point + 1);
    // "#,0.0#" gives at least one whole digit, one to two decimals, and grouping.
    return {.minWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
            .maxDecimals = fraction.size(),
            .grouped = whole.find(',') != npos};
}

// The digits of magnitude × 10^decimals, rounded half up, without leading zeros. Rounding the 15 reliable decimal
// digits rather than the binary value makes 1.005 round as it reads.
std::string RoundedDigits(double magnitude, std::size_t decimals)
{
    const std::string scientific = fmt::format("{:.14e}", magnitude);
    // The extra leading zero gives a carry somewhere to go: 9.99 at one decimal goes from "099" to
    // "100", which reads as 10.0.
    std::string digits = "0" + scientific.substr(0, 1) + scientific.substr(2, 14);
    // Counts the digits to keep, including the leading zero. For 1.005 at two decimals the
    // exponent is 0 and kept is 4: "01005" loses its last 5, carries into "0101" and ends as
    // "101".
    const int kept = std::stoi(scientific.substr(17)) + 2 + static_cast<int>(decimals);
    // The first significant digit lies beyond the one that decides rounding, so the result is
    // zero.
    if (kept < 1)
        return "";

    digits.resize(kept + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit)
    {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

// `digits` as RoundedDigits gives them.
std::string LayOut(std::string digits, bool negative, const NumberShape& shape, const Culture& culture)
{
    // Empty digits mean the value rounded to zero, which shows no minus: -0.001 in "0.00" gives
    // "0.00".
    std::string text = negative && !digits.empty() ? "-" : "";
    // Padding makes room for all decimals, so "5" in "0.00" becomes "005" and reads 0.05. Without
    // a 0 before the point, as in "###.#", 0.5 reads ".5".
    if (const std::size_t width = shape.minWholeDigits + shape.maxDecimals; digits.size() < width)
        digits.insert(0, width - digits.size(), '0');

    const std::size_t wholeDigits = digits.size() - shape.maxDecimals;
    for (std::size_t i = 0; i < wholeDigits; ++i)
    {
        // A separator goes wherever a multiple of three whole digits remains: 1234567 gets one
        // before the 2 and one before the 5.
        if (shape.grouped && i > 0 && (wholeDigits - i) % 3 == 0)
            text += culture.groupSeparator;
        text += digits[i];
    }
    // Only decimals beyond the required ones may go: 1.50 in "0.##" becomes 1.5.
    while (digits.size() > wholeDigits + shape.minDecimals && digits.back() == '0')
        digits.pop_back();
    if (digits.size() > wholeDigits)
        text += culture.decimalSeparator + digits.substr(wholeDigits);
    return text;
}

std::string Shortest(double value, const Culture& culture)
{
    std::string text = fmt::format("{}", value);
    if (const std::size_t point = text.find('.'); point != npos)
        text.replace(point, 1, culture.decimalSeparator);
    return text;
}

} // namespace

Culture Culture::ForLocale(std::string_view name)
{
    // "pl_PL.UTF-8" and "en-GB" are cut to "pl" and "en". The match is case-sensitive, and
    // languages in neither list get the default separators.
    const std::string_view language = name.substr(0, name.find_first_of("_-."));
    const auto isOneOf = [language](std::initializer_list<std::string_view> languages) {
        return std::ranges::find(languages, language) != languages.end();
    };
    // The group separator is a no-break space, which keeps a number on one line.
    if (isOneOf({"bg", "cs", "fi", "fr", "hu", "nb", "pl", "ru", "sk", "sv", "uk"}))
        return {",", "\u00A0"};
    if (isOneOf({"da", "de", "el", "es", "id", "it", "nl", "pt", "ro", "tr"}))
        return {",", "."};
    return {};
}

const Culture& Culture::current()
{
    static const Culture fallback;
    return Environment::exists() ? Environment::current().culture() : fallback;
}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture)
{
    // These must leave early, since RoundedDigits reads digits and exponent at fixed positions
    // that "nan" and "inf" lack.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (pattern.empty())
        return Shortest(value, culture);

    const NumberShape shape = ShapeOf(pattern);
    return LayOut(RoundedDigits(std::abs(value), shape.maxDecimals), value < 0, shape, culture);
}

std::string FormatDecimal(std::int64_t scaled, int decimals, std::string_view pattern, const Culture& culture)
{
    double power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    if (pattern.empty())
        return Shortest(static_cast<double>(scaled) / power, culture);

    const NumberShape shape = ShapeOf(pattern);
    const int shift = static_cast<int>(shape.maxDecimals) - decimals;
    // Negating as unsigned gives the right magnitude even for the smallest int64, which has no
    // positive counterpart.
    std::uint64_t digits = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    for (int i = 0; i < shift; ++i)
        digits *= 10;
    if (shift < 0)
    {
        std::uint64_t dropped = 1;
        for (int i = 0; i > shift; --i)
            dropped *= 10;
        // Adding half the divisor rounds halves up: 12345 with three decimals in "0.00" becomes
        // 12350 / 10 = 1235, shown as 12.35.
        digits = (digits + dropped / 2) / dropped;
    }
    return LayOut(digits == 0 ? std::string() : std::to_string(digits), scaled < 0, shape, culture);
}

std::string FormatTimeSpan(TimeSpan span, std::string_view pattern)
{
    constexpr std::string_view kLetters = "dhms";
    // The order must match kLetters, whose positions index this array.
    const int components[] = {span.days(), span.hours(), span.minutes(), span.seconds()};

    std::string text;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char letter = pattern[i];
        if (letter == '\'')
        {
            quoted = !quoted;
        }
        else if (letter == '\\' && i + 1 < pattern.size())
        {
            // Tested before the quoted state, so a backslash also escapes inside quotes, even a
            // quote itself. One at the very end falls through and is handled as an ordinary
            // character.
            text += pattern[++i];
        }
        else if (quoted || kLetters.find(letter) == npos)
        {
            text += letter;
        }
        else
        {
            // The length of the run of equal letters is the minimum width: 5 hours give "5" for
            // "h" and "05" for "hh". Hours leave out whole days, so 26 hours also show as "02".
            const std::size_t width = std::min(pattern.find_first_not_of(letter, i), pattern.size()) - i;
            text += fmt::format("{:0{}}", std::abs(components[kLetters.find(letter)]), width);
            i += width - 1;
        }
    }
    return text;
}

FormatArgument::FormatArgument(float number)
{
    // The shortest text that identifies the float, such as "0.1", is read back as the nearest
    // double.
    const std::string text = fmt::format("{}", number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    _value = widened;
}

std::string FormatArgument::Format(std::string_view pattern) const
{
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    // With a pattern, a whole number passes through double and its 15-digit rounding; without one,
    // every digit is kept.
    if (const auto* whole = std::get_if<std::int64_t>(&_value))
        return pattern.empty() ? std::to_string(*whole) : FormatNumber(static_cast<double>(*whole), pattern);
    if (const auto* span = std::get_if<TimeSpan>(&_value))
        return FormatTimeSpan(*span, pattern.empty() ? "hh:mm:ss" : pattern);
    return FormatNumber(std::get<double>(_value), pattern);
}

std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}"))
        {
            // Steps over the first brace here and over the second in the loop header.
            text += pattern[i++];
            continue;
        }
        if (const std::size_t close = rest.front() == '{' ? rest.find('}') : npos; close != npos)
        {
            const std::string_view placeholder = rest.substr(1, close - 1);
            const std::size_t colon = placeholder.find(':');
            // On a bad or too large index only the brace is copied below and scanning goes on
            // after it, so "{7}" with two arguments comes out unchanged.
            if (const auto index = ParseCount(placeholder.substr(0, colon)); index && *index < arguments.size())
            {
                // Inserted text is not scanned again, so braces within an argument stay as they
                // are.
                text += arguments[*index].Format(colon == npos ? "" : placeholder.substr(colon + 1));
                i += close;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace Nimbo
