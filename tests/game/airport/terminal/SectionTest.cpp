/*
 * Sends passengers through short chains of terminal sections and counts where they end up. A test
 * links sections by passing each one its predecessor, adds desks, opens the terminal, admits
 * passengers at the entrance and reads the fill of the halls after some time. Sections must be
 * chained and desks added before Open, as that is when the terminal starts to run. Covered are
 * exits and shuttles, the choice of queue, tapping and automation, the buying of desks and the
 * duty-free shops.
 */
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/DutyFree.h"
#include "tests/game/airport/terminal/TerminalTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;

TEST_F(TerminalTest, AnExitSwallowsPassengersOnlyUntilASectionFollowsIt)
{
    auto& exit = Add<TerminalExitController>(SectionConfig(), entrance);
    auto& claim = EndWith(exit);
    // Switched off before opening, so that the exit has no working section behind it and
    // passengers vanish there.
    claim.object().SetActive(false);
    Open();
    entrance.Admit(3);
    RunFor(1s);
    EXPECT_EQ(In(entrance) + In(exit), 0);

    claim.object().SetActive(true);
    // Gives the section a few frames to start up before anybody is admitted.
    Step(5);
    entrance.Admit(2);
    RunFor(1s);
    EXPECT_EQ(In(claim), 2);
}

TEST_F(TerminalTest, AFullShuttleHoldsPassengersBackAndLosesNone)
{
    auto& exit =
        Add<AirportExitController>(SectionConfig(3), entrance, nullptr, std::vector<VehicleMovementController*>{});
    std::string sign;
    exit.onTransporterFillChanged.Bind([&](const std::string& text) { sign = text; });
    Open();
    int departures = 0;
    // Subscribed after Open, because a controller makes its section through a virtual function and
    // so cannot have one on construction.
    exit.section()->onTransporterFull.Add([&] { ++departures; });

    entrance.Admit(7);
    RunFor(1s);
    EXPECT_EQ(departures, 1);
    EXPECT_TRUE(exit.section()->isHallFull());
    // Of 7 passengers, 3 leave with the first shuttle, 3 fill the hall and 1 has to stay at the
    // entrance.
    EXPECT_EQ(In(entrance), 1);

    // Lets the next shuttle load: the 3 from the hall fill it and it departs, and the last
    // passenger moves up from the entrance. One in a hall for three leaves the sign at 2.
    exit.ResetSectionFill();
    RunFor(1s);
    EXPECT_EQ(departures, 2);
    EXPECT_EQ(In(exit), 1);
    EXPECT_EQ(sign, "2");
}

class DeskTest : public TerminalTest
{
protected:
    GatewaySectionController& AddSection(int open, int placed)
    {
        return Add<SecuritySectionController>(SectionConfig(4, open, placed), entrance);
    }
};

TEST_F(DeskTest, PassengersJoinTheRoomiestQueueAndBackUpWhenAllAreFull)
{
    auto& section = AddSection(2, 2);
    AddDesk(section, 1, 5);
    GatewayController& second = AddDesk(section, 1, 3);
    std::vector<int> choices;
    section.events().onGoToQueue.Bind(
        [&](GatewaySectionController& /*section*/, GatewayController& desk) { choices.push_back(desk.index()); });
    Open();

    entrance.Admit(14);
    RunFor(1s);
    // The free places start at 5 and 3, and the roomier desk wins. The first two passengers make
    // it 3 and 3; a tie stays with the desk chosen last, so the third goes to desk 0 as well. At 2
    // and 3 desk 1 takes over, keeps the tie at 2 and 2, and so on until both are full.
    EXPECT_THAT(choices, ElementsAre(0, 0, 0, 1, 1, 0, 0, 1));
    EXPECT_EQ(In(section), 4);
    // The queues hold 8 and the hall 4, so 2 of the 14 are held back.
    EXPECT_EQ(In(entrance), 2);

    // The queue grows from 3 to 4 places, and someone waiting must take the new place without a
    // further passenger arriving to set it off.
    second.config().queueSize().Upgrade();
    RunFor(1s);
    EXPECT_EQ(second.queue()->fill(), 4);
}

