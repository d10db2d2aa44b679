/*
 * Plays the game mostly from outside, through taps, minimising, quits and restarts, to check the
 * first launch with its agreement and intro, the settings, the shipped documents, and the income
 * offered after an absence. The fixture's helpers bring the game to a known point, and the tests
 * then compare settings, coins, counters and files on disk with what they were before. Income is
 * checked as a ratio of the coins gained to the coins on offer, since the airport goes on earning
 * while a test runs. What has to survive a quit is looked at again after another start.
 */
#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/Utils.h"
#include "game/core/save/SaveFormat.h"
#include "game/progression/GameSimulator.h"
#include "game/progression/Prestige.h"
#include "game/progression/QuestController.h"
#include "platform/audio/Audio.h"
#include "platform/base/Resources.h"
#include "platform/services/Files.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Widgets.h"
#include "tests/content/monetisation/MonetisationTest.h"
#include "ui/framework/InputModule.h"
#include "ui/framework/MainCanvas.h"

#include <fstream>

namespace Nimbo::Content {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Adds to the monetisation fixture what these tests repeat: launching in a given region, leaving
// and coming back, and ending the game without a last save. The installation, the save path and
// the clock come from the base class.
class WelcomeTest : public MonetisationTest
{
protected:
    static GameSettings& settings() { return assets().settings; }

    // A staffed airport left for two hours: the welcome-back window offers what it earned. Returns that income.
    double ReturnAfterTwoHoursToTheWindow()
    {
        Start();
        HireEveryone();
        Restart(2h);
        const auto result = core().simulator.GetSimulationResult();
        if (!IsUp("WelcomeBackWindow") || result == nullptr)
        {
            // ADD_FAILURE does not leave the function, so a plain 0 is returned instead of reading
            // a result that may be null.
            ADD_FAILURE() << "nothing welcomes the player back after two hours";
            return 0;
        }
        return result->coins().value();
    }
    static bool IsUp(std::string_view name) { return Runtime::current().scenes().FindObjectNamed(name) != nullptr; }

    // Reads the quest counter of what the tower has handled. Callers compare it across a restart,
    // because an absence that was simulated a second time would also be counted a second time.
    static int AircraftCountedForQuests()
    {
        QuestFactory& counters = GetParts<ProgressionParts>().quests.factory();
        return counters.GetOrCreateData(QuestSubject::Tower, QuestActivity::Handled).value();
    }

    // Taps the text where it shows the link.
    void TapLink(std::string_view path, std::string_view id)
    {
        const Label& label = *Find(path).GetInChildren<Label>();
        const Rect area = label.rectTransform().ScreenRect();
        // Tries points 4 units apart, row by row, and taps the first one that FindLink places on
        // the wanted link. A link that is not hit by any point ends in the failure below.
        for (float y = area.min.y; y < area.max.y; y += 4)
        {
            for (float x = area.min.x; x < area.max.x; x += 4)
            {
                if (label.FindLink({x, y}) == id)
                {
                    host().Tap({x, y});
                    return;
                }
            }
        }
        ADD_FAILURE() << path << " shows no link " << id;
    }

    static std::string Opened() { return Runtime::Service<UrlOpener>().lastOpened(); }

    void LaunchIn(std::string region)
    {
        // Set before the launch, because the region decides which form of the agreement comes up:
        // the tests find no options button with US and use one with FR.
        installation.device.region = std::move(region);
        Launch();
        RunFor(1s);
    }

    void SitThroughTheIntro()
    {
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_TRUE(IsUp("Intro"));
        ASSERT_TRUE(RunUntil([] { return !IsUp("Intro"); }, 12s));
        EXPECT_FALSE(isLoading());
        EXPECT_TRUE(isPlaying());
    }

    // Answers the coins on offer.
    double ComeBackAfter(TimeSpan away)
    {
        host().Minimise(away);
        Step(2);
        // The window alone is not enough to wait for: while the simulation's cover is still there,
        // the taps that follow would come too early.
        EXPECT_TRUE(RunUntil([] { return IsUp("WelcomeBackWindow") && !IsUp("SimulationCover"); }, 30s));
        RunFor(1s);
        return core().simulator.GetSimulationResult()->coins().value();
    }

