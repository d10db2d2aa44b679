/*
 * Finds files from the program's own location, which Linux gives as a link in /proc, and reads
 * them whole. The folder is looked up once, on first use.
 */
#include "platform/base/Resources.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace Nimbo {
namespace {

const std::filesystem::path& ProgramFolder()
{
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

} // namespace

std::filesystem::path AssetPath(const std::filesystem::path& name)
{
    return ProgramFolder() / "assets" / name;
}

std::filesystem::path FontPath(const std::filesystem::path& name)
{
    return ProgramFolder() / "fonts" / name;
}

std::string ReadResource(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw FatalError(fmt::format("The file {} is missing or cannot be read.", path.string()));
    std::ostringstream contents;
    // An empty file inserts nothing and gives an empty string, not an error.
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace Nimbo
