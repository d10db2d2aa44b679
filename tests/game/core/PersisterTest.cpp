/*
 * Runs a small game of one desk and its staff through saving, restarting and loading. Launch
 * builds the data, the file, the serializer and the persister anew, and StartLoadState lets the
 * controllers be configured and initialized. Two launches in one test therefore share no game
 * state but the file in folder. The saves counter goes up with each finished save.
 */
#include "game/core/save/AttributesHolderPersister.h"

#include "game/core/save/ObjectSerializer.h"
#include "game/core/save/SaveFile.h"
#include "game/model/GameData.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The third desk of a section.
class Desk final : public AttributesHolder, public IAttributesExposer
{
    ScalableAttribute _power{{.baseValue = 1, .upgradeStep = 10}};
    ScalableAttribute _queueSize{{.baseValue = 5}};

public:
    int index() const { return 2; }

    Power power{_power};
    Capacity queueSize{_queueSize};
    int powerLevelAtStart = 0;

private:
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&power, &queueSize}; }
    IAttributesExposer* GetAttributesExposer() override { return this; }
    void OnAttributeUpgrade(ExposedAttribute& /*attribute*/) override {}
    void OnConfigure() override
    {
        _power.Reset();
        AttributesHolder::OnConfigure();
    }
    bool IsReadyToInitialize() const override { return true; }
    // Must run after the levels are loaded; a level read too early would show up here as the
    // starting one.
    void Initialize() override { powerLevelAtStart = power.level(); }
};

class PersisterTest : public RuntimeTest
{
protected:
    struct Game
    {
        GameStatePersister& persister;
        Desk& desk;
        ControllerAutomation& staff;
    };

    // A new run of the program, with nothing loaded yet.
    Game Launch(bool obfuscate = false)
    {
        auto& data = runtime.MakeAsset<GameData>();
        auto& file = runtime.MakeAsset<SaveFile>(folder / "save", obfuscate, Obfuscator("0123456789ab"));
        auto& serializer = AddObject().Add<ObjectSerializer>(data, file);
        serializer.onSaveFinished.Add([this] { ++saves; });
        auto& persister = AddObject().Add<GameStatePersister>(serializer);

        // Inactive while it is put together, so that no component starts before the persister is
        // attached.
        SceneObject& object = AddInactiveObject("Desk");
        auto& desk = object.Add<Desk>();
        auto& staff = object.Add<ControllerAutomation>(&desk);
        object.Add<SectionChildPersister<Desk, GatewaySectionData>>(persister, data.checkinState, desk);
        object.SetActive(true);
        return {persister, desk, staff};
    }

    Game Start(bool obfuscate = false)
    {
        const Game game = Launch(obfuscate);
        game.persister.StartLoadState();
        EXPECT_TRUE(RunUntil([&] { return game.staff.initialized(); }, 1s));
        return game;
    }

    TemporaryFolder folder;
    int saves = 0;
};

TEST_F(PersisterTest, AnUpgradeAndHiredStaffSurviveARestartInBothForms)
{
    for (const bool obfuscate : {false, true})
    {
        // The second form must start without the file that the first one left.
        std::filesystem::remove(folder / "save");
        const Game before = Start(obfuscate);
        EXPECT_FALSE(before.staff.isAutomationEnabled());
        before.desk.power.Upgrade();
        before.staff.EnableAutomation();
        before.persister.SaveState();

        const Game after = Start(obfuscate);
        // An untouched level is 1, as the queue size shows, so one upgrade makes 2.
        EXPECT_EQ(after.desk.powerLevelAtStart, 2);
        EXPECT_EQ(after.desk.queueSize.level(), 1);
        EXPECT_TRUE(after.staff.isAutomationEnabled());
    }
}

TEST_F(PersisterTest, BeforeTheLoadNoControllerStartsAndNothingIsSaved)
{
    const Game game = Launch();
    RunFor(1s);
    game.persister.SaveState();
    EXPECT_FALSE(game.desk.configured());
    EXPECT_FALSE(game.persister.stateFileExists());
}

TEST_F(PersisterTest, ADeskThatIsHiddenWhileItStartsStillGetsItsLevels)
{
    const Game game = Launch();
    // No file exists yet, so this level stays in the state through the load and stands in for a
    // saved one.
    game.persister.state().checkinState.GetChildState(2).power.level = 4;
    game.persister.StartLoadState();
    ASSERT_TRUE(RunUntil([&] { return game.desk.configured(); }, 1s));
    // Switched off and on again as soon as it is configured, which must not cost it the loaded
    // level.
    game.desk.SetControllerActive(false);
    game.desk.SetControllerActive(true);
    RunFor(1s);
    EXPECT_EQ(game.desk.powerLevelAtStart, 4);
}

TEST_F(PersisterTest, ChangesShareOneDelayedSaveWhichAnImmediateSaveReplaces)
{
    const Game game = Start();
    game.desk.power.Upgrade();
    RunFor(3s);
    game.desk.power.Upgrade();
    RunFor(6.9s);
    // This is 9.9 s after the first change and 6.9 s after the second. The save comes by 10.1 s,
    // so the second change neither adds a save nor puts it off; a restarted delay would end at
    // about 13 s.
    EXPECT_EQ(saves, 0);
    RunFor(0.2s);
    EXPECT_EQ(saves, 1);

    game.staff.EnableAutomation();
    RunFor(4s);
    game.persister.SaveState();
    RunFor(20s);
    // One lazy save and one immediate save: the pending save for the staff's change does not
    // follow as a third.
    EXPECT_EQ(saves, 2);
}

TEST_F(PersisterTest, AFailedWriteIsAnErrorAndIsNotAnnounced)
{
    const Game game = Start();
    const NearlyFullDisk disk(100);
    game.persister.SaveState();
    game.persister.SaveLazy();
    RunFor(11s);
    EXPECT_EQ(saves, 0);
    // One error for the immediate write and one for the lazy write, both made while disk is in
    // force.
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr("not saved"), HasSubstr("not saved")));
}

} // namespace
} // namespace Nimbo
