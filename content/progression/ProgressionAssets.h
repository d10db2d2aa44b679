// The player's lasting progress, which every airport shares: boosters, technologies and the quests on offer.
#pragma once

namespace Nimbo {
class BoosterCatalog;
class BoosterSet;
class GameData;
class PrestigeConnector;
class QuestConnector;
class QuestSet;
class Technology;
struct TechnologyTree;
} // namespace Nimbo

namespace Nimbo::Content {

struct ProgressionAssets
{
    const TechnologyTree& technologies;
    Technology& offlineIncomeTechnology;
    // For the player's list: every booster that has a title, other than the technologies.
    BoosterSet& listedBoosters;
    QuestSet& quests;
    QuestConnector& questConnector;
    PrestigeConnector& prestigeConnector;
};

// Fills `boosters`, which every other configuration refers to. All that is loaded here is saved in `data`.
ProgressionAssets LoadProgressionAssets(BoosterCatalog& boosters, GameData& data);

} // namespace Nimbo::Content
