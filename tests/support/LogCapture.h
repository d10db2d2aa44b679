// Collects what is logged while it exists, so that a test can read it.
#pragma once

#include "platform/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Nimbo {

class LogCapture
{
public:
    LogCapture();

    // The messages of that level so far, which are then forgotten.
    std::vector<std::string> Take(LogLevel level);
    // Fails the test for every error or exception that was not taken.
    void ExpectNoFailures();

private:
    std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _entries;
    LogSink _sink;
};

} // namespace Nimbo
