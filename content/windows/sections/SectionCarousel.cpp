/*
 * Builds the bottom sheet with one page per airport section and wires up the ways of opening it.
 * AddSectionCarousel registers the sheet's template, BuildSheet, and binds the HUD button, quests
 * and taps in the scene to one opener, which passes the tapped section on as context. BuildSheet
 * adds the pages one after another; AddPage makes the frame, registers it with the carousel and
 * adds its navigation button, and then AddSectionView and AddStandsView fill the views. Page
 * carries the references these steps share. Cards must exist before the view that receives them,
 * and the view before the events bound to it.
 */
#include "content/airports/AirportParts.h"
#include "content/interface/Interface.h"
#include "content/startup/GameAssets.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/sections/BottomSheet.h"
#include "content/windows/sections/PageRows.h"
#include "content/windows/sections/SectionWindows.h"
#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/HandlingFacilityController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/terminal/BoardingSectionController.h"
#include "game/airport/terminal/CheckInSectionController.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/airport/terminal/PassengerProviderSectionController.h"
#include "game/progression/QuestController.h"
#include "game/progression/Technology.h"
#include "platform/render/Collider.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/ClickableComponent.h"
#include "ui/screens/SectionPropertiesPanel.h"
#include "ui/screens/SectionViews.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kMargin = BottomSheet::kMargin;
// These heights stack from the top of the sheet: header, tabs, view, navigation. A change to one
// moves all that follow it.
constexpr float kTabsTop = 14 + BottomSheet::kHeaderHeight + 22;
constexpr float kViewTop = kTabsTop + kTapSize + 14;
constexpr float kListHeight = kStandItemHeight + 14;
// The list of stands above three rows. A pitch includes the 18 gap below its row, so the last gap
// is taken off again: 114 + 3 * 164 - 18 = 588.
constexpr float kViewHeight = kListHeight + 3 * kRowPitch - 18;
// The bar itself takes 104 plus 16 below it, which leaves 20 free under the view.
constexpr float kNavigationHeight = 140;
// Also used as the bottom inset of the focus frame in AddSectionCarousel, so that the framed part
// of the scene ends where the sheet begins.
constexpr float kSheetHeight = kViewTop + kViewHeight + kNavigationHeight;
constexpr float kCountersHeight = 190;
constexpr float kMinFocusSize = 22;

struct PageLook
{
    // Its terms begin with "Section.<id>".
    std::string id;
    // The icons are kept as bare pointers: pass literals, or text that outlives the look.
    const char* icon;
    Tone tone;
    // Of what passes through the section, and of one of its stands.
    const char* unitIcon;
    // Falls back on the section's own icon. It must stay declared after `icon`, because members
    // are initialised in order of declaration.
    const char* standIcon = icon;
    bool earns = true;
    // Without it the page has no tabs, and Page::sectionView is null.
    bool hasSectionView = true;
};

// A page whose frame is there, and whose views are still empty.
struct Page
{
    PageLook look;
    UI::PanelCarousel& carousel;
    UI::SectionPropertiesPanel& panel;
    // Null if the look has no section view. AddSectionView dereferences it unchecked, so it may be
    // called only for pages that have one.
    SceneObject* sectionView;
    SceneObject& standsView;

    // On the check-in page, Term("Unlock") gives "Section.CheckIn.Unlock".
    std::string Term(std::string_view what) const { return fmt::format("Section.{}.{}", look.id, what); }
    RowLook Row(const std::string& name, const char* icon, const Tone& tone) const
    {
        // The name serves twice, as the object's name and as the end of its term, so renaming a
        // row also changes the text it looks up.
        return {name, Term(name), Sprite(icon), tone};
    }
};

// Puts an arrow on whatever the player can pay to upgrade. It runs late, because drawing a tile takes its arrow off.
class UpgradeArrows final : public Component
{
public:
    explicit UpgradeArrows(std::function<void(const Bank&)> place) : _place(std::move(place)) {}

private:
    // The bank is read anew on each late update, so arrows follow the balance without listening to
    // any event. It also means that the callback runs constantly and should stay cheap.
    void OnLateUpdate() override { _place(Runtime::Service<GameAssets>().bank); }

