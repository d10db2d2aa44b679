/*
 * Passes each message to every registered writer, or to the console while there is none. A LogSink
 * registers the address of its own writer and removes it on destruction. One mutex guards both the
 * list and the calls, so a sink cannot disappear while its writer runs, and a writer that logged
 * would lock the mutex twice.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Nimbo {
namespace {

constexpr std::size_t kMaxFileSize = 1 << 20;

std::mutex writersMutex;
std::vector<const LogSink::Writer*> writers;

void WriteToConsole(LogLevel level, std::string_view message)
{
    // Indexed by LogLevel, like kLevels in ToFile: all three must keep the same order.
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    if (level != LogLevel::Info)
        std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message).c_str(), stderr);
}

} // namespace

LogSink::LogSink(Writer writer) : _writer(std::move(writer))
{
    const std::lock_guard lock(writersMutex);
    writers.push_back(&_writer);
}

LogSink::~LogSink()
{
    const std::lock_guard lock(writersMutex);
    std::erase(writers, &_writer);
}

LogSink::Writer LogSink::ToFile(const std::filesystem::path& path)
{
    std::shared_ptr<spdlog::logger> file;
    try
    {
        // This sink has no lock of its own and relies on the mutex in Log::Write. One older file
        // is kept beside the current one.
        file = std::make_shared<spdlog::logger>(
            "nimbo", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kMaxFileSize, 1));
    }
    catch (const spdlog::spdlog_ex& failure)
    {
        WriteToConsole(LogLevel::Warning, failure.what());
        return WriteToConsole;
    }
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    // Info is the lowest level used here, so each message is flushed at once.
    file->flush_on(spdlog::level::info);
    return [file](LogLevel level, std::string_view message) {
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                         spdlog::level::critical};
        file->log(kLevels[static_cast<int>(level)], message);
        WriteToConsole(level, message);
    };
}

void Log::Write(LogLevel level, std::string_view message)
{
    const std::lock_guard lock(writersMutex);
    if (writers.empty())
        WriteToConsole(level, message);
    for (const LogSink::Writer* writer : writers)
        (*writer)(level, message);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, exception.what());
}

} // namespace Nimbo
