/*
 * Builds the ground side of an airport as a chain: each build step receives the hall before it,
 * and the finished halls leave together with the crowd, the moods and the happiness. The helpers
 * join a hall to its figures, so that events raised by a section move the figures and reported
 * waits reach the happiness as emotions. The builder carries what the steps share, and its list of
 * moods grows while they run.
 */
#include "content/airports/landside/LandsideBuilder.h"
#include "game/airport/navigation/TerminalAgentContainer.h"
#include "game/airport/terminal/Happiness.h"
#include "game/airport/terminal/TerminalSectionController.h"

namespace Nimbo::Content {

// The object's origin is the floor's centre, the same point that EntranceOf subtracts; move one
// and the other must follow.
SceneObject& LandsideBuilder::AddHallObject(std::string name, const HallPlan& plan) const
{
    return root.AddChild(std::move(name), plan.floor.center());
}

// `previous` may be null and is passed on as it is. Sections join the initialization in the order
// in which their halls are wired.
void LandsideBuilder::WireHall(TerminalSectionController& section, TerminalAgentContainer& figures,
                               TerminalAgentContainer* previous) const
{
    section.SetAgentContainer(figures);
    figures.SetPreviousSection(previous);
    section.events().onGoToSectionHall.Bind(figures, &TerminalAgentContainer::OnGoToSectionHall);
    section.events().onPresentInSectionHall.Bind(figures, &TerminalAgentContainer::OnPresentInSectionHall);
    section.events().onExitFromSectionHall.Bind(figures, &TerminalAgentContainer::OnExitFromSectionHall);
    site.core.initialization.Add(section);
}

// Not const, unlike its neighbours, because it appends to `moods`.
EmotionsContainer& LandsideBuilder::AddMood(AgentContainerBase& figures, TwoFloatsEvent& onWaiting)
{
    auto& mood = figures.object().Add<EmotionsContainer>(figures);
    onWaiting.Bind(mood, &EmotionsContainer::OnAverageWaitingTimeChanged);
    mood.onEmojiShown.Bind(happiness, &HappinessController::ApplyEmotion);
    moods.push_back(&mood);
    return mood;
}

// With a floor centred on (10, 0, 5), an entrance from west 2 to east 6 and south 1 to north 3
// becomes (-8, 0, -4) to (-4, 0, -2).
Bounds EntranceOf(const HallPlan& plan)
{
    const Area& entrance = plan.entrance;
    const Vec3 origin = plan.floor.center();
    return {Vec3(entrance.west, 0, entrance.south) - origin, Vec3(entrance.east, 0, entrance.north) - origin};
}

Landside BuildLandside(const AirportSite& site)
{
    SceneObject& root = site.root.AddChild("Landside");
    LandsideBuilder builder{.site = site,
                            .root = root,
                            .tuning = site.LoadTuning("landside.json"),
                            .crowd = BuildCrowd(site, root),
                            .happiness = root.Add<HappinessController>()};
    builder.tuning.AllowOnly({"forecourt", "checkIn", "security", "dutyFree", "boarding", "arrivals"});
    AutomateDoors(site.scenery, builder.crowd.root);

    const auto forecourt = BuildForecourt(builder);
    const auto checkIn = BuildCheckIn(builder, forecourt);
    const auto security = BuildSecurity(builder, checkIn);
    const auto dutyFree = BuildDutyFree(builder, security);
    const auto boarding = BuildBoarding(builder, dutyFree);
    const auto arrivals = BuildArrivals(builder, boarding);
    // `moods` is copied here, so a mood added to the builder any later would be left out.
    return {forecourt, checkIn,           security,      dutyFree,          boarding,
            arrivals,  builder.happiness, builder.moods, builder.crowd.root};
}

} // namespace Nimbo::Content
