/*
 * Uses the shop as a player does, by tapping cards and then answering the test store's dialog, and
 * compares texts, balances and the cards that remain. Cards are found by product id, so the paths
 * depend on the shop's configuration. Purchases, speed-ups and time travels each have a time
 * during which a further tap must do nothing, and the tests tap again in just that time.
 */
#include "content/progression/Progression.h"
#include "engine/core/Engine.h"
#include "game/core/GameSettings.h"
#include "game/model/GameData.h"
#include "game/progression/GameSimulator.h"
#include "game/progression/Prestige.h"
#include "platform/widgets/Selectable.h"
#include "tests/content/monetisation/MonetisationTest.h"

namespace Nimbo::Content {
namespace {

using testing::HasSubstr;

class ShopTest : public MonetisationTest
{
protected:
    void OpenShop() { Tap("Menu.Shop"); }

    static std::string SpeedUp(int minutes) { return fmt::format("ShopWindow/speed{}/Buy", minutes); }
};

TEST_F(ShopTest, BuyingPaysOnceAndCancellingNothing)
{
    Start();
    // Taken before the cancelled attempt, so the single comparison at the end covers both: a
    // cancelled purchase that paid would give 1200 instead of 600.
    const double before = superCash();
    OpenShop();
    EXPECT_EQ(TextOf("ShopWindow/cash_medium"), "600 $4.99");
    Tap("ShopWindow/cash_medium/Buy");
    Tap("TestStore/Button.CancelPurchase");
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1U);

    // The delay holds the purchase open long enough to see the dots on its button and to try a
    // second tap, which must not open the store again.
    store().answers.delay = 2;
    Tap("ShopWindow/cash_medium/Buy");
    Tap("TestStore/Button.Buy");
    EXPECT_EQ(TextOf("ShopWindow/cash_medium/Buy"), "$4.99 ...");
    Tap("ShopWindow/cash_medium/Buy");
    EXPECT_FALSE(IsShown("TestStore"));
    // The shop is closed before the answer arrives, so the payment cannot depend on the window
    // being open.
    Tap("ShopWindow/close");
    RunFor(2s);
    EXPECT_EQ(superCash(), before + 600);
}

TEST_F(ShopTest, ProductsAreUnavailableUntilTheStoreAnswers)
{
    Launch();
    // Set before loading finishes, so that the store's first start already fails.
    store().faults.failToInitialize = true;
    assets().settings.SetLegalAgreement(true);
    FinishLoading();
    OpenShop();
    EXPECT_EQ(TextOf("ShopWindow/cash_small/Buy"), "Unavailable");
    Tap("ShopWindow/cash_small/Buy");
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(HasSubstr("Couldn't initialize purchasing")));

    store().faults = {};
    // Opening the shop again is enough to bring the prices back, without a restart.
    Tap("ShopWindow/close");
    OpenShop();
    EXPECT_EQ(TextOf("ShopWindow/cash_small/Buy"), "$0.99");
}

TEST_F(ShopTest, TheFirstSpeedUpIsFreeOnceAndEachRunsAloneForTheTimeItShows)
{
    Start();
    assets().bank.AddSuperCash(1000);
    OpenShop();
    const double before = superCash();
    // Each doubles the speed. The first is free once; the others cost 25 and 60 super cash.
    const std::pair<int, double> speedUps[] = {{5, 0}, {15, 25}, {45, 25 + 60}};
    // The second number is the total spent so far, not the price: 0, then 25, then 25 + 60 = 85.
    for (const auto& [minutes, spent] : speedUps)
    {
        // The second tap of the pair and the tap on the 45 minutes both come while a speed-up
        // runs. If either went through, the balance would be lower than expected.
        Tap(SpeedUp(minutes), 2);
        Tap(SpeedUp(45));
        EXPECT_EQ(superCash(), before - spent) << minutes << " minutes";
        EXPECT_EQ(Engine::timeScale(), 2);
        EXPECT_NEAR((money().speedUp.boosterTimeEnd() - DateTime::Now()).totalMinutes(), minutes, 0.1);
        // An hour is longer than the longest speed-up, so each round begins with none running.
        clock.Advance(1h);
        RunFor(1s);
    }

    EXPECT_EQ(TextOf(SpeedUp(5)), "10") << "now it has its price";
    Restart();
    EXPECT_TRUE(assets().data.usedFreeSpeedUpBooster);
}

TEST_F(ShopTest, ATimeTravelIsRefusedUntilTheLastHasEnded)
{
    Start();
    assets().bank.AddSuperCash(1000);
    const double before = superCash();
    const ConsumableProductConfig& first = *money().shop.timeTravels.front();
    const std::string button = fmt::format("ShopWindow/time_travel{}/Buy", first.minutes());
    OpenShop();
    Tap(button);
    ASSERT_TRUE(core().simulator.isRunning());
    EXPECT_EQ(TextOf(button), first.price().ToString());

    // Raised on the button itself, past the handling of screen taps, so the shop has to refuse the
    // second trip on its own.
    Find(button).Get<Button>()->onClick.Raise();
    ASSERT_TRUE(RunUntil([] { return !core().simulator.isRunning(); }, 30s));
    EXPECT_EQ(core().simulator.GetSimulationResult()->awayTime(), TimeSpan::FromMinutes(first.minutes()));
    // The balance has not moved: the first trip was free, and the refused one cost nothing.
    EXPECT_EQ(superCash(), before);
}

TEST_F(ShopTest, TheWelcomePackComesWithTheSecondPrestigeAndPaysWhatItLists)
{
    Start();
    OpenShop();
    EXPECT_FALSE(IsShown("ShopWindow/welcome_pack") || IsShown("ShopWindow/Shop.SpecialOffers"));
    GetParts<ProgressionParts>().prestige.Upgrade();
    FinishLoading();

    OpenShop();
    EXPECT_FALSE(IsShown("ShopWindow/professional_pack"));
    EXPECT_THAT(TextOf("ShopWindow/welcome_pack"), HasSubstr("<sprite name=\"coin\">x 5.5 M<br>Frequent flyers"));
    const double before = coins();
    Tap("ShopWindow/welcome_pack/Buy");
    Tap("TestStore/Button.Buy");
    // The airport goes on earning during the purchase, hence the margin of 1000 coins.
    EXPECT_NEAR(coins() - before, 5'500'000, 1000);
    // The heading goes together with the last card beneath it.
    EXPECT_FALSE(IsShown("ShopWindow/welcome_pack") || IsShown("ShopWindow/Shop.SpecialOffers"));
}

TEST_F(ShopTest, OwningAPermanentProductRemovesItsCardItsAdvertisementAndTheProfessionalPack)
{
    StartAt(1);
    Tap("RightRail/Advertisement");
    EXPECT_TRUE(IsShown("ShopWindow/professional_pack"));
    Tap("ShopWindow/golden_terminal/Buy");
    Tap("TestStore/Button.Buy");
    // The first round checks the running session and the second one what was saved. The restart
    // comes at the end of a round, ready for the next.
    for (int run = 0; run < 2; ++run)
    {
        // The professional pack contains the golden terminal, so owning that one product is enough
        // to withdraw the whole pack.
        EXPECT_FALSE(IsShown("ShopWindow/golden_terminal") || IsShown("ShopWindow/professional_pack"));
        EXPECT_FALSE(IsShown("RightRail/Advertisement"));
        EXPECT_TRUE(IsShown("ShopWindow/night_manager"));
        Restart();
        OpenShop();
    }
}

} // namespace
} // namespace Nimbo::Content
