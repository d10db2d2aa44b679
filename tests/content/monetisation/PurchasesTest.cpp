/*
 * Follows purchases from the store's answer to the bank, the boosters and the save, through
 * crashes, restarts, late or repeated answers and refusals. A granted transaction stays in a saved
 * list until the store has been told, and that list keeps a second delivery from paying again.
 * Super cash is counted from the balance at set-up, and this baseline outlives restarts, so gains
 * add up over a test.
 */
#include "game/config/GlobalConfig.h"
#include "game/core/save/GameStatePersister.h"
#include "game/model/AttributesHolder.h"
#include "game/model/GameData.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/progression/GameSimulator.h"
#include "platform/services/Files.h"
#include "tests/content/monetisation/MonetisationTest.h"

namespace Nimbo::Content {
namespace {

using testing::ElementsAre;

class PurchasesTest : public MonetisationTest
{
protected:
    void SetUp() override
    {
        Start();
        cashAtStart = superCash();
    }

    // The save is left as it is on disk now.
    void CrashAndStart()
    {
        // The save is read before quitting and put back afterwards, so anything written on the way
        // out is lost, as in a real crash.
        const std::string saved = Files::Read(savePath()).value();
        Quit();
        Files::WriteAtomically(savePath(), saved);
        Start();
        Step(5);
    }

    static IAPDefinition& Product(const std::string& id)
    {
        // The search result is used unchecked, so the id has to be one of the shop's products.
        return **std::ranges::find(money().shop.products, id, &IAPDefinition::productId);
    }

    double cashGained() const { return superCash() - cashAtStart; }