TEST_F(DeskTest, ADeskAsksForOneTapAPassengerUntilItIsAutomated)
{
    auto& section = AddSection(1, 1);
    GatewayController& desk = AddDesk(section, 1, 5);
    auto& served = EndWith(section);
    int prompts = 0;
    desk.events().onWatingForManualProceed.Bind([&] { ++prompts; });
    Open();

    entrance.Admit(4);
    RunFor(5s);
    EXPECT_EQ(In(served), 0);
    EXPECT_EQ(prompts, 1);

    desk.Proceed();
    // The second tap comes while the first passenger is being served and must not count for the
    // next one.
    desk.Proceed();
    RunFor(5s);
    EXPECT_EQ(In(served), 1);
    EXPECT_EQ(prompts, 2);

    desk.config().power().Upgrade();
    desk.OnAutomationEnabled();
    RunFor(1300ms);
    // The upgrade doubles the power from 1 to 2 passengers a second. In 1.3 s two more are served,
    // after 0.5 s and 1 s; the last follows at 1.5 s.
    EXPECT_EQ(In(served), 3);
    RunFor(1s);
    EXPECT_EQ(In(served), 4);
    EXPECT_EQ(prompts, 2);
}

TEST_F(DeskTest, ASectionWithoutAnOpenDeskLetsEverybodyThrough)
{
    auto& section = AddSection(0, 1);
    AddDesk(section, 1, 5);
    auto& served = EndWith(section);
    Open();
    entrance.Admit(6);
    RunFor(1s);
    // With no desk open the section must not become a dead end, though its performance is 0.
    EXPECT_EQ(In(served), 6);
    EXPECT_EQ(section.GetPerformance(), 0);
}

TEST_F(DeskTest, BuyingUnlocksTheDesksInOrderAndMovesTheMarkerOn)
{
    auto& section = AddSection(1, 3);
    SceneObject& marker = root.AddChild("Marker");
    auto& unlocker = marker.Add<ControllerUnlocker>(section);
    SceneObject& stub = root.AddChild("Stub");
    section.SetNewControllerMarker(marker);
    // Neither the powers nor the queue sizes decide the order of unlocking; it is the order in
    // which the desks are added. The first is open from the start.
    AddDesk(section, 0.5, 1);
    GatewayController& second = AddDesk(section, 1.5, 1, &stub);
    AddDesk(section, 1, 1);
    UnlockOffer offer;
    unlocker.onUnlockOffered.Bind([&](const UnlockOffer& offered) { offer = offered; });
    Open();
    EXPECT_TRUE(stub.activeSelf());
    EXPECT_FALSE(second.object().activeSelf());
    // AddDesk puts a desk at the x of its index, so the marker's position tells which desk is
    // next.
    EXPECT_EQ(marker.transform().position().x, 1);

    unlocker.OnClick();
    EXPECT_EQ(std::tuple(offer.price.value(), offer.unlockedCount, offer.totalCount), std::tuple(100.0, 1, 3));
    // There are no coins yet, so confirming changes nothing.
    offer.confirm();
    EXPECT_EQ(section.activeControllerCount(), 1);

    bank.AddCoins(350);
    offer.confirm();
    // The purchase has been made but the desk starts up a few frames later. Until then a second
    // request for it must be refused, or it would be unlocked twice.
    EXPECT_FALSE(section.UnlockController(1)) << "it is on its way to being initialised";
    Step(5);
    EXPECT_TRUE(second.initialized());
    EXPECT_FALSE(stub.activeSelf());
    EXPECT_EQ(marker.transform().position().x, 2);
    EXPECT_EQ(second.automationCost().value(), 20);
    // Performance is per minute: powers of 0.5 and 1.5 a second make 2 x 60 = 120.
    EXPECT_FLOAT_EQ(section.GetPerformance(), 120);

    offer.confirm();
    offer.confirm();
    // The first call buys the last desk and the second finds none left and must not charge: 350 -
    // 2 x 100 = 150.
    EXPECT_EQ(bank.coins().value(), 150);
    section.SetNewControllerMarkerActive(true);
    EXPECT_FALSE(marker.activeSelf());
}