    std::function<void(const Bank&)> _place;
};

// Decides whether a stand gets an arrow. A null stand or one not yet initialized gets none. While
// a stand's staff can still be hired, only the price of hiring counts: even if an attribute is
// affordable, there is no arrow until the automation is. Afterwards one affordable attribute is
// enough.
bool HasAffordableUpgrade(const AttributesHolder* stand, const Bank& bank)
{
    if (stand == nullptr || !stand->initialized())
        return false;
    if (const auto* staff = dynamic_cast<const IAutomationTarget*>(stand); staff && !staff->isAutomationEnabled())
        return bank.CanSpend(staff->automationCost());
    return std::ranges::any_of(stand->GetAttributes(), [&](const ExposedAttribute* attribute) {
        return attribute->canUpgrade() && bank.CanSpend(attribute->upgradeCost());
    });
}

struct Sheet
{
    UI::PanelCarousel& carousel;
    SceneObject& pages;
    SceneObject& navigation;
};

// The frame around the icon follows the page's own show and dismiss events and not the click, so
// it is also right when the page is reached by an arrow, a quest or a tap in the scene.
void AddNavigationButton(const Sheet& sheet, const PageLook& look, UI::Panel& page)
{
    const ButtonParts button =
        AddBlankButton(sheet.navigation, "GoTo." + look.id, Anchoring::Sized(0, 0), {.fill = kWhite.WithAlpha(0)});
    Flexible(button.object);
    Image& chosen = AddBox(button.object, "Chosen", Anchoring::Fill(Insets::All(5)),
                           {.fill = kWhite, .radius = 27, .border = {6, look.tone.base}});
    AddPicture(button.object, Sprite(look.icon), Anchoring::Sized(70, 70));
    chosen.SetEnabled(false);
    page.onShow().Bind(chosen, &Image::SetEnabled, true);
    page.onDismiss().Bind(chosen, &Image::SetEnabled, false);
    // Carousel and page are captured by reference, so both must live as long as the button can be
    // clicked.
    button.button.onClick.Bind(page, [&carousel = sheet.carousel, &page] { carousel.ShowPage(page); });
}

UI::SectionPropertiesPanel::Parts AddHeader(SceneObject& page, const PageLook& look, AttributesHolder& section)
{
    const SheetHeader header = AddSheetHeader(page, look.tone);
    AddPicture(header.medal, Sprite(look.icon), Anchoring::Fill(Insets::All(15)));
    // The title's right inset is this width plus 146, while the pills stand 132 from the edge.
    // That keeps 14 between them: with 390, the title ends at 536 from the right and the pill
    // begins at 522.
    const float figureWidth = look.earns ? 390 : 280;
    AddLocalizedLabel(header.bar, "Section." + look.id, Anchoring::Fill({138, 12, figureWidth + 146, 12}),
                      Left(Sized(kTitle, 58)));

    const auto addFigure = [&](const char* icon, float y) -> Label& {
        Image& pill = AddBox(header.bar, "Figure", Anchoring::At(Anchor::kRight, {-132, y}, {figureWidth, 52}),
                             {.fill = look.tone.pale(), .radius = BoxStyle::kRound});
        return AddFigure(pill.object(), Sprite(icon), Anchoring::Fill(Insets::Axes(16, 0)), Sized(kFigure, 32));
    };
    // A section that does not earn gets a single centred figure, and its parts carry no profit
    // label.
    if (!look.earns)
        return {section, addFigure(look.unitIcon, 0)};

    // The pills are 52 high and their centres 58 apart, which leaves a gap of 6.
    Label& performance = addFigure(look.unitIcon, 29);
    Label& profit = addFigure("coin", -29);
    // The caption goes into the row that holds the profit figure, found through the label's
    // parent. It therefore depends on AddFigure placing its label directly in that row.
    FitText(AddLocalizedLabel(*profit.object().parent(), "Section." + look.id + ".Each", Anchoring::Sized(0, 40),
                              Tinted(Sized(kFigure, 30), kSoftInk)));
    return {section, performance, &profit};
}

