/*
 * Plays two long sessions whose results are for a person to look at: printed figures on how often
 * the express is offered, and pictures of the offers and the shop. Neither states an expectation
 * of its own.
 */
#include "game/model/AttributesHolder.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/progression/QuickCollectibles.h"
#include "platform/widgets/Widgets.h"
#include "tests/content/monetisation/MonetisationTest.h"
#include "platform/base/Time.h"
#include "game/airport/airside/BoardingHandlerController.h"
namespace Nimbo::Content {
using Scratch = MonetisationTest;
TEST_F(Scratch, Express)
{
    Start();
    HireEveryone();
    // The upgrades at the end of the first round set up the second, so the two printed lines
    // compare a small airport with a grown one.
    for (int phase = 0; phase < 2; ++phase)
    {
        int shown = 0, times = 0;
        bool was = false;
        for (int i = 0; i < 400; ++i)
        {
            RunFor(1s);
            bool is = IsShown("RightRail/PassengerOffer");
            // Sampled once a second: one counter adds up the seconds shown, the other only the
            // changes from hidden to shown. The samples no, yes, yes, no, yes give 3 seconds in 2
            // offers.
            shown += is;
            times += is && !was;
            was = is;
        }
        printf("express: %d s in %d offers, coins %f pack %f\n", shown, times, coins(),
               offers().coinOffer.GetIapPackReward().value());
        // Only holders with "Gate" in their name get the level, while the power loop below takes
        // every holder that has one.
        for (auto* h : InPlay<AttributesHolder>())
            if (auto* l = h->GetAttribute<Level>(); l && h->name().find("Gate") != std::string::npos)
                UpgradeTo(*l, 3);
        for (auto* h : InPlay<AttributesHolder>())
            if (auto* l = h->GetAttribute<Power>())
                UpgradeTo(*l, 20);
    }
}
TEST_F(Scratch, Shots)
{
    StartAt(1);
    auto shot = [&](const char* n) { host().Capture().SavePng(std::string("/tmp/money/") + n + ".png"); };
    assets().bank.AddSuperCash(100);
    assets().bank.AddResearchPoints(10);
    offers().coinOffer.Activate();
    // Raises only the event that announces the offer, so the button appears without a stalled
    // aircraft.
    offers().passengerOffer.onBonusEnabled.Raise();
    offers().lostBag.Activate();
    Step(20);
    shot("0");
    Tap("RightRail/CoinOffer");
    shot("1");
    Tap("AdCoinsWindow/close");
    offers().passengerOffer.onBonusEnabled.Raise();
    Step(2);
    Tap("RightRail/PassengerOffer");
    shot("2");
    Tap("AdPassengersWindow/close");
    Tap("RightRail/DoubleIncome");
    shot("2");
    Tap("WatchAd/../x" + 0 == nullptr ? "" : "AdDoubleIncomeWindow/WatchAd");
    RunFor(2s);
    shot("3");
    RunFor(4s);
    Tap("TestAd/Ad.Collect");
    shot("4");
    Tap("AdDoubleIncomeWindow/close");
    Tap("Menu.Shop");
    shot("5");
    Tap("ShopWindow/speed5/Buy");
    Tap("ShopWindow/Shop.Permanent");
    shot("6");
    Tap("ShopWindow/cash_large/Buy");
    shot("7");
    Tap("TestStore/Button.Buy");
    shot("8");
    Tap("ShopWindow/close");
    shot("9");
}
} // namespace Nimbo::Content
