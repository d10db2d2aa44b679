/*
 * Makes the game's saves fail, or starts it on a save it can't read, and checks what the player is
 * told. Failures are staged by objects whose effect lasts for a scope, or by files put in place
 * before Start. A direct SaveState gives its result at once, but the notice is looked at only
 * after a Step or a longer run. Two kinds of news share the one notice: a failing save, which
 * stays until a save works, and a lost save, which a tap sends away.
 */
#include "tests/support/GameTest.h"

#include "content/startup/GameAssets.h"
#include "game/core/save/GameStatePersister.h"
#include "game/model/GameData.h"
#include "platform/services/Files.h"
#include "tests/support/FaultyDisk.h"

#include <sys/stat.h>

#include <limits>

namespace Nimbo::Content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class SaveNoticeTest : public GameTest
{
protected:
    // Both an absent object and an inactive one count as not shown, so this can be asked before
    // any notice has come up.
    static bool noticeShown()
    {
        const SceneObject* notice = TryFind("SaveNotice");
        return notice != nullptr && notice->activeInHierarchy();
    }
    static std::string notice() { return TextOf("SaveNotice"); }
};

TEST_F(SaveNoticeTest, WhileSavesFailTheNoticeSaysWhyAndTheNextSaveThatWorksTakesItAway)
{
    Start();
    EXPECT_FALSE(noticeShown());
    {
        // Saves fail while this object lives. The closing brace ends that, so the save after the
        // block can succeed.
        const NearlyFullDisk disk(2000);
        // In the background, a while after the request.
        core().persister.SaveLazy();
        // SaveLazy reports nothing back, so the run has to be long enough for the background save
        // to be tried and to fail.
        RunFor(11s);
        EXPECT_TRUE(noticeShown());
        EXPECT_EQ(notice(), "Your progress can't be saved: the disk is full.");
        EXPECT_FALSE(core().persister.SaveState());
        Step();
        EXPECT_TRUE(noticeShown());
        // A tap does not send away what still holds.
        Tap("SaveNotice");
        EXPECT_TRUE(noticeShown());
        // The log keeps the system's own wording, while the player reads of a full disk.
        EXPECT_THAT(log.Take(LogLevel::Error), Contains(HasSubstr("File too large")));
    }
    EXPECT_TRUE(core().persister.SaveState());
    Step();
    EXPECT_FALSE(noticeShown());
}

TEST_F(SaveNoticeTest, ASaveRefusedForANumberItCannotHoldIsToldAndNotTakenForOneThatWorked)
{
    Start();
    std::vector<std::shared_ptr<QuestData>>& counters = assets().data.questsState.questData;
    {
        // Puts the disk's message up first, so that the next failure has to replace an older
        // reason, not merely show a notice.
        const NearlyFullDisk disk(2000);
        EXPECT_FALSE(core().persister.SaveState());
        Step();
        ASSERT_EQ(notice(), "Your progress can't be saved: the disk is full.");
    }
    // The disk has room again, but a counter has run past every number.
    counters.push_back(std::make_shared<QuestData>(QuestSubject::Tower, QuestActivity::CurrencyEarned,
                                                   std::numeric_limits<double>::infinity()));
    // JSON has no way to write infinity, so this save must return false although the disk would
    // take it.
    EXPECT_FALSE(core().persister.SaveState());
    Step();
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(notice(), "Your progress can't be saved: one of its numbers has gone out of bounds and can't be written "
                        "down.");
    Tap("SaveNotice");
    EXPECT_TRUE(noticeShown());
    EXPECT_THAT(log.Take(LogLevel::Error), Contains(HasSubstr("which a save cannot hold")));

    // The endless counter was added last, so this takes out that one and leaves the quests as they
    // were.
    counters.pop_back();
    EXPECT_TRUE(core().persister.SaveState());
    Step();
    EXPECT_FALSE(noticeShown());
}

