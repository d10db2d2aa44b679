/*
 * Builds the rows, cards, tiles and list items that pages are put together from. Most builders lay
 * out pictures, labels and buttons on a card, then add a UI component that is given those parts,
 * and answer the component so that the caller can connect it; the offers and the notice card
 * answer the object itself. Places are fixed distances from the card's edges, so neighbouring
 * numbers depend on one another. A look's term names the title, and the same term with ".Hint"
 * names the line below it, so both need a text.
 */
#include "content/windows/sections/PageRows.h"

#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/Displays.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kTextLeft = 150;
constexpr float kTextRight = 290;
constexpr float kOfferHeight = 2 * kRowPitch - 18;
// Of the pictures of the aircraft classes, below a title and two lines of hint.
constexpr float kClassTop = 136;
// Pale enough for the level to be read across it.
constexpr Tone kSky{Lerp(kBlue.light, kWhite, 0.45f), Lerp(kBlue.light, kWhite, 0.25f), kBlue.base};
constexpr TextFormat kRowTitle = Left(Sized(kFigure, 38));
constexpr TextFormat kHint = {.size = 30, .color = Lerp(kSoftInk, kInk, 0.35f), .typeface = Typeface::Medium};
// From the top of a box with room for more lines than it may need.
constexpr TextFormat kHintAtTop = {.size = kHint.size,
                                   .color = kHint.color,
                                   .typeface = kHint.typeface,
                                   .horizontal = Align::Start,
                                   .vertical = Align::Start};

Anchoring Line(float top, float height, float left = kTextLeft, float right = kTextRight)
{
    return Anchoring::Top(height, {left, top, right, 0});
}

// Everything of a row but its level bar.
UI::AttributeDisplay::Parts AddRowFace(SceneObject& card, const RowLook& look, UI::AbsProgressBar& bar, float titleEnd)
{
    // The tile ends at 16 + 116 = 132, and the text starts at kTextLeft, 150. On the right the
    // button takes 16 + 256 = 272, and the lines of text stop at kTextRight, 290. Only the title
    // can be told to stop earlier, by titleEnd, to spare what a caller puts beside it.
    AddIconTile(card, look.icon, Anchoring::At(Anchor::kTopLeft, {16, -15}, {116, 116}), look.tone);
    AddLocalizedLabel(card, look.term, Line(10, 48, kTextLeft, titleEnd), kRowTitle);
    AddLocalizedLabel(card, look.term + ".Hint", Line(56, 36), Left(kHint));
    Label& value = AddLabel(card, "", Line(92, 46), Left(Tinted(Sized(kFigure, 36), kBlue.dark)));

    const Anchoring place = Anchoring::At(Anchor::kTopRight, {-16, -12}, {256, 112});
    auto& upgrade = AddPriceButton(card, "Upgrade", place, {.captionTerm = "Page.Upgrade", .repeats = true});
    // Lies in the very place of the upgrade button and above it, so only one of the two should
    // show at a time. Both are handed to the display.
    Button& max = AddButton(card, "Max", place, {.fill = kGold.pale(), .radius = 30});
    AddLocalizedLabel(max.object(), "Page.Max", Anchoring::Fill(Insets::All(12)), Tinted(kFigure, kGold.dark));
    // The parts keep the bar that the caller made, which is why the bar has to exist before the
    // face. The two places in the format are for the display to fill, the second in a style of its
    // own.
    return {bar, upgrade, max, value, "{0}  <style=\"paramValue\">{1}</style>"};
}

// "Level" and its number, centred in the parent. Answers the number.
Label& AddLevelText(SceneObject& parent, const TextFormat& format)
{
    // The inset of -2 lets the row stand out a little above and below a low track, so that the
    // text has more height than the bar. Both labels fit their text, which lets the row centre the
    // pair as a whole.
    SceneObject& row =
        AddRow(parent, "Level", Anchoring::Fill(Insets::Axes(10, -2)), {.spacing = 8, .along = Align::Center});
    FitText(AddLocalizedLabel(row, "Page.Level", Anchoring::Sized(0, 0), format));
    return FitText(AddLabel(row, "", Anchoring::Sized(0, 0), format));
}

SceneObject& AddChip(SceneObject& parent, std::string name, const Anchoring& anchoring, Color color)
{
    Image& chip = AddBox(parent, std::move(name), anchoring, {.fill = color, .radius = BoxStyle::kRound});
    // A chip lies on top of things that can be tapped, and must let the taps through.
    chip.SetRaycastTarget(false);
    return chip.object();
}

