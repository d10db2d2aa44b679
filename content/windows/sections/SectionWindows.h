// The two sheets about the airport itself, and the ways into them: the carousel of sections, and an aircraft's
// turnaround.
//
// To find things in the carousel by name, search below the page ("CheckInPage", and likewise Street or Station,
// Security, Boarding, Baggage, Fuel and Tower):
//   "Tab.Section", "Section.CheckIn.Stands"      the tabs
//   "Main", "Power", "Capacity", "Speed"         the rows, each with its button "Upgrade"
//   "Unlock", "Hire", "HireTower", "UpgradeClass"   the other paying buttons
//   "Booster1" to "Booster3"
// Below "SectionSheet" are "GoTo.CheckIn" and its like, "Previous", "Next" and "close".
#pragma once

namespace Nimbo {
class QuestController;
}

namespace Nimbo::Content {

struct AirportParts;
struct Interface;

// Opened by the HUD, by a tap on a section's floor or building, and by a quest's go-to.
void AddSectionCarousel(const AirportParts& airport, const Interface& interface, QuestController& quests);

// Also the status button on the HUD and the prompts to taxi out.
void AddAircraftWindow(const AirportParts& airport, const Interface& interface);

} // namespace Nimbo::Content
