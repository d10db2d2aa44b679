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

    // Keeps a second copy of the game off the folder for as long as it lives. The system lets go of it when the
    // process ends, however it ends.
    class Lock
    {
    public:
        explicit Lock(int descriptor) : _descriptor(descriptor) {}
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&&) = delete;
        ~Lock();

    private:
        int _descriptor;
    };

    // Throws, in one sentence that names the folder, while another holds it.
    [[nodiscard]] Lock TakeLock() const;
};

// Failures are reported as std::system_error, with the file's name in the message.
namespace Files {

bool Exists(const std::filesystem::path& file);

// Whether something that is not a regular file stands at that name: a folder, a pipe, a device, a broken link.
bool IsOtherThanAFile(const std::filesystem::path& file);

// Gives nothing for a file that does not exist. Anything else at that name is refused, without waiting on it.
std::optional<std::string> Read(const std::filesystem::path& file);

// Whenever the process or the machine stops, `file` holds either its old bytes or the new ones. When `backup` is
// given, the old bytes are left there.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                     const std::filesystem::path& backup = {});

// Moves a damaged file, or whatever else stands at its name, to a name that is not taken, and returns that name.
std::filesystem::path KeepAside(const std::filesystem::path& file);
// The same, but leaves the file where it is too, for a caller that replaces it in one step.
std::filesystem::path CopyAside(const std::filesystem::path& file);
// Moves whatever stands at `file`, a folder too, to a name that is not taken, and `replacement` into its place. Where
// the file system can swap the two names in one step, there is no moment with nothing at `file`.
std::filesystem::path ReplaceAside(const std::filesystem::path& file, const std::filesystem::path& replacement);

} // namespace Files
} // namespace Nimbo