SceneObject& AddHiddenArrow(SceneObject& parent)
{
    SceneObject& arrow =
        AddPicture(parent, Sprite("upgrade"), Anchoring::At(Anchor::kTopLeft, {6, -6}, {40, 40})).object();
    // Starts hidden, so the component that is given the arrow has to activate it.
    arrow.SetActive(false);
    return arrow;
}

void AddNotice(SceneObject& parent, const RowLook& look)
{
    AddIconTile(parent, look.icon, Anchoring::At(Anchor::kTop, {0, -20}, {140, 140}), look.tone);
    AddLocalizedLabel(parent, look.term, Line(166, 56, 32, 32), kFigure);
    AddLocalizedLabel(parent, look.term + ".Hint", Line(222, 76, 80, 80), kHint);
}

// Pairs each class with its picture, for the displays to choose from. A class added to the enum
// needs an entry here as well.
UI::AircraftClassSprites ClassSprites()
{
    using enum AirportClass;
    return {{{Local, Sprite("aircraft_local")},
             {Business, Sprite("aircraft_business")},
             {Domestic, Sprite("aircraft_domestic")},
             {International, Sprite("aircraft_international")},
             {Intercontinental, Sprite("aircraft_intercontinental")}}};
}

// A picture over the class's name.
UI::AircraftClassDisplay& AddClassDisplay(SceneObject& owner, SceneObject& card, float left, const Tone& tone)
{
    // Picture and name share a centre at left + 130: 50 + 160 / 2 for the one, -24 + 308 / 2 for
    // the other. The name starts 118 below the picture's top, 2 under its lower edge.
    Image& picture = AddIconTile(card, {}, Anchoring::At(Anchor::kTopLeft, {left + 50, -kClassTop}, {160, 116}), tone);
    LocalizedText& name = AddLocalizedLabel(
        card, "", Anchoring::At(Anchor::kTopLeft, {left - 24, -kClassTop - 118}, {308, 44}), Sized(kFigure, 31));
    return owner.Add<UI::AircraftClassDisplay>(ClassSprites(), picture, &name);
}

SceneObject& AddClassCard(SceneObject& parent, const std::string& term)
{
    SceneObject& card = AddCard(parent, term, Anchoring::Top(kOfferHeight));
    AddLocalizedLabel(card, term, Line(12, 48, 32, 32), kRowTitle);
    // Two lines, for the longer languages.
    AddLocalizedLabel(card, term + ".Hint", Line(60, kClassTop - 64, 32, 32), kHintAtTop);
    return card;
}

} // namespace

UI::AttributeDisplay& AddAttributeRow(SceneObject& parent, float top, const RowLook& look)
{
    SceneObject& card = AddCard(parent, look.name, Anchoring::Top(kRowHeight, {.top = top}));
    // The track reaches from 290 to 290 + 164 = 454 from the right edge. The title is therefore
    // stopped at kTextRight + 180 = 470, which leaves 16 between them.
    const Anchoring place = Anchoring::At(Anchor::kTopRight, {-kTextRight, -14}, {164, 36});
    Slider& track = AddTrack(card, "Progress", place, kSky);
    auto& bar = track.object().Add<UI::SliderProgressBar>(track, &AddLevelText(track.object(), Sized(kFigure, 30)));
    return card.Add<UI::AttributeDisplay>(AddRowFace(card, look, bar, kTextRight + 180));
}

UI::AttributeDisplay& AddMilestoneRow(SceneObject& parent, const RowLook& look)
{
    SceneObject& card = AddCard(parent, look.name, Anchoring::Top(kMilestoneRowHeight));
    // Here the bar runs below the text instead of beside the title, so the title may go on to
    // kTextRight. The bar stops 420 from the right, 16 short of the milestone, which takes 20 +
    // 384 = 404.
    Slider& track = AddTrack(card, "Progress", Line(152, 40, 16, 420), kGold);
    Label& level = AddLevelText(track.object(), Sized(kFigure, 30));

    const TextFormat format = Tinted(Sized(kFigure, 30), kSoftInk);
    SceneObject& goal = AddRow(card, "Milestone", Anchoring::At(Anchor::kTopRight, {-20, -150}, {384, 44}),
                               {.spacing = 10, .along = Align::Center});
    // The order of these three calls is the order of reading: the bonus, the words "at level", the
    // level to reach.
    Label& bonus = FitText(AddLabel(goal, "", Anchoring::Sized(0, 0), Tinted(Sized(format, 34), kGold.dark)));
    FitText(AddLocalizedLabel(goal, "Page.AtLevel", Anchoring::Sized(0, 0), format));
    Label& target = FitText(AddLabel(goal, "", Anchoring::Sized(0, 0), format));

    auto& bar = track.object().Add<UI::MultiplierProgressBar>(track, bonus, target, &level);
    return card.Add<UI::MultipliedAttributeDisplay>(AddRowFace(card, look, bar, kTextRight));
}

