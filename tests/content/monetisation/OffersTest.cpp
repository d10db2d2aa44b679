/*
 * Plays the airport through its offers: coins, doubled income, the express transporter and lost
 * bags. Most steps are taps on the right rail and in the offer windows, while the local ad service
 * is told beforehand whether to answer late, answer twice or fail. Coin payments are gathered by
 * listeners, which a test has to add before an offer can pay. Later checks in a test build on the
 * payments and windows left by earlier ones, so the order of its steps matters.
 */
#include "content/interface/Interface.h"
#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/GlobalConfig.h"
#include "game/monetisation/AdCoinsBonusController.h"
#include "game/monetisation/AdPassengerBonusController.h"
#include "game/progression/QuickCollectibles.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/content/monetisation/MonetisationTest.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/PanelOpener.h"

namespace Nimbo::Content {
namespace {

class OffersTest : public MonetisationTest
{
protected:
    void SetUp() override { Start(); }

    // Answers the coins on offer.
    double OpenCoinOffer()
    {
        // Activated by hand, so no test has to wait for the conditions that bring the offer on.
        // The steps let the button appear before it is tapped.
        offers().coinOffer.Activate();
        Step(2);
        Tap("RightRail/CoinOffer");
        return offers().coinOffer.reward().value();
    }

    // Counts what the offers pay, apart from what the airport earns meanwhile.
    void CountPayments()
    {
        // Both events fill one list, in the order they are raised, so a stray payment from either
        // offer shows up in its size.
        const auto count = [this](Component&, currency amount) { paid.push_back(amount); };
        offers().coinOffer.onCurrencyCollect.Add(*this, count);
        offers().lostBag.onCurrencyCollect.Add(*this, count);
    }

    static TransporterHandlingSpotController& spot() { return landside().forecourt.spots.front().controller; }
    // Measured from the current time, so it shrinks as a test runs. That is why it is compared
    // with a tolerance.
    static double doubledMinutes() { return (money().doubleIncome.boosterTimeEnd() - DateTime::Now()).totalMinutes(); }

    std::vector<currency> paid;
};

TEST_F(OffersTest, TheInvestorComesEarlyToAPlayerWhoIsBrokeAndPaysWhatWasShownOnce)
{
    CountPayments();
    // An empty balance is what brings the offer on early: still hidden after 9 seconds, it has to
    // appear within the next 20.
    ASSERT_TRUE(assets().bank.Spend(assets().bank.coins()));
    RunFor(9s);
    EXPECT_FALSE(IsShown("RightRail/CoinOffer"));
    ASSERT_TRUE(RunUntil([] { return IsShown("RightRail/CoinOffer"); }, 20s));
    Step(2);
    Tap("RightRail/CoinOffer");
    // Read before the ad, because the window is gone by the time the payment can be compared with
    // it.
    const std::string shown = TextOf("AdCoinsWindow/Prize");

    // With two answers to one ad, a reward that was paid per answer would leave two entries in the
    // list.
    adService().answers.answersTwice = true;
    WatchAd("AdCoinsWindow");
    RunFor(4s);
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].ToString(), shown);
    EXPECT_GE(coins(), paid[0].value());
    const double least = offers().coinOffer.GetIapPackReward().value();
    // The payment may be up to 1.4 times the pack reward. If that reward were 1000, anything from
    // 1000 to 1400 would pass.
    EXPECT_THAT(paid[0].value(), testing::AllOf(testing::Ge(least), testing::Le(least * 1.4)));
    EXPECT_FALSE(IsShown("AdCoinsWindow") || IsShown("RightRail/CoinOffer"));
    EXPECT_TRUE(isPlaying());
}

TEST_F(OffersTest, SkippingTheAdChargesOnceHoweverFastItIsTapped)
{
    CountPayments();
    const currency price = assets().global.adCoinsBonusPrice();
    // The balance covers three skips, so a lack of money cannot be what stops the second and third
    // tap from charging.
    assets().bank.Add(price * 3);
    const currency before = assets().bank.Get(price.type());
    const double offered = OpenCoinOffer();
    Tap("AdCoinsWindow/SkipAd", 3);
    EXPECT_THAT(paid, testing::ElementsAre(currency(offered)));
    EXPECT_EQ(assets().bank.Get(price.type()), before - price);
}

