// What the player works towards in an airport: research, quests and prestige, and the income of an absence.
//
// All of it runs and is saved by itself. Windows, badges and the quests' go-to are wired onto these parts.
#pragma once

namespace Nimbo {
class CurrencyCollector;
class PrestigeController;
class QuestController;
class TechnologyController;
} // namespace Nimbo

namespace Nimbo::Content {

struct AirportCore;
struct AirportParts;

struct ProgressionParts
{
    TechnologyController& technologies;
    PrestigeController& prestige;
    QuestController& quests;
    // Pays by a promise, so that the HUD flies the money in. What it pays counts for no quest.
    CurrencyCollector& rewards;
};

// The prestige is tuned by the airport's prestige.json.
ProgressionParts BuildProgression(const AirportCore& core, const AirportParts& airport);

// Reports the airport's work, and all that is bought for it, to the quests.
void WireQuestIntake(QuestController& quests, const AirportCore& core, const AirportParts& airport);

} // namespace Nimbo::Content
