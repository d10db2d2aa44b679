#include "platform/services/Files.h"

#include "platform/services/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <csignal>
#include <sys/resource.h>

#include <gmock/gmock.h>

namespace Nimbo {
namespace {

using testing::SizeIs;

// Lets files grow only so far, as a disk that fills up does.
class NearlyFullDisk
{
public:
    explicit NearlyFullDisk(rlim_t bytesLeft) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{bytesLeft, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NearlyFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

TEST(FilesTest, AWriteThatRunsOutOfRoomLeavesTheFileAndItsBackupWhole)
{
    const TemporaryFolder folder;
    EXPECT_EQ(Files::Read(folder / "file"), std::nullopt);
    Files::WriteAtomically(folder / "file", "first", folder / "backup");
    Files::WriteAtomically(folder / "file", "second", folder / "backup");
    {
        const NearlyFullDisk disk(10);
        EXPECT_THROW(Files::WriteAtomically(folder / "file", std::string(100, 'x'), folder / "backup"),
                     std::system_error);
    }

    EXPECT_EQ(Files::Read(folder / "file"), "second");
    EXPECT_EQ(Files::Read(folder / "backup"), "first");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 2);
}

TEST(SettingsStoreTest, DamagedFilesAreAllKeptAndTheStoreStartsAfresh)
{
    const TemporaryFolder folder;
    LogCapture log;
    int kept = 0;
    for (const char* damage : {"", R"({"music": 0, "sound)", R"({"music": 0, "sounds": "on"})", "[0]"})
    {
        SCOPED_TRACE(damage);
        Files::WriteAtomically(folder / "settings", damage);

        SettingsStore store(folder / "settings");
        EXPECT_FALSE(store.HasKey("music"));
        EXPECT_THAT(log.Take(LogLevel::Warning), SizeIs(1));
        EXPECT_EQ(Files::Read(folder / fmt::format("settings.damaged-{}", ++kept)), damage);

        store.SetInt("music", 0);
        store.Save();
        EXPECT_EQ(SettingsStore(folder / "settings").GetInt("music", 1), 0);
    }
}

} // namespace
} // namespace Nimbo