    Json saved() const { return Json::Parse(Files::Read(savePath()).value(), "save"); }

    // Ends the game with nothing more saved: a quit saves once more, so the file is put back as it was.
    void Kill()
    {
        const std::string onDisk = Files::Read(savePath()).value();
        Quit();
        Files::WriteAtomically(savePath(), onDisk);
    }
};

TEST_F(WelcomeTest, ANewPlayerAcceptsEverythingAndFliesDownToTheAirportOnlyOnce)
{
    LaunchIn("US");
    EXPECT_FALSE(IsShown("LegalAgreementWindow/Legal.Options"));

    Tap("LegalAgreementWindow/Legal.Accept", 2);
    // This agreement offered no options, so accepting it switches on analytics and personalised
    // ads together.
    EXPECT_TRUE(settings().analytics() && settings().personalizedAds());
    SitThroughTheIntro();

    Quit();
    LaunchIn("US");
    // The second launch has to find the acceptance stored by the first, so neither the agreement
    // nor the intro may come back.
    EXPECT_FALSE(IsUp("LegalAgreementWindow") || IsUp("Intro"));
    FinishLoading();
}

TEST_F(WelcomeTest, ThePrivacyOptionsLeadBackToTheAgreementUntilAcceptedAndKeepWhatWasRefused)
{
    LaunchIn("FR");
    // Accepting without the terms ticked must leave the options open, as the next tap closes them,
    // and closing must lead back to the agreement. The second round shows that the way back can be
    // taken repeatedly.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Tap("LegalAgreementWindow/Legal.Options");
        Tap("PrivacySettingsWindow/Privacy.Accept");
        ASSERT_FALSE(settings().legalAgreement()) << "the terms are not ticked";
        Tap("PrivacySettingsWindow/close");
        ASSERT_TRUE(IsUp("LegalAgreementWindow"));
    }
    Tap("LegalAgreementWindow/Legal.Options");
    // Only analytics is switched on and personalised ads are left alone, so the two settings end
    // up different. An Accept that turned on both, as the one in the agreement does, would fail
    // the last check.
    Tap("PrivacySettingsWindow/Analytics");
    Tap("PrivacySettingsWindow/Terms");
    Tap("PrivacySettingsWindow/Privacy.Accept");
    EXPECT_FALSE(IsUp("LegalAgreementWindow"));
    SitThroughTheIntro();
    EXPECT_TRUE(settings().analytics());
    EXPECT_FALSE(settings().personalizedAds());
}

TEST_F(WelcomeTest, RefusingTheAgreementEndsTheProgram)
{
    LaunchIn("US");
    Tap("LegalAgreementWindow/Legal.Quit");
    int frames = 0;
    // The condition ends the loop at its sixth call, so a game that ignored the refusal would fail
    // the test rather than hang it. A count of 0 means that the loop ended before it asked even
    // once.
    host().Run([&] { return ++frames > 5; });
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(settings().legalAgreement());
}

TEST_F(WelcomeTest, SettingsTakeEffectAtOnceAndAreKept)
{
    installation.device = {.language = "pl", .region = "PL"};
    Start();
    Tap("settings");
    EXPECT_THAT(TextOf("SettingsWindow"), HasSubstr("Ustawienia"));
    Tap("SettingsWindow/en_GB");
    EXPECT_THAT(TextOf("SettingsWindow"), HasSubstr("Settings"));
    // The button of the language in use is the one that cannot be pressed, so the two buttons have
    // to swap when the language changes.
    EXPECT_FALSE(Find("SettingsWindow/en_GB").Get<Button>()->interactable());
    EXPECT_TRUE(Find("SettingsWindow/pl").Get<Button>()->interactable());
    EXPECT_FALSE(IsUp("Settings.Contact")) << "no support address is configured";

    // The privacy options come last because they open the window that the next taps work in. The
    // name is a std::string since two plain character pointers could not be joined with a plus.
    for (const std::string name : {"Sounds", "Music", "Notifications", "Legal.Options"})
        Tap("SettingsWindow/" + name);
    EXPECT_EQ(Runtime::Service<Audio>().listenerVolume(), 0);
    Tap("PrivacySettingsWindow/PersonalizedAds");
    Tap("PrivacySettingsWindow/Privacy.Accept");
    Tap("SettingsWindow/Button.RestorePurchases");
    RunFor(2s);
    EXPECT_THAT(TextOf("SettingsWindow"), HasSubstr("restored"));
    Tap("SettingsWindow/close");
    EXPECT_EQ(UI::MainCanvas::currentPanel(), nullptr);

    Restart();
    // The device still reports Polish, so British English can only come from the stored choice. In
    // the same way, one tap each has turned sounds and music off and notifications on.
    EXPECT_EQ(Runtime::Service<Localization>().languageCode(), "en-GB");
    EXPECT_FALSE(settings().sounds() || settings().music());
    EXPECT_TRUE(settings().notifications() && settings().personalizedAds());
}

