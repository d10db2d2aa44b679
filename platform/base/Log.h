// The log. Messages are fmt patterns, so both "{}" and "{0}" work. Safe to use from any thread.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Nimbo {

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Exception
};

// Receives every message for as long as it exists. While there is none, warnings and worse go to standard error.
class LogSink
{
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    // The writer is never called from two threads at once, and must not log.
    explicit LogSink(Writer writer);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    // Writes everything to a file of bounded size, if it can be opened, and warnings and worse to standard error.
    static Writer ToFile(const std::filesystem::path& path);

private:
    Writer _writer;
};

namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);

} // namespace Log

// Runs `work`; what it throws is logged and goes no further.
template <class Work>
void RunGuarded(Work&& work)
{
    try
    {
        work();
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
    }
}

} // namespace Nimbo