TEST_F(OffersTest, AnAdThatFailsOrIsClosedEarlyPaysNothingAndTheButtonRecovers)
{
    CountPayments();
    OpenCoinOffer();
    // Both faults are set after the offer is opened and before the ad is asked for, so it is the
    // tap on the button that meets them.
    adService().faults = {.failToLoad = true, .failToShow = true};
    Tap("AdCoinsWindow/WatchAd");
    EXPECT_EQ(TextOf("AdCoinsWindow/WatchAd"), "No ad right now");
    ASSERT_TRUE(RunUntil(isPlaying, 10s));

    Tap("AdCoinsWindow/close");
    adService().faults = {};
    // The delay keeps the ad loading while the window opens, which shows the waiting text. Setting
    // it to zero lets the ad arrive within the next steps.
    adService().answers.delay = 1;
    OpenCoinOffer();
    EXPECT_EQ(TextOf("AdCoinsWindow/WatchAd"), "Loading...");
    adService().answers.delay = 0;
    Step(3);
    Tap("AdCoinsWindow/WatchAd");
    Tap("TestAd/Ad.CloseEarly");
    EXPECT_EQ(TextOf("AdCoinsWindow/WatchAd"), "Watch ad");
    EXPECT_TRUE(paid.empty() && isPlaying());
}

TEST_F(OffersTest, AnAdCannotBeCollectedWhileAnAbsenceIsSimulated)
{
    CountPayments();
    OpenCoinOffer();
    Tap("AdCoinsWindow/WatchAd");
    RunFor(5s);
    // The position is taken while the ad is up, because the later tap goes to bare screen
    // coordinates in the middle of the simulation.
    const Vec2 collect = CenterOf(Find("TestAd/Ad.Collect"));
    host().Minimise(1h);
    Step(5);
    host().Tap(collect);
    ASSERT_TRUE(ReturnToPlay());
    EXPECT_TRUE(paid.empty());
    // The ad is still there after the return, so the tap was ignored and did not close it unpaid.
    EXPECT_TRUE(IsShown("TestAd"));
}

TEST_F(OffersTest, DoubleIncomeGrowsByOneStepAnAdUpToItsCapAndSurvivesARestart)
{
    const int step = money().doubleIncome.minutesAddedPerSingleUpgrade();
    adService().answers.answersTwice = true;
    Tap("RightRail/DoubleIncome");
    Tap("AdDoubleIncomeWindow/WatchAd");
    // The back key must not close the window that is waiting for the reward.
    Runtime::Service<Input>().QueueKey(Key::Escape, true);
    RunFor(5s);
    Tap("TestAd/Ad.Collect");
    EXPECT_NEAR(doubledMinutes(), step, 0.1);
    EXPECT_FALSE(IsShown("RightRail/DoubleIncome/Badge"));

    // One ad has been watched above, so counting starts at one step. With a step of 10 and a cap
    // of 40, the loop would run at 10, 20 and 30, making four ads in all.
    for (int minutes = step; minutes < money().doubleIncome.minutesMax(); minutes += step)
        WatchAd("AdDoubleIncomeWindow");
    EXPECT_FALSE(IsShown("AdDoubleIncomeWindow/WatchAd"));
    Restart();
    // A wider tolerance than before, since the watched ads and the restart have used up some of
    // the time.
    EXPECT_NEAR(doubledMinutes(), money().doubleIncome.minutesMax(), 1);
    EXPECT_TRUE(IsShown("RightRail/DoubleIncome/Timer"));
}