TEST_F(WelcomeTest, AChangeOfLanguageReachesTheHudAndTheWindowsThatWereBuiltBeforeIt)
{
    installation.device.language = "pl";
    Start();
    // Opens each menu entry in turn, gathers the text of all labels in play, the HUD's included,
    // and goes back before the next one. The click event is raised directly, so no button has to
    // be reachable by a tap.
    const auto readEverything = [this] {
        std::string text;
        for (const HudButton& entry : GetParts<Interface>().hud.menuButtons)
        {
            entry.button.onClick.Raise();
            RunFor(1s);
            for (const Label* label : InPlay<Label>())
                text += label->text() + "\n";
            UI::InputModule::events().onBackPressed.Raise();
            RunFor(1s);
        }
        return text;
    };
    // Written as alternatives and not as a bracket set, because each of these letters takes two
    // bytes in UTF-8 and a regex that works on bytes would match the halves separately.
    const auto polish = testing::ContainsRegex("ą|ć|ę|ł|ń|ó|ś|ź|ż");
    // Finding Polish first proves that the reading reaches translated text. Without this, the
    // opposite check at the end could pass on labels that never had any.
    EXPECT_THAT(readEverything(), polish);

    // The sheet is built in Polish and stays open beneath the settings, so its labels have to be
    // translated in place and not by opening it anew.
    Tap("Menu.Upgrades");
    Tap("settings");
    Tap("SettingsWindow/en_US");
    Tap("SettingsWindow/close");
    for (const Label* label : InPlay<Label>())
        EXPECT_THAT(label->text(), Not(polish)) << "on the sheet that stayed open";
    UI::InputModule::events().onBackPressed.Raise();
    RunFor(1s);
    EXPECT_THAT(readEverything(), Not(polish));
}

TEST_F(WelcomeTest, TheDocumentsThatShipWithTheGameOpenFromTheAgreementTheOptionsAndSettings)
{
    installation.device.language = "pl";
    LaunchIn("FR");
    // Link 0 of the agreement is the privacy policy and link 1 the terms, and both pages come from
    // the folder of the current language.
    TapLink("LegalAgreementWindow/Agreement", "0");
    EXPECT_THAT(Opened(), AllOf(StartsWith("file:///"), EndsWith("/assets/legal/pl/privacy.html")));
    TapLink("LegalAgreementWindow/Agreement", "1");
    EXPECT_THAT(Opened(), EndsWith("/assets/legal/pl/terms.html"));

    Tap("LegalAgreementWindow/Legal.Options");
    // The language changes while the options are open, so the link that is tapped next has to
    // follow it without the window being reopened.
    Runtime::Service<Localization>().SetLanguageCode("en-US");
    RunFor(0.5s);
    TapLink("PrivacySettingsWindow/TermsRow/Text", "0");
    EXPECT_THAT(Opened(), EndsWith("/assets/legal/en_GB/privacy.html")) << "American English reads the British page";
    Tap("PrivacySettingsWindow/Terms");
    Tap("PrivacySettingsWindow/Privacy.Accept");
    SitThroughTheIntro();

    Tap("settings");
    Tap("SettingsWindow/Settings.Terms");
    EXPECT_THAT(Opened(), EndsWith("/assets/legal/en_GB/terms.html"));
    Tap("SettingsWindow/Settings.PrivacyPolicy");
    EXPECT_THAT(Opened(), EndsWith("/assets/legal/en_GB/privacy.html"));
}

