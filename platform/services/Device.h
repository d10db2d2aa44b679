// Facts about the device that the game runs on.
#pragma once

#include <string>

namespace Nimbo {

enum class OperatingSystem
{
    Desktop,
    Android,
    Ios
};

// The defaults are those of a headless run, which must not depend on the machine.
struct Device
{
    OperatingSystem system = OperatingSystem::Desktop;
    std::string systemName = "Headless";
    std::string model = "Headless";
    // Two-letter codes from the user's locale settings. The region is empty where they name none.
    std::string language = "en";
    std::string region = "US";

    static Device Detect();
};

} // namespace Nimbo
