// Technologies: lasting multipliers whose levels are researched, which takes time on the wall clock.
#pragma once

#include "game/progression/Booster.h"

namespace Nimbo {

class Technology;
using TechnologyEvent = Event<Technology&>;

// Further key: [researchMinutes], the time that each level takes, with an entry for every level of its boost.
class Technology final : public AttributeBooster
{
public:
    Technology(std::string name, const Json& json, const BoosterCatalog& boosters);

    // Both before the asset is enabled. The boost of `technology` scales every research time.
    void SetDecreaseTimersTechnology(const Technology& technology) { _decreaseTimersTechnology = &technology; }
    void SetChild(Technology& child);

    // Null at the ends of its chain.
    Technology* parent() const { return _parentTechnology; }
    Technology* child() const { return _childTechnology; }
    // Itself, its child, and so on.
    std::vector<Technology*> chain();

    // Of the next level, as last updated.
    TimeSpan researchTime() const { return _researchTime; }
    void UpdateResearchTime();
    TimeSpan ResearchTimeLeft() const { return _researchTime - (DateTime::Now() - _researchStartedTime); }
    // Never quite 0, so that a bar always shows something.
    float ResearchProgress() const;

    bool IsResearchAvailable() const;
    bool IsResearchInProgress() const { return ResearchTimeLeft() > TimeSpan(); }
    bool IsResearchComplete() const { return _researchStartedTime != DateTime() && !IsResearchInProgress(); }
    bool IsWaitingForAction() const { return IsResearchComplete(); }
    bool IsMaxLevel() const { return !canUpgrade(); }
    float LevelProgress() const;

    void OnStartResearch();
    void FinishResearch();
    // Raises the level, once the research is complete.
    void OnResearchClaim();
    TechnologyEvent onResearchStateChanged;

    // In super cash.
    currency GetFinishNowPrice() const;
    currency finishNowPrice() const { return GetFinishNowPrice(); }

    std::string GetDescription() const override;
    std::string GetResearchTimeDisplay();
    std::string GetResearchTimeLeftDisplay();
    std::string GetResearchTimeLeftFormatted();
    std::string ToString() const override;

    void Persist(BoosterState& state) const override;
    void Restore(const BoosterState& state) override;

private:
    void OnInitialize() override { UpdateResearchTime(); }

    std::vector<std::int64_t> _researchTimeMins{1, 2, 5, 15, 30, 60, 120, 240, 360, 480, 720, 1080};
    // Assets, which last as long as the game.
    Technology* _parentTechnology = nullptr;
    Technology* _childTechnology = nullptr;
    Handle<const Technology> _decreaseTimersTechnology;
    TimeSpan _researchTime;
    DateTime _researchStartedTime;
};

// The first technology of each of the three chains.
struct TechnologyTree
{
    // Makes an asset of every technology and adds it to `boosters`. Keys: terminal, airport and combined, each with the
    // same number of technologies by name, in the order of the chain; and decreaseTimers, the name of one of them.
    static TechnologyTree Load(const Json& json, BoosterCatalog& boosters);

    Technology& terminal;
    Technology& airport;
    Technology& combined;
};

} // namespace Nimbo
