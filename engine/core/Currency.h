// An amount of money: a whole number of one currency, of any size that a double can hold.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace NimboEngine {

enum class CurrencyType : std::int32_t
{
    Coin = 0,
    SuperCash = 1,
    ResearchPoints = 2,
};

template <class T>
concept Arithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Every way of making an amount rounds down, so `price * 1.5 * 2` is floored twice.
//
// An amount is always finite: whatever would overflow stops at the largest double of its sign, so that a sum, a boost
// or a split of a saturated amount is still a number. A result that is no number at all (nothing divided by nothing,
// or nothing boosted without end) is nothing.
class currency
{
public:
    constexpr currency() = default;

    template <Arithmetic N>
    currency(N value, CurrencyType type = CurrencyType::Coin) : _value(Whole(static_cast<double>(value))), _type(type)
    {}

    // The largest amount there is.
    static constexpr double kMaxValue = std::numeric_limits<double>::max();

    static currency OfValue(double value, CurrencyType type) { return {value, type}; }
    currency OfType(CurrencyType type) const { return {_value, type}; }

    double value() const { return _value; }
    CurrencyType type() const { return _type; }
    explicit operator double() const { return _value; }

    // Arithmetic between two amounts throws std::invalid_argument when their types differ.
    friend currency operator+(currency a, currency b) { return {a._value + b._value, CheckTypes(a, b)}; }
    friend currency operator-(currency a, currency b) { return {a._value - b._value, CheckTypes(a, b)}; }
    friend currency operator*(currency a, currency b) { return {a._value * b._value, CheckTypes(a, b)}; }
    friend currency operator/(currency a, currency b) { return {a._value / b._value, CheckTypes(a, b)}; }

    friend currency operator+(currency a, Arithmetic auto n) { return {a._value + static_cast<double>(n), a._type}; }
    friend currency operator-(currency a, Arithmetic auto n) { return {a._value - static_cast<double>(n), a._type}; }
    friend currency operator*(currency a, Arithmetic auto n) { return {a._value * static_cast<double>(n), a._type}; }
    friend currency operator/(currency a, Arithmetic auto n) { return {a._value / static_cast<double>(n), a._type}; }

    currency& operator+=(auto other) { return *this = *this + other; }
    currency& operator-=(auto other) { return *this = *this - other; }
    currency& operator*=(auto other) { return *this = *this * other; }
    currency& operator/=(auto other) { return *this = *this / other; }

    currency operator-() const { return {-_value, _type}; }
    currency& operator++() { return *this += 1; }
    currency& operator--() { return *this -= 1; }

    // Only == and != between two amounts look at the type.
    friend bool operator==(currency a, currency b) { return a._value == b._value && a._type == b._type; }
    friend bool operator==(currency a, Arithmetic auto n) { return a._value == static_cast<double>(n); }
    friend std::partial_ordering operator<=>(currency a, currency b) { return a._value <=> b._value; }
    friend std::partial_ordering operator<=>(currency a, Arithmetic auto n)
    {
        return a._value <=> static_cast<double>(n);
    }

    bool Equals(currency other) const { return _value == other._value; }
    int CompareTo(currency other) const { return (_value > other._value) - (_value < other._value); }

    // A tie gives `b`, with its type.
    static currency Max(currency a, currency b) { return a > b ? a : b; }
    static currency Min(currency a, currency b) { return a < b ? a : b; }

    static currency Lerp(currency a, currency b, float t);

    // How much of `total` the fraction is, from 0 to 1. A total of zero is always reached.
    static float GetProgress(currency fraction, currency total);

    // The short text of money labels: "999", "1.23 K", "4 AB". The format's marks after the point are the most
    // decimals shown.
    std::string ToString(std::string_view format = "###.##") const;

    // The suffix for 10 to the power `exponent`: K, M, B, T, then AA, AB, AC, AD, BB, BC and so on.
    static std::string GetExponentSymbol(int exponent);

private:
    static double Whole(double value) { return ClampFinite(std::floor(value)); }

    static CurrencyType CheckTypes(currency a, currency b);

    double _value = 0;
    CurrencyType _type = CurrencyType::Coin;
};

} // namespace NimboEngine
