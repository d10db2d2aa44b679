// The window of the active quests. A row slides out and in again when another quest takes its place.
#pragma once

#include "game/progression/QuestController.h"
#include "ui/framework/ListPanel.h"

namespace Nimbo {
class Button;
class Label;
} // namespace Nimbo

namespace Nimbo::UI {

class AbsProgressBar;
class ButtonTransition;

// Its id is the hash code of the quest that it shows, and 0 before the first.
class QuestListItem final : public RecyclerItem
{
public:
    static constexpr std::string_view kHideClip = "RecyclerItemHide";
    static constexpr std::string_view kShowClip = "RecyclerItemShow";

    struct Parts
    {
        // Holds the two clips.
        Animation& animation;
        // The claim.
        Button& button;
        ButtonTransition& buttonTransition;
        Button& goToButton;
        Label& descriptionText;
        Label& rewardAmountText;
        AbsProgressBar& progressBar;
    };

    explicit QuestListItem(const Parts& parts) : _parts(parts) {}

    RecyclerItemEvent onRewardCollected;
    // For whatever else the template says about the quest.
    Event<const Quest&> onDisplayed;

    Animation& animation() const { return _parts.animation; }
    Button& button() const { return _parts.button; }
    ButtonTransition& buttonTransition() const { return _parts.buttonTransition; }
    Button& goToButton() const { return _parts.goToButton; }
    Label& descriptionText() const { return _parts.descriptionText; }
    Label& rewardAmountText() const { return _parts.rewardAmountText; }
    AbsProgressBar& progressBar() const { return _parts.progressBar; }
    bool isInTransition() const;

    void Display(const Quest& quest);
    // Hides, calls back and shows again. If the window closes first, the call is made then.
    void PlayTransition(Callback<void(QuestListItem&)> callback);
    void PlayOnHide();
    void PlayOnShow();
    void OnRewardCollected() { onRewardCollected.Raise(*this); }

private:
    void OnEnable() override { PlayOnShow(); }
    void OnDisable() override { CallBack(); }
    void CallBack();
    Task Transition();

    Parts _parts;
    TaskHandle _transition;
    Callback<void(QuestListItem&)> _onHidden;
};

class QuestsPanel final : public ListPanel
{
public:
    // The view for an empty list is optional.
    QuestsPanel(SceneObject* emptyView, Settings settings) : ListPanel(std::move(settings)), _emptyView(emptyView) {}

    Resolve<QuestController> questController{*this};

    int GetDataCount() const override { return questController ? questController->activeQuestCount() : 0; }
    void OnCreateItem(RecyclerItem& item) override;
    void OnUpdateItem(RecyclerItem& item) override { DisplayQuestItem(dynamic_cast<QuestListItem&>(item)); }
    void OnRemoveItem(RecyclerItem& item) override;

private:
    void ApplyContext(const PanelContext& context) override;
    void OnDisable() override;

    void DisplayQuestItem(QuestListItem& item);
    void ShowCurrentQuest(QuestListItem& item) const;
    void RefreshEmptyView();
    // Null once that quest is no longer active.
    std::shared_ptr<Quest> QuestShownBy(const QuestListItem& item) const;
    void OnClaimClick(QuestListItem& item);
    void OnGoToClick(const QuestListItem& item);

    Handle<SceneObject> _emptyView;
};

} // namespace Nimbo::UI
