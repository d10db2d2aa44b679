// The section carousel and the aircraft's screens, played by taps on the real game.
#include "content/interface/Interface.h"
#include "content/progression/Progression.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/ApronController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"
#include "game/config/TowerConfig.h"
#include "game/economy/Bank.h"
#include "game/progression/Booster.h"
#include "game/progression/QuestController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/AirportTest.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/UIController.h"
#include "ui/screens/AircraftQueue.h"
#include "ui/screens/AircraftScreens.h"
#include "ui/screens/Pointer.h"
#include "ui/screens/StandsViews.h"
#include "ui/screens/TowerControllerInterface.h"

namespace Nimbo::Content {
namespace {

using testing::HasSubstr;

// Counts what leaves the bank, so that the airport's income does not get into the sums.
class SectionPagesTest : public AirportTest
{
protected:
    void SetUp() override
    {
        Start();
        // The coins come in before the subscription, and the balance is noted after them, so the
        // gift plays no part in the sums. Whole amounts of this size are still exact in a double,
        // which the EXPECT_EQ checks on prices rely on.
        assets().bank.AddCoins(1e13);
        _balance = coins();
        assets().bank.RegisterForChanges({*this, [this] {
                                              // A fall from 100 to 70 adds 30. A rise from 70 to
                                              // 90 adds 0 but still moves the balance to 90, so
                                              // the next purchase is measured from there.
                                              _spent += std::max(0.0, _balance - coins());
                                              _balance = coins();
                                          }});
    }

    // Reading also resets the sum, so each check covers what was spent since the one before. A
    // test that skips a check carries that amount into the next.
    double TakeSpent() { return std::exchange(_spent, 0); }
    static Vec2 OnScreen(const Vec3& point) { return interface().rig.camera.WorldToScreenPoint(point); }
    static UI::StandsView& StandsOf(std::string_view page) { return *Find(page).GetInChildren<UI::StandsView>(); }

    void Open(ControllerBase& subject)
    {
        interface().connectors.sections.OpenPanelWithContext(subject);
        RunFor(0.5s);
    }

    void TapStand(std::string_view page, int index)
    {
        // The index is the place in the stands list of the page, which must already be open for
        // its elements to be found.
        host().Tap(CenterOf(StandsOf(page).dataAdapter()->layout().GetElementAt(index)->object()));
        RunFor(0.5s);
    }

    void PressEscape()
    {
        // Both the press and the release are queued before any time runs, so the key is not left
        // held for the next call.
        Runtime::Service<Input>().QueueKey(Key::Escape, true);
        Runtime::Service<Input>().QueueKey(Key::Escape, false);
        RunFor(0.5s);
    }

