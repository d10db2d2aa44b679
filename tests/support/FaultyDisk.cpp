/*
 * Makes writes fail for as long as an object lives, through the process's file size limit or
 * through a folder's permissions and the thread's capabilities.
 */
#include "tests/support/FaultyDisk.h"

#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Nimbo {
namespace {

// All three bits are below 32, so they lie in the first element of the capability array.
constexpr std::uint32_t kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

// The calling thread's capabilities, without a library for them.
bool Capabilities(__user_cap_data_struct* data, bool set)
{
    // Version 3 splits each set over two 32-bit elements, so `data` must point to an array of
    // _LINUX_CAPABILITY_U32S_3. Pid 0 means the calling thread.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

// SIGXFSZ would by default end the process; ignored, it lets the write return its error.
NearlyFullDisk::NearlyFullDisk(rlim_t bytesLeft) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &_oldLimit);
    // Keeps the hard limit, since an unprivileged process could not raise it again.
    const rlimit limit{bytesLeft, _oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

NearlyFullDisk::~NearlyFullDisk()
{
    // The limit goes first: with the old handler back, a write beyond it could still end the
    // process.
    setrlimit(RLIMIT_FSIZE, &_oldLimit);
    std::signal(SIGXFSZ, _oldHandler);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder))
{
    std::filesystem::permissions(_folder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (::geteuid() == 0 && Capabilities(_capabilities, false))
    {
        __user_cap_data_struct lessened[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(_capabilities), std::end(_capabilities), std::begin(lessened));
        // Clears only the effective set. The permitted set keeps the bits, which lets the
        // destructor take them up again.
        lessened[0].effective &= ~kOverrides;
        _droppedCapabilities = Capabilities(lessened, true);
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (_droppedCapabilities)
        Capabilities(_capabilities, true);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

bool ReadOnlyFolder::holds() const
{
    const std::filesystem::path probe = _folder / ".probe";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return true;
    ::close(file);
    ::unlink(probe.c_str());
    return false;
}

} // namespace Nimbo