UI::BoosterAttributeDisplay& AddBoosterTile(SceneObject& row, std::string name)
{
    const ButtonParts tile = AddBlankButton(row, std::move(name), Anchoring::Sized(0, 0),
                                            {.fill = kWhite, .radius = 32, .lip = {8, kSnow.dark}});
    SceneObject& root = Flexible(tile.object);
    Image& icon = AddIconTile(root, {}, Anchoring::At(Anchor::kTop, {0, -16}, {112, 112}), kOrange);
    // AddIconTile answers the picture inside the tile; its parent is the tile, which must carry an
    // Image. Without raycasts it leaves the taps to the button it lies on.
    icon.object().parent()->Get<Image>()->SetRaycastTarget(false);
    // Chip and lock share a centre, 12 + 26 = 10 + 28 = 38 below the top, so the lock would cover
    // the chip if both were shown.
    SceneObject& level = AddChip(root, "LevelChip", Anchoring::At(Anchor::kTop, {66, -12}, {52, 52}), kOrange.base);

    auto& display = root.Add<UI::BoosterAttributeDisplay>(UI::BoosterAttributeDisplay::Parts{
        .buttonTransition = tile.transition,
        .boosterIcon = icon,
        .localizedText = AddLocalizedLabel(root, "", Line(130, 44, 14, 14), Sized(kFigure, 35)),
        // Three lines, for the longer languages.
        .description = AddLabel(root, "", Anchoring::Fill({12, 174, 12, 8}), kHint),
        .lockedIcon = AddPicture(root, Sprite("lock"), Anchoring::At(Anchor::kTop, {66, -10}, {56, 56})).object(),
        .upgradeAvailableIcon = AddHiddenArrow(root),
        .levelIndicator = level,
        .levelText = AddLabel(level, "", Anchoring::Fill(Insets::All(4)), {.size = 32, .wrap = false}),
    });
    tile.button.onClick.Bind(display, &UI::BoosterAttributeDisplay::OnItemClicked);
    return display;
}

Offer AddUnlockOffer(SceneObject& parent, const RowLook& look)
{
    SceneObject& card = AddCard(parent, look.name + "Offer", Anchoring::Fill());
    AddNotice(card, look);
    // The button carries the plain name of the look, while the card around it has "Offer" added.
    return {card, AddPriceButton(card, look.name, Anchoring::At(Anchor::kBottom, {0, 30}, {420, kButtonHeight}),
                                 {.captionTerm = "Page.Unlock"})};
}

Offer AddHireOffer(SceneObject& parent, const RowLook& look)
{
    // The offer answers this view and not the card, so that hiding it takes the tip away as well.
    // The card holds to the top of the view and the tip to the bottom.
    SceneObject& view = AddElement(parent, look.name + "Offer");
    SceneObject& card = AddCard(view, "Card", Anchoring::Top(kOfferHeight));
    AddIconTile(card, look.icon, Anchoring::At(Anchor::kLeft, {24, 0}, {250, 262}), look.tone);
    AddLocalizedLabel(card, look.term, Line(14, 56, 304, 24), Left(Sized(kFigure, 44)));
    AddLocalizedLabel(card, look.term + ".Hint", Line(68, 80, 304, 24), Left(kHint));
    AddTip(view, "Page.HireTip");
    // Starts at 304 like the title and the hint, 30 to the right of the icon tile, which ends at
    // 24 + 250 = 274.
    return {view, AddPriceButton(card, look.name, Anchoring::At(Anchor::kBottomLeft, {304, 30}, {420, 112}),
                                 {.captionTerm = "Page.Hire"})};
}

