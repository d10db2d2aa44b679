/*
 * Builds the window where the player looks over technologies, starts research, pays to finish it
 * early and claims the result. BuildResearchWindow lays a details card along the bottom of the
 * frame, gathers its parts into a TechnologyPanel and then has AddTree fill the space above with a
 * list of cells. Cells and card both draw a technology on the same kind of medallion, and
 * onDisplayed passes it on to the labels and pictures that the display is not given. The panel
 * must exist before the tree and the bindings that refer to it.
 */
#include "content/monetisation/MonetisationAssets.h"
#include "content/sounds/GameSounds.h"
#include "content/windows/progress/Templates.h"
#include "game/core/Utils.h"
#include "game/services/Analytics.h"
#include "platform/scene/Runtime.h"
#include "ui/screens/TechnologyScreens.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kMedallionSize = 144;
constexpr float kDetailsHeight = 390;
constexpr BoxStyle kBlueprint{.fill = Color::Hex(0x5246A8), .fillBottom = Color::Hex(0x34468F), .radius = 32};

Image& AddRing(SceneObject& parent, std::string name, float inset, BoxStyle::Edge edge)
{
    // The fill is the edge's colour at alpha 0, so only the border shows. As a Filled image the
    // ring can be drawn in part and serve as a gauge; where the caller drops the reference, it is
    // the groove behind one.
    Image& ring = AddBox(parent, std::move(name), Anchoring::Fill(Insets::All(inset)),
                         {.fill = edge.color.WithAlpha(0), .radius = BoxStyle::kRound, .border = edge});
    ring.SetType(Image::Type::Filled);
    return ring;
}

// The icon on a disc, ringed by the level.
UI::TechnologyDisplay::Parts AddMedallion(SceneObject& medallion)
{
    // Later children lie on top, and the braces below run in the order written: disc, track, icon,
    // level. The icon is placed by shares of the side, so it grows with the medallion: 0.22 to
    // 0.78 is about 81 of a cell's 144 and 95 of the card's 170.
    Image& disc = AddBox(medallion, "Disc", Anchoring::Fill(), {.radius = BoxStyle::kRound});
    AddRing(medallion, "LevelTrack", 5, {11, kWhite.WithAlpha(0.14f)});
    return {.background = disc,
            .icon = AddPicture(medallion, {}, Anchoring::Between(Vec2(0.22f), Vec2(0.78f))),
            .levelProgressIndicator = AddRing(medallion, "Level", 5, {11, kWhite})};
}

// A purple dial on the medallion's corner.
void AddResearchDial(SceneObject& medallion, UI::TechnologyDisplay::Parts& parts)
{
    SceneObject& dial =
        AddBox(medallion, "Running", Anchoring::At(Anchor::kTopRight, {14, 8}, {60, 60}), {.radius = BoxStyle::kRound})
            .object();
    // An edge of 25 closes the ring into a full pie: the box is 60 wide, the inset of 5 leaves 50,
    // and half of that is 25. Size, inset and edge must change together.
    AddRing(dial, "Track", 5, {25, kWell});
    parts.researchInProgress = &dial;
    parts.researchProgress = &AddRing(dial, "Done", 5, {25, kPurple.base});
}

