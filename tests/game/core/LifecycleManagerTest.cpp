/*
 * Drives the game's state machine from loading to play and checks which state each event leads to.
 * The fixture supplies a save file, a simulator and a persister, and the tests announce by hand
 * that a piece of work is done. The simulator's result is bound to the lifecycle, so finishing a
 * simulation moves the state on. What was saved before Initialize decides how the game starts.
 */
#include "game/core/LifecycleManager.h"

#include "engine/core/Engine.h"
#include "game/config/GlobalConfig.h"
#include "game/core/save/GameStatePersister.h"
#include "game/core/save/ObjectSerializer.h"
#include "game/core/save/SaveFile.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/GameSimulator.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

#include <thread>

namespace Nimbo {
namespace {

using enum LifecycleManager::State;
using testing::ElementsAre;

// The test plays all the components that do the states' work.
class LifecycleManagerTest : public RuntimeTest
{
protected:
    LifecycleManagerTest()
    {
        lifecycle.onStateSaveBegin.Add([this] { ++saves; });
        simulator.onSimulationFinished.Bind(lifecycle, &LifecycleManager::OnSimulationFinished);
    }

    // Has to be called before Initialize. Without a save the game starts in FirstRun, with a real
    // exit time in Simulation, and with an empty one directly in Play.
    void WriteSave(DateTime exitTime)
    {
        data.exitTime = exitTime;
        serializer.SaveData(false);
    }

    void Initialize()
    {
        lifecycle.OnStateLoaded();
        lifecycle.OnGameLogicInitialized();
    }

    // The coins decide what follows: income leads to the welcome screen, none to Play.
    void FinishSimulation(double coins)
    {
        auto result = std::make_shared<GameSimulator::SimulationResult>();
        result->OnInterceptCoins(coins);
        simulator.OnSimulationFinished(result);
    }

    // Comes before file, which lies in it; members are destroyed in reverse, so the folder
    // outlives the file.
    TemporaryFolder folder;
    GameData data;
    SaveFile file{folder / "save", false, Obfuscator("0123456789ab")};
    GlobalConfig config{"Global",
                        Json::Parse(R"({"passengerSpeed": 1, "landingSpeed": 1, "happinessBonus": 0,
                            "offlineIncomeTime": 1, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})",
                                    "test"),
                        {}};
    ObjectSerializer& serializer = AddObject().Add<ObjectSerializer>(data, file);
    Bank bank;
    GameSimulator& simulator = AddObject().Add<GameSimulator>(config, bank);
    LifecycleManager& lifecycle = AddObject().Add<LifecycleManager>(
        LifecycleManager::Parts{config, AddObject().Add<GameStatePersister>(serializer), simulator});
    int saves = 0;
};

// The second is counted in RunFor's own time, not shortened by the time scale of 50, which must be
// back at 1 when play begins.
TEST_F(LifecycleManagerTest, ANewGameSkipsAheadForASecondBeforePlay)
{
    Initialize();
    RunFor(0.9s);
    EXPECT_EQ(lifecycle.state(), FirstRun);
    EXPECT_EQ(Engine::timeScale(), 50);
    RunFor(0.2s);
    EXPECT_EQ(lifecycle.state(), Play);
    EXPECT_EQ(Engine::timeScale(), 1);
}

TEST_F(LifecycleManagerTest, OnlyTheFirstAbsenceIsFollowedByTheOptimizerAndOnlyIncomeByTheWelcome)
{
    WriteSave(clock.localNow());
    Initialize();
    EXPECT_EQ(lifecycle.state(), Simulation);
    FinishSimulation(10);
    EXPECT_EQ(lifecycle.state(), Optimization);
    lifecycle.OnOptimizationFinished();
    // A pause during the welcome screen changes neither the state nor the number of saves.
    runtime.NotifyPause(true);
    EXPECT_EQ(lifecycle.state(), WelcomeBack);
    EXPECT_EQ(saves, 0);
    lifecycle.OnWelcomeScreenDone();

    runtime.NotifyPause(true);
    EXPECT_EQ(lifecycle.state(), Pause);
    EXPECT_EQ(saves, 1);
    runtime.NotifyPause(false);
    EXPECT_EQ(lifecycle.state(), Simulation);
    // The second absence skips the optimizer and, with no coins earned, the welcome screen as
    // well.
    FinishSimulation(0);
    EXPECT_EQ(lifecycle.state(), Play);

    lifecycle.OnFastForwardBegin();
    FinishSimulation(10);
    EXPECT_EQ(lifecycle.state(), WelcomeBack);
    // Quitting saves even from WelcomeBack, where a pause did not.
    runtime.NotifyQuit();
    EXPECT_EQ(saves, 2);
}

TEST_F(LifecycleManagerTest, ThePauseOfAnAdIsNoAbsence)
{
    WriteSave({});
    Initialize();
    ASSERT_EQ(lifecycle.state(), Play);

    // The ad is reported from another thread. Joining it first makes sure that the report is in
    // before the pause arrives.
    std::thread([this] { lifecycle.OnAdShown(); }).join();
    runtime.NotifyPause(true);
    runtime.NotifyPause(false);
    EXPECT_EQ(lifecycle.state(), Play);
    EXPECT_EQ(saves, 0);
}

// An event that belongs to another state leaves the current one as it is.
TEST_F(LifecycleManagerTest, WorkThatEndsInTheWrongStateOnlyWarns)
{
    lifecycle.OnWelcomeScreenDone();
    EXPECT_EQ(lifecycle.state(), StateLoad);
    EXPECT_THAT(log.Take(LogLevel::Warning),
                ElementsAre("Unable to move out from state WelcomeBack, when in StateLoad state"));
}

} // namespace
} // namespace Nimbo