// Builds the frame of a page and returns it with its views still to be filled. `Kind` is the
// panel's class and must be constructible from the header's parts. The call also appends to the
// carousel and to the navigation bar, so the order of calls is the order of pages and of buttons.
template <class Kind>
Page AddPage(const Sheet& sheet, const PageLook& look, AttributesHolder& section)
{
    SceneObject& root = AddElement(sheet.pages, look.id + "Page");
    // Switched off before anything is added, so that the page is not active while half built.
    root.SetActive(false);
    UI::SectionPropertiesPanel::Parts parts = AddHeader(root, look, section);

    const Anchoring tabsPlace = Anchoring::Top(kTapSize, {kMargin, kTabsTop, kMargin, 0});
    const Anchoring viewPlace = Anchoring::Top(kViewHeight, {kMargin, kViewTop, kMargin, 0});
    SceneObject& standsView = AddElement(root, "StandsView", viewPlace);
    SceneObject* sectionView = nullptr;
    if (look.hasSectionView)
    {
        sectionView = &AddElement(root, "SectionView", viewPlace);
        const std::vector<Button*> tabs =
            AddTabs(root, tabsPlace, {{"Tab.Section", *sectionView}, {"Section." + look.id + ".Stands", standsView}});
        // The indices follow the order of the list given to AddTabs. Both tabs have to be stored
        // before the panel is created from `parts` below.
        parts.sectionViewTab = tabs[0];
        parts.standsViewTab = tabs[1];
    }
    else
    {
        AddLocalizedLabel(root, "Section." + look.id + ".About", tabsPlace, Sized(kBody, 33));
    }

    auto& panel = root.Add<Kind>(parts);
    sheet.carousel.AddPage(panel);
    AddNavigationButton(sheet, look, panel);
    return {look, sheet.carousel, panel, sectionView, standsView};
}

// A technology is researched, where any other booster is bought.
void OpenWindowOf(AttributeBooster& booster)
{
    const auto& windows = Runtime::Service<WindowConnectors>();
    // The research window opens without a context, whereas the booster window is told which
    // booster to show.
    if (dynamic_cast<Technology*>(&booster) != nullptr)
        windows.research.OpenPanel();
    else
        windows.booster.OpenPanelWithContext(booster);
}

// Fills the section view: the main card, then a caption and a row of booster tiles below it.
// `main` must already sit in its final container, because everything else is added to its parent.
// The extra arguments are taken by const reference so that a temporary, such as the tower's
// Automation, can be passed.
template <class Kind, class... Args>
Kind& AddSectionView(const Page& page, UI::AttributeDisplay& main, int boosterCount, const Args&... args)
{
    SceneObject& rows = *main.object().parent();
    // Measured from the main card, so that both kinds of card fit. One 146 high puts the caption
    // at 166 and the tiles at 224; one 210 high puts them at 230 and 288, and the tiles then end
    // at 584, just inside the view's 588.
    const float top = main.object().Get<RectTransform>()->sizeDelta().y + 20;
    AddLocalizedLabel(rows, page.Term("Boosters"), Anchoring::Top(48, {12, top, 12, 0}), Left(Sized(kCaption, 34)));
    SceneObject& tiles = AddRow(rows, "Boosters", Anchoring::Top(296, {.top = top + 58}), {.spacing = 18});

    std::vector<UI::BoosterAttributeDisplay*> boosters;
    for (int i = 1; i <= boosterCount; ++i)
    {
        boosters.push_back(&AddBoosterTile(tiles, fmt::format("Booster{}", i)));
        boosters.back()->onClicked.Bind(&OpenWindowOf);
    }

    // The tiles are captured by value, since the local vector is gone when the callback runs. The
    // tiles themselves belong to the scene.
    tiles.Add<UpgradeArrows>([boosters](const Bank& bank) {
        for (UI::BoosterAttributeDisplay* tile : boosters)
        {
            // A technology may have to wait for others, which only its own window can tell.
            const bool isBought = dynamic_cast<const Technology*>(tile->booster()) == nullptr;
            tile->SetUpgradeAvailable(isBought && tile->IsUpgradeAvailable() &&
                                      bank.CanSpend(tile->booster()->upgradePrice()));
        }
    });
    auto& view = page.sectionView->Add<Kind>(UI::SectionView::Parts{page.panel, main, boosters}, args...);
    main.onAttributeUpgrade.Bind(view, &UI::SectionView::UpgradeAttribute);
    view.onShow().Bind(page.carousel,
                       [&carousel = page.carousel](const UI::Panel& shown) { carousel.FocusOnContext(shown); });
    return view;
}