    // Leaves the tower to the player.
    AircraftInfo& WaitForAFinishedAircraft()
    {
        TowerController& tower = airside().tower.controller;
        // With all other staff at work an aircraft is handled to the end, but nobody gives it
        // leave to taxi. It then stays in WaitForTaxiToRunway until the test acts.
        for (ControllerAutomation* staff : InPlay<ControllerAutomation>())
        {
            if (staff != &airside().tower.automation)
                staff->EnableAutomation();
        }
        // EXPECT and not ASSERT, because the fatal macros return without a value and this method
        // returns a reference.
        EXPECT_TRUE(RunUntil(
            [&] {
                const AircraftInfo* info = tower.GetImportantAircraftInfo();
                return info != nullptr && info->aircraft->state() == AircraftState::WaitForTaxiToRunway;
            },
            300s));
        return *Handle(tower.GetImportantAircraftInfo());
    }

private:
    // The balance at the last change, against which the next one is measured.
    double _balance = 0;
    double _spent = 0;
};

TEST_F(SectionPagesTest, PagingVisitsEverySectionAndKeepsItInViewAboveTheSheet)
{
    // The order is part of the test: the menu opens the first page and each later one is reached
    // by a single tap on Next.
    const std::vector<std::pair<std::string, Vec3>> pages{
        {"StreetPage", landside().forecourt.plan.floor.center()},
        {"CheckInPage", landside().checkIn.desks[0].root.transform().position()},
        {"SecurityPage", landside().security.desks[0].root.transform().position()},
        {"BoardingPage", landside().boarding.desks[0].root.transform().position()},
        {"BaggagePage", airside().baggageSorting.controller.transform().position()},
        {"FuelPage", airside().fuelStation.controller.transform().position()},
        {"TowerPage", airside().tower.controller.transform().position()}};
    const float zoom = interface().rig.controller.zoom();

    Tap("Menu.Upgrades");
    for (const auto& [page, place] : pages)
    {
        SCOPED_TRACE(page);
        // Gives the camera time to reach the section before its place is projected to the screen.
        RunFor(2s);
        EXPECT_TRUE(IsShown(page));
        const Vec2 seen = OnScreen(place);
        const Rect free = interface().focusFrame.ScreenRect();
        // Clamping leaves a point unchanged only when it lies inside the frame. With a frame from
        // 0 to 4, an x of 5 would come back as 4 and fail.
        EXPECT_EQ(seen, glm::clamp(seen, free.min, free.max));
        Tap("SectionSheet/Next");
        EXPECT_FALSE(IsShown(page));
    }
    // The seventh tap on Next, made on the tower's page, has wrapped round to the first page.
    EXPECT_TRUE(IsShown("StreetPage"));
    Tap("SectionSheet/close");
    // Opening the sheet may change the zoom, and closing it must bring back the value noted
    // before.
    EXPECT_NEAR(interface().rig.controller.zoom(), zoom, 0.01);
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(SectionPagesTest, TappingAFloorOrABuildingOpensItsPage)
{
    const Area& security = landside().security.plan.floor;
    // The security point lies one unit in from the west and south edges of the floor, so the tap
    // is on the floor and not on a desk's own position.
    const std::vector<std::pair<std::string, Vec3>> places{
        {"SecurityPage", {security.west + 1, 0, security.south + 1}},
        {"FuelPage", airside().fuelStation.controller.transform().position()},
        {"TowerPage", airside().tower.controller.transform().position()}};
    for (const auto& [page, place] : places)
    {
        interface().rig.controller.SetLookAt(place);
        // The camera has to come to rest before OnScreen is asked, or the tap would land where the
        // place no longer is.
        RunFor(2s);
        host().Tap(OnScreen(place));
        RunFor(0.5s);
        EXPECT_TRUE(IsShown(page)) << page;
        // Closes the page, so that the next place is tapped with no sheet in the way and its page
        // has to open afresh.
        PressEscape();
    }
}

TEST_F(SectionPagesTest, AnOpenSheetFollowsEachNewSubjectAndStillClosesAtTheFirstTry)
{
    BuyEveryPlace();
    // Goes back as well as forward, and each desk is opened while the sheet still shows the one
    // before. A single tap on close must then be enough for all three.
    for (const int index : {2, 0, 1})
    {
        GatewayController& desk = landside().checkIn.desks[index].controller;
        Open(desk);
        EXPECT_EQ(StandsOf("CheckInPage").currentStand(), &desk);
    }
    EXPECT_EQ(StandsOf("CheckInPage").GetDataCount(), std::ssize(landside().checkIn.desks));
    Tap("SectionSheet/close");
    EXPECT_FALSE(IsShown("SectionSheet"));
}

TEST_F(SectionPagesTest, EscapeClosesAWindowOverTheSheetFirst)
{
    Tap("Menu.Upgrades");
    interface().connectors.shop.OpenPanel();
    RunFor(0.5s);
    PressEscape();
    // The sheet is not a panel of the main canvas: there is no current panel here although
    // SectionSheet is still shown.
    EXPECT_EQ(UI::MainCanvas::currentPanel(), nullptr);
    EXPECT_TRUE(IsShown("SectionSheet"));

    InPlay<UI::UIController>().at(0)->ShowUnlockStandPanel([] {}, 1, 1, 2, "Section.Security.Unlocked");
    RunFor(0.5s);
    // This Escape belongs to the unlock panel and its dim, and only the next one reaches the
    // sheet.
    PressEscape();
    EXPECT_FALSE(UI::UIController::isDimShown());
    EXPECT_TRUE(IsShown("SectionSheet"));
    PressEscape();
    EXPECT_FALSE(IsShown("SectionSheet"));
}

TEST_F(SectionPagesTest, AQuestForALockedStandLeadsToTheNextGateOnSale)
{
    // Raises the event with the last gate's stand, as a quest would. The page must offer the next
    // gate in turn instead, so one unlock takes the active gates from 1 to 2.
    GetParts<ProgressionParts>().quests.events().onGoToSection.Raise(airside().gates.back().stand);
    RunFor(0.5s);
    Tap("BoardingPage/Unlock");
    EXPECT_EQ(airside().tower.controller.activeGatesCount(), 2);
}

TEST_F(SectionPagesTest, DoubleTapsOnUnlockAndHireChargeOnce)
{
    // Holds references into the airport, which outlives the loop. The section carries the count of
    // stands, and the first stand is what the page is opened with.
    struct Case
    {
        std::string page;
        AttributesHolder& section;
        ControllerBase& first;
    };
    HandlingFacilityController& fuel = airside().fuelStation.controller;
    for (const auto& [page, section, first] :
         {Case{"SecurityPage", landside().security.controller, landside().security.desks[0].controller},
          Case{"BoardingPage", landside().boarding.controller, landside().boarding.desks[0].controller},
          Case{"FuelPage", fuel, fuel.GetHandler(0)}})
    {
        SCOPED_TRACE(page);
        const CountAttribute& count = *section.GetAttribute<CountAttribute>();
        // Must be read before the purchase, because afterwards upgradeCost speaks of the stand
        // after that.
        const double price = count.upgradeCost().value();
        Open(first);
        TapStand(page, 1);
        Tap(page + "/Unlock", 2);
        // The count goes from 1 to 2, where a second charge would have made it 3.
        EXPECT_EQ(count.intValue(), 2);
        EXPECT_EQ(TakeSpent(), price);

        // The stand just unlocked has to be the selected one by now, since Hire acts on the page's
        // current stand.
        const auto& bought = dynamic_cast<IAutomationTarget&>(*Handle(StandsOf(page).currentStand()));
        Tap(page + "/Hire", 2);
        EXPECT_TRUE(bought.isAutomationEnabled());
        EXPECT_EQ(TakeSpent(), bought.automationCost().value());
        EXPECT_TRUE(IsShown(page + "/Power/Upgrade"));
    }
}

TEST_F(SectionPagesTest, DoubleTapsOnTheTowersStaffAndTheLastClassChargeOnce)
{
    TowerController& tower = airside().tower.controller;
    Open(tower);
    Tap("TowerPage/HireTower", 2);
    EXPECT_TRUE(tower.isAutomationEnabled());
    EXPECT_EQ(TakeSpent(), tower.automationCost().value());

    AircraftGateController& gate = airside().gates[0].controller;
    // Level 4 leaves one upgrade to the last class. The sums below also count on UpgradeTo taking
    // nothing from the bank.
    UpgradeTo(gate.config().level(), 4);
    Tap("Section.Tower.Stands");
    Tap("TowerPage/Hire", 2);
    EXPECT_EQ(TakeSpent(), gate.automationCost().value());

    // Taken before the tap, while there is still a next class to be priced.
    const double price = gate.config().level().upgradeCost().value();
    Tap("TowerPage/UpgradeClass", 2);
    EXPECT_EQ(gate.aircraftClass(), AirportClass::Intercontinental);
    EXPECT_EQ(TakeSpent(), price);
    EXPECT_THAT(TextOf("Section.Tower.MaxClass"), HasSubstr("Intercontinental"));
    EXPECT_FALSE(IsShown("UpgradeClass"));
}

TEST_F(SectionPagesTest, HoldingUpgradeBuysEveryLevelAtItsOwnPriceAndStopsAtTheLast)
{
    HireEveryone();
    GatewayController& desk = landside().checkIn.desks[0].controller;
    Power& power = desk.config().power();
    // Leaves six levels, which the button must buy within the four seconds it is held.
    UpgradeTo(power, power.maxLevel() - 6);
    double owed = 0;
    double next = power.upgradeCost().value();
    // When the event comes, upgradeCost already names the following level, so the price just paid
    // is the one kept in next. With prices 10, 12 and 15, the first upgrade adds 10 and keeps 12,
    // and the second adds 12 and keeps 15. What is kept after the last level is not added.
    power.onUpgrade.Add(*this, [&] { owed += std::exchange(next, power.upgradeCost().value()); });

    Open(desk);
    host().Press(CenterOf(Find("CheckInPage/Power/Upgrade")));
    RunFor(4s);
    host().Release();
    EXPECT_FALSE(power.canUpgrade());
    EXPECT_EQ(TakeSpent(), owed);
    EXPECT_TRUE(IsShown("CheckInPage/Power/Max"));
}

TEST_F(SectionPagesTest, AnOpenPageNoticesWhatIsBoughtElsewhere)
{
    Open(landside().checkIn.controller);
    TapStand("CheckInPage", 1);
    EXPECT_TRUE(IsShown("CheckInPage/Dependency"));
    EXPECT_FALSE(IsShown("CheckInPage/Unlock"));
    // Bought straight on the model, with no tap on the open page, which has to replace the
    // dependency with the unlock button by itself.
    landside().security.controller.config().standCount().Upgrade();
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("CheckInPage/Unlock"));

    Tap("GoTo.Fuel");
    HandlingFacilityConfig& fuel = airside().fuelStation.controller.config();
    EXPECT_THAT(TextOf("FuelPage/Booster1"), HasSubstr(fuel.profitAttributeBooster()->GetTitle()));
    fuel.profitAttributeBooster()->OnUpgrade();
    RunFor(0.5s);
    // The pattern asks for a signed percentage such as +50.0%, in place of the title shown before
    // the booster ran.
    EXPECT_THAT(TextOf("FuelPage/Booster1"), testing::ContainsRegex("\\+[0-9]+\\.0%"));
    EXPECT_THAT(TextOf("FuelPage/Main"), HasSubstr(fuel.profit().valueDisplay()));
}

TEST_F(SectionPagesTest, ADeskBoughtAtItsMarkerIsSelectedAndArrowsFollowTheBalance)
{
    auto& security = landside().security.controller;
    Open(security);
    // The count is raised past the page, as a purchase at the marker would do, and the page must
    // move its selection to the new second desk.
    security.config().standCount().Upgrade();
    RunFor(0.5s);
    UI::StandsView& view = StandsOf("SecurityPage");
    EXPECT_EQ(view.currentStand(), &landside().security.desks.at(1).controller);

    const Handle<SceneObject> arrow =
        view.dataAdapter()->layout().GetElementAt(1)->object().FindChild("Picture upgrade");
    EXPECT_TRUE(arrow->activeSelf());
    // Spends the whole balance, so that no upgrade can be afforded. A single step follows, which
    // gives the income hardly any time to bring the arrow back.
    assets().bank.Spend(assets().bank.Get(CurrencyType::Coin));
    Step();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(SectionPagesTest, AFinishedAircraftIsShownUntilItsPromptSendsItOff)
{
    // A handle and not a reference, because the aircraft is to disappear during the test and the
    // handle then turns empty.
    const Handle<AircraftInfo> info = &WaitForAFinishedAircraft();
    Tap("AircraftStatus");
    RunFor(2s);
    const int seats = info->aircraft->GetProperty(ResourceKind::Passenger)->targetValue();
    // Both places take the same number, so 40 seats would read 40/40.
    EXPECT_THAT(TextOf("Aircraft.Passengers"), HasSubstr(fmt::format("{0}/{0}", seats)));

    auto& prompt = *info->instance->Get<UI::PointerOpener>();
    ASSERT_TRUE(prompt.isOpen());
    // Kept as a position because the prompt closes on the first tap, and the second must not ask
    // it for its bubble again.
    const Vec2 bubble = CenterOf(*prompt.GetInstance()->object().FindChild("Bubble"));
    host().Tap(bubble);
    host().Tap(bubble);
    RunFor(0.5s);
    EXPECT_EQ(info->aircraft->state(), AircraftState::TaxiToRunway);
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_FALSE(IsShown("AircraftStatus"));

    // Pauses the tower before the aircraft leaves, so that no other takes the stand, which has to
    // be empty for the last check.
    airside().tower.controller.Pause();
    ASSERT_TRUE(RunUntil([&] { return !info; }, 120s));
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("AircraftSheet"));
    interface().connectors.aircraft.OpenPanelWithContext(airside().gates[0].stand);
    EXPECT_FALSE(IsShown("AircraftSheet")) << "the stand is empty";
}

TEST_F(SectionPagesTest, TheAircraftSheetClosesAsItsAircraftIsSentOffAndDoesNotOpenOnOneThatWas)
{
    const Handle<AircraftInfo> info = &WaitForAFinishedAircraft();
    // Finds the gate by the aircraft on its stand, so the test does not depend on which gate was
    // given to it.
    const auto gate = std::ranges::find_if(airside().gates, [&](const GateParts& any) {
        return UI::AircraftPropertiesPanel::AircraftOn(any.stand) == info->aircraft;
    });
    ASSERT_NE(gate, airside().gates.end());
    Tap("AircraftStatus");
    RunFor(2s);
    EXPECT_TRUE(IsShown("AircraftSheet")) << "waiting for the player, its clock still runs";

    // From here on its clock stands still.
    airside().tower.controller.OnTaxiToRunwayTrigger(*info);
    RunFor(0.5s);
    ASSERT_EQ(info->aircraft->state(), AircraftState::TaxiToRunway);
    EXPECT_FALSE(IsShown("AircraftSheet"));

    // The first state already holds, and the second is waited for. The sheet must refuse the
    // aircraft in both.
    for (const AircraftState state : {AircraftState::TaxiToRunway, AircraftState::TakingOff})
    {
        ASSERT_TRUE(RunUntil([&] { return info->aircraft->state() == state; }, 60s));
        // Shows that the sheet stays closed because of the aircraft's state, and not because the
        // stand has become empty.
        ASSERT_EQ(UI::AircraftPropertiesPanel::AircraftOn(gate->stand), info->aircraft) << "its stand still names it";
        interface().connectors.aircraft.OpenPanelWithContext(gate->stand);
        RunFor(0.5s);
        EXPECT_FALSE(IsShown("AircraftSheet")) << static_cast<int>(state);
    }
}

TEST_F(SectionPagesTest, OneSheetReplacesTheOtherAndKeepsTheCamera)
{
    WaitForAFinishedAircraft();
    Tap("AircraftStatus");
    Open(airside().fuelStation.controller);
    EXPECT_FALSE(IsShown("AircraftSheet"));
    EXPECT_EQ(interface().rig.controller.state(), UI::CameraController::State::FOLLOW);
    Tap("AircraftStatus");
    EXPECT_FALSE(IsShown("AircraftSheet")) << "the rails make way for a sheet";
    // The status button gives way to an open sheet, so the aircraft is opened through the
    // connector, which does replace the section.
    interface().connectors.aircraft.OpenPanelWithContext(airside().gates[0].stand);
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("SectionSheet"));
    EXPECT_EQ(interface().rig.controller.state(), UI::CameraController::State::FOLLOW);
}

TEST_F(SectionPagesTest, FollowingAircraftWaitsForOneToLandAndStaysWithItToItsStand)
{
    TowerController& tower = airside().tower.controller;
    const UI::CameraController& camera = interface().rig.controller;
    // Asked for before there is an aircraft to follow, so the camera goes into FOLLOW later, once
    // one is on its way in.
    tower.object().Get<UI::TowerControllerInterface>()->FollowAircraft();
    ASSERT_TRUE(RunUntil([&] { return camera.state() == UI::CameraController::State::FOLLOW; }, 120s));
    // Taken as soon as following starts, to check later that the camera has stayed with this
    // aircraft and not gone on to another.
    const Handle<AircraftInfo> followed = tower.GetAircraftInfo();
    ASSERT_TRUE(followed);

    ASSERT_TRUE(RunUntil([&] { return followed->aircraft->state() == AircraftState::Handling; }, 120s));
    RunFor(3s);
    const Vec3 offset = camera.currentLookAt() - followed->instance->transform().position();
    // The height is left out, so only the distance along the ground counts, and that must be under
    // half a unit.
    EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 0.5f);
}