void BuildTechnologyCell(SceneObject& root)
{
    MakeElement(root, Anchoring::Fill());
    Button& button = AddButton(root, "Select", Anchoring::Fill(), {.fill = kWhite.WithAlpha(0)});
    button.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
    SceneObject& cell = button.object();
    Image& selected = AddBox(cell, "Selected", Anchoring::Fill({6, 0, 6, 26}),
                             {.fill = kWhite.WithAlpha(0.16f), .radius = 28, .border = {5, kWhite}});
    // The line is 34 long and hangs 8 below the cell, so it starts 26 above the cell's bottom,
    // just where the selected frame ends. As it reaches into the row beneath, it must not catch
    // the taps meant for the cell there.
    Image& line = AddBox(cell, "Line", Anchoring::At(Anchor::kBottom, {0, -8}, {10, 34}), {.radius = 5});
    line.SetRaycastTarget(false);

    SceneObject& medallion = AddElement(cell, "Medallion", Anchoring::At(Anchor::kTop, {0, -14}, Vec2(kMedallionSize)));
    UI::TechnologyDisplay::Parts parts = AddMedallion(medallion);
    parts.selected = &selected.object();
    parts.line = &line;
    AddResearchDial(medallion, parts);
    parts.needActionImage = AddBadge(medallion).icon;
    Image& lock = AddPicture(medallion, Sprite("lock"), Anchoring::At(Anchor::kBottomRight, {8, -2}, {52, 52}));
    Label& name = AddLabel(cell, "", Anchoring::Bottom(44, {18, 0, 18, 34}), Tinted(Sized(kFigure, 30), kWhite));

    auto& display = root.Add<UI::TechnologyDisplay>(parts);
    // Name and lock are not among the display's parts, so they follow its event. At level 3 of 3
    // the lock stays off, whatever IsResearchAvailable answers.
    display.onDisplayed.Bind(display, [&name, &lock](const Technology& tech) {
        name.SetText(tech.GetTitle());
        lock.SetEnabled(!tech.IsResearchAvailable() && !tech.IsMaxLevel());
    });
    root.Add<UI::TechnologyListItem>(display, button);
}

void AddTree(SceneObject& body, UI::TechnologyPanel& panel)
{
    SceneObject& tree = AddBox(body, "Tree", Anchoring::Fill({0, 0, 0, kDetailsHeight + kGap}), kBlueprint).object();
    SceneObject& headings = AddRow(tree, "Headings", Anchoring::Top(56, {12, 12, 12, 0}), {});
    // Zero-sized flexible labels share the row evenly, and the row keeps the same 12 at either
    // side as the list, so that each heading stands over its column.
    for (const char* term : {"Technology.Chain.Terminal", "Technology.Chain.Airport", "Technology.Chain.Combined"})
        Flexible(AddLocalizedLabel(headings, term, Anchoring::Sized(0, 0), Tinted(Sized(kFigure, 34), kGold.light)));
    AddList(tree, Anchoring::Fill({12, 72, 12, 6}), {.columnCount = 3, .cellSize = {0, 238}, .padding = {0, 6}}, panel,
            {"TechnologyCell", BuildTechnologyCell});
}

// Says why the research button is grey or gone.
std::string ObstacleTo(const Technology& tech, const TechnologyController& controller)
{
    // The first match wins. parent() is followed only for a technology that is not available,
    // which must therefore have one, and currentTechnology() only while research is pending. The
    // last hint is what remains when nothing else holds; no points are counted here.
    if (tech.IsMaxLevel())
        return Utils::Translate("Technology.Hint.MaxLevel");
    if (!tech.IsResearchAvailable())
        return Utils::Translate("Technology.Hint.Locked", tech.parent()->GetTitle());
    if (controller.isResearchPending())
        return Utils::Translate("Technology.Hint.Busy", controller.currentTechnology()->GetTitle());
    return Utils::Translate("Technology.Hint.Points");
}

} // namespace

