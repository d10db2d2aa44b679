/*
 * Checks that a save survives a round trip, damage, and failed or late writes. A test changes
 * data, takes a snapshot and writes it through a SaveFile; a write that succeeds moves the
 * previous save to the backup name. A read falls back on that backup when the main file can't be
 * used, and puts the bad one aside under a numbered name. Errors that a test expects must be taken
 * from the log before TearDown.
 */
#include "game/core/save/SaveFile.h"

#include "game/core/save/SaveFormat.h"
#include "game/model/GameData.h"
#include "platform/services/Files.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Nimbo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Every key of the format, each with a value of its own. Saves that players already have look like this.
constexpr std::string_view kEverything = R"({
"streetState":{"delay":{"level":1},"transporters":[{"factoryState":{"count":2},"power":{"level":3},
    "capacity":{"level":4},"speed":{"level":5},"isAutomationEnabled":true}],"standCount":{"level":6}},
"checkinState":{"gateways":[{"power":{"level":7},"queueSize":{"level":8},"isAutomationEnabled":true}],
    "standCount":{"level":9}},
"securityState":{"gateways":[],"standCount":{"level":10}},
"boardingState":{"profit":{"level":11},"gateways":[],"standCount":{"level":12}},
"baggageSortingState":{"profit":{"level":13},"handlerCount":{"level":14},"handlerStates":[{"power":{"level":15},
    "capacity":{"level":16},"speed":{"level":17},"isAutomationEnabled":true}]},
"fuelStationState":{"profit":{"level":18},"handlerCount":{"level":19},"handlerStates":[]},
"towerState":{"delay":{"level":20},"speed":{"level":21},"factoryState":{"count":22},"isAutomationEnabled":true,
    "aircraftStandStates":[{"aircraftClass":{"level":23},"isAutomationEnabled":true}]},
"boostersState":{"states":[{"level":24,"name":"Carts"}]},
"timedBoostersState":{"states":[{"timestamp":-8584975000854775807,"name":"SpeedUp"}]},
"technologiesState":{"states":[{"_researchStartedTime":-8584975000854775806,"level":25,"name":"Radar"}]},
"questsState":{"questData":[{"_subject":"CheckInStand","_activity":"Handled","_value":26.0}],
    "definitions":[{"subject":"Baggage","activity":"Collect","level":27}]},
"prestigeState":{"prestige":{"level":28},"currentAirport":{"level":29}},
"bankState":{"_coins":{"_value":1e+30,"_type":0},"_superCash":{"_value":31.0,"_type":1},
    "_researchPoints":{"_value":32.0,"_type":2}},
"tutorialState":{"actIndex":33,"sceneIndex":34,"acts":[{"scenes":[{"completed":true}]}]},
"_exitTime":-8584975000854775808,
"_unpaidOfflineIncome":{"_coins":{"_value":36.0,"_type":0},"_superCash":{"_value":37.0,"_type":1},"_awayTime":38.5,
    "_simulatedTime":39.0},
"_usedFreeSpeedUpBooster":true,"_usedFreeTimeTravelItem":true,"_unacknowledgedTransactions":["T35"]})";

// Drops spaces inside strings too, which does no harm here because no string in kEverything holds
// one.
std::string WithoutSpaces(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, [](char c) { return c == ' ' || c == '\n'; });
    return result;
}

class SaveFileTest : public testing::Test
{
protected:
    void TearDown() override { log.ExpectNoFailures(); }

    // Reads on top of what data already holds, so anything the text leaves out keeps its value.
    void Fill(std::string_view text) { SaveFormat::Read(Json::Parse(text, "test"), data); }
    SaveFile Open(bool obfuscate) const { return {folder / "save", obfuscate, Obfuscator("0123456789ab")}; }

    SaveFile::Snapshot SnapshotWithCoins(double coins)
    {
        data.bankState.SetValue(coins);
        return file.TakeSnapshot(data);
    }

