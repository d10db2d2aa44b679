// Runs the one research that may be under way, and picks it up again after a restart.
#pragma once

#include "game/core/ControllerBase.h"
#include "game/progression/Technology.h"

#include <array>

namespace Nimbo {

class TechnologyController final : public ControllerBase
{
public:
    struct Events
    {
        TechnologyEvent onResearchStarted;
        TechnologyEvent onResearchRestored;
        AttributeBoosterEvent onResearchComplete;
        // A finished research waits to be claimed, or no longer does.
        Event<> onActionNeeded;
        Event<> onNoActionNeeded;
    };

    explicit TechnologyController(const TechnologyTree& tree) : _tree(tree) {}

    Events& events() { return _events; }

    // 0 until it is initialised.
    int technologiesCount() const;
    // In the order of a grid whose three columns are the terminal, airport and combined chains.
    Technology& GetTechnology(int index) const;
    // The one that is being researched or waits to be claimed; or null.
    Technology* currentTechnology() const { return _currentTechnology; }
    bool isResearchPending() const;
    static Technology* FindCurrentTechnology(std::span<Technology* const> technologies);

    // The caller pays first. Nothing happens while another research is pending, or when this one is not available.
    void StartResearch(Technology& technology);
    // Finishes the research if its time is up.
    void Refresh();
    // Finishes it now, whatever time is left.
    void FinishResearch();
    // Nothing happens while the research is still running.
    void ClaimResearch();

private:
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;
    void OnInitialized() override { RestoreCurrentTechnology(); }
    void RestoreCurrentTechnology();
    void KeepRefreshing();

    TechnologyTree _tree;
    Events _events;
    std::array<std::vector<Technology*>, 3> _chains;
    Technology* _currentTechnology = nullptr;
};

} // namespace Nimbo
