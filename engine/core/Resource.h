// A quantity of passengers, baggage or fuel in fixed point, so that many small moves add up to an exact whole.
#pragma once

#include "engine/Prelude.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace NimboEngine {

class resource
{
public:
    static constexpr int PRECISION_DIGITS = 4;
    static constexpr std::int64_t MUL = 10'000;

    static const resource zero;
    static const resource one;
    static const resource MaxValue;
    static const resource MinValue;

    constexpr resource() = default;
    constexpr resource(int units) : _value(units * MUL) {}
    constexpr resource(std::int64_t units) : _value(Multiply(units, MUL)) {}

    // These round up at the fifth decimal and drop what lies behind it, so any real rate moves something every tick.
    resource(double units);
    resource(float units);

    static constexpr resource FromRaw(std::int64_t raw)
    {
        resource result;
        result._value = raw;
        return result;
    }

    constexpr std::int64_t raw() const { return _value; }
    constexpr std::int64_t longValue() const { return _value / MUL; }
    constexpr float floatValue() const { return static_cast<float>(_value) / static_cast<float>(MUL); }
    constexpr double doubleValue() const { return static_cast<double>(_value) / static_cast<double>(MUL); }

    // Whole units, truncated toward zero or rounded up. Both saturate.
    constexpr int intValue() const { return Narrow(longValue()); }
    constexpr int ceilValue() const { return Narrow(longValue() + (_value % MUL > 0 ? 1 : 0)); }

    // Overflow wraps around. Dividing by zero throws std::domain_error.
    friend constexpr resource operator+(resource a, resource b) { return Wrap(a.bits() + b.bits()); }
    friend constexpr resource operator-(resource a, resource b) { return Wrap(a.bits() - b.bits()); }
    friend constexpr resource operator*(resource a, resource b) { return FromRaw(Multiply(a._value, b._value) / MUL); }
    friend resource operator/(resource a, resource b);
    friend resource operator%(resource a, resource b);
    constexpr resource operator-() const { return resource() - *this; }
    constexpr resource& operator+=(resource other) { return *this = *this + other; }
    constexpr resource& operator-=(resource other) { return *this = *this - other; }

    friend constexpr auto operator<=>(resource, resource) = default;

    static constexpr resource Min(resource l, resource r) { return l < r ? l : r; }
    static constexpr resource Max(resource l, resource r) { return l > r ? l : r; }
    static constexpr resource Abs(resource r) { return r._value < 0 ? -r : r; }

    // How far `value` has come from `start` to `target`. Only the ends themselves read 0 and 1, so rounding never
    // finishes a transfer early. A span of zero reads 1.
    static float Progress(resource value, resource start, resource target);

    std::string ToString(std::string_view format = "") const;

private:
    constexpr std::uint64_t bits() const { return static_cast<std::uint64_t>(_value); }
    static constexpr resource Wrap(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }

    static constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b)
    {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
    }

    static constexpr int Narrow(std::int64_t units)
    {
        using Limits = std::numeric_limits<int>;
        return units > Limits::max() ? Limits::max() : units < Limits::min() ? Limits::min() : static_cast<int>(units);
    }

    std::int64_t _value = 0;
};

inline constexpr resource resource::zero = 0;
inline constexpr resource resource::one = 1;
inline constexpr resource resource::MaxValue = std::numeric_limits<std::int64_t>::max() / MUL;
inline constexpr resource resource::MinValue = std::numeric_limits<std::int64_t>::min() / MUL;

// A kind of resource. The game names its kinds; the engine only compares and prints them.
struct ResourceType
{
    std::string_view name;

    friend constexpr bool operator==(ResourceType, ResourceType) = default;
};

enum class DataDirection
{
    Pull = 0, // out of a store
    Push = 1, // into a store
};

} // namespace NimboEngine