struct StandsLook
{
    std::vector<RowLook> rows;
    bool unlocks = true;
    bool hires = true;
    bool hasDependency = false;
};

// Creates the cards below the list of stands and collects them for the view. The cards lie in one
// shared area and not below each other. What the look leaves out is not set in the parts, which is
// why AddStandsView tests the buttons before binding them.
UI::StandsView::Parts AddStandCards(const Page& page, const StandsLook& look)
{
    SceneObject& cards = AddElement(page.standsView, "Cards", Anchoring::Fill({.top = kListHeight}));
    UI::StandsView::Parts parts{.parent = page.panel, .standAttributesView = AddElement(cards, "Attributes")};
    for (const RowLook& row : look.rows)
    {
        // The number of rows so far is the index of the next one, so the tops are 0, 164 and 328.
        // A fourth row would not fit in the view.
        const float top = static_cast<float>(parts.attributeDisplays.size()) * kRowPitch;
        parts.attributeDisplays.push_back(&AddAttributeRow(parts.standAttributesView, top, row));
    }
    // Three rows fill the area; with fewer, the room at the bottom goes to a tip. This includes
    // the tower, which passes no rows at all.
    if (look.rows.size() < 3)
        AddTip(parts.standAttributesView, page.Term("Tip"));
    if (look.hasDependency)
        parts.standDependencyView = &AddNoticeCard(cards, page.Row("Dependency", "lock", kSlate));
    if (look.unlocks)
    {
        const Offer offer = AddUnlockOffer(cards, page.Row("Unlock", page.look.standIcon, page.look.tone));
        parts.standUnlockView = &offer.card;
        parts.standUnlockButton = &offer.button;
    }
    if (look.hires)
    {
        const Offer offer = AddHireOffer(cards, page.Row("Hire", "staff", page.look.tone));
        parts.standAutomateView = &offer.card;
        parts.standAutomateButton = &offer.button;
    }
    return parts;
}

// Creates the view from finished cards, then its list, and binds the events last. The extra
// arguments are references to cards that the view's constructor needs, and they must be lvalues.
template <class Kind, class... Args>
Kind& AddStandsView(const Page& page, const UI::StandsView::Parts& parts, Args&... args)
{
    // The view comes before the list, because AddList takes it as an argument.
    auto& view = page.standsView.Add<Kind>(parts, args...);
    AddList(page.standsView, Anchoring::Top(kStandItemHeight),
            {.cellSize = {148, 0}, .orientation = UI::RecyclerLayout::Orientation::Horizontal, .rowSpacing = 14}, view,
            StandItemTemplate(Sprite(page.look.standIcon), page.look.tone, std::same_as<Kind, UI::TowerStandsView>));

    // Reaches only the displays listed in the parts. A card handed over as an extra argument has
    // to be bound by the caller, as AddTowerPage does.
    for (UI::AttributeDisplay* row : parts.attributeDisplays)
        row->onAttributeUpgrade.Bind(view, &UI::StandsView::UpgradeAttribute);
    if (parts.standUnlockButton)
        parts.standUnlockButton->onCurrencySpent.Bind(view, &UI::StandsView::UpgradeStandsCount);
    if (parts.standAutomateButton)
        parts.standAutomateButton->onCurrencySpent.Bind(view, &UI::StandsView::AutomateStand);
    // Items are looked up on every pass and matched to a stand by their current index, because a
    // recycling list can reuse an item for another stand. An index without a stand may give null,
    // which HasAffordableUpgrade answers with false.
    page.standsView.Add<UpgradeArrows>([&list = static_cast<UI::StandsView&>(view)](const Bank& bank) {
        for (UI::StandItem* item : list.object().GetAllInChildren<UI::StandItem>())
            item->SetUpgradeAvailable(HasAffordableUpgrade(list.GetStandAt(item->index()), bank));
    });
    // A place may also be bought at its marker, above the sheet.
    page.panel.section().onAttributeUpgraded.Bind(view, [&view](const ExposedAttribute& attribute) {
        // Only a change in the number of stands moves the selection; upgrading some other
        // attribute of the section leaves it alone. A hidden view is left alone too.
        if (view.isActiveAndEnabled() && dynamic_cast<const CountAttribute*>(&attribute) != nullptr)
            view.SelectLastItem();
    });
    view.onNestedContextChanged.Bind(
        page.carousel, [&carousel = page.carousel](const ControllerBase& shown) { carousel.FocusOnContext(shown); });
    return view;
}

