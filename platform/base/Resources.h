// The files that ship with the game. They are found beside the program, wherever it is started from.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Nimbo {

// Something the game cannot run without is missing or wrong. The message is one sentence for the player. Unlike other
// exceptions, one thrown while a scene is built leaves the frame loop, so that the program can say it and stop.
class FatalError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// As in AssetPath("config/global.json").
std::filesystem::path AssetPath(const std::filesystem::path& name);
// As in FontPath("Quicksand-Bold.ttf").
std::filesystem::path FontPath(const std::filesystem::path& name);
// The whole file. Throws FatalError when it cannot be read.
std::string ReadResource(const std::filesystem::path& path);

} // namespace Nimbo
