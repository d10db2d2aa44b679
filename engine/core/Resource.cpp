/*
 * Turns real numbers into raw fixed-point counts of 1/10000 unit, and divides, compares and prints
 * such amounts. The work is done on the raw integers; only Progress() and ToString() go back to
 * float.
 */
#include "engine/core/Resource.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace NimboEngine {

namespace {

// For positive input, 0.00012 becomes 12 fifth decimals, and (12 + 9) / 10 gives raw 2.
template <std::floating_point Real>
std::int64_t RoundUpToRaw(Real units)
{
    const auto fifthDecimals = SaturatingCast<std::int64_t>(static_cast<Real>(resource::MUL) * units * Real{10});
    return SaturatingAdd<std::int64_t>(fifthDecimals, 9) / 10;
}

std::int64_t Divisor(resource amount)
{
    if (amount == resource::zero)
        throw std::domain_error("Division of a resource by zero");
    return amount.raw();
}

} // namespace

resource::resource(double units) : _value(RoundUpToRaw(units)) {}

resource::resource(float units) : _value(RoundUpToRaw(units)) {}

// Scaling comes before the division to keep the fraction: 3 / 2 is 30000 * 10000 / 20000, raw
// 15000, or 1.5.
resource operator/(resource a, resource b)
{
    // Negating wraps around where dividing by -1 would trap.
    const resource scaled = resource::FromRaw(resource::Multiply(a._value, resource::MUL));
    return b._value == -1 ? -scaled : resource::FromRaw(scaled._value / Divisor(b));
}

resource operator%(resource a, resource b)
{
    // The remainder by raw -1 is zero for every value, and the smallest integer would trap if it
    // were computed.
    return b._value == -1 ? resource::zero : resource::FromRaw(a._value % Divisor(b));
}

float resource::Progress(resource value, resource start, resource target)
{
    if (value == target || start == target)
        return 1.0f;
    if (value == start)
        return 0.0f;
    // A value outside the span is clamped too: 12 on the way from 0 to 10 reads 0.9999.
    return std::clamp(((value - start) / (target - start)).floatValue(), 0.0001f, 0.9999f);
}

std::string resource::ToString(std::string_view format) const
{
    return FormatArgument(floatValue()).Format(format);
}

} // namespace NimboEngine
