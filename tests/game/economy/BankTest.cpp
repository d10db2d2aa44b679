/*
 * Drives a Bank that starts with 100 coins and 5 super cash, together with the components that pay
 * into it, relay its events or watch its balance. Income is either added at once or promised: a
 * promise hands a pay-out callback to the listeners and reaches the balance as shares are paid
 * through it, through FulfillPromise or by a settlement. What no one holds a callback for is
 * settled by the end of the frame, so a test keeps money outstanding by keeping the callback.
 */
#include "game/config/GlobalConfig.h"
#include "game/config/SectionConfigs.h"
#include "game/economy/BankController.h"
#include "game/economy/BankObservers.h"
#include "game/economy/Collectors.h"
#include "tests/support/TuningTest.h"

namespace Nimbo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Le;
using testing::SizeIs;
using testing::ThrowsMessage;

currency SuperCash(double value)
{
    return {value, CurrencyType::SuperCash};
}

// Tallies what the bank diverts to it instead of adding to the balance, so a test can tell the two
// destinations apart.
struct Interceptor final : Trackable, IBankInterceptor
{
    void OnInterceptCoins(currency amount) override { coins += amount.value(); }
    void OnInterceptSuperCash(currency amount) override { superCash += amount.value(); }
    void OnInterceptResearchPoints(currency /*amount*/) override {}

    double coins = 0;
    double superCash = 0;
};

class BankTest : public TuningTest
{
protected:
    // Stands in for the HUD, which holds on to a pay-out while its icons fly.
    CurrencyCallback PromiseAndFly(currency amount)
    {
        // Promise raises the event before it returns, so the handler has filled this local by the
        // time it is handed back.
        CurrencyCallback flight;
        bank.onAmountPromise.Add([&](Component&, currency, const CurrencyCallback& payOut) { flight = payOut; });
        bank.Promise(source, amount);
        // The handler refers to the local above and must be gone before this method returns; it
        // would also catch the next promise.
        bank.onAmountPromise.RemoveAll();
        return flight;
    }

    double coins() const { return bank.coins().value(); }

    Bank& bank = runtime.MakeAsset<Bank>(BankData(100, 5, 0));
    Component& source = AddObject().Add<MonoInvoker>();
};

TEST_F(BankTest, TheSceneHearsOfEachChangeInOrder)
{
    auto& controller = AddObject().Add<BankController>(bank);
    // The listeners are attached after this step, so anything the controller announces while
    // starting stays out of the expected list.
    Step();
    std::vector<std::string> heard;
    const auto listen = [&](CurrencyEvent& event, std::string what) {
        event.Add([&heard, what](currency amount) { heard.push_back(what + " " + amount.ToString()); });
    };
    listen(controller.onCurrencyAdded, "added");
    listen(controller.onCurrencySpent, "spent");
    listen(controller.onCurrencyNotSpent, "refused");
    listen(controller.onCurrencyAmountChanged, "balance");
    listen(controller.onCoinsAmountChanged, "coins");
    listen(controller.onSuperCashAmountChanged, "cash");
    const auto buy = [&](currency price) {
        bank.SpendAndCall(
            price, [&] { heard.emplace_back("bought"); }, [&] { heard.emplace_back("failed"); });
    };

    // A balance of 100 already covers 100, so nothing happens. For 101 the whole amount is added,
    // giving 201, not just the missing 1.
    controller.AddCoinsIfNeeded(100);
    controller.AddCoinsIfNeeded(101);
    buy(SuperCash(6));
    buy(SuperCash(5));
    // The events come before the buyer's own callback, both for a refusal and for a purchase, and
    // a spent amount is reported as negative.
    EXPECT_THAT(heard, ElementsAre("added 101", "balance 201", "coins 201", "refused 6", "failed", "spent -5",
                                   "balance 0", "cash 0", "bought"));
}

TEST_F(BankTest, APromiseIsPaidAsItsSharesLandAndNeverOverpaid)
{
    const CurrencyCallback flight = PromiseAndFly(10);
    Step();
    EXPECT_EQ(coins(), 100);
    flight(4);
    // The refused share must leave the promise untouched: 6 are still owed, and the next call pays
    // exactly those.
    EXPECT_THAT([&] { flight(7); }, ThrowsMessage<std::logic_error>(
                                        "Unable to fulfill the promise of Coin. Promised 6, but attempted to add 7."));
    bank.FulfillPromise(6);
    EXPECT_THROW(bank.FulfillPromise(1), std::logic_error);
    bank.SettlePromises();
    EXPECT_EQ(coins(), 110);
}

