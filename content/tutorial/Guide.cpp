/*
 * Builds the card and the hand once, then fits them to the hint that Show receives. The card's
 * text changes only when the term or the figure does, while its place and the hand are worked out
 * anew in each call. Targets may belong to other canvases, so positions are compared in screen
 * pixels and divided by this canvas's scale before the fingertip is moved.
 */
#include "content/tutorial/Guide.h"

#include "content/interface/Pointers.h"
#include "content/windows/kit/Buttons.h"
#include "content/windows/kit/WindowFrame.h"
#include "platform/animation/Animation.h"
#include "ui/framework/TextTerms.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kCardHeight = 144;
// The portrait starts at 20 and is 122 wide, which leaves 22 units before the text.
constexpr float kTextLeft = 164;
constexpr float kConfirmWidth = 190;
// How far the hand reaches from its fingertip.
constexpr float kHandReach = 170;
// A wider target is touched off centre, to leave its caption readable.
constexpr float kCaptionedWidth = 160;

Anchoring AnchoringOf(Hint::Place place)
{
    // At the top it leaves the counters in view, and the aircraft's ring below it.
    if (place == Hint::Place::Top)
        return Anchoring::Top(kCardHeight, {20, 120, 20, 0}).WithMaxWidth(kColumnWidth);
    const float bottom = place == Hint::Place::AboveMenu ? 320 : 14;
    return Anchoring::Bottom(kCardHeight, {20, 0, 20, bottom}).WithMaxWidth(kColumnWidth);
}

Rect ScreenRectOf(const SceneObject& element)
{
    return element.Get<RectTransform>()->ScreenRect();
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

Guide& Guide::Build(SceneObject& canvas)
{
    SceneObject& root = AddElement(canvas, "Guide");
    SceneObject& card = AddElement(root, "GuideCard", AnchoringOf(Hint::Place::Top));
    // Must start hidden: an empty first hint equals the empty initial term, so ShowCard would see
    // no change and leave the card as it is.
    card.SetActive(false);

    SceneObject& face =
        AddBox(
            card, "Face", Anchoring::Fill(),
            {.fill = kWhite, .radius = 48, .border = {7, kGold.base}, .shadow = {22, {0, -10}, kInk.WithAlpha(0.35f)}})
            .object();
    face.Add<CanvasGroup>();
    // Plays whenever the card is activated, which ShowCard uses for new sentences. It sits on the
    // face, so the card's own rectangle, which PlaceCard measures, is not the animated one.
    face.Add<Animation>(Animation::Settings{.clips = {PopUpClips().showPanelClip}, .playOnEnable = true});
    Image& portrait = AddBox(face, "Portrait", Anchoring::At(Anchor::kLeft, {20, 0}, {122, 122}),
                             {.fill = kGold.pale(), .radius = BoxStyle::kRound});
    AddPicture(portrait.object(), Sprite("staff"), Anchoring::Fill(Insets::All(14)));

    // Without size and anchored to the bottom left corner, so ShowHand can set its position
    // straight from screen coordinates.
    SceneObject& fingertip = AddElement(root, "Fingertip", Anchoring::At(Anchor::kBottomLeft, {}, {}));
    return root.Add<Guide>(Parts{
        .card = card,
        .sentence = AddLocalizedLabel(face, "", Anchoring::Fill(), Left(Sized(kHeading, 40))),
        .confirm = AddTextButton(face, "Tutorial.Confirm", Anchoring::At(Anchor::kRight, {-28, 4}, {kConfirmWidth, 96}))
                       .button,
        .fingertip = fingertip,
        .hand = AddHand(fingertip),
    });
}

void Guide::Show(const Hint& hint)
{
    ShowCard(hint);
    ShowHand(hint.target);
}

std::optional<Vec2> Guide::fingertip() const
{
    return _parts.hand.isOpen() ? std::optional(ScreenRectOf(_parts.fingertip).center()) : std::nullopt;
}

std::optional<Rect> Guide::cardRect() const
{
    return _parts.card.activeSelf() ? std::optional(ScreenRectOf(_parts.card)) : std::nullopt;
}

void Guide::ShowCard(const Hint& hint)
{
    // A new target or place under the same sentence does not make the card pop again. The confirm
    // button is also switched only here, so a hint that turns to it or away from it must bring
    // another term or figure.
    if (hint.term != _term || hint.figure != _figure)
    {
        _term = hint.term;
        _figure = hint.figure;
        // So that each new sentence pops up afresh.
        _parts.card.SetActive(false);
        if (_term.empty())
            return;

        const bool asks = hint.target == &_parts.confirm.object();
        _parts.confirm.object().SetActive(asks);
        // With the button, the right inset is 190 + 44 = 234. The button takes 28 + 190 = 218 of
        // that, which leaves a gap of 16.
        _parts.sentence.label().rectTransform().SetAnchoring(
            Anchoring::Fill({kTextLeft, 16, asks ? kConfirmWidth + 44 : 32, 16}));
        UI::SetTerm(_parts.sentence, _term, {FormatArgument(_figure)});
        _parts.card.SetActive(true);
    }
    if (!_term.empty())
        PlaceCard(hint);
}

void Guide::PlaceCard(const Hint& hint)
{
    auto& card = *_parts.card.Get<RectTransform>();
    // The preferred place is set first and then measured, so the card returns to it once the
    // target has moved away. If they overlap, Top changes to AboveMenu, and the other two change
    // to Top. A target inside the card is exempt, because it would overlap at either end.
    card.SetAnchoring(AnchoringOf(hint.place));
    if (hint.target != nullptr && !hint.target->IsWithin(_parts.card) &&
        Overlap(card.ScreenRect(), ScreenRectOf(*hint.target)))
        card.SetAnchoring(AnchoringOf(hint.place == Hint::Place::Top ? Hint::Place::AboveMenu : Hint::Place::Top));
}

void Guide::ShowHand(const SceneObject* target)
{
    if (target == nullptr)
    {
        _parts.hand.Dismiss();
        return;
    }
    // The hand comes from below, or from above where the screen ends.
    const float pixelsPerUnit = object().GetInParents<Canvas>()->scaleFactor();
    const Rect rect = ScreenRectOf(*target);
    // At a scale of 2, a centre 300 pixels up is 150 units, less than the hand's 170, so the hand
    // comes from above.
    const bool fromAbove = rect.center().y / pixelsPerUnit < kHandReach;
    Vec2 point = rect.center();
    // A target 300 by 100 units is touched 102 to the right of its middle and 30 below it, or 30
    // above if the hand comes from above.
    if (rect.width() / pixelsPerUnit > kCaptionedWidth)
        point += rect.size() * Vec2(0.34f, fromAbove ? 0.3f : -0.3f);
    _parts.fingertip.Get<RectTransform>()->SetAnchoredPosition(point / pixelsPerUnit);
    _parts.fingertip.transform().SetLocalRotation(Euler(0, 0, fromAbove ? 150 : 0));
    // The hand hangs on the fingertip and moves with it, so it is opened once and not in every
    // call.
    if (!_parts.hand.isOpen())
        _parts.hand.Open();
}

} // namespace Nimbo::Content
