/*
 * Follows money from a promise or a credit to the balance and the counter on the HUD. A promise is
 * split into six shares that the HUD's animator flies as coins, and the bank is credited as each
 * one lands; the counter then counts towards the new balance. The fixture builds that chain once
 * per test and also serves as the bank's interceptor, where promised coins must never arrive. The
 * last two tests cover the button that spends the money.
 */
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"
#include "ui/hud/CurrencyButton.h"
#include "ui/hud/FlyingCoins.h"

namespace Nimbo::UI {
namespace {

class MoneyTest : public RuntimeTest, public IBankInterceptor
{
protected:
    MoneyTest()
    {
        // The HUD is still inactive while its parts are added, so they all start together, fully
        // wired, when it is switched on below.
        auto& canvas = hud.Add<Canvas>();
        Image& icon = AddPicture(hud, Sprite("coin"), Anchoring::At(Anchor::kTop, {}, {50, 50}));
        auto& indicator = hud.Add<CurrencyIndicator>(bank, CurrencyType::Coin, counter, icon.transform());
        const Template<ItemCollectAnimator> coin("Coin", [](SceneObject& root) { root.Add<ItemCollectAnimator>(); });
        hud.Add<HUDItemAnimator>(bank, canvas, hud.Add<ItemAnimatorSpawner>(coin, hud, indicator));
        hud.SetActive(true);
        Step();
    }

    void OnInterceptCoins(currency) override { ADD_FAILURE() << "a promise was taken for new income"; }
    void OnInterceptSuperCash(currency) override {}
    void OnInterceptResearchPoints(currency) override {}

    Bank& bank = runtime.MakeAsset<Bank>();
    Component& desk = AddObject("Desk").Add<Component>();
    SceneObject& hud = AddInactiveObject("HUD");
    Label& counter = AddLabel(hud, "", Anchoring::Fill(), {});
};

TEST_F(MoneyTest, APromiseLandsAsSixSharesAndTheCounterCatchesUp)
{
    std::vector<double> balances;
    bank.RegisterForChanges([&](currency balance) { balances.push_back(balance.value()); });
    // Drops whatever registering itself reported, so that only the landings are compared.
    balances.clear();

    bank.Promise(desk, 100);
    RunFor(1.5s);
    EXPECT_EQ(bank.coins(), 0);
    RunFor(2s);
    // A sixth of 100 is 16.67, cut to 16 for the first five shares; the last brings the remaining
    // 20, so nothing is lost to rounding.
    EXPECT_THAT(balances, testing::ElementsAre(16, 32, 48, 64, 80, 100));
    EXPECT_EQ(counter.text(), "100");
}

TEST_F(MoneyTest, TheLargestPromiseLandsAsSixNumbersAndTheCounterShowsTheLimit)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    bank.AddCoins(kMax);
    std::vector<double> balances;
    bank.RegisterForChanges([&](currency balance) { balances.push_back(balance.value()); });
    balances.clear();

    // A reward that outgrew the balance it was reckoned from.
    bank.Promise(desk, bank.coins() * 6);
    RunFor(3.5s);
    // The balance is already the largest double, so adding a share would overflow to infinity;
    // each landing has to report the limit instead.
    EXPECT_THAT(balances, testing::ElementsAre(kMax, kMax, kMax, kMax, kMax, kMax));
    // An infinite amount taken from an infinite one would leave NaN here, not 0.
    EXPECT_EQ(bank.GetPromiseValue(CurrencyType::Coin), 0);
    // The largest double, about 1.7977e308, is 179.77 x 10^306.
    EXPECT_EQ(counter.text(), "179.77 YZ");
}

TEST_F(MoneyTest, AFlightAskedForThroughTheConnectorPaysWhoeverAskedAsItsCoinsLand)
{
    auto& connector = runtime.MakeAsset<HUDConnector>();
    connector.onAnimateCurrency.Add(*hud.Get<HUDItemAnimator>(), &HUDItemAnimator::AnimateCurrency);
    std::vector<double> shares;
    // Nothing was promised here, so the shares of 10 go to the callback alone and the bank stays
    // at 0.
    connector.AnimateCurrency(desk, 60, {desk, [&](currency share) { shares.push_back(share.value()); }});
    RunFor(1.5s);
    EXPECT_TRUE(shares.empty());
    RunFor(2s);
    EXPECT_THAT(shares, testing::ElementsAre(10, 10, 10, 10, 10, 10));
    EXPECT_EQ(bank.coins(), 0);
}

TEST_F(MoneyTest, TheBalanceIsExactHoweverAFlightIsInterrupted)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a quit", [&] { bank.SettlePromises(); }},
        {"an offline run", [&] { bank.SetInterceptor(this); }},
        {"a hidden HUD", [&] { hud.SetActive(false); }},
    };
    double expected = 0;
    for (const auto& [name, interrupt] : interruptions)
    {
        // While coins wait, while they fly, and when some have landed.
        for (const auto moment : {0.25s, 1.0s, 1.85s})
        {
            SCOPED_TRACE(name);
            bank.Promise(desk, 100);
            RunFor(moment);
            interrupt();
            // Long enough for a flight that was not cut short to land, so one check fits every
            // interruption.
            RunFor(3s);
            // The expected sum grows by 100 in each of the nine rounds, so a share lost or paid
            // twice shows up at once.
            EXPECT_EQ(bank.coins(), expected += 100);

            // Undoes both lasting interruptions before the next round; the counter must be right
            // as soon as the HUD is back, without a frame in between.
            bank.SetInterceptor(nullptr);
            hud.SetActive(true);
            EXPECT_EQ(counter.text(), bank.coins().ToString());
            EXPECT_EQ(hud.GetInChildren<ItemCollectAnimator>(), nullptr);
        }
    }

    bank.Promise(desk, 100);
    bank.Promise(desk, {7, CurrencyType::SuperCash});
    RunFor(1s);
    // With the HUD gone for good, the coins still in flight must be credited in full.
    hud.Destroy();
    Step(2);
    EXPECT_EQ(bank.coins(), expected + 100);
    EXPECT_EQ(bank.superCash(), 7) << "no animator flies it";
}