    // Goes through Read, so it can put a damaged save aside and bring back the backup. CoinsIn
    // only parses the one file and changes nothing.
    double CoinsOnDisk() { return file.Read().value()["bankState"]["_coins"]["_value"].AsDouble(); }
    static double CoinsIn(const std::filesystem::path& path)
    {
        return Json::Parse(Files::Read(path).value(), "save")["bankState"]["_coins"]["_value"].AsDouble();
    }

    // Two saves, then a third under the fault: the error says why, and the first two are still there. The failure
    // that is reported is the reason itself unless it is given apart.
    void ExpectAFailedSaveToKeepTheOldOnes(const std::function<std::shared_ptr<void>()>& fault, const char* reason,
                                           std::optional<std::error_code> failure = std::nullopt)
    {
        ASSERT_TRUE(file.Write(SnapshotWithCoins(1)));
        ASSERT_TRUE(file.Write(SnapshotWithCoins(2)));
        {
            // Holds the fault, if it has anything to undo, until the end of the block, so that the
            // fourth write below meets a working disk.
            const std::shared_ptr<void> lasting = fault();
            EXPECT_FALSE(file.Write(SnapshotWithCoins(3)));
        }
        EXPECT_THAT(log.Take(LogLevel::Error),
                    ElementsAre(AllOf(HasSubstr("The game was not saved"), HasSubstr(reason))));
        if (failure)
        {
            EXPECT_EQ(file.lastWriteFailure(), failure);
        }
        else
        {
            EXPECT_EQ(file.lastWriteFailure().value().message(), reason);
        }
        EXPECT_EQ(CoinsIn(file.path()), 2);
        EXPECT_EQ(CoinsIn(file.backupPath()), 1);
        // Just the save and its backup, so no temporary file is left over.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 2);

        EXPECT_TRUE(file.Write(SnapshotWithCoins(4)));
        EXPECT_EQ(file.lastWriteFailure(), std::nullopt);
        EXPECT_EQ(CoinsOnDisk(), 4);
    }

    LogCapture log;
    TemporaryFolder folder;
    GameData data;
    // Must come after folder, since members are built in the order of declaration and Open uses
    // the folder's path.
    SaveFile file = Open(false);
};

TEST_F(SaveFileTest, EveryFieldComesBackFromEitherFormWhicheverIsConfigured)
{
    Fill(kEverything);
    for (const bool obfuscate : {false, true})
    {
        SaveFile writer = Open(obfuscate);
        ASSERT_TRUE(writer.Write(writer.TakeSnapshot(data)));
        // Six bytes tell the forms apart. The scrambled one has a four-byte header and then
        // compact text XORed with the key, so '{' meets '0' and '"' meets '1'; the plain one is
        // indented by four spaces.
        const std::string start = Files::Read(folder / "save")->substr(0, 6);
        EXPECT_EQ(start, obfuscate ? (std::string{0, 0, 0, '\xFD', '{' ^ '0', '"' ^ '1'}) : "{\n    ");

        GameData loaded;
        // The reader is set to the other form, so it must find out from the file itself which one
        // it has.
        SaveFormat::Read(Open(!obfuscate).Read().value(), loaded);
        EXPECT_EQ(SaveFormat::Write(loaded, SaveFormat::Layout::Compact), WithoutSpaces(kEverything));
    }
}

