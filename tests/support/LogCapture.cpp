/*
 * Stores messages in order until Take removes those of one level; ExpectNoFailures takes what is
 * left of errors and exceptions and reports it.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Nimbo {

LogCapture::LogCapture()
    : _sink([this](LogLevel level, std::string_view message) {
          // Take locks the same mutex, so messages may come from other threads.
          const std::lock_guard lock(_mutex);
          _entries.emplace_back(level, message);
      })
{}

std::vector<std::string> LogCapture::Take(LogLevel level)
{
    const std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& [entryLevel, message] : _entries)
    {
        if (entryLevel == level)
            messages.push_back(message);
    }
    std::erase_if(_entries, [level](const auto& entry) { return entry.first == level; });
    return messages;
}

void LogCapture::ExpectNoFailures()
{
    // Per level. Of 8 errors, "1 of 8" to "5 of 8" are reported, but all 8 are taken.
    constexpr std::size_t kMostReported = 5;
    for (const LogLevel level : {LogLevel::Error, LogLevel::Exception})
    {
        const std::vector<std::string> messages = Take(level);
        for (std::size_t i = 0; i < std::min(messages.size(), kMostReported); ++i)
            ADD_FAILURE() << "Logged (" << i + 1 << " of " << messages.size() << "): " << messages[i];
    }
}

} // namespace Nimbo
