// Whole-file reading and writing, and the folder that holds the player's data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbo {

// The service that names the folder of the save, the settings and the log.
struct DataFolder
{
    explicit DataFolder(std::filesystem::path folder) : path(std::move(folder)) {}

    std::filesystem::path path;

    // The user's own data folder, which is created if need be.
    static DataFolder OfUser();

    // Throws std::system_error, in one sentence that names the folder and the reason, unless a file can be made there.
    void CheckWritable() const;
};

// Failures are reported as std::system_error, with the file's name in the message.
namespace Files {

bool Exists(const std::filesystem::path& file);

// Gives nothing for a file that does not exist.
std::optional<std::string> Read(const std::filesystem::path& file);

// Whenever the process or the machine stops, `file` holds either its old bytes or the new ones. When `backup` is
// given, the old bytes are left there.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                     const std::filesystem::path& backup = {});

// Moves a damaged file to a name that is not taken, and returns that name.
std::filesystem::path KeepAside(const std::filesystem::path& file);
// The same, but leaves the file where it is too, for a caller that replaces it in one step.
std::filesystem::path CopyAside(const std::filesystem::path& file);

} // namespace Files
} // namespace Nimbo