TEST_F(BankTest, WhatNobodyFliesInIsPaidByTheEndOfTheFrame)
{
    bank.Promise(source, SuperCash(3));
    CurrencyCallback dropped = PromiseAndFly(10);
    const CurrencyCallback flying = PromiseAndFly(1000);
    dropped(4);
    // Letting go of the last copy gives up the flight: the 6 coins still owed are paid by the end
    // of the frame, while the 1000 whose callback is kept stay promised.
    dropped = nullptr;
    Step(2);
    EXPECT_EQ(bank.superCash(), SuperCash(8));
    EXPECT_EQ(coins(), 110);
    EXPECT_EQ(bank.GetPromiseValue(CurrencyType::Coin), 1000);
}

TEST_F(BankTest, IconsThatLandAfterASettlementPayNothingMore)
{
    const CurrencyCallback early = PromiseAndFly(10);
    early(4);
    bank.SettlePromises();
    EXPECT_EQ(coins(), 110);

    const CurrencyCallback late = PromiseAndFly(50);
    // The settlement has already paid these 6. The callback must not draw on the newer promise of
    // 50, although both are in coins.
    early(6);
    EXPECT_EQ(coins(), 110);
    late(50);
    EXPECT_EQ(coins(), 160);
}

TEST_F(BankTest, AnInterceptorTakesNewIncomeButNotWhatWasAlreadyPromised)
{
    const CurrencyCallback flight = PromiseAndFly(10);
    {
        Interceptor interceptor;
        bank.SetInterceptor(&interceptor);
        bank.AddCoins(1000);
        bank.Promise(source, SuperCash(7));
        // This promise was made before the interceptor came, so it goes to the balance: 100 + 10 -
        // 30 = 80.
        flight(10);
        EXPECT_TRUE(bank.Spend(30));
        EXPECT_EQ(interceptor.coins, 1000);
        EXPECT_EQ(interceptor.superCash, 7);
    }
    // The interceptor went out of scope without being unset, so the bank must have let go of it by
    // itself; this coin reaches the balance and makes 81.
    bank.AddCoins(1);
    Step();
    EXPECT_EQ(coins(), 81);
    EXPECT_EQ(bank.superCash(), SuperCash(5));
}

TEST_F(BankTest, APromiseOutlastsAReset)
{
    const CurrencyCallback flight = PromiseAndFly(10);
    bank.AddCoins(500);
    // The reset restores the starting 100 and discards the 500, but the promised 10 are still
    // owed.
    bank.OnReset();
    flight(10);
    EXPECT_EQ(coins(), 110);
}

TEST_F(BankTest, HugeOverlappingPromisesArePaidThoughTheirSharesRound)
{
    double expected = coins();
    // Near 1e17 neighbouring doubles are 16 apart, so six sixths need not add up to the whole. A
    // last share that exceeds the remainder by such rounding must not be refused as an
    // overpayment.
    for (double amount = 1e17; amount < 1e40; amount *= 3.7)
    {
        const CurrencyCallback first = PromiseAndFly(amount);
        const CurrencyCallback second = PromiseAndFly(amount * 1.3);
        for (int icon = 0; icon < 6; ++icon)
        {
            first(amount / 6);
            second(amount * 1.3 / 6);
        }
        expected += amount * 2.3;
    }
    EXPECT_NEAR(coins() / expected, 1, 1e-12);
}

