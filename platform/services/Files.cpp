#include "platform/services/Files.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Nimbo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& file)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Unable to {} {}", action, file.string()));
}

class Descriptor
{
public:
    Descriptor(const fs::path& file, int flags) : _number(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int number() const { return _number; }
    bool isOpen() const { return _number >= 0; }
    bool Close() { return !isOpen() || ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

fs::path FreeAsideName(const fs::path& file)
{
    for (int number = 1;; ++number)
    {
        fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
        if (!Files::Exists(aside))
            return aside;
    }
}

void WriteThrough(const fs::path& file, std::string_view bytes)
{
    // A pipe left at this name would otherwise hold the write up until someone reads it.
    Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
    if (!out.isOpen())
        Fail("create", file);
    while (!bytes.empty())
    {
        const ssize_t written = ::write(out.number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            Fail("write", file);
    }
    if (::fsync(out.number()) != 0 || !out.Close())
        Fail("flush", file);
}

// A folder or a pipe at a temporary name would make every write through it fail, so it is moved out of the way. A link
// is left to lead where it leads.
void ClearTemporary(const fs::path& temporary)
{
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(temporary, ignored).type();
    if (type == fs::file_type::regular || type == fs::file_type::symlink || type == fs::file_type::not_found ||
        type == fs::file_type::none)
        return;
    fs::rename(temporary, FreeAsideName(temporary), ignored);
}

// A hard link rather than a rename, so that there is no moment without `file`. A missing backup is no reason to
// refuse a write, so failures are ignored.
void LeaveBackup(const fs::path& file, const fs::path& backup)
{
    if (!Files::Exists(file))
        return;
    const fs::path link = fs::path(backup) += ".tmp";
    std::error_code error;
    ClearTemporary(link);
    fs::remove(link, error);
    fs::create_hard_link(file, link, error);
    if (error)
        fs::copy_file(file, link, error);
    if (!error)
        fs::rename(link, backup, error);
    fs::remove(link, error);
}

// Makes a rename durable. Some file systems cannot do this for a folder, and the data is safe either way.
void SyncFolderOf(const fs::path& file)
{
    const Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        ::fsync(folder.number());
}

} // namespace

DataFolder DataFolder::OfUser()
{
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "nimbo"), &SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("There is no folder for the saved game: {}", SDL_GetError()));
    return DataFolder(fs::path(path.get()).parent_path());
}

void DataFolder::CheckWritable() const
{
    const fs::path probe = path / ".writable";
    Descriptor file(probe, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen())
    {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                fmt::format("The data folder {} cannot be written to", path.string()));
    }
    file.Close();
    ::unlink(probe.c_str());
}

DataFolder::Lock::Lock(Lock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

DataFolder::Lock::~Lock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

DataFolder::Lock DataFolder::TakeLock() const
{
    const fs::path file = path / "nimbo.lock";
    // Not inherited by what the game launches, such as a browser, which could outlive it.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        Fail("open", file);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(
                fmt::format("The data folder {} is in use by another copy of the game", path.string()));
        errno = error;
        Fail("lock", file);
    }
    return Lock(descriptor);
}

bool Files::IsOtherThanAFile(const fs::path& file)
{
    struct stat status
    {};
    if (::lstat(file.c_str(), &status) != 0)
        return errno != ENOENT;
    if (S_ISLNK(status.st_mode) && ::stat(file.c_str(), &status) != 0)
        return true;
    return !S_ISREG(status.st_mode);
}

bool Files::Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Files::Read(const fs::path& file)
{
    // Opening a pipe for reading would wait for a writer.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    if (!in.isOpen())
    {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("open", file);
    }
    struct stat status
    {};
    if (::fstat(in.number(), &status) != 0)
        Fail("examine", file);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                fmt::format("Unable to read {}, which is not a file", file.string()));
    std::string bytes;
    std::array<char, 16384> block{};
    while (const ssize_t count = ::read(in.number(), block.data(), block.size()))
    {
        if (count > 0)
            bytes.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read", file);
    }
    return bytes;
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes, const fs::path& backup)
{
    const fs::path temporary = fs::path(file) += ".tmp";
    ClearTemporary(temporary);
    try
    {
        WriteThrough(temporary, bytes);
        if (!backup.empty())
            LeaveBackup(file, backup);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            Fail("replace", file);
    }
    catch (const std::system_error&)
    {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(file);
}

fs::path Files::KeepAside(const fs::path& file)
{
    fs::path aside = FreeAsideName(file);
    fs::rename(file, aside);
    return aside;
}

fs::path Files::CopyAside(const fs::path& file)
{
    fs::path aside = FreeAsideName(file);
    std::error_code error;
    fs::create_hard_link(file, aside, error);
    if (error)
        fs::copy_file(file, aside);
    SyncFolderOf(aside);
    return aside;
}

fs::path Files::ReplaceAside(const fs::path& file, const fs::path& replacement)
{
    if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0)
    {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            Fail("swap", file);
        // A file system that cannot swap names leaves a moment in which `file` is missing.
        fs::path aside = KeepAside(file);
        fs::rename(replacement, file);
        SyncFolderOf(file);
        return aside;
    }
    fs::path aside = FreeAsideName(file);
    fs::rename(replacement, aside);
    SyncFolderOf(file);
    return aside;
}

} // namespace Nimbo