std::vector<RowLook> VehicleRows(const Page& page)
{
    return {page.Row("Power", "power", kGold), page.Row("Capacity", page.look.unitIcon, kBlue),
            page.Row("Speed", "speed", kGreen)};
}

std::vector<RowLook> DeskRows(const Page& page)
{
    // The capacity row uses one term for all desk pages, while the power row has a term for each
    // section, such as "Section.Security.Power".
    return {page.Row("Power", "power", kGold), {"Capacity", "Section.Desk.Capacity", Sprite("queue"), kBlue}};
}

void AddForecourtPage(const Sheet& sheet, const Forecourt& forecourt)
{
    // The first spot decides for the whole forecourt, so there must be at least one, and trains
    // and buses are not expected to mix.
    const bool trains = forecourt.spots.front().train != nullptr;
    const PageLook look{.id = trains ? "Station" : "Street",
                        .icon = trains ? "train" : "bus",
                        .tone = kOrange,
                        .unitIcon = "passenger",
                        .earns = false};
    const Page page = AddPage<UI::ParkingPanel>(sheet, look, forecourt.controller);
    AddSectionView<UI::StreetSectionView>(page,
                                          AddAttributeRow(*page.sectionView, 0, page.Row("Main", "clock", kOrange)), 3);
    AddStandsView<UI::PassengerProviderStandsView>(page,
                                                   AddStandCards(page, {.rows = VehicleRows(page), .hires = false}));
}

// Check-in or security.
void AddDeskPage(const Sheet& sheet, PageLook look, AttributesHolder& section, bool hasDependency)
{
    // The look is taken by value so that this can be changed here. AddPage then shows the
    // section's "About" text where the tabs would be.
    look.hasSectionView = false;
    const Page page = AddPage<UI::TerminalSectionPropertiesPanel>(sheet, look, section);
    AddStandsView<UI::GatewaySectionStandsView>(
        page, AddStandCards(page, {.rows = DeskRows(page), .hasDependency = hasDependency}));
}

void AddBoardingPage(const Sheet& sheet, AttributesHolder& section)
{
    const Page page =
        AddPage<UI::TerminalSectionPropertiesPanel>(sheet, {"Boarding", "boarding", kGreen, "passenger"}, section);
    AddSectionView<UI::GatewaySectionView>(
        page, AddMilestoneRow(*page.sectionView, page.Row("Main", "coins_small", kGold)), 2);
    AddStandsView<UI::GatewaySectionStandsView>(page, AddStandCards(page, {.rows = DeskRows(page)}));
}

