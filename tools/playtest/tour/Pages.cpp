/*
 * The upgrade pages are worked through as a buyer would: go to a page, upgrade the section, staff
 * and improve the first stand, buy another and look at what is still locked. A small page helper
 * turns short names into paths and makes the purchases, each with a function that counts levels,
 * staff or stands as the measure of success. The order of the legs matters, because what is hired
 * on one page changes what the airport still asks for by hand.
 */
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/progression/Booster.h"
#include "game/progression/BoosterCatalog.h"
#include "platform/widgets/Selectable.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Visitor.h"
#include "ui/framework/Trackers.h"
#include "ui/screens/InfoPanels.h"
#include "ui/screens/Pointer.h"
#include "ui/screens/SectionPropertiesPanel.h"
#include "ui/screens/StandsViews.h"

namespace Nimbo::Content {
namespace {

// Every level of every attribute at the airport: desks and vehicles are levels of a count.
int LevelsBought()
{
    // The sum covers the whole airport, so one function can serve as the measure for any row on
    // any page.
    int levels = 0;
    for (const AttributesHolder* holder : Playtest::InPlay<AttributesHolder>())
    {
        for (const ExposedAttribute* attribute : holder->GetAttributes())
            levels += attribute->level();
    }
    return levels;
}

int StaffHired()
{
    return static_cast<int>(
        std::ranges::count_if(Playtest::InPlay<ControllerAutomation>(), &ControllerAutomation::isAutomationEnabled));
}

int BoosterLevels()
{
    int levels = 0;
    for (const AttributeBooster* booster : Playtest::assets().boosters.All<AttributeBooster>())
        levels += booster->level();
    return levels;
}

// One page of the carousel, once it is open.
class Page
{
public:
    Page(Visitor& visitor, std::string id) : _visitor(visitor), _id(std::move(id))
    {
        _visitor.Tap("GoTo." + _id);
        // For the camera to get there.
        _visitor.game.RunFor(1s);
    }

    void Look(std::string_view what) const { _visitor.Look(fmt::format("{}-{}", _id, what)); }
    void Upgrade(const std::string& row) const { _visitor.Buy(Path(row + "/Upgrade"), LevelsBought); }
    void Hire(const std::string& button = "Hire") const { _visitor.Buy(Path(button), StaffHired); }
    void ShowStands() const { _visitor.Tap(Path("Section." + _id + ".Stands")); }
    // The index is a position in the stand list, counted from zero, and the list has to be on
    // display.
    void SelectStand(int index) const { _visitor.Tap(stands().dataAdapter()->layout().GetElementAt(index)->object()); }
    bool Shows(const std::string& name) const { return Visitor::Sees(Path(name)); }

    void UpgradeTheSection() const
    {
        Look("section");
        Upgrade("Main");
    }

    void HireAndUpgradeTheFirstStand() const
    {
        SelectStand(0);
        // A stand that already has staff shows no such button and goes straight to its upgrades.
        if (Shows("Hire"))
            Hire();
        // Pages differ in which of these rows they have, and those that are absent are skipped.
        for (const char* row : {"Power", "Capacity", "Speed"})
        {
            if (Shows(row))
                Upgrade(row);
        }
        Look("stand");
    }

    void BuyAnotherStand() const
    {
        // The last entry in the list is taken as the one for sale.
        SelectStand(stands().GetDataCount() - 1);
        Look("unlock");
        // An empty name gives the page itself, whose section holds the count of stands. The
        // reference is kept so that the count can be read afresh around the purchase.
        const CountAttribute& count =
            *Playtest::Find(Path("")).Get<UI::SectionPropertiesPanel>()->section().GetAttribute<CountAttribute>();
        _visitor.Buy(Path("Unlock"), [&count] { return count.intValue(); });
        // Not every new stand asks for staff, and without the button the purchase is already
        // complete.
        if (!Shows("Hire"))
            return;
        Look("hire");
        Hire();
    }

    // Some stands have to wait for a purchase in another section.
    void LookAtWhatIsHeldBack() const
    {
        // The size is read again, since the purchase before may have changed the list.
        SelectStand(stands().GetDataCount() - 1);
        if (Shows("Dependency"))
            Look("dependency");
    }

private:
    // For Fuel, an empty name gives FuelPage and Hire gives FuelPage/Hire.
    std::string Path(const std::string& name) const { return _id + (name.empty() ? "Page" : "Page/") + name; }
    UI::StandsView& stands() const { return *Playtest::Find(Path("StandsView")).Get<UI::StandsView>(); }