// A file that the game keeps and its privacy policy does not mention would make the policy untrue.
TEST_F(WelcomeTest, ThePrivacyPolicyNamesEveryFileInTheDataFolder)
{
    // As the program holds it for as long as it runs, against a second copy of the game.
    const DataFolder::Lock lock = DataFolder(folder.path()).TakeLock();
    // Analytics, notifications, a purchase and an absence are all brought in for the files they
    // leave behind. A feature that stayed unused here would have no file in the folder, and the
    // policy would not be tested for it.
    Start();
    settings().SetAnalytics(true);
    settings().SetNotifications(true);
    HireEveryone();
    Buy("cash_small");
    ComeBackAfter(2h);
    Tap("WelcomeBackWindow/WelcomeBack.Collect", 2);
    RunFor(15s);
    Quit();
    // A save that cannot be read is kept beside the good one.
    std::ofstream(folder.path() / "save.json", std::ios::trunc) << "{";
    Start();
    Quit();
    // Exactly one error is expected, for the save that was cut down to a single brace. Taking it
    // from the log also shows that the good runs before it logged none.
    EXPECT_THAT(log.Take(LogLevel::Error), testing::SizeIs(1));

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        kept.push_back(entry.path().filename().string());
    // Guards the test itself: if one of these files were not written, the loop below would pass
    // without having looked for it. Further names are allowed, such as that of the unreadable save
    // that was set aside.
    EXPECT_THAT(kept, IsSupersetOf({"save.json", "settings.json", "nimbo.lock", "analytics.jsonl", "notifications.json",
                                    "receipts.json"}));
    for (const char* language : {"en_GB", "pl"})
    {
        // The names come from the folder and not from a list, so a new kind of file fails here
        // until both translations of the policy mention it in a code element.
        const std::string policy = ReadResource(AssetPath(fmt::format("legal/{}/privacy.html", language)));
        for (const std::string& file : kept)
            EXPECT_THAT(policy, HasSubstr("<code>" + file + "</code>")) << language;
    }
}

TEST_F(WelcomeTest, ConfiguredLinksAreOfferedAndOpen)
{
    Start();
    // A reference to the running service, changed before the settings are opened, so that the
    // window is built from these values.
    Links& links = Runtime::Service<Links>();
    links.supportEmail = "help@nimbo.example";
    links.privacyPolicy = "";
    links.termsOfService = "https://nimbo.example/terms";
    Tap("settings");
    Tap("SettingsWindow/Settings.Terms");
    EXPECT_EQ(Runtime::Service<UrlOpener>().lastOpened(), links.termsOfService);
    Tap("SettingsWindow/Settings.Contact");
    EXPECT_THAT(Runtime::Service<UrlOpener>().lastOpened(), HasSubstr("mailto:help@nimbo.example"));
    EXPECT_FALSE(IsUp("Settings.PrivacyPolicy"));
}

TEST_F(WelcomeTest, TheOfflineIncomeIsPaidOnceTwiceOrThriceHoweverOftenTheButtonIsTapped)
{
    Start();
    HireEveryone();
    settings().SetNotifications(true);
    assets().bank.AddSuperCash(100);
    // Divides the coins gained since the return by the income on offer. With 1000 on offer, a
    // doubled payment has to bring between 1950 and 2050, so one payment too many or too few is
    // far outside the tolerance, while a few seconds of live earnings fit in.
    const auto expectPaid = [this](int times, const std::function<void()>& choose) {
        const double income = ComeBackAfter(2h);
        const double before = coins();
        choose();
        RunFor(4s);
        // The airport goes on earning meanwhile.
        EXPECT_NEAR((coins() - before) / income, times, 0.05);
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(UI::MainCanvas::currentPanel(), nullptr);
    };

    expectPaid(1, [this] { Tap("WelcomeBackWindow/WelcomeBack.Collect", 2); });
    expectPaid(2, [this] { WatchAd("WelcomeBackWindow"); });
    expectPaid(3, [this] {
        // The absence may have earned super cash too, which is paid once even when the coins are
        // tripled. With 100 in the bank and 5 on offer, 95 must be left after the price of 10.
        const double before = superCash() + core().simulator.GetSimulationResult()->superCash().value();
        Tap("WelcomeBackWindow/Triple", 2);
        assets().bank.SettlePromises();
        EXPECT_EQ(superCash(), before - 10) << "the triple costs 10 super cash";
    });
}