TEST_F(BankTest, ABalanceAtTheLimitStaysThereHoweverMuchMoreComesIn)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Heard final : Trackable, IBankListener
    {
        void OnCurrencyAdded(currency amount) override { added.push_back(amount.value()); }
        void OnCoinsAmountChanged(currency balance) override { balances.push_back(balance.value()); }

        std::vector<double> added, balances;
    } heard;
    // Registering reports the current balance at once, which is the leading 100 in the balances
    // below.
    bank.RegisterBankListener(heard);

    bank.AddCoins(kMax);
    bank.Add(bank.coins() * 40);
    // A reward that grows with the balance, paid as its icons land.
    const CurrencyCallback flight = PromiseAndFly(bank.coins() * 3);
    // The shares come to equal sixths: a sixth of the whole, then a fifth of what is left, and so
    // on down to a half, with the last call taking the rest.
    for (int icon = 0; icon < 5; ++icon)
        flight(bank.GetPromiseValue(CurrencyType::Coin) / (6 - icon));
    flight(bank.GetPromiseValue(CurrencyType::Coin));
    EXPECT_EQ(bank.GetPromiseValue(CurrencyType::Coin), 0);
    // Two direct additions and six shares. Each is reported with a positive, finite amount even
    // when the balance can no longer rise.
    ASSERT_THAT(heard.added, SizeIs(8));
    EXPECT_THAT(heard.added, Each(AllOf(Gt(0), Le(kMax))));
    EXPECT_THAT(heard.balances, ElementsAre(100, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax));

    EXPECT_TRUE(bank.Spend(bank.coins()));
    EXPECT_EQ(coins(), 0);
}

TEST_F(BankTest, ProfitIsFlooredForEachUnitAndRewardsMayBePromised)
{
    auto& config = MakeConfig<HandlingFacilityConfig>(R"({"profit": 12.7, "handlerCount": 1})");
    // Flooring each unit gives 3 * 12 = 36; flooring the total of 38.1 would give 38.
    AddObject().Add<ProfitCollector>(config, bank).OnAmountProcessed(3);
    EXPECT_EQ(coins(), 136);

    auto& rewards = AddObject().Add<CurrencyCollector>(bank, CurrencyCollector::Payment::Promised);
    std::vector<currency> collected;
    rewards.onCurrencyCollected.Add([&](Component&, currency amount) { collected.push_back(amount); });
    // The collector reports both amounts at once, but with promised payment the balance stays at
    // 136 until they are paid.
    rewards.CollectAll(source, std::array{currency(100), SuperCash(5)});
    EXPECT_THAT(collected, ElementsAre(currency(100), SuperCash(5)));
    EXPECT_EQ(coins(), 136);
    EXPECT_EQ(bank.GetPromiseValue(CurrencyType::Coin), 100);
}

TEST_F(BankTest, AWantedBalanceIsReportedOnce)
{
    auto& notify = AddObject().Add<BalanceNotify>(bank, SuperCash(10));
    std::vector<currency> reports;
    notify.onBalanceEarned.Add([&](currency balance) { reports.push_back(balance); });
    notify.StartObserving();
    // A second call while already observing must not double the report.
    notify.StartObserving();
    for (const double income : {4, 1, 1})
        bank.AddSuperCash(income);
    // The balance runs 9, 10, 11 and is reported at 10 only. Observing again with the goal already
    // met reports the current 11 immediately.
    notify.StartObserving();
    EXPECT_THAT(reports, ElementsAre(SuperCash(10), SuperCash(11)));
}

TEST_F(BankTest, TheObserverNoticesStalledIncomeAndANearlyEmptyPurse)
{
    auto& config = MakeConfig<GlobalConfig>(R"({"passengerSpeed": 1, "landingSpeed": 1, "happinessBonus": 0,
        "offlineIncomeTime": 1, "tripleOfflineIncomePrice": 1, "adCoinsBonusPrice": 1})");
    boosters.Load(Parse(R"({"Prestige": {"kind": "Level", "milestones": [{"level": 1, "boost": 1.25}]}})"));
    auto& observer = AddObject().Add<BankActivityObserver>(config, bank, *boosters.Find("Prestige"));
    int stalls = 0;
    int warnings = 0;
    observer.onEarnRateLow.Add([&] { ++stalls; });
    observer.onCoinsAmountCritical.Add([&] { ++warnings; });

    bank.AddCoins(1000);
    RunFor(6s);
    bank.AddCoins(152);
    RunFor(9s);
    EXPECT_EQ(stalls, 0);
    RunFor(30s);
    EXPECT_EQ(stalls, 1);

    // The balance is 100 + 1000 + 152 = 1252. It stood at 1100 earlier without a warning; spending
    // down to 1251 gives none either, and reaching 1250 gives one. Spending super cash adds no
    // further warning.
    bank.Spend(1);
    EXPECT_EQ(warnings, 0);
    bank.Spend(1);
    bank.Spend(SuperCash(1));
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Nimbo