TEST_F(SaveFileTest, AnOlderFileLeavesAloneWhatItDoesNotMention)
{
    data.boardingState.profit.level = 7;
    // Makes the gateways up to index 2, so the file's single gateway changes index 0 and leaves
    // index 2 alone.
    data.checkinState.GetChildState(2).power.level = 5;
    // Boosters are matched by name and not by place: Carts is first in the file but second here,
    // and its level 4 goes to the second entry.
    data.boostersState.states.resize(2);
    data.boostersState.states[0].name = "AddedLater";
    data.boostersState.states[1].name = "Carts";

    Fill(R"({"unknown": null, "boardingState": {"standCount": {"level": 2}},
             "checkinState": {"gateways": [{"power": {"level": 3}}]},
             "boostersState": {"states": [{"name": "Carts", "level": 4}]}})");

    EXPECT_EQ(data.boardingState.profit.level, 7);
    EXPECT_EQ(data.checkinState.gateways.at(0).power.level, 3);
    EXPECT_EQ(data.checkinState.gateways.at(2).power.level, 5);
    ASSERT_THAT(data.boostersState.states, SizeIs(2));
    EXPECT_EQ(data.boostersState.states[0].level, 0);
    EXPECT_EQ(data.boostersState.states[1].level, 4);
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndThePreviousOneTakesItsPlace)
{
    // Each damage comes with a part of the error it must cause. The early ones can't be parsed or
    // are no object; the later ones are well formed but hold a wrong value. 1e999 is beyond a
    // double, whose largest value is about 1.8e308.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {std::string(2, '\0'), "not valid JSON"},
        {std::string(kEverything.substr(0, 500)), "not valid JSON"},
        {"[]", "an object"},
        {std::string(200, '[') + std::string(200, ']'), "nested too deeply"},
        {R"({"towerState": {"delay": {"level": "3"}}})", "towerState.delay.level"},
        {R"({"checkinState": {"gateways": [null]}})", "gateways[0]"},
        {R"({"bankState": null})", "bankState"},
        {R"({"questsState": {"questData": [{"_subject": "Zeppelin"}]}})", "_subject"},
        {R"({"bankState": {"_coins": {"_value": 1.0, "_type": 1}}})", "_coins._type"},
        {R"({"bankState": {"_coins": {"_value": 1e999}}})", "overflow"},
    };
    int kept = 0;
    for (const auto& [damage, reason] : cases)
    {
        SCOPED_TRACE(damage);
        // This write ends up as the backup once the second is in place, and the damage then
        // replaces the 1000. In the third case the backup thus holds 3, and 3 is what must be
        // read.
        file.Write(SnapshotWithCoins(++kept));
        file.Write(SnapshotWithCoins(1000));
        Files::WriteAtomically(file.path(), damage);

        EXPECT_EQ(CoinsOnDisk(), kept);
        EXPECT_TRUE(file.exists());
        EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr(reason)));
        // All cases share one folder, so the number of the copy put aside goes up with kept.
        EXPECT_EQ(Files::Read(folder / fmt::format("save.damaged-{}", kept)), damage);
    }
}

TEST_F(SaveFileTest, AStopWhileRecoveringStillFindsThePreviousSaveAndABadBackupLeavesAFirstRun)
{
    file.Write(SnapshotWithCoins(1));
    file.Write(SnapshotWithCoins(2));
    Files::WriteAtomically(file.path(), "{");
    // What a stop just after the damaged save was copied aside leaves behind: it is still in place.
    Files::CopyAside(file.path());
    EXPECT_EQ(CoinsOnDisk(), 1);
    EXPECT_FALSE(Files::Exists(file.backupPath()));
    EXPECT_EQ(Files::Read(folder / "save.damaged-1"), "{");
    // The copy made by hand took number 1, and the read put the same file aside again as number 2.
    EXPECT_EQ(Files::Read(folder / "save.damaged-2"), "{");

    // The third argument names where the replaced file goes. The first call moves the good save
    // out to the backup name, and the second puts "[" there in its stead, so neither file is
    // usable.
    Files::WriteAtomically(file.path(), "[", file.backupPath());
    Files::WriteAtomically(file.path(), "]", file.backupPath());
    EXPECT_FALSE(file.Read());
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(Files::Read(folder / "save.damaged-3"), "]");
    EXPECT_EQ(Files::Read(folder / "save.previous.damaged-1"), "[");
    EXPECT_THAT(log.Take(LogLevel::Error), SizeIs(3));
}