TEST_F(WelcomeTest, QuittingWithTheWindowOpenKeepsTheIncomeAndDoesNotEarnItAgain)
{
    const double income = ReturnAfterTwoHoursToTheWindow();
    const double before = coins();
    const int aircraft = AircraftCountedForQuests();

    Restart();
    EXPECT_FALSE(IsUp("WelcomeBackWindow"));
    // Nobody tapped the window, so the whole income must have been paid by the quit or the start
    // after it. The counter may move by 1 at most, which rules out a second simulation of the two
    // hours.
    EXPECT_NEAR((coins() - before) / income, 1, 0.05);
    EXPECT_NEAR(AircraftCountedForQuests(), aircraft, 1);
}

TEST_F(WelcomeTest, AGameKilledWithTheWindowOpenPaysTheAbsenceOnceAndNotTheTimeTheWindowWasUp)
{
    const double income = ReturnAfterTwoHoursToTheWindow();
    const double coinsAtTheWindow = coins();

    // The airport earns behind the window, and its income asks for saves. The game dies just after one.
    RunFor(60s);
    const std::string before = Files::Read(savePath()).value();
    // Waits for the file to change, so that the kill comes right after a save made while the
    // window was up. That is the state in which live earnings and the unanswered offer are stored
    // together.
    ASSERT_TRUE(RunUntil([&] { return Files::Read(savePath()).value() != before; }, 15s));
    ASSERT_GT(saved()["bankState"]["_coins"]["_value"].AsDouble(), coinsAtTheWindow) << "what was earned live is saved";
    const int aircraft = AircraftCountedForQuests();
    Kill();

    // Each start takes a few seconds, which count as time away too.
    for (const TimeSpan away : {TimeSpan(), TimeSpan(1h)})
    {
        SCOPED_TRACE(away.totalSeconds());
        clock.Advance(away);
        Start();
        ASSERT_TRUE(IsUp("WelcomeBackWindow"));
        const SimulationResult& offered = *core().simulator.GetSimulationResult();
        // The minute behind the window is twice the tolerance of 30 seconds, so counting it as
        // absence would fail. The expected times are 7200 seconds in the first round and 10800 in
        // the second.
        EXPECT_NEAR(offered.awayTime().totalSeconds(), (TimeSpan(2h) + away).totalSeconds(), 30)
            << "the minute behind the window is no absence";
        if (away == TimeSpan())
        {
            // Compared exactly and not within a tolerance: simulating again, with the seconds of
            // the start added, could hardly give the same number.
            EXPECT_EQ(offered.coins().value(), income) << "the same absence is not worked out again";
            EXPECT_NEAR(AircraftCountedForQuests(), aircraft, 2);
        }
        else
        {
            // At an even rate three hours would pay 1.5 times as much as two, so a factor of 1.2
            // leaves room for uneven earnings and still needs the extra hour.
            EXPECT_GT(offered.coins().value(), income * 1.2) << "the hour since is paid on top";
        }
        Kill();
    }

    // After two kills the offer is still open. It is read before the tap, and the coins gained
    // must match it once, with nothing added for the earlier starts.
    Start();
    const double offered = core().simulator.GetSimulationResult()->coins().value();
    const double coinsBefore = coins();
    Tap("WelcomeBackWindow/WelcomeBack.Collect", 2);
    RunFor(4s);
    EXPECT_NEAR((coins() - coinsBefore) / offered, 1, 0.05);
    Restart();
    EXPECT_FALSE(IsUp("WelcomeBackWindow")) << "what was paid is not offered again";
}

TEST_F(WelcomeTest, QuittingDuringATimeTravelOrBeforeItsWindowKeepsItsIncome)
{
    Start();
    HireEveryone();
    double income = 0;
    // The order matters: the first round lets the time travel finish and measures its income, and
    // the second, which is cut off midway, is judged by that number.
    for (const bool midway : {false, true})
    {
        const double before = coins();
        core().simulator.FastForward(8h);
        Step(2);
        // With midway set the wait is skipped, so the restart below comes while the simulation is
        // still running. Otherwise it comes after the simulation but before its window.
        ASSERT_TRUE(midway || RunUntil([] { return !core().simulator.isRunning(); }, 30s));
        ASSERT_FALSE(IsUp("WelcomeBackWindow"));
        if (!midway)
            income = core().simulator.GetSimulationResult()->coins().value();

        Restart();
        EXPECT_FALSE(IsUp("WelcomeBackWindow"));
        // The tolerance is wider than elsewhere because the second round is compared with the
        // income of an earlier time travel and not with its own.
        EXPECT_NEAR((coins() - before) / income, 1, 0.15) << midway;
    }
}