void AddFacilityPage(const Sheet& sheet, const PageLook& look, AttributesHolder& section, bool hasDependency)
{
    const Page page = AddPage<UI::HandlingFacilityPanel>(sheet, look, section);
    AddSectionView<UI::HandlingFacilitySectionView>(
        page, AddMilestoneRow(*page.sectionView, page.Row("Main", "coins_small", kGold)), 3);
    AddStandsView<UI::PropertyHandlersView>(
        page, AddStandCards(page, {.rows = VehicleRows(page), .hasDependency = hasDependency}));
}

void AddTowerPage(const Sheet& sheet, TowerController& tower)
{
    const PageLook look{.id = "Tower", .icon = "tower", .tone = kBlue, .unitIcon = "plane", .earns = false};
    const Page page = AddPage<UI::TowerPanel>(sheet, look, tower);

    // The rows get a container of their own beside the hiring card, so that the view can switch
    // either without the other. AddSectionView adds the caption and the tiles to the main card's
    // parent, so they land in this container as well.
    SceneObject& rows = AddElement(*page.sectionView, "Rows");
    const Offer staff = AddHireOffer(*page.sectionView, page.Row("HireTower", "staff", look.tone));
    auto& section =
        AddSectionView<UI::TowerSectionView>(page, AddAttributeRow(rows, 0, page.Row("Main", "speed", kGreen)), 2,
                                             UI::TowerSectionView::Automation{staff.card, staff.button, rows});
    staff.button.onCurrencySpent.Bind(section, &UI::TowerSectionView::Automate);

    // Stands of the tower are not unlocked here. The two class cards are added to the attributes
    // view afterwards, in place of rows.
    const UI::StandsView::Parts parts = AddStandCards(page, {.unlocks = false});
    auto& upgrade = AddClassUpgradeCard(parts.standAttributesView);
    auto& stands = AddStandsView<UI::TowerStandsView>(page, parts, upgrade, AddMaxClassCard(parts.standAttributesView));
    // Needed because this card is not among the parts' attribute displays, which are the ones
    // AddStandsView binds.
    upgrade.onAttributeUpgrade.Bind(stands, &UI::StandsView::UpgradeAttribute);
}

void AddArrow(SceneObject& bar, std::string name, const char* symbol, const Action& turn)
{
    const ButtonParts arrow =
        AddBlankButton(bar, std::move(name), Anchoring::Sized(kTapSize, 0), {.fill = kWhite.WithAlpha(0)});
    AddPicture(arrow.object, Sprite(symbol), Anchoring::Sized(72, 72), kSoftInk);
    arrow.button.onClick.Bind(turn);
}

// The pages are in the order in which a passenger meets the sections.
void BuildSheet(SceneObject& root, const AirportParts& airport)
{
    const BottomSheet frame = AddBottomSheet(root, kSheetHeight);
    auto& carousel = root.Add<UI::PanelCarousel>(BottomSheet::PanelSettings(), kMinFocusSize);
    SceneObject& bar =
        AddBox(frame.body, "Navigation", Anchoring::Bottom(104, {kMargin, 0, kMargin, 16}), kHollow).object();
    // Lays out its children in the order in which they were added. This is why "Previous" is added
    // before the first page, and "Next" after the last one.
    bar.Add<LayoutGroup>(Axis::Horizontal, LayoutGroup::Settings());
    const Sheet sheet{carousel, frame.body, bar};
    const Landside& landside = airport.landside;
    const AirsideParts& airside = airport.airside;

    AddArrow(bar, "Previous", "chevron_left", {carousel, &UI::PanelCarousel::Previous});
    AddForecourtPage(sheet, landside.forecourt);
    AddDeskPage(sheet, {"CheckIn", "check_in", kBlue, "passenger"}, landside.checkIn.controller, true);
    AddDeskPage(sheet, {"Security", "security", kPurple, "passenger"}, landside.security.controller, false);
    AddBoardingPage(sheet, landside.boarding.controller);
    AddFacilityPage(sheet, {"Baggage", "baggage", kOrange, "baggage"}, airside.baggageSorting.controller, true);
    AddFacilityPage(sheet, {"Fuel", "fuel", kRed, "fuel"}, airside.fuelStation.controller, false);
    AddTowerPage(sheet, airside.tower.controller);
    AddArrow(bar, "Next", "chevron_right", {carousel, &UI::PanelCarousel::Next});
    frame.Serve(carousel);
}