TEST_F(SaveFileTest, AFolderOrAPipeAtEitherNameIsPutAsideWithoutWaitingAndSavesKeepABackupAgain)
{
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a pipe to read normally blocks until someone opens it to write, so a read that did
    // not check the kind of file first could hang the test.
    const std::pair<const char*, Make> things[] = {
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    };
    struct Case
    {
        const char* at;
        bool soundSaveBeside;
        // What the next start continues from, if anything.
        std::optional<double> coins;
    };
    // A folder or pipe at save leads to the backup if there is one and to nothing otherwise; one
    // at save.previous does not disturb the sound save.
    const Case cases[] = {
        {"save", true, 1},
        {"save", false, std::nullopt},
        {"save.previous", true, 1},
    };
    for (const auto& [kind, make] : things)
    {
        for (const Case& test : cases)
        {
            SCOPED_TRACE(fmt::format("a {} at {}, {}", kind, test.at, test.soundSaveBeside ? "with" : "alone"));
            const TemporaryFolder place;
            SaveFile saves(place / "save", false, Obfuscator("0123456789ab"));
            const std::filesystem::path thing = place / test.at;
            if (test.soundSaveBeside)
            {
                data.bankState.SetValue(1);
                ASSERT_TRUE(saves.Write(saves.TakeSnapshot(data)));
                // A single write fills only the main name. Where the thing needs that name, the
                // sound save moves to the backup name first.
                if (thing == saves.path())
                    std::filesystem::rename(saves.path(), saves.backupPath());
            }
            make(thing);

            const std::optional<Json> loaded = saves.Read();
            ASSERT_EQ(loaded.has_value(), test.coins.has_value());
            if (loaded)
            {
                EXPECT_EQ((*loaded)["bankState"]["_coins"]["_value"].AsDouble(), *test.coins);
            }
            const std::filesystem::path aside = place / fmt::format("{}.damaged-1", test.at);
            EXPECT_TRUE(Files::IsOtherThanAFile(aside));
            // A lost save is reported only when there was nothing to continue from.
            EXPECT_EQ(saves.TakeLostSave(), test.coins ? std::nullopt : std::optional(aside));
            EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr("is not a file")));
            log.Take(LogLevel::Warning);

            // Two saves are needed: the second has to move the first to the backup name, which a
            // folder or pipe left there could prevent.
            for (const double coins : {2, 3})
            {
                data.bankState.SetValue(coins);
                EXPECT_TRUE(saves.Write(saves.TakeSnapshot(data)));
            }
            EXPECT_EQ(CoinsIn(saves.path()), 3);
            EXPECT_EQ(CoinsIn(saves.backupPath()), 2);
            EXPECT_EQ(saves.lastWriteFailure(), std::nullopt);
        }
    }
}

