/*
 * Checks what the game reports outwards: analytics events, which the tests read back from a file,
 * and reminders, which they read from the local notification centre. Events depend on the player's
 * consent, while reminders are brought in line when the player leaves or quits. Exact lists are
 * compared in several places, so an extra, missing or reordered entry fails a test.
 */
#include "game/config/GlobalConfig.h"
#include "game/core/GameSettings.h"
#include "game/services/Analytics.h"
#include "game/services/Notifications.h"
#include "platform/base/Json.h"
#include "platform/services/Files.h"
#include "platform/services/LocalNotificationCenter.h"
#include "tests/content/monetisation/MonetisationTest.h"

#include <fstream>

namespace Nimbo::Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ReportingTest : public MonetisationTest
{
protected:
    void StartWithConsent()
    {
        // Consent is given between launch and the end of loading, so that events sent while
        // loading are already covered by it.
        Launch();
        assets().settings.SetAnalytics(true);
        assets().settings.SetLegalAgreement(true);
        FinishLoading();
    }

    // A design event as its id, and any other as its whole line.
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> events;
        std::ifstream file(folder / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
            events.push_back(Json::Parse(line, "the event")["id"].Or(line.c_str()));
        // Removing the file makes each call return only what was reported since the one before.
        std::filesystem::remove(folder / "analytics.jsonl");
        return events;
    }

    static std::vector<TimeSpan> Reminders()
    {
        std::vector<TimeSpan> delays;
        // The delays keep the order of the centre's own list. Nothing is sorted here, and the
        // tests match that order.
        for (const auto& [id, notification] : Runtime::Service<LocalNotificationCenter>().scheduled())
            delays.push_back(notification.fireDate - DateTime::Now());
        return delays;
    }
};

TEST_F(ReportingTest, TheFirstSessionIsReportedOnceAndNothingWithoutConsent)
{
    StartWithConsent();
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"FIRST SESSION:TRUE", "PRESTIGE:AIRPORT:LEVEL 0:1"}));
    Restart();
    EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("FIRST SESSION:TRUE")));

    assets().settings.SetAnalytics(false);
    Buy("cash_small");
    // Buys once before and once after the restart, so the refusal has to hold in the running
    // session and in the next.
    Restart();
    Buy("cash_small");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(ReportingTest, EventsAreWordedForTheService)
{
    StartWithConsent();
    // Throws away the start-up events, so that the list below holds only what this test causes.
    TakeEvents();
    Buy("cash_large");
    money().analytics.LogAdWatched(AD_TYPE::EXPRESS_TAXI);
    money().analytics.LogResourceSpendTimeTravel({12, CurrencyType::SuperCash});
    offers().analytics.LogTutorialEvent("SCENE STARTED", "1", "4");

    // Nine lines in a fixed order: three for the purchase, then two each for the ad, the time
    // travel and the tutorial. The price is sent in cents, so 19.99 dollars appear as 1999.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(HasSubstr(R"("USD","cents":1999,"itemType":"Consumable","itemId":"cash_large","cartType":"basic")"),
                    "IAP:PURCHASE_UNVERIFIED:cash_large",
                    HasSubstr(R"("source","currency":"SuperCash","amount":3000.0,"itemType":"IAP","itemId":"IAP")"),
                    "AD WATCHED:EXPRESS_TAXI", HasSubstr(R"("action":"rewardReceived")"),
                    HasSubstr(R"("sink","currency":"SuperCash","amount":12.0,"itemType":"TIME_TRAVEL")"),
                    "IAP:TIME WARP:12", "TUTORIAL:SCENE STARTED:1:4", HasSubstr(R"(["SCENE STARTED","1","4"])")));
}

TEST_F(ReportingTest, ASignedReceiptIsPassedOnAndAMalformedOneSkipsItsEvent)
{
    // Behaves as the local store does, except that it claims to sign its receipts, which selects
    // the verified kind of event.
    struct SigningStore final : LocalStore
    {
        using LocalStore::LocalStore;
        bool signsReceipts() const override { return true; }
    };

    StartWithConsent();
    // The new analytics takes its service, configuration and settings from the running one. Only
    // the store is exchanged, so its events end up in the same file.
    const Analytics::Parts& real = money().analytics.parts();
    const auto& signing = Runtime::current().Provide<SigningStore>(std::make_shared<SigningStore>(folder / "signed"));
    auto& analytics =
        Runtime::current().MakeAsset<Analytics>(Analytics::Parts{real.service, signing, real.config, real.settings});
    core().root.Add<AnalyticsSender>(analytics);
    TakeEvents();

    // A copy, so the receipt can be changed without touching the store's own product.
    StoreProduct product = *money().purchases.GetProduct("cash_small");
    // The receipts are empty, not an object, an object with an unreadable payload, and a good one.
    // The payload is itself JSON text within a string, so it has to be parsed a second time.
    for (const char* receipt :
         {"", "[]", R"({"Payload": "nonsense"})", R"({"Payload": "{\"json\": \"J\", \"signature\": \"S\"}"})"})
    {
        product.receipt = receipt;
        analytics.LogIAP(product);
    }
    // Four calls leave three lines, all from the good receipt. The broken ones produce no event at
    // all, not even an unverified one.
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr(R"("receipt":"J","signature":"S")"),
                                          "IAP:PURCHASE_VERIFIED:cash_small", HasSubstr("resource")));
}

TEST_F(ReportingTest, RemindersCountFromWhenThePlayerLeavesAndFollowTheSettingOnlyThen)
{
    Start();
    const TimeSpan offline = assets().global.offlineIncomeTime();
    const TimeSpan doubled = TimeSpan::FromMinutes(money().doubleIncome.minutesAddedPerSingleUpgrade());
    assets().settings.SetNotifications(true);
    // Switching the setting on schedules nothing by itself. The first reminder comes when the game
    // is minimised.
    EXPECT_THAT(Reminders(), IsEmpty());
    host().Minimise(0s);
    EXPECT_THAT(Reminders(), ElementsAre(offline));

    money().doubleIncome.OnUpgrade();
    EXPECT_THAT(Reminders(), ElementsAre(doubled, offline));
    ASSERT_TRUE(ReturnToPlay());
    clock.Advance(15min);
    host().Minimise(0s);
    // After 15 minutes the offline reminder again has its full delay, counted from this departure,
    // while the other keeps its fixed end. If an hour had been left, it would now be 45 minutes
    // away.
    EXPECT_THAT(Reminders(), ElementsAre(offline, money().doubleIncome.boosterTimeEnd() - DateTime::Now()));
    EXPECT_THAT(Files::Read(folder / "notifications.json").value(), HasSubstr("Your double income has run out"));

    assets().settings.SetNotifications(false);
    // Switching the setting off leaves both reminders in place until the player quits.
    EXPECT_EQ(Reminders().size(), 2U);
    Quit();
    EXPECT_FALSE(Files::Exists(folder / "notifications.json"));
}

} // namespace
} // namespace Nimbo::Content
