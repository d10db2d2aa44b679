// Disks that let a test down: one that fills up, and a folder that may not be written to.
#pragma once

#include <filesystem>
#include <linux/capability.h>
#include <sys/resource.h>

namespace Nimbo {

// Lets files grow only so far, as a disk that fills up does. A write beyond fails with EFBIG.
class NearlyFullDisk
{
public:
    explicit NearlyFullDisk(rlim_t bytesLeft);
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;
    ~NearlyFullDisk();

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

// Makes the folder read-only for the calling thread. Root writes anywhere, so for root the thread also gives up the
// capability to override permissions while this lasts: file permissions are checked against the calling thread alone.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

    // False where the system lets this thread write there all the same.
    bool holds() const;

private:
    std::filesystem::path _folder;
    bool _droppedCapabilities = false;
    __user_cap_data_struct _capabilities[_LINUX_CAPABILITY_U32S_3]{};
};

} // namespace Nimbo
