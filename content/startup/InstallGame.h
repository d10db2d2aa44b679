// Puts the whole game into a runtime, whichever host is going to step it.
#pragma once

#include "platform/services/Device.h"
#include "platform/services/UrlOpener.h"

#include <filesystem>

namespace Nimbo {
class Runtime;
}

namespace Nimbo::Content {

struct GameAssets;

// The defaults suit a headless run, which touches nothing outside its data folder.
struct Installation
{
    // Must exist.
    std::filesystem::path dataFolder;
    Device device;
    UrlOpener::Mode urls = UrlOpener::Mode::Record;
};

// The loading scene comes up in the next frame. Throws FatalError when the configuration is wrong.
GameAssets& InstallGame(Runtime& runtime, const Installation& installation);

} // namespace Nimbo::Content