    Visitor& _visitor;
    std::string _id;
};

void BuyOnPage(Visitor& visitor, const std::string& id)
{
    const Page page(visitor, id);
    // Pages without this tab have no separate section view and start with their stands. On the
    // others the stands must be brought back after the section's upgrade, because the steps below
    // select from their list.
    if (page.Shows("Tab.Section"))
    {
        visitor.Tap(id + "Page/Tab.Section");
        page.UpgradeTheSection();
        page.ShowStands();
    }
    page.HireAndUpgradeTheFirstStand();
    page.BuyAnotherStand();
    page.LookAtWhatIsHeldBack();
}

void BuyABooster(Visitor& visitor)
{
    const Page page(visitor, "Fuel");
    visitor.Tap("FuelPage/Tab.Section");
    visitor.Open("FuelPage/Booster1", "BoosterWindow", "booster");
    visitor.Buy("BoosterWindow/UpgradeBooster", BoosterLevels);
    visitor.Close("BoosterWindow");
    page.Look("boosted");
}

bool IsPrompted(const SceneObject& subject)
{
    // The anchor is compared by address, so a prompt over another door does not count.
    return std::ranges::any_of(Playtest::InPlay<UI::Pointer>(), [&](const UI::Pointer* pointer) {
        return pointer->shown() && pointer->object().Get<UI::WorldSpaceTracker>()->anchor() == &subject;
    });
}

// Its door waits for a tap until the tower has staff for the stand. The view goes as far as it can towards putting it
// under the offers down the right.
void LookAtTheSecondStand(Visitor& visitor)
{
    // Counted from zero, so this is the second gate.
    const SceneObject& door = Playtest::airside().gates.at(1).doorAnchors.overhead;
    visitor.WaitUntil([&] { return IsPrompted(door); }, "the second stand's door waits for a tap", 3min);
    const SceneObject& offer = Playtest::Find("RightRail").GetAllInChildren<Button>().front()->object();
    // Drags from the door towards the middle of the first offer in the rail.
    visitor.DragInWorld(door.transform().position(), offer.Get<RectTransform>()->ScreenRect().center());
    visitor.Look("second-stand");
    visitor.LookNearAndFar("second-stand");
}

void StaffTheTower(Visitor& visitor)
{
    const Page page(visitor, "Tower");
    page.Look("hire");
    page.Hire("HireTower");
    page.UpgradeTheSection();
    page.ShowStands();
    page.Look("stand-hire");
    // Goes from the last active stand to the first: with three it takes 2, 1 and 0, and with none
    // it does nothing.
    for (int stand = Playtest::airside().tower.controller.activeGatesCount() - 1; stand >= 0; --stand)
    {
        page.SelectStand(stand);
        page.Hire();
    }
    page.Look("class");
    // The second stand, so that the first keeps its quick turnarounds.
    page.SelectStand(1);
    // The button disappears at the highest class, which ends the loop.
    while (page.Shows("UpgradeClass"))
        visitor.Buy("TowerPage/UpgradeClass", LevelsBought);
    page.Look("last-class");
}

} // namespace

void BuyFromAMarker(Visitor& visitor)
{
    const Landside& landside = Playtest::landside();
    // Check-in is tapped while security is still closed, since the notice appears only in that
    // state. Security is bought right after.
    visitor.TapInWorld(landside.checkIn.marker.root.transform().position());
    Playtest::Require(Visitor::Sees("Info windows/Notice"), "check-in has to wait for security");
    visitor.Look("notice");
    visitor.WaitUntil([] { return !Visitor::Sees("Info windows/Notice"); }, "the notice goes away");
    visitor.Close("SectionSheet");

    visitor.TapInWorld(landside.security.marker.root.transform().position());
    visitor.WaitFor("UnlockWindow", 1s);
    visitor.Look("unlock");
    // The price is read from the window here and passed along with the button, and the number of
    // active security controllers is the measure of the purchase.
    visitor.Buy(Playtest::Find("UnlockWindow/Unlock"),
                Playtest::Find("UnlockWindow").Get<UI::UnlockStandPanel>()->price(),
                [&] { return landside.security.controller.activeControllerCount(); });
}

void BuyForTheAircraft(Visitor& visitor)
{
    visitor.Tap("Menu.Upgrades");
    for (const char* id : {"Boarding", "Baggage", "Fuel"})
        BuyOnPage(visitor, id);
    visitor.Close("SectionSheet");
    // Has to come before StaffTheTower, which hires for the stands: after that the door no longer
    // waits for a tap. The sheet is closed first so that the view can be dragged.
    LookAtTheSecondStand(visitor);
    visitor.Tap("Menu.Upgrades");
    StaffTheTower(visitor);
    BuyABooster(visitor);
    visitor.Close("SectionSheet");
}

void BuyForThePassengers(Visitor& visitor)
{
    visitor.Tap("Menu.Upgrades");
    for (const char* id : {"Street", "CheckIn", "Security"})
        BuyOnPage(visitor, id);

    // The lane from the marker has nobody yet.
    const Page security(visitor, "Security");
    // BuyOnPage sees to the first stand and to the one it buys itself, which leaves this one to be
    // staffed here.
    security.SelectStand(1);
    security.Hire();
    visitor.Close("SectionSheet");
}

} // namespace Nimbo::Content