void BuildResearchWindow(SceneObject& root)
{
    const WindowFrame frame = AddWindowFrame(
        root, {.titleTerm = "Panel.Title.Research", .icon = Sprite("research"), .tone = kPurple, .bodyHeight = 1300});
    SceneObject& details = AddCard(frame.body, "Details", Anchoring::Bottom(kDetailsHeight));
    SceneObject& medallion = AddElement(details, "Medallion", Anchoring::At(Anchor::kTopLeft, {24, -24}, {170, 170}));
    auto& display = medallion.Add<UI::TechnologyDisplay>(AddMedallion(medallion));
    Label& level = AddLabel(details, "", Anchoring::At(Anchor::kTopRight, {-24, -26}, {210, 60}),
                            Right(Tinted(Sized(kFigure, 34), kPurple.base)));

    // The strip starts at 390 - 20 - 150 = 220 from the card's top, clear of the description,
    // which ends at 88 + 110 = 198. Three views share it and put their buttons in one place, so a
    // second tap on StartResearch could land on FinishResearch; hence the guarded views.
    const Anchoring strip = Anchoring::Bottom(150, {24, 0, 24, 20});
    const Anchoring buttonPlace = Anchoring::At(Anchor::kRight, {0, 4}, {320, kButtonHeight});
    const Anchoring upperLine = Anchoring::Top(56, {0, 6, 340, 0});
    const TextFormat lineFormat = Left(Sized(kFigure, 40));

    SceneObject& start = AddGuardedView(details, "Start", strip);
    Label& hint = AddLabel(start, "", Anchoring::Bottom(80, {0, 0, 340, 4}), Left(Sized(kCaption, 30)));
    auto& research = AddPriceButton(start, "StartResearch", buttonPlace, {.captionTerm = "Technology.Start"});

    SceneObject& running = AddGuardedView(details, "Running", strip);
    Slider& progress = AddTrack(running, "Progress", Anchoring::Bottom(40, {0, 0, 350, 26}), kPurple);
    auto& finish =
        AddPriceButton(running, "FinishResearch", buttonPlace, {.captionTerm = "Technology.FinishNow", .tone = kBlue});

    SceneObject& complete = AddGuardedView(details, "Complete", strip);
    AddLocalizedLabel(complete, "Technology.Complete", Anchoring::Fill({0, 0, 350, 0}),
                      Left(Tinted(kHeading, kGreen.dark)));
    const TextButton claim = AddTextButton(complete, "Technology.Claim", buttonPlace);

    auto& panel = root.Add<UI::TechnologyPanel>(
        UI::TechnologyPanel::Parts{
            .techDisplay = display,
            .technologyName = AddLabel(details, "", Anchoring::Top(64, {220, 22, 240, 0}), Left(Sized(kFigure, 48))),
            .technologyDescription = AddLabel(details, "", Anchoring::Top(110, {220, 88, 24, 0}), Left(kBody)),
            .researchTime = AddLabel(start, "", upperLine, lineFormat),
            .researchTimeLeft = AddLabel(running, "", upperLine, Left(Sized(kCounter, 40))),
            .startResearchView = start,
            .researchInProgressView = running,
            .researchCompleteView = complete,
            .researchButton = research,
            .finishNowButton = finish,
            .claimButton = claim.transition},
        PopUp(Priority::kWindow, 0.25f));
    AddTree(frame.body, panel);
    frame.Serve(panel);

    // The captured references name scene objects, not locals, so they outlast this function. The
    // hint reads the panel's technologiesController, which must be set before the card first shows
    // a technology.
    display.onDisplayed.Bind(panel, [&panel, &level, &hint, &progress](const Technology& tech) {
        level.SetText(Utils::Translate("Technology.Level", tech.level(), tech.maxLevel()));
        hint.SetText(ObstacleTo(tech, *panel.technologiesController));
        progress.SetValue(tech.ResearchProgress());
    });
    // Bound to the spending and not to the click, so that research starts only once the button
    // reports the price as paid. FinishNow works the same way; claiming has no price and listens
    // to the click.
    research.onCurrencySpent.Bind(panel, &UI::TechnologyPanel::StartResearch);
    research.onCurrencySpent.Bind(Sounds().upgrade, &UI::SoundDefinition::Play);
    finish.onCurrencySpent.Bind(panel, &UI::TechnologyPanel::FinishNow);
    claim.button.onClick.Bind(panel, &UI::TechnologyPanel::ClaimResearch);
    claim.button.onClick.Bind(Sounds().reward, &UI::SoundDefinition::Play);
    panel.onResearchRushed.Bind(Runtime::Service<MonetisationAssets>().analytics,
                                &Analytics::LogResourceSpendTechnologyRush);
}

} // namespace Nimbo::Content