TEST_F(OffersTest, TheExpressIsOfferedToAStalledAircraftAndAWatchedAdAlwaysSendsIt)
{
    std::vector<int> loads;
    // Notes the passenger target of each arriving transporter, which is how the express is told
    // from an ordinary bus later.
    spot().events().onTransportArrive.Add(
        *this, [&](PassengerTransporter& bus) { loads.push_back(bus.passengers().targetValue()); });
    HireEveryone();
    // Pausing the spot stalls the aircraft, and that is the condition for the offer to appear.
    spot().Pause();
    ASSERT_TRUE(RunUntil([] { return IsShown("RightRail/PassengerOffer"); }, 5min));

    // The button outstays an offer that is withdrawn as the player reaches for it.
    offers().passengerOffer.OnPassengersBoardingInProgress();
    RunFor(10s);
    EXPECT_TRUE(IsShown("RightRail/PassengerOffer"));

    // An ordinary bus gets in first, and boarding goes on while the window is open.
    spot().Resume();
    spot().CallNow();
    // Waits until the bus has made an express impossible for now, so the ad is watched at the
    // least convenient moment.
    ASSERT_TRUE(RunUntil([] { return !spot().handlingSpot()->canStartExpressProcessing(); }, 30s));
    Find("RightRail/PassengerOffer").Get<Button>()->onClick.Raise();
    RunFor(0.5s);
    offers().passengerOffer.OnPassengersBoardingInProgress();
    const int promised = offers().passengerOffer.reward();
    EXPECT_EQ(TextOf("AdPassengersWindow/Prize"), "+ " + std::to_string(promised));
    WatchAd("AdPassengersWindow");
    EXPECT_FALSE(IsShown("RightRail/PassengerOffer"));

    // The promised load has to be the last but one, which means the express came and another bus
    // followed it. With 30 promised, loads of 8, 30, 8 would pass.
    EXPECT_TRUE(RunUntil([&] { return loads.size() > 1 && loads[loads.size() - 2] == promised; }, 3min));
    EXPECT_EQ(std::ranges::count(loads, promised), 1);
}

// The express is a coach where buses come and a train where trains do, on the button and in its window alike.
TEST_F(AirportTest, TheExpressOfferShowsTheTransporterOfItsAirport)
{
    const struct
    {
        int airport;
        std::string vehicle;
    } cases[] = {{0, "bus"}, {1, "train"}};
    for (const auto& [airport, vehicle] : cases)
    {
        SCOPED_TRACE(vehicle);
        // Both airports share one folder, so it is emptied first. Otherwise the second case would
        // load the save of the first.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        StartAt(airport);
        // Creating every window up front lets the search below look inside the express window
        // without opening it.
        for (UI::PanelInstantiator* window : interface().openers.GetAllInChildren<UI::PanelInstantiator>())
            window->GetInstance();
        for (const std::string_view path : {"RightRail/PassengerOffer", "AdPassengersWindow/Pitch"})
        {
            std::vector<std::string> icons;
            for (const Image* image : Find(path).GetAllInChildren<Image>(Search::IncludeInactive))
                icons.push_back(image->sprite().name());
            EXPECT_THAT(icons, testing::Contains(vehicle)) << path;
            EXPECT_THAT(icons, testing::Not(testing::Contains(vehicle == "bus" ? "train" : "bus"))) << path;
        }
        Quit();
    }
}

TEST_F(OffersTest, ALostBagWaitsUntilItIsTappedAndPaysOnce)
{
    CountPayments();
    QuickCollectiblesController& bag = offers().lostBag;
    bag.Consume(bag);
    for (std::size_t found = 0; found < 3; ++found)
    {
        ASSERT_TRUE(RunUntil([&] { return bag.shownCollectible() != nullptr; }, 60s));
        const Vec3 place = bag.shownCollectible()->transform().position();
        // Neither a low earn rate nor six seconds of waiting may pay for the bag or replace the
        // tap.
        bag.OnEarnRateLow();
        RunFor(6s);
        ASSERT_EQ(paid.size(), found);

        // The screen point depends on where the camera looks, so the camera is moved and given a
        // second before the point is worked out.
        GetParts<Interface>().rig.controller.SetLookAt(place, false);
        RunFor(1s);
        const Vec2 onScreen(GetParts<Interface>().rig.camera.WorldToScreenPoint(place));
        // The reference is taken before the tap, as the controller lets go of the bag once it is
        // tapped. The direct click afterwards is a second one on the same bag and must not pay.
        Collectible& collectible = *bag.shownCollectible();
        host().Tap(onScreen);
        ASSERT_EQ(bag.shownCollectible(), nullptr);
        collectible.OnClick();
        ASSERT_EQ(paid.size(), found + 1);
        EXPECT_GT(paid.back(), 0);
    }
}

} // namespace
} // namespace Nimbo::Content
