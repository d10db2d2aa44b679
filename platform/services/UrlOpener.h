// Hands web and mail addresses to the user's own programs.
#pragma once

#include <string>

namespace Nimbo {

class UrlOpener
{
public:
    enum class Mode
    {
        // Only remembers the address, for headless runs.
        Record,
        Launch
    };

    explicit UrlOpener(Mode mode = Mode::Record) : _mode(mode) {}

    // An empty address opens nothing. A failure is logged.
    void Open(const std::string& url);
    const std::string& lastOpened() const { return _lastOpened; }

private:
    Mode _mode;
    std::string _lastOpened;
};

} // namespace Nimbo
