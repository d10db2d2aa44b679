/*
 * Drives the game through launches, restarts, pauses and quits, and checks both the running state
 * and the save file at chosen moments. The running state comes from the live core and assets, the
 * saved state from parsing the file, so a test can tell what had reached the disk at a given
 * frame. Tests that must act before loading is over use Launch and step the frames themselves.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Engine.h"
#include "game/config/AirportSet.h"
#include "game/core/AirportLoader.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "game/core/NimboGame.h"
#include "game/core/save/GameStatePersister.h"
#include "game/core/save/SaveFormat.h"
#include "game/economy/Bank.h"
#include "game/model/GameData.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/services/Files.h"

#include <csignal>

namespace Nimbo::Content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class StartupTest : public GameTest
{
protected:
    static LifecycleManager::State state() { return core().lifecycle.state(); }
    static Bank& bank() { return assets().bank; }

    // Parsed afresh on each call, so a call after a step shows what that step left on disk.
    Json saved() const { return Json::Parse(Files::Read(savePath()).value(), "save"); }
    DateTime savedExitTime() const { return SaveFormat::FromBinary(saved()["_exitTime"].AsInt64()); }
};

TEST_F(StartupTest, ANewPlayerAcceptsTheAgreementAndThenReachesPlay)
{
    Launch();
    RunFor(5s);
    EXPECT_FALSE(NimboGame::isStarted());

    assets().settings.SetLegalAgreement(true);
    RunFor(1.9s);
    EXPECT_TRUE(isLoading());
    FinishLoading();
    EXPECT_EQ(state(), LifecycleManager::State::Play);
    EXPECT_EQ(Runtime::current().scenes().active().name(), assets().airports.GetAirportAt(0).scenePath);
    EXPECT_EQ(Engine::timeScale(), 1);
}

TEST_F(StartupTest, StartingBalancesAndMoneyStillInTheAirSurviveARestart)
{
    Start();
    const currency superCash = bank().superCash();
    ASSERT_GT(superCash, 0);
    CurrencyCallback flight;
    // The callback is kept and not called, so the 7 points are promised but still unpaid when the
    // game restarts.
    bank().onAmountPromise.Add([&](Component&, currency, const CurrencyCallback& payOut) { flight = payOut; });
    bank().Promise(core().game, {7, CurrencyType::ResearchPoints});

    Restart();
    EXPECT_EQ(bank().superCash(), superCash);
    EXPECT_EQ(bank().researchPoints(), 7);
    EXPECT_EQ(state(), LifecycleManager::State::Play);
}

TEST_F(StartupTest, MoneyInTheAirWhenTheAirportIsReloadedIsPaidOnceAndSaved)
{
    Start();
    CurrencyCallback flight;
    bank().onAmountPromise.Add([&](Component&, currency, const CurrencyCallback& payOut) { flight = payOut; });
    bank().Promise(core().game, {7, CurrencyType::ResearchPoints});

    core().StartOver();
    Step();
    // The promised points must be in the file one frame after StartOver, before loading has
    // finished.
    EXPECT_EQ(saved()["bankState"]["_researchPoints"]["_value"].AsDouble(), 7);
    FinishLoading();
    // This callback arrives after its promise has already been paid. Paying it again would make
    // the balance 14.
    flight({7, CurrencyType::ResearchPoints});
    EXPECT_EQ(bank().researchPoints(), 7);
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(StartupTest, QuittingWhileLoadingLosesNeitherTheSaveNorTheAbsence)
{
    Start();
    bank().AddResearchPoints(7);
    Quit();
    const DateTime left = clock.localNow();
    clock.Advance(1h);

    // The counts cut loading off at different depths. The clock is already an hour past the moment
    // of leaving, so a save stamped by one of these short runs would show a later exit time.
    for (const int frames : {1, 3, 5, 7, 20})
    {
        SCOPED_TRACE(frames);
        Launch();
        Step(frames);
        Quit();
        EXPECT_EQ(savedExitTime(), left);
        EXPECT_EQ(saved()["bankState"]["_researchPoints"]["_value"].AsDouble(), 7);
    }
}

TEST_F(StartupTest, QuittingWhileMinimisedKeepsTheTimeOfLeaving)
{
    Start();
    const DateTime left = clock.localNow();
    // The pause sets the time of leaving, so the hour that passes before Quit must not show in the
    // save.
    Runtime::current().NotifyPause(true);
    clock.Advance(1h);
    Quit();
    EXPECT_EQ(savedExitTime(), left);
}

// A closed terminal or a logout is a request to quit, as an interrupt or a termination is.
TEST_F(StartupTest, AHangUpEndsTheGameWithTheQuitSaveAsATerminationDoes)
{
    for (const int signal : {SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(signal);
        Start();
        // With the old file gone, the one found after the run must have been written during it.
        // The check comes before Quit, which could write one too.
        std::filesystem::remove(savePath());
        int frames = 0;
        host().Run([&] {
            // The signal is raised in the second frame. Returning true at frame 61 is only a way
            // out should the signal be ignored, so a count below 10 shows that the signal ended
            // the run.
            if (++frames == 2)
                std::raise(signal);
            return frames > 60;
        });
        EXPECT_LT(frames, 10);
        EXPECT_TRUE(Files::Exists(savePath()));
        Quit();
    }
}

TEST_F(StartupTest, AnUnreadableSaveWithNoBackupStartsANewGame)
{
    // The text breaks off after the colon, so it is not valid JSON and cannot be parsed.
    Files::WriteAtomically(savePath(), "{\"bankState\":");
    Launch();
    assets().settings.SetLegalAgreement(true);
    EXPECT_TRUE(RunUntil([] { return NimboGame::isStarted() && state() == LifecycleManager::State::FirstRun; }, 5s));
    EXPECT_THAT(log.Take(LogLevel::Error), SizeIs(1));
}

TEST_F(StartupTest, ASaveThatNamesNoPlayableAirportLoadsTheLastThatIs)
{
    Files::WriteAtomically(savePath(), R"({"prestigeState": {"currentAirport": {"level": 99}}})");
    Start();
    EXPECT_EQ(core().airportIndex, 2);
    EXPECT_THAT(log.Take(LogLevel::Warning), Contains(HasSubstr("no playable airport")));
}

TEST_F(StartupTest, StartingOverAtAnotherAirportIsOnDiskBeforeItsSceneIsUp)
{
    Start();
    assets().data.AirportChangeReset();
    core().StartOver();
    // The level is set after StartOver and still has to be in the file one step later, so the save
    // must be written in that step and not inside the call.
    assets().data.prestigeState.currentAirport.level = 1;

    Step();
    EXPECT_EQ(saved()["prestigeState"]["currentAirport"]["level"].AsInt(), 1);
    EXPECT_EQ(savedExitTime(), DateTime());
    FinishLoading();
    EXPECT_EQ(core().airportIndex, 1);
    EXPECT_EQ(state(), LifecycleManager::State::Play);
}

TEST_F(StartupTest, TheLoadingScreenSwapsTheAirportOnlyForAnother)
{
    Start();
    // The handle turns false once the game it points to is gone, which tells a kept airport from a
    // replaced one.
    const Handle first(&core().game);
    core().game.ShowLoadingScreen();
    FinishLoading();
    EXPECT_TRUE(first);

    assets().data.prestigeState.currentAirport.level = 1;
    core().game.ShowLoadingScreen();
    FinishLoading();
    EXPECT_FALSE(first);
    EXPECT_EQ(core().airportIndex, 1);
}

TEST_F(StartupTest, ASpeedUpThatRunsThroughARestartOrAPauseEndsOnTime)
{
    Start();
    // Looked up on each call, so that no booster pointer is carried across the restart.
    const auto speedUp = [] { return dynamic_cast<TimedBooster*>(assets().timeScale.boosters().front()); };
    speedUp()->OnUpgrade();
    EXPECT_GT(Engine::timeScale(), 1);

    // The absence is the time left less 30 seconds. With 300 seconds left, the game is away for
    // 270 and the 30 that it then runs use up the rest.
    Restart(speedUp()->boosterTimeEnd() - clock.localNow() - 30s);
    EXPECT_GT(Engine::timeScale(), 1);
    RunFor(30s);
    EXPECT_EQ(Engine::timeScale(), 1);

    if (state() == LifecycleManager::State::WelcomeBack)
        core().lifecycle.OnWelcomeScreenDone();
    speedUp()->OnUpgrade();
    // Ten seconds remain after the pause, so the speed-up must still hold 9 seconds later and be
    // over after 12.
    host().Minimise(speedUp()->boosterTimeEnd() - clock.localNow() - 10s);
    RunFor(9s);
    EXPECT_GT(Engine::timeScale(), 1);
    RunFor(3s);
    EXPECT_EQ(Engine::timeScale(), 1);
}

} // namespace
} // namespace Nimbo::Content