SceneObject& AddNoticeCard(SceneObject& parent, const RowLook& look)
{
    SceneObject& card = AddCard(parent, look.name, Anchoring::Fill());
    // The same notice as on an unlock offer, moved down by 70: the icon begins at 90 instead of
    // 20.
    AddNotice(AddElement(card, "Notice", Anchoring::Fill({.top = 70})), look);
    return card;
}

void AddTip(SceneObject& parent, const std::string& term)
{
    SceneObject& tip = AddBox(parent, "Tip", Anchoring::Bottom(kRowHeight - 8), kHollow).object();
    AddPicture(tip, Sprite("💡"), Anchoring::At(Anchor::kLeft, {40, 0}, {68, 68}));
    AddLocalizedLabel(tip, term, Anchoring::Fill({kTextLeft, 12, 28, 12}), Left(Tinted(kHint, kInk)));
}

Template<UI::RecyclerItem> StandItemTemplate(const Sprite& icon, const Tone& tone, bool showsClass)
{
    // Captures by value, because icon and tone are references and the builder may run after the
    // caller's arguments are gone.
    return {"StandItem", [=](SceneObject& root) {
                MakeElement(root, Anchoring::Sized(0, 0));
                auto& face = root.Add<Image>(BoxStyle{.fill = kWell, .radius = 28});
                Image& chosen =
                    AddBox(root, "Chosen", Anchoring::Fill(), {.fill = kWhite, .radius = 28, .border = {6, tone.base}});
                // Being selected makes it unusable, which must not turn it grey.
                auto& toggle = root.Add<Toggle>(&face, &chosen.object(), SelectableColors{.disabledSaturation = 1});

                Image& picture = AddPicture(root, icon, Anchoring::At(Anchor::kLeft, {13, 0}, {66, 66}));
                // A state apart from the toggle's, so that the picture can fade to half strength
                // while the item's face keeps its colour.
                auto& pictureState =
                    picture.object().Add<Selectable>(&picture, SelectableColors{.disabled = kWhite.WithAlpha(0.5f)});
                picture.SetRaycastTarget(false);
                // Hands the same picture to a class display, without a name label, so that it can
                // show an aircraft class in place of the given icon.
                if (showsClass)
                    picture.object().Add<UI::AircraftClassDisplay>(ClassSprites(), picture);

                // Number and plus share this place at the right end. The plus is made later and
                // lies on top, so the item gets both objects to show one or the other.
                const Anchoring beside = Anchoring::At(Anchor::kRight, {-13, 0}, {50, 50});
                Label& number = AddLabel(root, "", beside, kFigure);
                SceneObject& plus = AddChip(root, "Locked", beside, kGreen.base);
                AddPicture(plus, Sprite("add"), Anchoring::Fill(Insets::All(5)));

                auto& item = root.Add<UI::StandItem>(
                    UI::StandItem::Parts{toggle, pictureState, number, AddHiddenArrow(root), plus, number.object()});
                toggle.onValueChanged.Bind(item, &UI::StandItem::OnItemSelected);
            }};
}

UI::AircraftClassUpgradeView& AddClassUpgradeCard(SceneObject& parent)
{
    SceneObject& card = AddClassCard(parent, "Section.Tower.Class");
    // Each display gets a child of its own, so that current and next do not sit on one object. The
    // pictures still go on the card.
    auto& current = AddClassDisplay(card.AddChild("Current"), card, 24, kSlate);
    // Stands midway between the two classes: their centres are 24 + 130 = 154 and 372 + 130 = 502,
    // and the arrow's is 290 + 38 = 328. Its middle is level with theirs too, 20 + 38 = 58 = 116 /
    // 2 below kClassTop.
    AddPicture(card, Sprite("arrow_forward"), Anchoring::At(Anchor::kTopLeft, {290, -kClassTop - 20}, {76, 76}),
               kGreen.base);
    auto& next = AddClassDisplay(card.AddChild("Next"), card, 372, kGreen);
    auto& button =
        AddPriceButton(card, "UpgradeClass", Anchoring::At(Anchor::kTopRight, {-16, -kClassTop + 4}, {272, 124}),
                       {.captionTerm = "Page.Upgrade"});
    return card.Add<UI::AircraftClassUpgradeView>(current, next, button);
}

UI::AircraftClassDisplay& AddMaxClassCard(SceneObject& parent)
{
    SceneObject& card = AddClassCard(parent, "Section.Tower.MaxClass");
    // With a single class to show, the card itself can own the display.
    return AddClassDisplay(card, card, 386, kGold);
}

} // namespace Nimbo::Content
