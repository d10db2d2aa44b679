// The windows of the player's progress, and the HUD buttons that lead to them.
//
// The names of their objects, by which the tutorial and the scripted player find them:
//   HUD                Menu.Quests, Menu.Research, Menu.Boosters, PrestigeStars
//   QuestsWindow       QuestRow: Quest.Claim, Quest.GoTo
//   ResearchWindow     TechnologyCell; StartResearch, FinishResearch, Technology.Claim
//   BoosterWindow      UpgradeBooster
//   BoosterListWindow  BoosterRow
//   AirportsWindow     AirportRow: Airport.NextStar, Airport.AllStars, BuyAirport
//   PrestigeWindow     BuyPrestige
//   MaxPrestigeWindow  Prestige.Max.Airports
#pragma once

namespace Nimbo::UI {
class PanelOpener;
}

namespace Nimbo::Content {

struct Interface;
struct ProgressionParts;

struct ProgressWindows
{
    UI::PanelOpener& quests;
    UI::PanelOpener& research;
    UI::PanelOpener& booster;
    UI::PanelOpener& boosterList;
    UI::PanelOpener& airports;
    UI::PanelOpener& prestige;
};

ProgressWindows AddProgressWindows(const Interface& interface, const ProgressionParts& progression);

} // namespace Nimbo::Content