TEST_F(SaveFileTest, AFullDiskLeavesTheLastSaveAndTheOneBeforeWhole)
{
    const std::pair<std::function<std::shared_ptr<void>()>, const char*> cases[] = {
        {[] { return std::make_shared<NearlyFullDisk>(100); }, "File too large"},
        {[this] {
             // The save is first written under the .tmp name, and the link sends it to /dev/full,
             // where writes fail for lack of space. The fault returns null because it leaves
             // nothing to undo.
             std::filesystem::create_symlink("/dev/full", std::filesystem::path(file.path()) += ".tmp");
             return nullptr;
         },
         "No space left on device"},
    };
    for (const auto& [fault, reason] : cases)
    {
        SCOPED_TRACE(reason);
        ExpectAFailedSaveToKeepTheOldOnes(fault, reason);
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenToLeavesTheLastSaveAndTheOneBeforeWhole)
{
    // Some processes, such as those run by root, may write whatever the folder's permissions say.
    // The probe is a temporary that ends with this condition, so the folder is writable again for
    // the two good saves.
    if (!ReadOnlyFolder(folder.path()).holds())
        GTEST_SKIP() << "Nothing keeps this process from writing to a read-only folder";
    ExpectAFailedSaveToKeepTheOldOnes([this] { return std::make_shared<ReadOnlyFolder>(folder.path()); },
                                      "Permission denied");
}

TEST_F(SaveFileTest, ANumberThatNoSaveCanHoldLeavesTheLastSaveAndTheOneBeforeWhole)
{
    // JSON has no number for infinity or NaN, so the save must be refused with an error that names
    // the field.
    const std::pair<double, const char*> cases[] = {
        {std::numeric_limits<double>::infinity(), "questsState.questData[0]._value is inf"},
        {-std::numeric_limits<double>::infinity(), "questsState.questData[0]._value is -inf"},
        {std::nan(""), "questsState.questData[0]._value is nan"},
    };
    for (const auto& [value, reason] : cases)
    {
        SCOPED_TRACE(reason);
        // A counter that holds the number for as long as the fault lasts.
        ExpectAFailedSaveToKeepTheOldOnes(
            [this, value = value] {
                data.questsState.questData.push_back(
                    std::make_shared<QuestData>(QuestSubject::Tower, QuestActivity::CurrencyEarned, value));
                // A shared_ptr made with a deleter runs it even when the pointer is null, so the
                // counter goes away when the fault is released.
                return std::shared_ptr<void>(nullptr, [this](void*) { data.questsState.questData.clear(); });
            },
            reason, std::make_error_code(std::errc::argument_out_of_domain));
    }
}

TEST_F(SaveFileTest, ALateWriteOfAnOlderSnapshotDoesNotUndoANewerOne)
{
    const SaveFile::Snapshot delayed = SnapshotWithCoins(1);
    file.Write(SnapshotWithCoins(2));
    // Snapshots are ranked by when they were taken, so this one is dropped although it is written
    // last.
    file.Write(delayed);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(SaveFileTest, ABalanceThatOverflowedDoesNotSpoilTheSave)
{
    // Coins come down to the largest finite double, whereas infinity in a quest counter makes the
    // whole save fail.
    file.Write(SnapshotWithCoins(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(CoinsOnDisk(), std::numeric_limits<double>::max());
}

TEST_F(SaveFileTest, APrestigeAndAChangeOfAirportClearOnlyTheirShare)
{
    Fill(kEverything);
    // The factory count, the prestige level and the quests outlast this reset. The next one clears
    // the last two as well, but spares the current airport and the super cash.
    data.PrestigeReset();
    EXPECT_TRUE(data.checkinState.gateways.empty());
    EXPECT_EQ(data.boardingState.profit.level, 0);
    EXPECT_FALSE(data.towerState.isAutomationEnabled);
    EXPECT_EQ(data.exitTime, DateTime());
    EXPECT_EQ(data.towerState.factoryState.count, 22);
    EXPECT_EQ(data.prestigeState.prestige.level, 28);
    EXPECT_THAT(data.questsState.questData, SizeIs(1));

    data.AirportChangeReset();
    EXPECT_EQ(data.prestigeState.prestige.level, 0);
    EXPECT_THAT(data.questsState.questData, SizeIs(0));
    EXPECT_EQ(data.prestigeState.currentAirport.level, 29);
    EXPECT_EQ(data.bankState.superCash(), 31);
}

TEST(SaveFormatTest, AMomentStaysTheSameMomentInAnotherTimeZone)
{
    // tzset makes the C library take up the new TZ. In POSIX notation the sign is reversed: CET-1
    // is an hour ahead of UTC and EST+5 five hours behind.
    const auto travelTo = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    const DateTime noon = DateTime::FromDate(2024, 1, 1) + TimeSpan::FromHours(12);

    travelTo("CET-1");
    const std::int64_t saved = SaveFormat::ToBinary(noon);
    EXPECT_EQ(saved, -8584975000854775808);
    EXPECT_EQ(SaveFormat::ToBinary({}), 0);
    travelTo("EST+5");
    // Noon at UTC+1 is 11:00 UTC, which is 06:00 at UTC-5, six hours earlier on the local clock.
    EXPECT_EQ(SaveFormat::FromBinary(saved), noon - TimeSpan::FromHours(6));
    EXPECT_EQ(SaveFormat::FromBinary(0), DateTime());

    // The zone belongs to the whole process and would carry over into later tests.
    unsetenv("TZ");
    tzset();
}

TEST(ObfuscatorTest, RefusesAKeyThatIsShortOrNotMadeOfWholeWords)
{
    // Eight characters are too few and thirteen do not fill whole words, while the twelve used by
    // the other tests are accepted.
    EXPECT_THROW(Obfuscator("01234567"), std::invalid_argument);
    EXPECT_THROW(Obfuscator("0123456789abc"), std::invalid_argument);
}

} // namespace
} // namespace Nimbo