    double cashAtStart = 0;
};

TEST_F(PurchasesTest, APurchaseIsPaidOnceAndOnDiskAtOnceEvenWhenTheStoreIsLateAndRepeatsItself)
{
    store().answers.delay = 1;
    store().answers.answersTwice = true;
    Buy("cash_small");
    EXPECT_TRUE(money().purchases.HasPendingPurchase("cash_small"));
    // Three seconds cover the delay of one second and the repeated answer, so 100 means that only
    // one of the two was paid.
    RunFor(3s);
    EXPECT_EQ(cashGained(), 100);
    EXPECT_TRUE(assets().data.unacknowledgedTransactions.empty());

    CrashAndStart();
    EXPECT_EQ(cashGained(), 100);
    Buy("cash_small");
    // A new purchase of the same product pays again. Only a repeated transaction is ignored, not a
    // repeated product.
    EXPECT_EQ(cashGained(), 200);
}

TEST_F(PurchasesTest, APurchaseThatWasPaidForButNeverDeliveredComesAtTheNextStart)
{
    // The answer is far enough away that the game closes before it comes, leaving a paid purchase
    // with nothing granted.
    store().answers.delay = 60;
    Buy("cash_medium");
    Restart();
    Step(5);
    EXPECT_EQ(cashGained(), 600);
}

TEST_F(PurchasesTest, OneThatWasGrantedButNotAcknowledgedIsOnlyAcknowledgedAtTheNextStart)
{
    store().faults.loseAcknowledgements = true;
    Buy("cash_small");
    ASSERT_EQ(assets().data.unacknowledgedTransactions.size(), 1U);
    // The crash keeps the transaction listed in the save, so the next start can see that it was
    // already granted and only has to acknowledge it.
    CrashAndStart();
    EXPECT_EQ(cashGained(), 100);
    EXPECT_TRUE(assets().data.unacknowledgedTransactions.empty());
    EXPECT_EQ(Files::Read(folder / "receipts.json"), "[]");
}

TEST_F(PurchasesTest, OneThatCouldNotBeSavedIsNotAcknowledged)
{
    std::filesystem::remove(savePath());
    // A folder that is not empty stands where the save file belongs, so writing the save fails.
    std::filesystem::create_directories(savePath() / "in the way");
    Buy("cash_small");
    Quit();
    EXPECT_FALSE(log.Take(LogLevel::Error).empty());

    std::filesystem::remove_all(savePath());
    Start();
    Step(5);
    // With the save gone, the balance begins afresh, so these 100 can only come from the store
    // delivering the purchase again.
    EXPECT_EQ(cashGained(), 100);
}

TEST_F(PurchasesTest, OneThatArrivesDuringATimeTravelWaitsAndIsNotTakenForIncome)
{
    // Half a second puts the answer inside the time travel that starts next.
    store().answers.delay = 0.5;
    Buy("cash_small");
    core().simulator.FastForward(2h);
    ASSERT_TRUE(RunUntil([] { return !core().simulator.isRunning(); }, 30s));
    // The result has to stay below the 100 bought, or the purchase would have been counted as
    // simulated income.
    EXPECT_LT(core().simulator.GetSimulationResult()->superCash(), 100);
    ASSERT_TRUE(ReturnToPlay());
    Step();
    EXPECT_EQ(cashGained(), 100);
}

TEST_F(PurchasesTest, FailuresPayNothingAndLeaveTheGamePlaying)
{
    IAPManager& purchases = money().purchases;
    purchases.InitiatePurchase("cash_small");
    store().Cancel();
    Step();
    store().faults.declinePayments = true;
    Buy("golden_terminal");
    Buy("unheard_of");
    store().faults.failToRestore = true;
    purchases.RestorePurchases();
    Step();

    // Matched in order. The last two name no product: one had an unknown id, and the other is the
    // failed restore.
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("Couldn't complete purchase of cash_small. Reason: UserCancelled",
                            "Couldn't complete purchase of golden_terminal. Reason: PaymentDeclined",
                            "Couldn't complete purchase of . Reason: ProductUnavailable",
                            "Couldn't complete purchase of . Reason: PurchasingUnavailable"));
    EXPECT_EQ(cashGained() + LevelOf("GoldenIncome"), 0);
    EXPECT_FALSE(purchases.HasPendingPurchase("unheard_of"));
    EXPECT_TRUE(isPlaying());
}

TEST_F(PurchasesTest, APackMakesItsProductsOwnedAndTheyStayOwned)
{
    const TimeSpan offline = assets().global.offlineIncomeTime();
    const float speed = assets().global.passengerSpeed();
    Buy("professional_pack");
    EXPECT_TRUE(Product("night_manager").isActive());

    CrashAndStart();
    EXPECT_TRUE(Product("professional_pack").isActive() && Product("golden_terminal").isActive());
    EXPECT_FALSE(Product("welcome_pack").isActive());
    EXPECT_GT(assets().global.offlineIncomeTime(), offline);
    EXPECT_GT(assets().global.passengerSpeed(), speed);
}

TEST_F(PurchasesTest, APackThatArrivesAfterARestartHasTheCoinsThatTheShopWouldShow)
{
    StartAt(2);
    BuyEveryPlace();
    // Higher profits raise the coin reward, which takes the pack's worth well above the 5.5
    // million used below.
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        if (Profit* profit = holder->GetAttribute<Profit>())
            UpgradeTo(*profit);
    }
    Restart();
    const double worth = 3 * offers().coinOffer.GetIapPackReward().value();
    // The worth must exceed 11 million. A pack paid at 5.5 million would then give a ratio below
    // 0.5 and clearly miss the five per cent allowed at the end.
    ASSERT_GT(worth, 2 * 5'500'000);

    money().purchases.InitiatePurchase("welcome_pack");
    store().Buy();
    const double before = coins();
    Restart();
    Step(5);
    EXPECT_NEAR((coins() - before) / worth, 1, 0.05);
}

TEST_F(PurchasesTest, RestoringOnANewSaveBringsBackTheBoostersButNoCurrency)
{
    Buy("welcome_pack");
    Buy("cash_large");
    Quit();
    // Removes every file whose name starts with "save" but leaves the store's receipts, as if the
    // player had a new installation and an old account.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
    {
        if (file.path().filename().string().starts_with("save"))
            std::filesystem::remove(file);
    }
    Start();
    ASSERT_EQ(LevelOf("FrequentFlyers"), 0);

    store().answers.answersTwice = true;
    money().purchases.RestorePurchases();
    Step(5);
    // Level 1 and not 2, although the store answered the restore twice.
    EXPECT_EQ(LevelOf("FrequentFlyers"), 1);
    EXPECT_TRUE(Product("welcome_pack").isActive());
    EXPECT_EQ(cashGained(), 0);
}

} // namespace
} // namespace Nimbo::Content
