/*
 * Money is spent and collected the way a player would do it: by ads, the shop, the test store and
 * the windows that greet a return. Before an action the code notes a balance or attaches a
 * listener, then taps through the windows and compares the result. Offline income has its own
 * check, shared by time travel, a minimised game and a full restart, which separates the payout
 * from what the airport earns meanwhile.
 */
#include "content/monetisation/Monetisation.h"
#include "content/monetisation/MonetisationAssets.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/core/GameSettings.h"
#include "game/core/LifecycleManager.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/monetisation/Products.h"
#include "game/progression/BoosterCatalog.h"
#include "game/progression/GameSimulator.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Visitor.h"
#include "ui/screens/WelcomeBackWindow.h"

namespace Nimbo::Content {
namespace {

// For the flying coins to land.
constexpr auto kFlight = 4s;

MonetisationAssets& Catalog()
{
    return Runtime::Service<MonetisationAssets>();
}

void DoubleTheIncome(Visitor& visitor)
{
    visitor.Open("RightRail/DoubleIncome", "AdDoubleIncomeWindow", "double-income");
    visitor.Tap("AdDoubleIncomeWindow/WatchAd");
    visitor.Look("ad");
    visitor.WaitFor("TestAd/Ad.Collect");
    visitor.Tap("TestAd/Ad.Collect");
    Playtest::Require(Catalog().doubleIncome.boosterTimeEnd() > DateTime::Now(), "the ad doubles the income");
    visitor.Look("double-income-running");
    visitor.Close("AdDoubleIncomeWindow");
}

void MeetTheInvestor(Visitor& visitor)
{
    // The counter is shared with a listener that stays attached after this function, so it cannot
    // be a plain local.
    const auto payments = std::make_shared<int>();
    GetParts<MonetisationParts>().coinOffer.onCurrencyCollect.Add([payments] { ++*payments; });
    visitor.WaitFor("RightRail/CoinOffer", 10min);
    visitor.Open("RightRail/CoinOffer", "AdCoinsWindow", "coin-offer");
    visitor.Buy("AdCoinsWindow/SkipAd", [payments] { return *payments; });
    visitor.game.RunFor(kFlight);
}

void BuyInTheStore(Visitor& visitor)
{
    const ShopItem& pack = Catalog().shop.superCash.front();
    // Worked out before the purchase, while the bank still holds the old balance: 20 held and a
    // pack of 100 must end at exactly 120.
    const currency expected = Playtest::assets().bank.superCash() + pack.product->rewards().at(0);
    visitor.Open("ShopWindow/" + pack.product->productId() + "/Buy", "TestStore", "store");
    visitor.Tap("TestStore/Button.Buy");
    visitor.Look("shop-thanks");
    visitor.game.RunFor(kFlight);
    Playtest::Require(Playtest::assets().bank.superCash() == expected, "the purchase brings its super cash");
}

// The coins on offer must arrive that many times over.
void TakeOfflineIncome(Visitor& visitor, int times, const std::function<void()>& choose)
{
    Playtest& game = visitor.game;
    Bank& bank = Playtest::assets().bank;
    // The income and the balance are both read before the choice is made, as the starting point
    // for the comparison below.
    const double income = game.core().simulator.GetSimulationResult()->coins().value();
    const double before = game.coins();
    // The airport goes on earning meanwhile, and one aircraft's reward can come to most of a short absence's income,
    // so what it earns is counted apart. A promise is announced as collected too, and is taken off again.
    const Trackable listening;
    double earned = 0;
    // Both listeners write to a local by reference, so they must not outlive this call. That is
    // why they are tied to a local object.
    bank.onAmountCollect.Add(listening, [&earned](Component&, currency amount) {
        if (amount.type() == CurrencyType::Coin)
            earned += amount.value();
    });
    bank.onAmountPromise.Add(listening, [&earned](Component&, currency amount, const CurrencyCallback&) {
        // A promise of 100 coins takes 100 off, and its announcement as collected puts 100 back.
        // The net is zero, so promised coins stay in the amount that is measured as paid.
        if (amount.type() == CurrencyType::Coin)
            earned -= amount.value();
    });
    choose();
    game.RunFor(kFlight);
    // With 1000 coins before, 1850 after and 50 earned meanwhile, 800 were paid. For an offline
    // income of 400 that is twice.
    const double paid = game.coins() - before - earned;
    // The income is tested first, so a zero never reaches the division. The margin of 0.25 allows
    // for small differences but still tells whole multiples apart: for 2, anything from 1.75 down
    // or 2.25 up fails.
    Playtest::Require(income > 0 && std::abs(paid / income - times) < 0.25,
                      fmt::format("the offline income is paid {} times", times));
    Playtest::Require(game.core().lifecycle.state() == LifecycleManager::State::Play, "play goes on");
}

void BuyASpeedUp(Visitor& visitor)
{
    // The button's name is built from the first speed-up's length, so 30 minutes would give
    // ShopWindow/speed30/Buy.
    visitor.Buy(fmt::format("ShopWindow/speed{}/Buy", Catalog().shop.speedUps.front()->minutes()),
                [] { return Catalog().speedUp.boosterTimeEnd() > DateTime::Now() ? 1 : 0; });
}

void TravelInTime(Visitor& visitor)
{
    const auto journeys = std::make_shared<int>();
    // Attached before the purchase, so that the start of the simulation is counted however soon it
    // comes.
    Playtest::core().simulator.onSimulationStarted.Add([journeys] { ++*journeys; });
    visitor.Buy(fmt::format("ShopWindow/time_travel{}/Buy", Catalog().shop.timeTravels.front()->minutes()),
                [journeys] { return *journeys; });
    visitor.Look("time-flies");
    visitor.WaitFor("WelcomeBackWindow");
    visitor.Look("time-travel-income");
    TakeOfflineIncome(visitor, 1, [&] { visitor.Tap("WelcomeBackWindow/WelcomeBack.Collect"); });
}

} // namespace

void CallTheExpress(Visitor& visitor)
{
    // The offer lasts only while an aircraft waits for passengers, so there is no time to lose.
    visitor.WaitUntil([] { return Visitor::Sees("RightRail/PassengerOffer"); }, "the express is offered", 20min);
    visitor.game.Step(2);
    visitor.Open("RightRail/PassengerOffer", "AdPassengersWindow", "passenger-offer");
    const auto arrived = std::make_shared<bool>();
    // The express may pull up at any spot, so all of them are listened to, and this is done before
    // the ad is watched.
    for (const Spot& spot : Playtest::landside().forecourt.spots)
    {
        // The promised number is copied now, so later changes to the offer do not matter. A bus
        // counts when it is meant to carry exactly that many, and once the flag is set, an
        // ordinary bus does not clear it.
        spot.controller.events().onTransportArrive.Add(
            [arrived, promised = GetParts<MonetisationParts>().passengerOffer.reward()](PassengerTransporter& bus) {
                *arrived = *arrived || bus.passengers().targetValue() == promised;
            });
    }
    visitor.WatchAd("AdPassengersWindow");
    visitor.WaitUntil([arrived] { return *arrived; }, "the express comes", 5min);
}

void TakeTheOffers(Visitor& visitor)
{
    DoubleTheIncome(visitor);
    MeetTheInvestor(visitor);
}

void GoShopping(Visitor& visitor)
{
    visitor.Open("Menu.Shop", "ShopWindow", "shop");
    BuyASpeedUp(visitor);
    visitor.Look("shop-speeding");
    BuyInTheStore(visitor);
    visitor.ScrollTo(Playtest::Find("ShopWindow/Footer"));
    visitor.Look("shop-end");
    visitor.Close("ShopWindow");

    visitor.Open("Menu.Boosters", "BoosterListWindow", "boosters");
    visitor.Close("BoosterListWindow");

    // The shop was closed above and TravelInTime buys from its window, so it is opened again, this
    // time by way of the coin counter.
    visitor.Tap("Counters/coin");
    TravelInTime(visitor);
    visitor.WaitFor("AskForNotificationsWindow");
    visitor.Look("notification-request");
    visitor.Tap("AskForNotificationsWindow/Request.Yes");
    Playtest::Require(Playtest::assets().settings.notifications(), "notifications are switched on");
}

void ReturnFromAbsences(Visitor& visitor)
{
    Playtest& game = visitor.game;
    game.host().Minimise(90min);
    visitor.WaitFor("WelcomeBackWindow");
    visitor.Look("welcome-back");
    // This first absence leaves the game running in the background, and the ad pays its income
    // twice.
    TakeOfflineIncome(visitor, 2, [&] { visitor.WatchAd("WelcomeBackWindow"); });

    // The second absence is a full restart: the clock moves while the game is shut down, so the
    // time away has to be worked out on launch.
    game.Quit();
    game.clock.Advance(30h);
    game.Launch();
    // A few steps only, so that the loading screen can be looked at before loading is completed.
    game.Step(10);
    visitor.Look("loading");
    game.FinishLoading();
    visitor.WaitFor("WelcomeBackWindow");
    // Attached after the relaunch, because the window it listens to belongs to the new run.
    const auto bonuses = std::make_shared<int>();
    Playtest::Find("WelcomeBackWindow").Get<UI::WelcomeBackWindow>()->onCoinsTripled.Add([bonuses] { ++*bonuses; });
    TakeOfflineIncome(visitor, 3, [&] { visitor.Buy("WelcomeBackWindow/Triple", [bonuses] { return *bonuses; }); });
}

// The first of each was free.
void SpendSuperCash(Visitor& visitor)
{
    visitor.Tap("Menu.Shop");
    visitor.Tap("ShopWindow/night_manager/Buy");
    visitor.Tap("TestStore/Button.Buy");
    // The item's whole entry must be gone from the shop, not just its button.
    Playtest::Require(!Visitor::Sees("ShopWindow/night_manager"), "what is owned for good is not sold again");
    BuyASpeedUp(visitor);
    TravelInTime(visitor);
}

} // namespace Nimbo::Content
