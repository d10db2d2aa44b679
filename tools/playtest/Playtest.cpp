/*
 * Keeps the first untolerated failure that reaches the log sink, and throws it only when the
 * scenario calls CheckLog. The failure is never cleared, so each later CheckLog throws again.
 */
#include "tools/playtest/Playtest.h"

#include <algorithm>

namespace Nimbo::Content {

// _sink is declared last, so the mutex and the lists its callback uses exist before it and outlive
// it.
Playtest::Playtest(Options options)
    : _options(std::move(options)),
      _sink([this](LogLevel level, std::string_view message) { OnLogged(level, message); })
{
    seed = _options.seed;
    display.size = {_options.size[0], _options.size[1]};
    installation.device.language = _options.language;
}

void Playtest::Shoot(std::string_view name)
{
    if (_options.shots.empty())
        return;
    std::filesystem::create_directories(_options.shots);
    host().Capture().SavePng(_options.shots / fmt::format("{}.png", name));
}

void Playtest::Report(std::string key, double value)
{
    _report.emplace_back(std::move(key), value);
}

void Playtest::Require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error(fmt::format("Expected that {}", what));
}

// Call this before the error can occur: a failure already recorded stays.
void Playtest::Tolerate(std::string errorPrefix)
{
    const std::lock_guard lock(_logMutex);
    _tolerated.push_back(std::move(errorPrefix));
}

void Playtest::CheckLog()
{
    const std::lock_guard lock(_logMutex);
    if (_firstFailure)
        throw std::runtime_error("The game logged: " + *_firstFailure);
}

void Playtest::OnLogged(LogLevel level, std::string_view message)
{
    const std::lock_guard lock(_logMutex);
    const auto begins = [message](const std::string& prefix) { return message.starts_with(prefix); };
    // Prefixes excuse errors only; an exception counts even if its text begins with a tolerated
    // one.
    const bool failure =
        level == LogLevel::Exception || (level == LogLevel::Error && std::ranges::none_of(_tolerated, begins));
    // Later failures are dropped, since they may just follow from the first.
    if (failure && !_firstFailure)
        _firstFailure = message;
}

} // namespace Nimbo::Content