TEST_F(WelcomeTest, AnAbsenceInMidAdCostsNeitherTheRewardNorTheIncome)
{
    Start();
    HireEveryone();
    Tap("RightRail/DoubleIncome");
    Tap("AdDoubleIncomeWindow/WatchAd");
    host().Minimise(1h);
    RunFor(15s);
    Tap("TestAd/Ad.Collect");
    EXPECT_TRUE(money().doubleIncome.active());

    // The ad is answered first, and only then does the welcome window get its tap. The coins are
    // read in between, so that they hold nothing of the offer yet.
    RunFor(1s);
    const double before = coins();
    Tap("WelcomeBackWindow/WelcomeBack.Collect");
    assets().bank.SettlePromises();
    EXPECT_NEAR((coins() - before) / core().simulator.GetSimulationResult()->coins().value(), 1, 0.05);
    EXPECT_TRUE(isPlaying());
}

TEST_F(WelcomeTest, ASecondAbsenceAfterAnAdWasCutShortLosesNeitherIncome)
{
    Start();
    HireEveryone();
    const double first = ComeBackAfter(2h);
    // Read before either income is paid. It therefore makes no difference whether the first one
    // arrives when the ad is closed or with the second window, as long as the sum comes in once.
    const double before = coins();
    Tap("WelcomeBackWindow/WatchAd");
    adService().Close();
    RunFor(1s);

    const double second = ComeBackAfter(1h);
    Tap("WelcomeBackWindow/WelcomeBack.Collect");
    assets().bank.SettlePromises();
    EXPECT_NEAR((coins() - before) / (first + second), 1, 0.05);
    EXPECT_TRUE(isPlaying());
}

TEST_F(WelcomeTest, NotificationsAreAskedForAfterTheFirstReturnAndNeverAgain)
{
    Start();
    HireEveryone();
    for (const bool first : {true, false})
    {
        ComeBackAfter(1min);
        Tap("WelcomeBackWindow/WelcomeBack.Collect");
        Tap("Menu.Upgrades");
        RunFor(5s);
        EXPECT_FALSE(IsUp("AskForNotificationsWindow")) << "the player is busy";
        UI::InputModule::events().onBackPressed.Raise();
        // In the first round the question must appear within 5 seconds of the sheet closing. In
        // the second the wait has to run out, so RunUntil answers false and the two values agree
        // again.
        ASSERT_EQ(RunUntil([] { return IsUp("AskForNotificationsWindow"); }, 5s), first);
        if (!first)
            break;
        RunFor(1s);
        Tap("AskForNotificationsWindow/Request.Yes");
        EXPECT_TRUE(settings().notifications());
        // Switched off again so that the silence of the second round cannot be put down to
        // notifications being on already.
        settings().SetNotifications(false);
    }
}

TEST_F(WelcomeTest, ARatingIsAskedForAfterTheFirstPrestigeAndNeverAgain)
{
    const auto asked = [this] { return RunUntil([] { return IsUp("RateGameWindow"); }, 25s); };
    installation.device.system = OperatingSystem::Android;
    Start();
    Runtime::Service<Links>().rateOnAndroid = "https://store.example/nimbo";
    // Waits the full 25 seconds without a prestige, which shows that the question after the
    // upgrade below is caused by the prestige and not by time played.
    EXPECT_FALSE(asked());

    GetParts<ProgressionParts>().prestige.Upgrade();
    FinishLoading();
    ASSERT_TRUE(asked());
    RunFor(1s);
    Tap("RateGameWindow/Request.Yes");
    EXPECT_EQ(Runtime::Service<UrlOpener>().lastOpened(), "https://store.example/nimbo");

    Restart();
    EXPECT_FALSE(asked());
}

} // namespace
} // namespace Nimbo::Content
