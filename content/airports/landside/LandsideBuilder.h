// The steps of BuildLandside, and what they share.
#pragma once

#include "content/airports/AirportSite.h"
#include "content/airports/landside/Landside.h"
#include "game/config/SectionConfigs.h"
#include "game/core/Events.h"

namespace Nimbo {
class AgentContainerBase;
class TerminalSectionController;
} // namespace Nimbo

namespace Nimbo::Content {

struct Crowd
{
    SceneObject& root;
    TerminalAgentSpawner& spawner;
};

struct LandsideBuilder
{
    const AirportSite& site;
    SceneObject& root;
    Json tuning;
    Crowd crowd;
    HappinessController& happiness;
    std::vector<EmotionsContainer*> moods;

    // An object for a section, in the middle of its floor.
    SceneObject& AddHallObject(std::string name, const HallPlan& plan) const;
    // Has the figures follow the section's passengers, taking them over from the previous container.
    void WireHall(TerminalSectionController& section, TerminalAgentContainer& figures,
                  TerminalAgentContainer* previous) const;
    // Lets the figures show how they like the waits that the event reports.
    EmotionsContainer& AddMood(AgentContainerBase& figures, TwoFloatsEvent& onWaiting);
};

// The entrance as its container wants it: relative to the hall's object.
Bounds EntranceOf(const HallPlan& plan);

// Fills the site's pools of figures and suitcases.
Crowd BuildCrowd(const AirportSite& site, SceneObject& parent);
void AutomateDoors(const Scenery& scenery, const SceneObject& crowd);

Forecourt BuildForecourt(LandsideBuilder& landside);
DeskHall<CheckInSectionController> BuildCheckIn(LandsideBuilder& landside, const Forecourt& previous);
DeskHall<SecuritySectionController> BuildSecurity(LandsideBuilder& landside,
                                                  const DeskHall<CheckInSectionController>& previous);
DutyFree BuildDutyFree(LandsideBuilder& landside, const DeskHall<SecuritySectionController>& previous);
DeskHall<BoardingSectionController, BoardingContainer> BuildBoarding(LandsideBuilder& landside,
                                                                     const DutyFree& previous);
Arrivals BuildArrivals(LandsideBuilder& landside,
                       const DeskHall<BoardingSectionController, BoardingContainer>& previous);

} // namespace Nimbo::Content
