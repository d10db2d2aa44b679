/*
 * Lets one technology at a time be researched, from StartResearch to ClaimResearch.
 * _currentTechnology marks the slot as taken, also while a finished research waits to be claimed.
 * A single delayed call and a repeated Refresh both lead to FinishResearch, and whichever comes
 * first cancels the other. Initialize must fill the chains before RestoreCurrentTechnology
 * searches them for a research under way.
 */
#include "game/progression/TechnologyController.h"

namespace Nimbo {
namespace {

constexpr float kRefreshSeconds = 0.5f;

bool IsPending(const Technology* technology)
{
    return technology != nullptr && (technology->IsResearchInProgress() || technology->IsWaitingForAction());
}

} // namespace

int TechnologyController::technologiesCount() const
{
    return static_cast<int>(_chains[0].size() + _chains[1].size() + _chains[2].size());
}

Technology& TechnologyController::GetTechnology(int index) const
{
    // Index 7 is column 7 % 3 = 1, the airport chain, and row 7 / 3 = 2, its third technology. A
    // negative index gives the first terminal technology, and one past the end throws.
    return index < 0 ? _tree.terminal : *_chains.at(index % 3).at(index / 3);
}

bool TechnologyController::isResearchPending() const
{
    return IsPending(_currentTechnology);
}

Technology* TechnologyController::FindCurrentTechnology(std::span<Technology* const> technologies)
{
    const auto found = std::ranges::find_if(technologies, IsPending);
    return found != technologies.end() ? *found : nullptr;
}

void TechnologyController::StartResearch(Technology& technology)
{
    if (_currentTechnology != nullptr || !technology.IsResearchAvailable() || technology.IsResearchInProgress())
        return;
    // The slot is taken before any listener runs, so none can start a second research.
    _currentTechnology = &technology;
    technology.OnStartResearch();
    _events.onResearchStarted.Raise(technology);
    KeepRefreshing();
    // OnStartResearch has just updated the research time, so the delay matches the current timers.
    Invoke({*this, &TechnologyController::FinishResearch},
           static_cast<float>(technology.researchTime().totalSeconds()));
}

void TechnologyController::Refresh()
{
    if (_currentTechnology != nullptr && _currentTechnology->IsResearchComplete())
        FinishResearch();
}

void TechnologyController::FinishResearch()
{
    if (_currentTechnology == nullptr)
        return;
    // Both timers must stop here. The research stays complete until it is claimed, so a Refresh
    // left running would raise the events again every half second.
    CancelInvoke({*this, &TechnologyController::FinishResearch});
    CancelInvoke({*this, &TechnologyController::Refresh});
    _currentTechnology->FinishResearch();
    _events.onResearchComplete.Raise(*_currentTechnology);
    _events.onActionNeeded.Raise();
}

void TechnologyController::ClaimResearch()
{
    if (_currentTechnology == nullptr || !_currentTechnology->IsResearchComplete())
        return;
    _currentTechnology->OnResearchClaim();
    _events.onNoActionNeeded.Raise();
    // Cleared last, so listeners to the events above still find the technology and cannot start
    // another.
    _currentTechnology = nullptr;
}

void TechnologyController::Initialize()
{
    // This order fixes the columns that GetTechnology uses.
    _chains = {_tree.terminal.chain(), _tree.airport.chain(), _tree.combined.chain()};
    for (const auto& chain : _chains)
        std::ranges::for_each(chain, &Technology::UpdateResearchTime);
}

void TechnologyController::RestoreCurrentTechnology()
{
    for (const auto& chain : _chains)
    {
        // The first pending technology wins, searched in the order terminal, airport, combined.
        _currentTechnology = FindCurrentTechnology(chain);
        if (_currentTechnology == nullptr)
            continue;
        _events.onResearchRestored.Raise(*_currentTechnology);
        // No single delayed call is set after a restart; Refresh alone notices the end. For a
        // research that ended meanwhile, it calls FinishResearch, which raises onResearchComplete
        // and stops the repeating.
        KeepRefreshing();
        if (_currentTechnology->IsWaitingForAction())
            _events.onActionNeeded.Raise();
        return;
    }
}

// Frame time stands still while the game is paused, and the wall clock does not.
void TechnologyController::KeepRefreshing()
{
    InvokeRepeating({*this, &TechnologyController::Refresh}, 0, kRefreshSeconds);
}

} // namespace Nimbo