TEST_F(SectionPagesTest, TheAircraftQueueOffersOnlyTheCurrentCommandOfEachRow)
{
    const Template<UI::AircraftPanel> row("Row", [](SceneObject& root) {
        Button& button = AddButton(root, "Command", Anchoring::Fill(), {});
        root.Add<UI::AircraftPanel>(UI::AircraftPanel::Parts{AddLabel(root, "", {}, {}), button,
                                                             AddLabel(button.object(), "", {}, {}),
                                                             AddLabel(AddElement(root, "Value"), "", {}, {})});
    });
    auto& queue = AddElement(interface().mainCanvas.object(), "Queue").Add<UI::AircraftQueue>(row, airside().airport);
    // Collects the commands in the order they are raised, so one comparison shows a missing,
    // repeated or misplaced one.
    std::string commands;
    queue.onTaxiToRunwayCommand.Add(*this, [&] { commands += "taxi "; });
    queue.onTakeOffCommand.Add(*this, [&] { commands += "take-off "; });
    // The queue is told of each stage by hand, while the real aircraft goes on waiting at its
    // stand. It serves here only to identify the row.
    Aircraft& aircraft = *WaitForAFinishedAircraft().aircraft;
    // Raises the click directly, without a tap or any time passing, and looks up the button anew
    // at each press.
    const auto press = [] { Find("Queue/Command").Get<Button>()->onClick.Raise(); };

    // An aircraft that has no row yet does not get one from this call. The row comes with
    // OnAircraftWaiting.
    queue.OnAircraftReadyToTakeOff(aircraft);
    EXPECT_EQ(queue.GetPanel(aircraft), nullptr);
    queue.OnAircraftWaiting(aircraft);
    EXPECT_EQ(TextOf("Queue/Command"), "Permit landing");
    queue.OnAircraftHandlingComplete(aircraft, airside().gates[0].stand.stand());
    press();
    queue.OnAircraftTaxiToRunway(aircraft);
    // There is no command to give while the aircraft taxis, so this press must add nothing. The
    // three presses yield "taxi ", nothing and "take-off ".
    press();
    queue.OnAircraftReadyToTakeOff(aircraft);
    press();
    EXPECT_EQ(commands, "taxi take-off ");
    queue.OnAircraftTakeOff(aircraft);
    // The row is looked for after a step, which gives its removal time to take effect.
    Step();
    EXPECT_EQ(queue.GetPanel(aircraft), nullptr);
}

} // namespace
} // namespace Nimbo::Content