TEST_F(DeskTest, TheNextCheckInDeskWaitsForASecurityLane)
{
    auto& checkIn = Add<CheckInSectionController>(SectionConfig(4, 1, 2), entrance);
    auto& security = Add<SecuritySectionController>(SectionConfig(4, 1, 2), checkIn);
    for (int i = 0; i < 2; ++i)
    {
        AddDesk(checkIn, 1, 1);
        AddDesk(security, 1, 1);
    }
    auto& unlocker = root.AddChild("Marker").Add<ControllerUnlocker>(checkIn);
    Open();
    bank.AddCoins(100);

    unlocker.UnlockStand();
    // Refused although the coins would suffice, because security has just one lane. Nothing is
    // spent: the same 100 coins pay for the desk once there is a second lane.
    EXPECT_EQ(checkIn.activeControllerCount(), 1);
    security.config().standCount().Upgrade();
    unlocker.UnlockStand();
    EXPECT_EQ(checkIn.activeControllerCount(), 2);
}

TEST_F(DeskTest, ASectionWithoutChildrenSaysSo)
{
    AddSection(1, 2);
    Open();
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("No controllers assigned to Section"));
}

// One case: the chance of shopping in percent, the number of open stores and the range in which
// the number of shoppers must fall.
struct Shopping
{
    int chance;
    int openStores;
    int fewestShoppers;
    int mostShoppers;
};

class DutyFreeTest : public TerminalTest, public testing::WithParamInterface<Shopping>
{};

TEST_P(DutyFreeTest, ItsShareGoesShoppingAndEverybodyComesOut)
{
    const std::string chance = fmt::format(R"(, "shoppingChance": {})", GetParam().chance);
    auto& dutyFree = Add<DutyFreeSectionController>(
        SectionConfig<DutyFreeSectionConfig>(10, GetParam().openStores, 2, chance), entrance);
    int shoppers = 0;
    for (int i = 0; i < 2; ++i)
    {
        auto& store = Add<DutyFreeStoreController>(
            SectionConfig<DutyFreeStoreConfig>(100, 1, 1, R"(, "storeName": "Gifts", "unlockPrice": 7)"), dutyFree);
        // The store takes the duty-free section as its predecessor and is also registered with it
        // as one of its children, in the place where other sections have desks.
        dutyFree.AddController(store);
        AddDesk(store, 10, 2).OnAutomationEnabled();
        // Counted as they come out of a store, so each passenger who went in must also have been
        // served.
        store.events().onExitFromGate.Bind([&] { ++shoppers; });
    }
    auto& boarding = EndWith(dutyFree);
    Open();

    entrance.Admit(200);
    EXPECT_TRUE(RunUntil([&] { return In(boarding) == 200; }, 30s));
    EXPECT_GE(shoppers, GetParam().fewestShoppers);
    EXPECT_LE(shoppers, GetParam().mostShoppers);
    // The price comes from the store's own unlockPrice and not from the 100 in the section's
    // standCount.
    EXPECT_EQ(dutyFree.GetControllerUnlockCost(1).value(), 7);
}

// At 30 percent, 60 of 200 are expected, with a standard deviation of about 6.5, so 40 to 80
// leaves some three deviations on either side. In the last case all want to shop but no store is
// open, and they must still get through.
INSTANTIATE_TEST_SUITE_P(Chances, DutyFreeTest,
                         testing::Values(Shopping{0, 2, 0, 0}, Shopping{30, 2, 40, 80}, Shopping{100, 2, 200, 200},
                                         Shopping{100, 0, 0, 0}));

} // namespace
} // namespace Nimbo