TEST_F(SaveNoticeTest, AFolderThatBecameReadOnlyIsNamedAsTheReason)
{
    Start();
    const ReadOnlyFolder readOnly(folder.path());
    // Root, for one, may write regardless of a folder's permissions, and then there would be no
    // failure to look at.
    if (!readOnly.holds())
        GTEST_SKIP() << "Nothing keeps this process from writing to a read-only folder";
    EXPECT_FALSE(core().persister.SaveState());
    Step();
    EXPECT_EQ(notice(), "Your progress can't be saved: the game's folder can no longer be written to.");
    log.Take(LogLevel::Error);
}

TEST_F(SaveNoticeTest, ADamagedSaveWithNoBackupIsOwnedUpToOnceNamingWhereItWasKept)
{
    // The JSON breaks off after the colon, so it can't be parsed. It has to be written before
    // Start, which loads it.
    Files::WriteAtomically(savePath(), "{\"bankState\":");
    Start();
    EXPECT_THAT(log.Take(LogLevel::Error), SizeIs(1));
    ASSERT_TRUE(noticeShown());
    EXPECT_EQ(notice(), fmt::format("Your saved game was damaged and had no backup, so a new game has begun; the "
                                    "damaged file is kept as {}.",
                                    (folder / "save.json.damaged-1").string()));

    // This notice tells of something over and done with, so a tap is enough to dismiss it, and a
    // restart must not bring it back.
    Tap("SaveNotice");
    EXPECT_FALSE(noticeShown());
    Restart();
    EXPECT_FALSE(noticeShown());
}

TEST_F(SaveNoticeTest, TheNewsOfALostSaveIsNotToldAgainByTheNextAirport)
{
    Files::WriteAtomically(savePath(), "{\"bankState\":");
    Start();
    log.Take(LogLevel::Error);
    ASSERT_TRUE(noticeShown());
    core().StartOver();
    FinishLoading();
    EXPECT_FALSE(noticeShown());

    // Saves that fail are still told, and the news waits for them to work again.
    Quit();
    // A backup left from the first half would give the load something to fall back on, and no save
    // would be lost.
    std::filesystem::remove(folder / "save.json.previous");
    Files::WriteAtomically(savePath(), "{\"bankState\":");
    Start();
    log.Take(LogLevel::Error);
    {
        const NearlyFullDisk disk(2000);
        EXPECT_FALSE(core().persister.SaveState());
        Step();
        // Two pieces of news now compete: the lost save and the failing one. The failing one must
        // win, and the other must survive the new airport.
        core().StartOver();
        FinishLoading();
        EXPECT_EQ(notice(), "Your progress can't be saved: the disk is full.");
    }
    log.Take(LogLevel::Error);
    EXPECT_TRUE(core().persister.SaveState());
    Step();
    EXPECT_THAT(notice(), HasSubstr("a new game has begun"));
}

TEST_F(SaveNoticeTest, AFolderOrAPipeAtTheNameOfTheSaveLetsTheGameStartAndSaveWithABackup)
{
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a pipe to read normally waits for a writer, so a load that simply opened it would
    // hang the start.
    const std::pair<const char*, Make> things[] = {
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directories(at / "inside"); }},
        {"pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    };
    for (const auto& [kind, make] : things)
    {
        SCOPED_TRACE(kind);
        // The second round finds the files that the first one saved. On the first round there is
        // nothing to remove, which is no error.
        for (const char* name : {"save.json", "save.json.previous"})
            std::filesystem::remove(folder / name);
        make(savePath());
        Start();
        EXPECT_THAT(log.Take(LogLevel::Error), SizeIs(1));
        // The folder set aside in the first round stays there, so the pipe in the second gets the
        // number 2. Comparing pointers works here because kind is the array's own element.
        const std::filesystem::path aside =
            folder / fmt::format("save.json.damaged-{}", kind == things[0].first ? 1 : 2);
        EXPECT_THAT(notice(), HasSubstr(aside.string()));
        EXPECT_TRUE(Files::IsOtherThanAFile(aside));
        // Two saves, since after the first there was no earlier save to keep as the backup.
        EXPECT_TRUE(core().persister.SaveState());
        EXPECT_TRUE(core().persister.SaveState());
        EXPECT_TRUE(Files::Read(savePath()).has_value());
        EXPECT_TRUE(Files::Read(folder / "save.json.previous").has_value());
        Quit();
    }
}

} // namespace
} // namespace Nimbo::Content
