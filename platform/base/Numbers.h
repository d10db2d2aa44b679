// Scalar arithmetic that has no undefined corners.
#pragma once

#include <concepts>
#include <limits>

namespace Nimbo {

// Truncates towards zero. Values out of range give the nearest limit, and NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer SaturatingCast(Real value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value) // NOLINT(misc-redundant-expression)
        return 0;
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b)
{
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer a, Integer b)
{
    Integer difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

// The nearest finite value: an overflow stops at the largest value of its sign, and NaN gives 0.
template <std::floating_point Real>
constexpr Real ClampFinite(Real value)
{
    constexpr Real kMax = std::numeric_limits<Real>::max();
    if (value != value) // NOLINT(misc-redundant-expression)
        return 0;
    return value < -kMax ? -kMax : (value > kMax ? kMax : value);
}

// NaN gives 0.
template <std::floating_point Real>
constexpr Real Clamp01(Real value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// The point `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

// How far `value` lies from `from` to `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float current, float target, float step)
{
    if (current < target)
        return current + step < target ? current + step : target;
    return current - step > target ? current - step : target;
}

} // namespace Nimbo
