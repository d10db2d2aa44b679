/*
 * Puts an aircraft status button on the HUD and builds the sheet that it opens. AddAircraftWindow
 * hangs a bridge on the tower's object and feeds it the tower's events; what the bridge reports
 * goes to a dispatch, which the button is given. A click opens the sheet with the button's object
 * as its context, and BuildSheet lays out the aircraft's name, destination, time, reward and cargo
 * there. The sheet also listens to the tower directly, to learn when an aircraft is sent off.
 */
#include "content/airports/AirportParts.h"
#include "content/airports/AirportSite.h"
#include "content/interface/Interface.h"
#include "content/windows/kit/Displays.h"
#include "content/windows/kit/WindowFrame.h"
#include "content/windows/sections/BottomSheet.h"
#include "content/windows/sections/SectionWindows.h"
#include "game/airport/airside/TowerController.h"
#include "ui/screens/AircraftScreens.h"
#include "ui/screens/TowerControllerInterface.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;
using AircraftWindow = UI::AircraftPropertiesPanel;

constexpr float kMargin = BottomSheet::kMargin;
constexpr float kCardsTop = 14 + BottomSheet::kHeaderHeight + 28;
constexpr float kStatusHeight = 230;
constexpr float kCargoHeight = 150;
// Adds up to 174 + 230 + 22 + 150 + 36 = 612, where 174 is the header's 14 + 132 and a gap of 28.
// The status card hangs from the top and the cargo row stands on the bottom, so this sum alone
// keeps them 22 apart.
constexpr float kSheetHeight = kCardsTop + kStatusHeight + 22 + kCargoHeight + 36;

AircraftWindow::PropertyRow AddCargo(SceneObject& row, const std::string& term, const char* icon, const Tone& tone)
{
    SceneObject& card = Flexible(AddCard(row, term, Anchoring::Sized(0, 0)));
    AddIconTile(card, Sprite(icon), Anchoring::At(Anchor::kLeft, {16, 0}, {104, 104}), tone);
    AddLocalizedLabel(card, term, Anchoring::Top(40, {134, 26, 12, 0}), Left(Sized(kCaption, 30)));
    // The done mark spans 82 to 132 from the left, across the right edge of the icon tile, which
    // ends at 16 + 104 = 120.
    return {card, AddLabel(card, "", Anchoring::Top(56, {134, 66, 12, 0}), Left(kFigure)),
            AddPicture(card, Sprite("done"), Anchoring::At(Anchor::kTopLeft, {82, -8}, {50, 50})).object()};
}

