/*
 * Checks in a temporary folder that file writes, the folder's lock and the settings come through
 * faults with the earlier content kept. Files writes under a temporary name first and can keep the
 * previous content as a backup. Whatever stands in the way is moved to a name with a damaged
 * number, and SettingsStore keeps its unreadable files under names of the same kind. DataFolder is
 * tested within one process and, through a fork, between two.
 */
#include "platform/services/Files.h"

#include "platform/services/SettingsStore.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // 100 bytes do not fit into the room of 10, and when the write throws, neither the file
        // nor the backup may have been touched.
        EXPECT_THROW(Files::WriteAtomically(folder / "file", std::string(100, 'x'), folder / "backup"),
                     std::system_error);
    }

    EXPECT_EQ(Files::Read(folder / "file"), "second");
    EXPECT_EQ(Files::Read(folder / "backup"), "first");
    // Just the file and its backup: the failed write leaves no temporary file behind.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 2);
}

TEST(FilesTest, ReadingAFolderOrAPipeIsRefusedAtOnce)
{
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "folder");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so a plain
    // read would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    for (const char* name : {"folder", "pipe"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Files::IsOtherThanAFile(folder / name));
        EXPECT_THROW(Files::Read(folder / name), std::system_error);
    }
    Files::WriteAtomically(folder / "file", "bytes");
    EXPECT_FALSE(Files::IsOtherThanAFile(folder / "file"));
    // A name with nothing at it is not counted as something else, just as Read answers nullopt for
    // it instead of throwing.
    EXPECT_FALSE(Files::IsOtherThanAFile(folder / "nothing"));
}

// Left at a temporary name by a player or a faulty disk, they would make every save fail, or keep none before it.
TEST(FilesTest, AFolderOrAPipeAtATemporaryNameDoesNotStopWritesOrTheirBackup)
{
    const TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / "save.tmp").c_str(), 0644), 0);
    // With something in it, the folder can neither be replaced by a rename nor removed by a plain
    // rmdir, so it has to be moved.
    std::filesystem::create_directories(folder / "save.previous.tmp" / "inside");
    for (const char* bytes : {"first", "second"})
        Files::WriteAtomically(folder / "save", bytes, folder / "save.previous");
    EXPECT_EQ(Files::Read(folder / "save"), "second");
    EXPECT_EQ(Files::Read(folder / "save.previous"), "first");
    EXPECT_TRUE(Files::IsOtherThanAFile(folder / "save.tmp.damaged-1"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.previous.tmp.damaged-1" / "inside"));
}

// A folder at the name of a file is swapped for its replacement, with what is in it kept aside whole.
TEST(FilesTest, WhateverStandsAtANameIsReplacedAndKeptAside)
{
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "save" / "inside");
    // Takes the first number, so the folder has to go to damaged-2 and these older bytes stay as
    // they are.
    Files::WriteAtomically(folder / "save.damaged-1", "older");
    Files::WriteAtomically(folder / "backup", "sound");

    EXPECT_EQ(Files::ReplaceAside(folder / "save", folder / "backup"), folder / "save.damaged-2");
    EXPECT_EQ(Files::Read(folder / "save"), "sound");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.damaged-2" / "inside"));
    EXPECT_EQ(Files::Read(folder / "save.damaged-1"), "older");
    EXPECT_FALSE(Files::Exists(folder / "backup"));
}

// Whoever holds the lock, in this process or another, keeps the next one out until it lets go or dies.
TEST(DataFolderTest, OnlyOneCopyOfTheGameHoldsTheFolderAndAKilledOneLetsGo)
{
    const TemporaryFolder folder;
    const DataFolder data(folder.path());
    // Tries for the lock and, on success, gives it back at the end of the scope. The answer is the
    // error's text, or none if there was no refusal.
    const auto refusal = [&data] {
        try
        {
            const DataFolder::Lock lock = data.TakeLock();
            return std::string("none");
        }
        catch (const std::exception& error)
        {
            return std::string(error.what());
        }
    };
    const std::string inUse =
        fmt::format("The data folder {} is in use by another copy of the game", folder.path().string());

    std::optional<DataFolder::Lock> first(data.TakeLock());
    EXPECT_EQ(refusal(), inUse);
    first.reset();
    EXPECT_EQ(refusal(), "none");

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    // The child holds the lock until it is killed. It leaves by _exit at the latest and never
    // returns into the test, whose folder and remaining checks belong to the parent.
    if (other == 0)
    {
        const DataFolder::Lock held = data.TakeLock();
        if (::write(ready[1], "x", 1) == 1)
            ::pause();
        ::_exit(0);
    }
    char signal = 0;
    // The byte is sent only after the child has taken the lock, so the next check cannot come too
    // early.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_EQ(refusal(), inUse);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    // SIGKILL lets no destructor run, so the lock has to go with the process itself. waitpid has
    // made sure that the process is gone.
    EXPECT_EQ(refusal(), "none");
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderTest, AFolderThatCannotTakeTheSaveIsNamedWithTheReason)
{
    const TemporaryFolder folder;
    EXPECT_NO_THROW(DataFolder(folder.path()).CheckWritable());
    // Trying out whether the folder can be written to leaves nothing behind in it.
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
    // A process with root's rights may write whatever the folder's mode says, and then the refusal
    // cannot be brought about.
    if (!readOnly.holds())
        GTEST_SKIP() << "Nothing keeps this process from writing to a read-only folder";
    EXPECT_EQ(failure(folder.path()),
              fmt::format("The data folder {} cannot be written to: Permission denied", folder.path().string()));
}

TEST(SettingsStoreTest, DamagedFilesAreAllKeptAndTheStoreStartsAfresh)
{
    const TemporaryFolder folder;
    LogCapture log;
    // The rounds share one folder, so the numbers run on from damaged-1 to damaged-4.
    int kept = 0;
    for (const char* damage : {"", R"({"music": 0, "sound)", R"({"music": 0, "sounds": "on"})", "[0]"})
    {
        SCOPED_TRACE(damage);
        Files::WriteAtomically(folder / "settings", damage);

        SettingsStore store(folder / "settings");
        // Two of the damaged files have a readable music entry, but one bad part makes the store
        // drop the whole file.
        EXPECT_FALSE(store.HasKey("music"));
        EXPECT_THAT(log.Take(LogLevel::Warning), SizeIs(1));
        EXPECT_EQ(Files::Read(folder / fmt::format("settings.damaged-{}", ++kept)), damage);

        store.SetInt("music", 0);
        store.Save();
        // The fallback of 1 tells a saved 0 from a missing key.
        EXPECT_EQ(SettingsStore(folder / "settings").GetInt("music", 1), 0);
    }
}

} // namespace
} // namespace Nimbo