TEST_F(MoneyTest, TheCounterCountsFromTheCreditOnAndCatchesUpOnceAFrameWithTheLaterOnes)
{
    auto& indicator = *hud.Get<CurrencyIndicator>();
    int restarts = 0;
    indicator.onAnimationStarted.Add([&] { ++restarts; });
    const auto frame = [&] {
        Step(1, 0.25f);
        return counter.text();
    };
    // Makes the latest frame a quarter of a second long. The credit below takes its first step at
    // once with that length, which is why 762 shows before another frame.
    frame();

    // 1 - (1 - t)^5 of the way at a quarter, a half and three quarters of the second.
    bank.Add(1000);
    EXPECT_EQ(counter.text(), "762");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(frame(), "968");
    EXPECT_EQ(frame(), "999");
    EXPECT_EQ(frame(), "1 K");
    EXPECT_TRUE(indicator.animating());
    frame();
    EXPECT_FALSE(indicator.animating());

    // The first credit of a frame restarts the count at once, the rest of that frame once more at its end.
    for (int credit = 0; credit < 4; ++credit)
        bank.Add(1000);
    bank.AddSuperCash(3);
    // Only the first of the four credits is in the count so far: 1000 + 1000 x 0.7627 = 1762. The
    // super cash belongs to another counter and must not restart this one.
    EXPECT_EQ(counter.text(), "1.76 K");
    EXPECT_EQ(restarts, 2);
    // 1968 after the frame's step towards 2000, then 1968 + (5000 - 1968) x 0.7627 from there.
    EXPECT_EQ(frame(), "4.28 K");
    EXPECT_EQ(restarts, 3);
    RunFor(1.5s);
    EXPECT_EQ(counter.text(), "5 K");
    EXPECT_EQ(restarts, 3);

    // A hidden counter shows what came meanwhile at once when it comes back, without a count.
    hud.SetActive(false);
    bank.Add(1000);
    Step();
    hud.SetActive(true);
    Step(2);
    EXPECT_EQ(counter.text(), "6 K");
    EXPECT_EQ(restarts, 3);
}

TEST_F(MoneyTest, AButtonSpendsOnlyWhatIsAffordableAndAllowedAtTheClick)
{
    Button& face = AddButton(hud, "Buy", Anchoring::Fill(), {});
    Label& price = AddLabel(face.object(), "", Anchoring::Fill(), {});
    Image& icon = AddPicture(face.object(), {}, Anchoring::Fill());
    auto& button = face.object().Add<CurrencyButton>(CurrencyButton::Parts{&bank, face, {}, price, icon});
    int bought = 0;
    button.onCurrencySpent.Bind([&] { ++bought; });
    button.canInteract = [&] { return bought == 0; };

    button.SetAmount(1250);
    // The label rounds 1250 up to 1.3 K, but the price stays exact, as the balance of 3750 shows
    // at the end.
    EXPECT_EQ(price.text(), "1.3 K");
    EXPECT_FALSE(button.canSpend());
    button.OnClick();

    bank.Add(5000);
    EXPECT_TRUE(button.canSpend());
    button.OnClick();
    // The bank could pay again, but canInteract is asked at each click and refuses once something
    // has been bought.
    button.OnClick();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(bank.coins(), 3750);
}

TEST_F(MoneyTest, AFreeButtonShowsNoCurrencyBesideItsWord)
{
    Button& face = AddButton(hud, "Take", Anchoring::Fill(), {});
    Label& price = AddLabel(face.object(), "", Anchoring::Fill(), {});
    Image& icon = AddPicture(face.object(), {}, Anchoring::Fill());
    auto& button = face.object().Add<CurrencyButton>(CurrencyButton::Parts{&bank, face, {}, price, icon});

    button.SetAmount({0, CurrencyType::SuperCash});
    EXPECT_FALSE(icon.object().activeSelf());
    // The icon hidden for a price of 0 has to come back when the same button gets a real price.
    button.SetAmount({10, CurrencyType::SuperCash});
    EXPECT_TRUE(icon.object().activeSelf());
    EXPECT_EQ(price.text(), "10");
}

} // namespace
} // namespace Nimbo::UI