void OpenOnTap(SceneObject& target, ControllerBase& section, UI::PanelOpener& opener)
{
    target.Add<UI::GameObjectClickHandler>().onClick.Bind(
        opener, [&opener, &section] { opener.OpenPanelWithContext(section); });
}

void Frame(ControllerBase& section, const Focus& focus)
{
    SceneObject& point = section.object().AddChild("Focus");
    point.transform().SetPosition(focus.point);
    point.Add<UI::FocusPoint>(focus.size);
}

// The floor is also what the camera frames. It lies below everything else that takes taps.
template <class AnyHall>
void OpenOnFloorTap(const AnyHall& hall, UI::PanelOpener& opener)
{
    SceneObject& object = hall.controller.object();
    const Vec2 size = hall.plan.floor.size();
    // The floor's centre is in scene coordinates and the collider's is relative to its object,
    // hence the subtraction. Centred at -0.04 with a height of 0.08, the box reaches from -0.08 up
    // to 0.
    object.Add<BoxCollider>(hall.plan.floor.center(-0.04f) - object.transform().position(),
                            Vec3(size.x, 0.08f, size.y));
    OpenOnTap(object, hall.controller, opener);
}

// A stand that is still locked is bought with its boarding desk.
ControllerBase& WhereToBuy(ControllerBase& wanted, const AirportParts& airport)
{
    // The loop ends at once for a controller that is already initialized, which is then returned
    // as it is. For a locked third gate or its stand, `i` is 2 and the third desk is returned.
    // Desks and gates share their index; at() throws if a gate has no desk.
    for (std::size_t i = 0; i < airport.airside.gates.size() && !wanted.initialized(); ++i)
    {
        const GateParts& gate = airport.airside.gates[i];
        if (&wanted == &gate.controller || &wanted == &gate.stand)
            return airport.landside.boarding.desks.at(i).controller;
    }
    return wanted;
}

} // namespace

// The template and the quest handler keep references to the airport, and the tap handlers to its
// controllers, so the airport must outlive all of them.
void AddSectionCarousel(const AirportParts& airport, const Interface& interface, QuestController& quests)
{
    const Template<UI::Panel> sheet("SectionSheet", [&airport](SceneObject& root) { BuildSheet(root, airport); });
    UI::PanelOpener& opener = AddOpener(interface.openers, sheet, &interface.connectors.sections);
    interface.focusFrame.SetAnchoring(Anchoring::Fill({.top = kCountersHeight, .bottom = kSheetHeight}));

    // Opens without a context, unlike the taps and quests, which name a section.
    interface.hud.menu(Hud::Menu::Upgrades).button.onClick.Bind(opener, &UI::PanelOpener::OpenPanel);
    quests.events().onGoToSection.Bind(opener, [&opener, &airport](ControllerBase& wanted) {
        opener.OpenPanelWithContext(WhereToBuy(wanted, airport));
    });

    OpenOnFloorTap(airport.landside.forecourt, opener);
    OpenOnFloorTap(airport.landside.checkIn, opener);
    OpenOnFloorTap(airport.landside.security, opener);
    OpenOnFloorTap(airport.landside.boarding, opener);
    const AirsideParts& airside = airport.airside;
    OpenOnTap(airside.baggageSorting.anchors.tap, airside.baggageSorting.controller, opener);
    OpenOnTap(airside.fuelStation.anchors.tap, airside.fuelStation.controller, opener);
    OpenOnTap(airside.tower.anchors.tap, airside.tower.controller, opener);

    Frame(airport.landside.boarding.controller, airport.landside.boarding.plan.focus);
    Frame(airside.baggageSorting.controller, airport.plan.airside.baggageSorting.focus);
    Frame(airside.fuelStation.controller, airport.plan.airside.fuelStation.focus);
    Frame(airside.tower.controller, airport.plan.airside.towerFocus);
}

} // namespace Nimbo::Content
