#include "content/sounds/GameSounds.h"
#include "content/windows/progress/Templates.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Ease.h"
#include "ui/screens/QuestsPanel.h"

namespace Nimbo::Content {
namespace {

using namespace Theme;

constexpr float kRowHeight = 250;
constexpr int kRowSpacing = 26;

const char* IconOf(QuestSubject subject)
{
    using enum QuestSubject;
    switch (subject)
    {
    // Buses at one airport and trains at another.
    case ParkingSpot:
        return "passenger";
    case CheckInSection:
    case CheckInStand:
        return "check_in";
    case SecuritySection:
    case SecurityStand:
        return "security";
    case BoardingSection:
    case BoardingStand:
        return "boarding";
    case AircraftStand:
        return "plane";
    case BaggageSorting:
    case BaggageCart:
    case Baggage:
        return "baggage";
    case FuelStation:
    case FuelTruck:
        return "fuel";
    case Tower:
        return "tower";
    case Prestige:
        return "star";
    case Technology:
        return "research";
    case Booster:
        return "booster";
    case None:
        break;
    }
    return "coins_small";
}

// The card leaves to the right and the next comes from the left. It takes taps only at rest, or a double tap on the
// claim would press whatever the next quest has there.
Animation& AddRowClips(SceneObject& card)
{
    const auto pose = [](SceneObject& object, float offset) {
        object.GetOrAdd<RectTransform>().SetAnchoredPosition({offset * WindowFrame::kBodyWidth / 2, 0});
        object.GetOrAdd<CanvasGroup>().SetAlpha(1 - std::abs(offset));
        object.GetOrAdd<CanvasGroup>().SetBlocksRaycasts(offset == 0);
    };
    const auto hide = [pose](SceneObject& object, float t) { pose(object, Eased(Ease::InQuad, t)); };
    const auto show = [pose](SceneObject& object, float t) { pose(object, Eased(Ease::OutCubic, t) - 1); };
    card.Add<CanvasGroup>();
    return card.Add<Animation>(Animation::Settings{
        .clips = {MakeClip({.name = std::string(UI::QuestListItem::kHideClip), .length = 0.2f, .apply = hide}),
                  MakeClip({.name = std::string(UI::QuestListItem::kShowClip), .length = 0.25f, .apply = show})}});
}

void BuildQuestRow(SceneObject& root)
{
    MakeElement(root, Anchoring::Fill());
    SceneObject& card = AddCard(root, "Card", Anchoring::Fill());
    Image& icon = AddIconTile(card, {}, Anchoring::At(Anchor::kTopLeft, {22, -22}, {136, 136}));
    Label& description = AddLabel(card, "", Anchoring::Top(136, {180, 22, 272, 0}), Left(Sized(kHeading, 40)));
    Slider& track = AddTrack(card, "Progress", Anchoring::Bottom(50, {22, 0, 272, 22}), kGreen);
    Label& count = AddLabel(track.object(), "", Anchoring::Fill(Insets::Axes(12, 0)), Sized(kFigure, 32));
    auto& progress = track.object().Add<UI::SliderProgressBar>(track, &count);

    SceneObject& prize = AddElement(card, "Reward", Anchoring::At(Anchor::kTopRight, {-22, -14}, {226, 104}));
    AddLocalizedLabel(prize, "Quest.Reward", Anchoring::Top(38), Sized(kCaption, 30));
    Label& reward = AddFigure(prize, Sprite("research_point"), Anchoring::Bottom(64), Sized(kFigure, 48));

    const Anchoring place = Anchoring::At(Anchor::kBottomRight, {-22, 30}, {226, kTapSize + 4});
    LocalizedText& underWay =
        AddLocalizedLabel(card, "Quest.UnderWay", Anchoring::At(Anchor::kBottomRight, {-22, 22}, {226, 50}), kCaption);
    const TextButton claim = AddTextButton(card, "Quest.Claim", place);
    const TextButton goTo = AddTextButton(card, "Quest.GoTo", place, kBlue);
    auto& row = root.Add<UI::QuestListItem>(UI::QuestListItem::Parts{AddRowClips(card), claim.button, claim.transition,
                                                                     goTo.button, description, reward, progress});
    row.onRewardCollected.Bind(Sounds().reward, &UI::SoundDefinition::Play);
    row.onDisplayed.Bind(row, [&icon, &underWay](const Quest& quest) {
        underWay.object().SetActive(!quest.isComplete() && !QuestController::IsGoToSupported(quest));
        icon.SetSprite(Sprite(IconOf(quest.subject())));
    });
}

} // namespace

void BuildQuestsWindow(SceneObject& root)
{
    constexpr float kHeight = QuestController::QUEST_COUNT * (kRowHeight + kRowSpacing) - 6;
    const WindowFrame frame =
        AddWindowFrame(root, {.titleTerm = "Panel.Title.Quests", .icon = Sprite("quests"), .bodyHeight = kHeight});

    SceneObject& empty = AddElement(frame.body, "Empty");
    AddPicture(empty, Sprite("trophy"), Anchoring::At(Anchor::kCenter, {0, 130}, {280, 280}));
    AddLocalizedLabel(empty, "Quest.AllDone", Anchoring::At(Anchor::kCenter, {0, -140}, {760, 180}), kHeading);

    auto& panel = root.Add<UI::QuestsPanel>(&empty, PopUp());
    AddList(frame.body, Anchoring::Fill(), {.cellSize = {0, kRowHeight}, .rowSpacing = kRowSpacing, .padding = {0, 8}},
            panel, {"QuestRow", BuildQuestRow});
    frame.Serve(panel);
}

} // namespace Nimbo::Content
