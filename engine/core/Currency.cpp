#include "engine/core/Currency.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace NimboEngine {

namespace {

constexpr std::array<std::string_view, 5> kRealSymbols{"", "K", "M", "B", "T"};
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// How many suffixes share their first letter.
constexpr int NUM_CHAR_SWITCH = 4;

// A magnitude of digits x 10^(exponent - 4), with digits from 10000 to 99999.
struct FiveDigits
{
    int digits;
    int exponent;
};

// The first six digits of a whole magnitude as it is written out in full, and the exponent of the first.
struct SixDigits
{
    int digits;
    int exponent;
};

SixDigits SixLeadingDigits(double magnitude)
{
    // d.dddddddddddddde±x, written where it costs no allocation.
    std::array<char, 32> text{};
    const auto end = fmt::format_to_n(text.data(), text.size() - 1, "{:.14e}", magnitude).out;
    // Rounding to 15 digits can carry into the sixth and leave zeros behind it: 123454999999999983616 reads as
    // 1.23455e20. Only a carry that makes the sixth digit a 5 changes how five digits round, and then the magnitude is
    // written out in full, which is exact for whole numbers.
    if (magnitude >= 1e15 && text[6] == '5' &&
        std::all_of(text.data() + 7, text.data() + 16, [](char digit) { return digit == '0'; }))
    {
        std::array<char, 320> whole{};
        const auto wholeEnd = fmt::format_to_n(whole.data(), whole.size() - 1, "{:.0f}", magnitude).out;
        int sixDigits = 0;
        for (std::size_t i = 0; i < 6; ++i)
            sixDigits = 10 * sixDigits + (whole[i] - '0');
        return {sixDigits, static_cast<int>(wholeEnd - whole.data()) - 1};
    }
    int sixDigits = text[0] - '0';
    for (std::size_t i = 2; i < 7; ++i)
        sixDigits = 10 * sixDigits + (text[i] - '0');
    const char* sign = std::find(text.data(), end, 'e') + 1;
    int exponent = 0;
    std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
    return {sixDigits, exponent};
}

// Goes through decimal text, where a half is exactly a half.
FiveDigits RoundToFiveDigits(double magnitude)
{
    const auto [sixDigits, exponent] = SixLeadingDigits(magnitude);
    const int digits = (sixDigits + 5) / 10;
    return digits == 100'000 ? FiveDigits{10'000, exponent + 1} : FiveDigits{digits, exponent};
}

int PowerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

int CountDecimals(std::string_view format)
{
    const std::size_t point = format.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
}

} // namespace

CurrencyType currency::CheckTypes(currency a, currency b)
{
    if (a._type != b._type)
        throw std::invalid_argument("Currencies of different types!");
    return a._type;
}

currency currency::Lerp(currency a, currency b, float t)
{
    const double way = b._value - a._value;
    // Only amounts of opposite signs can be further apart than a double reaches.
    if (!std::isfinite(way))
        return {a._value * (1 - Clamp01(t)) + b._value * Clamp01(t), CheckTypes(a, b)};
    return {a._value + way * Clamp01(t), CheckTypes(a, b)};
}

float currency::GetProgress(currency fraction, currency total)
{
    return total._value == 0 ? 1.0f : static_cast<float>(Clamp01(fraction._value / total._value));
}

std::string currency::ToString(std::string_view format) const
{
    if (_value == 0)
        return "0";
    if (std::abs(_value) < 1000)
        return FormatNumber(_value, format);

    const auto [digits, exponent] = RoundToFiveDigits(std::abs(_value));
    const int decimals = 4 - exponent % 3;
    const int dropped = PowerOfTen(decimals - CountDecimals(format));
    const int rounded = (digits + dropped / 2) / dropped * dropped;
    return FormatDecimal(_value < 0 ? -rounded : rounded, decimals, format) + " " + GetExponentSymbol(exponent);
}

std::string currency::GetExponentSymbol(int exponent)
{
    const auto thousands = static_cast<std::size_t>(std::max(exponent, 0) / 3);
    if (thousands < kRealSymbols.size())
        return std::string(kRealSymbols[thousands]);

    const std::size_t first = (thousands - kRealSymbols.size()) / NUM_CHAR_SWITCH;
    const std::size_t offset = (thousands - kRealSymbols.size()) % NUM_CHAR_SWITCH;
    return {kCharacters[first % kCharacters.size()], kCharacters[(first + offset) % kCharacters.size()]};
}

} // namespace NimboEngine
