// Numbers and time spans as text for players, in patterns that translators can edit.
#pragma once

#include "platform/base/DateTime.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nimbo {

struct Culture
{
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    // For a locale name such as "pl_PL.UTF-8" or "en-GB".
    static Culture ForLocale(std::string_view name);
    // The running game's, or the default one when no game runs.
    static const Culture& current();
};

// `pattern` is "N2" (grouped, two decimals), "F2" (not grouped) or a picture such as "###.#", "0.00" or "#,0", where 0
// is a digit that always shows, # one that shows when it matters, and a comma turns grouping on. An empty pattern gives
// the shortest exact form. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = Culture::current());

// What FormatNumber gives for scaled × 10^-decimals, taken exactly, without going through binary. For 15 digits or
// fewer, where the two agree.
std::string FormatDecimal(std::int64_t scaled, int decimals, std::string_view pattern,
                          const Culture& culture = Culture::current());

// In `pattern`, d, h, m and s are the span's components without a sign, doubled for a leading zero. Text in single
// quotes or after a backslash stands for itself.
std::string FormatTimeSpan(TimeSpan span, std::string_view pattern);

// One parameter of FormatText: text, a number, a time span or anything that has a ToString().
class FormatArgument
{
public:
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : _value(number) {}
    // Takes the float as it reads in decimal, so that 0.1f does not print as 0.10000000149.
    FormatArgument(float number);
    FormatArgument(TimeSpan span) : _value(span) {}

    template <class T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArgument(const T& value) : _value(std::string(value.ToString())) {}

    std::string Format(std::string_view pattern) const;

private:
    std::variant<std::string, std::int64_t, double, TimeSpan> _value;
};

using FormatArguments = std::vector<FormatArgument>;

// Fills in "{0}" and "{1:N2}"; doubled braces stand for single ones. A placeholder that has no argument stays as it is.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments)
{
    return FormatTextWith(pattern, FormatArguments{FormatArgument(arguments)...});
}

} // namespace Nimbo
