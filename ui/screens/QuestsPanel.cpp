/*
 * Lists the active quests and changes a row's quest while the row is hidden. An update that brings
 * a row a different quest starts the hide clip, and when that ends the row takes the new content
 * and slides back in. Clicks look the quest up by the row's id instead of its index, because the
 * list may have moved on while the old quest is still on display.
 */
#include "ui/screens/QuestsPanel.h"

#include "platform/animation/Animation.h"
#include "ui/framework/ButtonTransition.h"
#include "ui/framework/ProgressBars.h"

namespace Nimbo::UI {

bool QuestListItem::isInTransition() const
{
    // True during the show clip as well as the hide clip, as any playing clip counts.
    return animation().isPlaying();
}

void QuestListItem::Display(const Quest& quest)
{
    // The id ties the row to its quest: DisplayQuestItem compares it and QuestShownBy searches by
    // it.
    SetId(quest.GetHashCode());
    descriptionText().SetText(quest.translatedDescription());
    progressBar().SetProgress(quest.progress());
    progressBar().SetValue(quest.progressDisplay());
    rewardAmountText().SetText(quest.reward().ToString());
    button().object().SetActive(quest.isComplete());
    buttonTransition().SetShineEnabled(quest.isComplete());
    goToButton().object().SetActive(!quest.isComplete() && QuestController::IsGoToSupported(quest));
    onDisplayed.Raise(quest);
}

void QuestListItem::PlayTransition(Callback<void(QuestListItem&)> callback)
{
    // Stops the earlier wait so that two tasks never run for one row. A callback still pending
    // from it is replaced without being called.
    _transition.Stop();
    _onHidden = std::move(callback);
    PlayOnHide();
    _transition = StartTask(Transition());
}

void QuestListItem::PlayOnHide()
{
    animation().PlayClip(kHideClip);
}

void QuestListItem::PlayOnShow()
{
    animation().PlayClip(kShowClip);
}

void QuestListItem::CallBack()
{
    // The callback is taken out before it runs, so whichever of Transition and OnDisable comes
    // first uses it up, even if the call itself disables the row.
    std::exchange(_onHidden, nullptr)(*this);
}

Task QuestListItem::Transition()
{
    while (isInTransition())
        co_await NextFrame();
    CallBack();
    PlayOnShow();
}

void QuestsPanel::OnCreateItem(RecyclerItem& item)
{
    auto& row = dynamic_cast<QuestListItem&>(item);
    row.button().onClick.Add(*this, [this, &row] { OnClaimClick(row); });
    row.goToButton().onClick.Add(*this, [this, &row] { OnGoToClick(row); });
}

void QuestsPanel::OnRemoveItem(RecyclerItem& item)
{
    // The row is destroyed only after it has been hidden, and the empty view is refreshed after
    // that.
    dynamic_cast<QuestListItem&>(item).PlayTransition({*this, [this](QuestListItem& hidden) {
                                                           hidden.object().Destroy();
                                                           RefreshEmptyView();
                                                       }});
}

void QuestsPanel::ApplyContext(const PanelContext& /*context*/)
{
    Event<>& onUpdate = questController->events().onUpdate;
    // The context can be applied again while the panel is open; removing first keeps it to one
    // subscription.
    onUpdate.Remove(*this, &QuestsPanel::UpdateSelf);
    onUpdate.Add(*this, &QuestsPanel::UpdateSelf);
    RefreshEmptyView();
}

void QuestsPanel::OnDisable()
{
    ListPanel::OnDisable();
    if (questController)
        questController->events().onUpdate.Remove(*this, &QuestsPanel::UpdateSelf);
}

void QuestsPanel::DisplayQuestItem(QuestListItem& item)
{
    const std::shared_ptr<Quest> quest = questController->GetQuest(item.index());
    // A fresh row (id 0) or one that keeps its quest is written at once. So is a row in
    // mid-animation, which avoids restarting its clip.
    if (item.id() == 0 || item.id() == quest->GetHashCode() || item.isInTransition())
        item.Display(*quest);
    else
        item.PlayTransition({*this, &QuestsPanel::ShowCurrentQuest});
}

void QuestsPanel::ShowCurrentQuest(QuestListItem& item) const
{
    // Quests may have gone while the row was hiding, so the index is checked again and the quest
    // now at that place is shown.
    if (item.index() < GetDataCount())
        item.Display(*questController->GetQuest(item.index()));
}

void QuestsPanel::RefreshEmptyView()
{
    if (_emptyView)
        _emptyView->SetActive(GetDataCount() == 0);
}

std::shared_ptr<Quest> QuestsPanel::QuestShownBy(const QuestListItem& item) const
{
    const std::vector<std::shared_ptr<Quest>> quests = questController->quests();
    const auto found = std::ranges::find(quests, item.id(), &Quest::GetHashCode);
    return found != quests.end() ? *found : nullptr;
}

void QuestsPanel::OnClaimClick(QuestListItem& item)
{
    const std::shared_ptr<Quest> quest = QuestShownBy(item);
    // The row can still show a quest that has already left the list, which makes the click do
    // nothing.
    if (!quest || !quest->isComplete())
        return;
    questController->RemoveQuest(*quest, item.button());
    item.OnRewardCollected();
    UpdateSelf();
}

void QuestsPanel::OnGoToClick(const QuestListItem& item)
{
    if (const std::shared_ptr<Quest> quest = QuestShownBy(item))
    {
        questController->OnGoToContext(*quest);
        Dismiss();
    }
}

} // namespace Nimbo::UI
