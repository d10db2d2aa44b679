#include "platform/services/Files.h"

#include "platform/services/SettingsStore.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Nimbo {
namespace {

using testing::SizeIs;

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

TEST(DataFolderTest, AFolderThatCannotTakeTheSaveIsNamedWithTheReason)
{
    const TemporaryFolder folder;
    EXPECT_NO_THROW(DataFolder(folder.path()).CheckWritable());
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 0);

    const auto failure = [](const std::filesystem::path& path) {
        try
        {
            DataFolder(path).CheckWritable();
            return std::string("none");
        }
        catch (const std::system_error& error)
        {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(
        failure(folder / "gone"),
        fmt::format("The data folder {} cannot be written to: No such file or directory", (folder / "gone").string()));
    const ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.holds())
        GTEST_SKIP() << "Nothing keeps this process from writing to a read-only folder";
    EXPECT_EQ(failure(folder.path()),
              fmt::format("The data folder {} cannot be written to: Permission denied", folder.path().string()));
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
