/*
 * Fills a Device from SDL and the kernel's own description, with a fallback wherever one of them
 * gives nothing.
 */
#include "platform/services/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <memory>
#include <sys/utsname.h>

namespace Nimbo {

Device Device::Detect()
{
    // The region starts empty instead of "US", so that a locale without a country does not claim
    // one.
    Device device{.systemName = SDL_GetPlatform(), .region = ""};
    if (device.systemName == "Android")
        device.system = OperatingSystem::Android;
    else if (device.systemName == "iOS")
        device.system = OperatingSystem::Ios;

    utsname kernel{};
    device.model = uname(&kernel) == 0 ? fmt::format("{} {}", kernel.sysname, kernel.machine) : device.systemName;

    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    if (preferred && preferred->language)
    {
        device.language = preferred->language;
        if (preferred->country)
            device.region = preferred->country;
    }
    return device;
}

} // namespace Nimbo
