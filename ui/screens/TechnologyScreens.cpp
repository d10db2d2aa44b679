/*
 * Draws the technologies as a list with a details pane, and drives a research through start,
 * finish and claim. The panel keeps the selected technology, the cell that shows it and the index
 * of the current research; the controller owns the research itself. Each action calls the
 * controller first and then redraws from the technology's state. The separate button polls the
 * same controller to show the time left.
 */
#include "ui/screens/TechnologyScreens.h"

#include "ui/framework/ButtonTransition.h"

namespace Nimbo::UI {
namespace {

// Two updates a second keep the shown time no more than about half a second behind.
constexpr float kTimerRefreshSeconds = 0.5f;

} // namespace

void TechnologyDisplay::Select(bool selected)
{
    // The selection mark and the action image are optional, as not every display has them.
    if (_parts.selected)
        _parts.selected->SetActive(selected);
}

void TechnologyDisplay::NeedAction(bool needed)
{
    if (_parts.needActionImage)
        _parts.needActionImage->SetActive(needed);
}

void TechnologyDisplay::DisplayTechnologyInfo(Technology& tech)
{
    const bool available = tech.IsResearchAvailable();
    const bool maxed = tech.IsMaxLevel();
    const Color iconColor = available ? TECHNOLOGY_CONNECTION_ENABLED : TECHNOLOGY_CONNECTION_DISABLED;
    _parts.icon.SetSprite(tech.boosterIcon());
    // The maximum level overrides the other two colours, whether or not research is available.
    _parts.icon.SetColor(maxed ? TECHNOLOGY_MAX_UPGRADE : iconColor);
    _parts.background.SetColor(available || maxed ? TECHNOLOGY_BACKGROUND_ENABLED : TECHNOLOGY_BACKGROUND_DISABLED);
    _parts.levelProgressIndicator.SetFillAmount(tech.LevelProgress());
    _parts.levelProgressIndicator.SetColor(maxed ? TECHNOLOGY_MAX_UPGRADE : TECHNOLOGY_BELOW_MAX_UPGRADE);
    NeedAction(tech.IsWaitingForAction());

    // The progress image is used without a check of its own, so a display with researchInProgress
    // must have researchProgress too.
    if (_parts.researchInProgress)
    {
        _parts.researchInProgress->SetActive(tech.IsResearchInProgress());
        _parts.researchProgress->SetFillAmount(tech.ResearchProgress());
    }
    if (_parts.line)
        DisplayLine(tech.child());
    onDisplayed.Raise(tech);
}

// The line leads to the child technology and is lit once that child can be researched or is at its
// maximum. Without a child it is hidden.
void TechnologyDisplay::DisplayLine(const Technology* child)
{
    _parts.line->object().SetActive(child != nullptr);
    const bool open = child != nullptr && (child->IsResearchAvailable() || child->IsMaxLevel());
    _parts.line->SetColor(open ? TECHNOLOGY_CONNECTION_ENABLED : TECHNOLOGY_CONNECTION_DISABLED);
}

TechnologyPanel::TechnologyPanel(const Parts& parts, Settings settings) : ListPanel(std::move(settings)), _parts(parts)
{
    // The conditions are asked through the panel, so they follow the selection as it changes.
    // Before the first selection both buttons stay disabled.
    parts.researchButton.canInteract = {
        *this, [this] { return _selectedTechnology && CanResearch(_selectedTechnology.get()); }};
    // The time may run out between two redraws.
    parts.finishNowButton.canInteract = {
        *this, [this] { return _selectedTechnology && _selectedTechnology->IsResearchInProgress(); }};
}

void TechnologyPanel::OnCreateItem(RecyclerItem& item)
{
    auto& cell = dynamic_cast<TechnologyListItem&>(item);
    cell.button().onClick.Add(*this, [this, &cell] { OnTechnologySelected(cell); });
}

void TechnologyPanel::OnUpdateItem(RecyclerItem& item)
{
    auto& cell = dynamic_cast<TechnologyListItem&>(item);
    // Cells are reused for other technologies, so the one just bound to the selection is noted
    // again here. OnTechnologySelected needs it to clear the old mark.
    Technology& tech = technologiesController->GetTechnology(item.index());
    const bool selected = _selectedTechnology == &tech;
    cell.DisplayTechnologyInfo(tech);
    cell.Select(selected);
    if (selected)
        _selectedListItem = &cell;
}

void TechnologyPanel::StartResearch()
{
    technologiesController->StartResearch(*_selectedTechnology);
    // The index is kept so that showing the panel again scrolls to the running research, even if
    // another cell was selected since.
    _currentTechnologyIndex = _currentItemIndex;
    Redraw();
}

void TechnologyPanel::FinishNow()
{
    // Raised before the controller finishes the research, so listeners hear of the rush ahead of
    // the completion. The index is kept, because the research still has to be claimed.
    onResearchRushed.Raise(*_selectedTechnology);
    technologiesController->FinishResearch();
    Redraw();
}

void TechnologyPanel::ClaimResearch()
{
    // DisplayTechnologyDetails switches these effects on but not off, so they are stopped here.
    _parts.claimButton.SetPulseEnabled(false);
    _parts.claimButton.SetShineEnabled(false);
    technologiesController->ClaimResearch();
    // With nothing running, ApplyContext no longer scrolls to the claimed technology, though it
    // stays selected.
    _currentTechnologyIndex = kNoResearch;
    Redraw();
}

bool TechnologyPanel::CanResearch(const Technology* tech) const
{
    // A pending research blocks every other one. With a null technology the answer depends on that
    // alone.
    return !technologiesController->isResearchPending() && (tech == nullptr || tech->IsResearchAvailable());
}

void TechnologyPanel::ApplyContext(const PanelContext& /*context*/)
{
    AttributeBoosterEvent& onComplete = technologiesController->events().onResearchComplete;
    // The context can be applied again without a dismissal between, so the handler is removed
    // first and does not run twice.
    onComplete.Remove(*this, &TechnologyPanel::OnResearchComplete);
    onComplete.Add(*this, &TechnologyPanel::OnResearchComplete);

    // Its index is looked up here because a research that was restored may lie below every cell made so far.
    if (Technology* current = technologiesController->currentTechnology())
    {
        _selectedTechnology = current;
        _currentItemIndex = _currentTechnologyIndex = IndexOf(*current);
    }
    else if (!_selectedTechnology)
    {
        // An earlier selection is kept; the first technology is the choice only when there is
        // none.
        _selectedTechnology = &technologiesController->GetTechnology(0);
    }
    DisplayTechnologyDetails(*_selectedTechnology);
    if (_currentTechnologyIndex != kNoResearch)
        ScrollTo(_currentTechnologyIndex);
}

void TechnologyPanel::OnDismiss()
{
    technologiesController->events().onResearchComplete.Remove(*this, &TechnologyPanel::OnResearchComplete);
}

void TechnologyPanel::UpdateSelf()
{
    ListPanel::UpdateSelf();
    // Redrawing with each update keeps the time left and the progress moving. It stops when the
    // research is no longer in progress, and OnResearchComplete then brings the details up to
    // date.
    if (_selectedTechnology && _selectedTechnology->IsResearchInProgress())
        DisplayTechnologyDetails(*_selectedTechnology);
}

// Compares addresses, not contents, and has no end condition: the technology must be one of the
// controller's own.
int TechnologyPanel::IndexOf(const Technology& tech) const
{
    int index = 0;
    while (&technologiesController->GetTechnology(index) != &tech)
        ++index;
    return index;
}

void TechnologyPanel::OnTechnologySelected(TechnologyListItem& item)
{
    _currentItemIndex = item.index();
    ScrollTo(_currentItemIndex);
    // The old cell is cleared before the new one is marked, so pressing the selected cell again
    // leaves it marked.
    if (_selectedListItem)
        _selectedListItem->Select(false);
    _selectedListItem = &item;
    item.Select(true);
    _selectedTechnology = &technologiesController->GetTechnology(item.index());
    DisplayTechnologyDetails(*_selectedTechnology);
}

void TechnologyPanel::OnResearchComplete(AttributeBooster& booster)
{
    // The details show the selection only, so the end of another research does not change them.
    if (_selectedTechnology.get() == &booster)
        Redraw();
}

void TechnologyPanel::Redraw()
{
    NotifyDataSetChanged();
    DisplayTechnologyDetails(*_selectedTechnology);
}

// Exactly one of the three views is active. Running wins over complete, and what is neither falls
// to the start view.
void TechnologyPanel::DisplayTechnologyDetails(Technology& tech)
{
    const bool running = tech.IsResearchInProgress();
    const bool complete = !running && tech.IsWaitingForAction();
    _parts.startResearchView.SetActive(!running && !complete);
    _parts.researchInProgressView.SetActive(running);
    _parts.researchCompleteView.SetActive(complete);

    _parts.techDisplay.DisplayTechnologyInfo(tech);
    _parts.technologyName.SetText(tech.GetTitle());
    _parts.technologyDescription.SetText(tech.GetDescription());

    if (running)
    {
        _parts.finishNowButton.SetAmount(tech.finishNowPrice());
        UpdateResearchTime(tech);
    }
    else if (complete)
    {
        _parts.claimButton.SetPulseEnabled(true);
        _parts.claimButton.SetShineEnabled(true);
    }
    else
    {
        _parts.researchTime.SetText(tech.GetResearchTimeDisplay());
        _parts.researchButton.SetAmount(tech.upgradePrice());
    }

    // A technology at its maximum level can still land in the start view, which then shows neither
    // a time nor a button.
    _parts.researchTime.object().SetActive(!tech.IsMaxLevel());
    _parts.researchButton.object().SetActive(!tech.IsMaxLevel());
    // Comes last, so that the button is judged after its price and the state of the research have
    // been taken in.
    _parts.researchButton.UpdateInteractability();
}

void TechnologyPanel::UpdateResearchTime(Technology& tech)
{
    if (tech.IsResearchInProgress())
        _parts.researchTimeLeft.SetText(tech.GetResearchTimeLeftDisplay());
}

void TechnologiesButton::Refresh()
{
    Technology* current = technologyController ? technologyController->currentTechnology() : nullptr;
    // A finished research that waits to be claimed may still be the current one, but it has no
    // time left to show, so the timer is hidden.
    const bool running = current != nullptr && current->IsResearchInProgress();
    _timer.SetActive(running);
    if (running)
        _timerText.SetText(current->GetResearchTimeLeftFormatted());
}

void TechnologiesButton::OnEnable()
{
    // Must come before the repeating call, which starts without delay and reads the controller.
    // Refresh copes with a missing controller by hiding the timer.
    DependencyResolver::ResolveDependencies(*this);
    InvokeRepeating({*this, &TechnologiesButton::Refresh}, 0, kTimerRefreshSeconds);
}

void TechnologiesButton::OnDisable()
{
    NotificationButton::OnDisable();
    CancelInvoke({*this, &TechnologiesButton::Refresh});
}

} // namespace Nimbo::UI