void BuildSheet(SceneObject& root, TowerController& tower)
{
    const BottomSheet sheet = AddBottomSheet(root, kSheetHeight);
    const SheetHeader header = AddSheetHeader(sheet.body, kBlue);
    SceneObject& route = AddRow(header.bar, "Route", Anchoring::Top(44, {138, 76, 140, 0}), {.spacing = 10});
    const TextFormat routeFormat = Sized(kButtonText, 35);
    // Made before the destination's name, so that it stands ahead of it in the row.
    FitText(AddLocalizedLabel(route, "Aircraft.Destination", Anchoring::Sized(0, 0), routeFormat));

    SceneObject& status =
        AddCard(sheet.body, "Status", Anchoring::Top(kStatusHeight, {kMargin, kCardsTop, kMargin, 0}));
    auto& dial = AddDial(status, Anchoring::At(Anchor::kLeft, {28, -8}, {190, 190}), kGreen, 22);
    AddLocalizedLabel(status, "Aircraft.Time", Anchoring::Top(40, {250, 22, 430, 0}), Left(kCaption));
    AddLocalizedLabel(status, "Aircraft.Reward", Anchoring::Top(40, {630, 22, 24, 0}), Left(kCaption));
    AddLocalizedLabel(status, "Aircraft.Hint", Anchoring::Bottom(44, {250, 0, 24, 14}), Left(Sized(kCaption, 30)));
    SceneObject& cargo =
        AddRow(sheet.body, "Cargo", Anchoring::Bottom(kCargoHeight, {kMargin, 0, kMargin, 36}), {.spacing = 18});

    // The braces run in the order written, which also sets the order on screen: the cargo cards go
    // passengers, fuel, baggage. The smile is a child of the dial and so moves along with it.
    AircraftWindow::Parts parts{
        .aircraftName = AddLabel(header.bar, "", Anchoring::Top(66, {138, 10, 140, 0}), Left(Sized(kTitle, 54))),
        .destinationNameText = FitText(AddLabel(route, "", Anchoring::Sized(0, 0), routeFormat)),
        .destinationFlagImage = AddPicture(header.medal, {}, Anchoring::Fill(Insets::All(18))),
        .progressBar = dial,
        .rewardValueText =
            AddFigure(status, Sprite("coin"), Anchoring::Top(104, {630, 62, 24, 0}), Left(Sized(kFigure, 58))),
        .timeLeftLabel = AddLabel(status, "", Anchoring::Top(104, {250, 62, 430, 0}), Left(Sized(kFigure, 58))),
        .passengers = AddCargo(cargo, "Aircraft.Passengers", "passenger", kBlue),
        .fuel = AddCargo(cargo, "Section.Fuel", "fuel", kRed),
        .baggage = AddCargo(cargo, "Section.Baggage", "baggage", kOrange),
        .smileImage = AddPicture(dial.object(), {}, Anchoring::Sized(104, 104)),
        .smileys = {Sprite("mood_0"), Sprite("mood_1"), Sprite("mood_2"), Sprite("mood_3"), Sprite("mood_4")},
    };
    // Starts from the settings that sheets share and adds regular updates, since the time left
    // goes on changing while the sheet is open.
    UI::Panel::Settings settings = BottomSheet::PanelSettings();
    settings.autoUpdate = true;
    settings.updateInterval = 0.25f;
    auto& window = root.Add<AircraftWindow>(std::move(parts), settings);
    sheet.Serve(window);
    tower.events().onTaxiToRunway.Bind(window, &AircraftWindow::OnSentOff);
}

void AddStatusButton(const Hud& hud, UI::AircraftStatusDispatch& dispatch, UI::PanelOpener& opener)
{
    const HudButton button = AddRailButton(hud.leftRail, "AircraftStatus", Sprite("plane"));
    // Drawn in by 28 on each side to leave room for the dial, which sits 6 from the button's edge.
    button.icon.rectTransform().SetAnchoring(Anchoring::Fill(Insets::All(28)));
    auto& dial = AddDial(button.object, Anchoring::Fill(Insets::All(6)), kGreen, 12);
    button.object.Add<UI::AircraftStatusButton>(
        dispatch, button.badge, UI::AircraftStatusButton::Parts{button.icon, dial, AddTimerTag(button.object)});
    // Captures the scene object itself; a reference to the local `button` would be dead by the
    // time of the click.
    button.button.onClick.Bind(opener, [&opener, &object = button.object] { opener.OpenPanelWithContext(object); });
}

} // namespace

void AddAircraftWindow(const AirportParts& airport, const Interface& interface)
{
    using Bridge = UI::TowerControllerInterface;
    TowerController& tower = airport.airside.tower.controller;
    auto& bridge = tower.object().Add<Bridge>(tower);
    // The bridge hears of nothing by itself: each step of an aircraft's handling has to be bound
    // here to reach the status button.
    tower.events().onAircraftReadyToHandle.Bind(bridge, &Bridge::OnAircraftReadyToHandle);
    tower.events().onAircraftHandlingDone.Bind(bridge, &Bridge::OnAircraftHandlingDone);
    tower.events().onTaxiToRunway.Bind(bridge, &Bridge::OnTaxiToRunway);
    tower.events().onReadyToTakeOff.Bind(bridge, &Bridge::OnReadyToTakeOff);
    tower.events().onTakeOff.Bind(bridge, &Bridge::OnTakeOff);

    auto& dispatch = airport.site.MakeAsset<UI::AircraftStatusDispatch>("AircraftStatus");
    bridge.onAircraftStatus.Bind(dispatch, &UI::AircraftStatusDispatch::DisplayStatus);

    // The builder holds the tower by reference, so the tower must live for as long as sheets can
    // be built from this template.
    const Template<UI::Panel> sheet("AircraftSheet", [&tower](SceneObject& root) { BuildSheet(root, tower); });
    AddStatusButton(interface.hud, dispatch, AddOpener(interface.openers, sheet, &interface.connectors.aircraft));
}

} // namespace Nimbo::Content
